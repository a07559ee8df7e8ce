#pragma once

#include <atomic>

#include "engine/base/statics.h"

/// The part of Singleton that does not depend on the type.
class SingletonSlot {
public:
    void* Get() const { return m_Published.load(std::memory_order_acquire); }

    /// Calls `create` under a lock, unless another thread has filled the slot meanwhile.
    void* Fill(std::shared_ptr<void> (*create)());

    void RefuseSecondInstance() const;

private:
    std::atomic<void*> m_Published = nullptr;
    std::shared_ptr<void> m_Owned;
};

/// The base of a plain class T with one instance, made on first use by any thread and kept until
/// the game restarts.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;

    static T& Instance() {
        void* instance = Slot().Get();
        if (!instance)
            instance = Slot().Fill([]() -> std::shared_ptr<void> { return std::make_shared<T>(); });
        return *static_cast<T*>(instance);
    }

protected:
    /// Throws std::logic_error once the instance exists.
    Singleton() { Slot().RefuseSecondInstance(); }
    ~Singleton() = default;

private:
    static SingletonSlot& Slot() {
        static auto& slot = engine::GameStatic<SingletonSlot>();
        return slot;
    }
};
