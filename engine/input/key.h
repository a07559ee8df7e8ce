#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// The keys that the game and its text fields tell apart. What is typed arrives as text.
enum class Key : uint8_t {
    Other,
    Escape,  ///< Also a phone's back button.
    Enter,
    Space,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    A,
    Count
};

/// The key of that name ("Escape", "A"), in any case.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace engine
