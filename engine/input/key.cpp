/*
 * Looks a key up by name, ignoring case: a name's index in the table is its enumerator's value, so
 * the table must keep the order of Key.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace engine {

std::optional<Key> KeyNamed(std::string_view name) {
    constexpr std::string_view kNames[] = {"other",     "escape", "enter", "space", "tab",
                                           "backspace", "delete", "left",  "right", "up",
                                           "down",      "home",   "end",   "a"};
    // Catches a missing name, but not two that are swapped.
    static_assert(std::size(kNames) == static_cast<size_t>(Key::Count));

    // Lowers only `name`, so the table must stay in lower case.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (size_t i = 0; i < std::size(kNames); ++i)
        if (std::ranges::equal(name, kNames[i], {}, lower)) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace engine
