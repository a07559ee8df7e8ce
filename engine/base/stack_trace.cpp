#include "engine/base/stack_trace.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace engine {

std::string StackTrace() {
    std::array<void*, 48> calls{};
    const int count = backtrace(calls.data(), static_cast<int>(calls.size()));
    const std::unique_ptr<char*[], void (*)(void*)> lines(backtrace_symbols(calls.data(), count),
                                                          std::free);
    std::string trace;
    for (int i = 1; lines && i < count; ++i) {
        // Without the folder and the address in memory, it reads the same in every run.
        std::string_view line = lines[i];
        line = line.substr(0, line.rfind(" ["));
        trace.append(line.substr(line.rfind('/') + 1)).push_back('\n');
    }
    return trace;
}

}  // namespace engine
