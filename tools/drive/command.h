#pragma once

// A command of the scripts adds itself to the table, from any file of this folder:
//
//     void Away(Driver& driver, const Arguments& arguments) { driver.Away(arguments.Number(0)); }
//     DRIVE_COMMAND("away SECONDS", Away);

#include <map>

#include "engine/base/describe.h"
#include "tools/drive/driver.h"

namespace drive {

/// The words after a command's name.
struct Arguments : std::vector<std::string> {
    /// Throws Failure for a word that is no number.
    double Number(size_t index) const;
};

struct Command {
    /// Its name, then a word for each argument; those in brackets may be left out together. A
    /// script is checked against this before it is played.
    std::string_view usage;
    void (*run)(Driver& driver, const Arguments& arguments);

    bool Takes(size_t argumentCount) const;

    /// By name.
    static const std::map<std::string_view, Command>& All();
    static bool Register(Command command);
};

#define DRIVE_COMMAND(usage, function) \
    ENGINE_AT_STARTUP = ::drive::Command::Register({usage, function})

}  // namespace drive
