#pragma once

#include <cstdint>
#include <span>

/// The framework's own generator, seeded by the host when it is first used.
namespace Bastrel::RandomUtility {

void SetSeed(int seed);

/// Upper bounds are excluded.
int GetRandom();
int GetRandom(int maxValue);
int GetRandom(int minValue, int maxValue);
double GetRandomDouble();
void GetRandomBytes(std::span<uint8_t> buffer);

}  // namespace Bastrel::RandomUtility
