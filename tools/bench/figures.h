/*
 * Times code on a steady clock and picks percentiles from the collected readings.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

class Stopwatch {
public:
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - m_Start).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_Start = Clock::now();
};

struct Samples : std::vector<double> {
    /// The value that `share` of the samples do not exceed.
    double Percentile(double share) {
        // Sorts in place, losing the order of collection, and needs at least one sample. The index
        // rounds down: 0.99 of 600 samples gives 593.
        std::ranges::sort(*this);
        return at(static_cast<size_t>(share * static_cast<double>(size() - 1)));
    }
    double Median() { return Percentile(0.5); }
};

}  // namespace bench
