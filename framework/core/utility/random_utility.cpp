#include "framework/core/utility/random_utility.h"

#include <optional>

#include "engine/base/random.h"
#include "engine/base/statics.h"

namespace Bastrel::RandomUtility {
namespace {

auto& _random = engine::GameStatic<std::optional<engine::Random>>();

engine::Random& Generator() { return _random ? *_random : _random.emplace(); }

}  // namespace

void SetSeed(int seed) { _random.emplace(seed); }

int GetRandom() { return Generator().Next(); }
int GetRandom(int maxValue) { return Generator().Next(maxValue); }
int GetRandom(int minValue, int maxValue) { return Generator().Next(minValue, maxValue); }
double GetRandomDouble() { return Generator().NextDouble(); }
void GetRandomBytes(std::span<uint8_t> buffer) { Generator().Fill(buffer); }

}  // namespace Bastrel::RandomUtility
