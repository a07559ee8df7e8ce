/*
 * Seeded random numbers, with one stream that supplies seeds to the other generators.
 */
#include "engine/base/random.h"

namespace engine {
namespace {

Random& Seeds() {
    static Random seeds(0);
    return seeds;
}

}  // namespace

void Random::SeedAll(uint64_t seed) {
    // Fetched first because its first use draws a seed, which would otherwise shift the new stream
    // by one.
    Random& shared = Shared();
    Seeds() = Random(seed);
    shared = Random(NewSeed());
}

uint64_t Random::NewSeed() { return Seeds().NextBits(); }

Random& Random::Shared() {
    static Random shared;
    return shared;
}

// SplitMix64: any seed is a good one, and neighbouring seeds give unrelated numbers.
uint64_t Random::NextBits() {
    uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::Next(int first, int end) {
    if (end <= first) return first;
    // In 64 bits, since the span of two ints can exceed an int.
    const auto count = static_cast<uint64_t>(int64_t{end} - first);
    return static_cast<int>(first + static_cast<int64_t>(NextBits() % count));
}

double Random::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

// The top 24 bits fit a float exactly, and the largest, 0xFFFFFF, gives 1.
float Random::NextFloat() { return static_cast<float>(NextBits() >> 40) / 0xFFFFFF; }

void Random::Fill(std::span<uint8_t> bytes) {
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(NextBits());
}

}  // namespace engine
