#pragma once

#include <memory>
#include <vector>

#include "framework/core/utility/list_extension.h"

namespace Bastrel {

/// A small object that is reused rather than freed. It needs a constructor without arguments.
class IReference {
public:
    virtual ~IReference() = default;

    /// Resets the fields as it goes back to its pool.
    virtual void OnRecycle() = 0;
};

struct ReferenceCounts {
    int UsingCount = 0;  ///< Acquired less recycled: below 0 if strangers were recycled.
    int AcquiredCount = 0;
    int RecycledCount = 0;
    int AddedCount = 0;  ///< Objects that the pool constructed.
    int RemovedCount = 0;
};

/// The free objects of one type. The last one recycled is the first handed out.
class ReferencePool {
public:
    int UnusedCount() const { return static_cast<int>(_recycles.size()); }
    const ReferenceCounts& Counts() const { return _counts; }

    template <class T>
    std::unique_ptr<T> Acquire() {
        ++_counts.UsingCount;
        ++_counts.AcquiredCount;
        if (_recycles.empty()) Add<T>(1);
        return std::unique_ptr<T>(static_cast<T*>(ListExtension::RemoveLast(_recycles).release()));
    }

    void Recycle(std::unique_ptr<IReference> reference);

    template <class T>
    void Add(int count) {
        for (; count > 0; --count, ++_counts.AddedCount) _recycles.push_back(std::make_unique<T>());
    }

    /// Drops up to `count` free objects.
    void Remove(int count);
    void RemoveAll() { Remove(UnusedCount()); }

private:
    std::vector<std::unique_ptr<IReference>> _recycles;
    ReferenceCounts _counts;
};

}  // namespace Bastrel
