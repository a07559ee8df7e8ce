#pragma once

#include <cstdint>
#include <span>

namespace engine {

/// A small generator whose numbers depend on nothing but its seed, on every machine.
class Random {
public:
    /// Seeded from the host's stream, so a seeded run repeats.
    Random() : Random(NewSeed()) {}
    explicit Random(uint64_t seed) : m_State(seed) {}

    /// Restarts the stream of seeds and the shared generator. For the host.
    static void SeedAll(uint64_t seed);
    /// The next seed of the host's stream: the stand-in for "seeded from the clock".
    static uint64_t NewSeed();
    /// The generator for whoever needs none of their own. Main thread only, as is NewSeed.
    static Random& Shared();

    uint64_t NextBits();
    /// In [0, 2147483647).
    int Next() { return Next(INT32_MAX); }
    /// In [0, `end`); 0 when that is empty.
    int Next(int end) { return Next(0, end); }
    /// In [`first`, `end`); `first` when that is empty.
    int Next(int first, int end);
    /// In [0, 1).
    double NextDouble();
    /// In [0, 1], both ends included.
    float NextFloat();
    /// Between `from` and `to`, both included.
    float Range(float from, float to) { return from + (to - from) * NextFloat(); }
    void Fill(std::span<uint8_t> bytes);

private:
    uint64_t m_State;
};

}  // namespace engine
