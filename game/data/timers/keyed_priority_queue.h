#pragma once

#include <functional>
#include <vector>

#include "engine/base/signal.h"

template <class T>
struct KeyedPriorityQueueHeadChangedEventArgs {
    T OldFirstElement;
    T NewFirstElement;
};

/// A binary heap with the lowest priority first, whose elements can also be found by key. V is a
/// kind of pointer, and whatever is not found is null. Among equal priorities the newer goes first.
template <class K, class V, class P>
class KeyedPriorityQueue {
public:
    int Count() const { return static_cast<int>(heap.size()) - 1; }
    V Peek() const { return Count() > 0 ? heap[1].Value : V(); }

    void Enqueue(K key, V value, P priority) {
        const V oldHead = Peek();
        heap.push_back({std::move(key), std::move(value), priority});
        Raise(Count());
        RaiseHeadChanged(oldHead);
    }

    V Dequeue() {
        V value = Count() > 0 ? RemoveAt(1) : V();
        RaiseHeadChanged(V());
        return value;
    }

    V Remove(const K& key) {
        const int index = IndexOf(key);
        if (index == 0) return V();
        const V oldHead = Peek();
        V value = RemoveAt(index);
        RaiseHeadChanged(oldHead);
        return value;
    }

    V Get(const K& key) const { return heap[IndexOf(key)].Value; }

    /// The first match, depth first, among the elements whose priority is at most `priority`.
    V FindByPriority(P priority, const std::function<bool(const V&)>& match, int from = 1) const {
        if (from > Count() || !IsHigher(heap[from].Priority, priority)) return V();
        if (heap[from].Value && match(heap[from].Value)) return heap[from].Value;
        V left = FindByPriority(priority, match, 2 * from);
        return left ? left : FindByPriority(priority, match, 2 * from + 1);
    }

    /// Both in the order of the heap.
    std::vector<K> Keys() const { return Column(&HeapNode::Key); }
    std::vector<V> Values() const { return Column(&HeapNode::Value); }

    void Clear() { heap.resize(1); }

    engine::Signal<const KeyedPriorityQueue&, const KeyedPriorityQueueHeadChangedEventArgs<V>&>
        FirstElementChanged;

private:
    struct HeapNode {
        K Key{};
        V Value{};
        P Priority{};
    };

    static bool IsHigher(const P& a, const P& b) { return !(b < a); }
    bool IsHigherAt(int a, int b) const { return IsHigher(heap[a].Priority, heap[b].Priority); }

    int IndexOf(const K& key) const {
        for (int i = 1; i <= Count(); ++i)
            if (heap[i].Key == key) return i;
        return 0;
    }

    V RemoveAt(int index) {
        std::swap(heap[index], heap.back());
        V value = std::move(heap.back().Value);
        heap.pop_back();
        if (index <= Count() && Raise(index) == index) Heapify(index);
        return value;
    }

    /// Returns where the node comes to rest.
    int Raise(int index) {
        for (; index > 1 && IsHigherAt(index, index / 2); index /= 2)
            std::swap(heap[index], heap[index / 2]);
        return index;
    }

    void Heapify(int index) {
        int best = index;
        for (const int child : {2 * index, 2 * index + 1})
            if (child <= Count() && IsHigherAt(child, best)) best = child;
        if (best == index) return;
        std::swap(heap[index], heap[best]);
        Heapify(best);
    }

    void RaiseHeadChanged(const V& oldHead) const {
        if (const V head = Peek(); head != oldHead)
            FirstElementChanged.Emit(*this, {oldHead, head});
    }

    template <class T>
    std::vector<T> Column(T HeapNode::*member) const {
        std::vector<T> items;
        for (int i = 1; i <= Count(); ++i) items.push_back(heap[i].*member);
        return items;
    }

    std::vector<HeapNode> heap{HeapNode()};  ///< Counted from 1, after an empty node.
};
