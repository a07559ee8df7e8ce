#pragma once

#include <string_view>

/// Named samples around the framework's per-frame work. No profiler listens, so they cost nothing;
/// this is the one place to attach one.
namespace Bastrel::Profiler {

inline void BeginSample(std::string_view /*name*/) {}
inline void EndSample() {}

/// A sample that lasts as long as its scope.
struct Sample {
    explicit Sample(std::string_view name) { BeginSample(name); }
    Sample(const Sample&) = delete;
    ~Sample() { EndSample(); }
};

}  // namespace Bastrel::Profiler
