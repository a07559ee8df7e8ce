/*
 * Takes objects back and drops spare ones, keeping the counters in step.
 */
#include "framework/core/pool/reference_pool.h"

namespace Bastrel {

void ReferencePool::Recycle(std::unique_ptr<IReference> reference) {
    if (!reference) return;
    reference->OnRecycle();
    _recycles.push_back(std::move(reference));
    ++_counts.RecycledCount;
    --_counts.UsingCount;
}

// With 3 free objects, a count of 5 drops 3 and adds 3 to RemovedCount.
void ReferencePool::Remove(int count) {
    for (; count > 0 && !_recycles.empty(); --count, ++_counts.RemovedCount) _recycles.pop_back();
}

}  // namespace Bastrel
