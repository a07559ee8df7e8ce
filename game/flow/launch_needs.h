#pragma once

#include <span>
#include <string>
#include <string_view>

/// What the launch reads of the tables that it cannot do without: the forms and the scene that it
/// opens, the first car and level, the prices that it reads of every car, level and upgrade, and
/// the common values of the garage.
namespace LaunchNeeds {

/// Their names.
std::span<const std::string_view> Tables();

/// Why the launch cannot go on with that table as it is loaded, as a sentence that names it; empty
/// when it can.
std::string Lacking(std::string_view tableName);

}  // namespace LaunchNeeds
