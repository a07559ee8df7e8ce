#pragma once

#include <string>
#include <string_view>

namespace Bastrel {
struct BundleInfo;
}

/// What the game reads of the tables that it cannot do without: the forms and the scene that it
/// opens, cars and levels numbered from 1, every car that merges can make, the prices that it
/// reads of every car, level and upgrade, an air drop to draw from, and the common values of the
/// garage. Every other table it needs only to be there.
namespace LaunchNeeds {

/// Why the launch cannot go on with that table as it is loaded, as a sentence that names it; empty
/// when it can.
std::string Lacking(std::string_view tableName);

/// The catalogue's entry of the bundle that holds the asset; null when it has none.
const Bastrel::BundleInfo* BundleOf(const std::string& assetName);

}  // namespace LaunchNeeds
