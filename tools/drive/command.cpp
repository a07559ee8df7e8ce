/*
 * Keeps the table of script commands, found by the first word of their usage, and checks the words
 * of a script against that usage.
 */
#include "tools/drive/command.h"

#include "engine/base/text.h"

namespace drive {
namespace {

/// Filled before main and constant from then on.
std::map<std::string_view, Command>& Table() {
    static std::map<std::string_view, Command> table;
    return table;
}

}  // namespace

double Arguments::Number(size_t index) const {
    const std::optional<double> number = engine::TryParseDouble(at(index));
    if (!number) throw Failure("'" + at(index) + "' is not a number.");
    return *number;
}

// Each blank in the usage stands for one argument. "wait-for NODE [SECONDS]" has two in full and
// one before the bracket, so it takes 1 or 2; "press [X Y]" takes 0 or 2, not 1.
bool Command::Takes(size_t argumentCount) const {
    const auto blanks = [](std::string_view text) -> size_t {
        return std::ranges::count(text, ' ');
    };
    return argumentCount == blanks(usage) ||
           argumentCount == blanks(usage.substr(0, usage.find(" [")));
}

const std::map<std::string_view, Command>& Command::All() { return Table(); }

bool Command::Register(Command command) {
    // The key is a view into `usage`, so that text must last as long as the table; a string
    // literal does. A second command of the same name is not added, and the result is false.
    return Table().emplace(command.usage.substr(0, command.usage.find(' ')), command).second;
}

}  // namespace drive
