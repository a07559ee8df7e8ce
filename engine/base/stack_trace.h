#pragma once

#include <string>

namespace engine {

/// The calls that led here, the innermost first, one to a line. A function that the program does
/// not export shows as its file and offset, which `addr2line -Cfe` turns into a name.
std::string StackTrace();

}  // namespace engine
