#pragma once

#include <numeric>

#include "engine/base/random.h"

/// Write `::RandomUtility` where the framework's namespace of that name is in sight.
namespace RandomUtility {

/// From 0 to `n` - 1, from a generator of its own; 0 when `n` is 0.
inline int rand(int n) { return engine::Random().Next(n); }

/// An index, as likely as its share of the weights. 0 when all are 0, and -1 when there are none.
inline int RandomByWeight(std::span<const int> weights) {
    int rest = rand(std::accumulate(weights.begin(), weights.end(), 0));
    for (int i = 0; i < std::ssize(weights); ++i)
        if ((rest -= weights[i]) < 0) return i;
    return weights.empty() ? -1 : 0;
}

}  // namespace RandomUtility
