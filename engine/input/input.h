#pragma once

#include <span>
#include <string>

#include "engine/base/math.h"
#include "engine/input/key.h"

namespace engine {

/// Something the player did. Positions are in screen pixels from the bottom left.
struct InputEvent {
    enum class Kind {
        PointerMove,
        PointerDown,
        PointerUp,
        Wheel,
        KeyDown,
        KeyUp,
        Text,
        Composition
    };

    Kind kind = Kind::PointerMove;
    Vec2 position{};  ///< For the wheel, its notches: right and away from the player are positive.
    Key key = Key::Other;
    std::string text;
    bool finger = false;  ///< The pointer is a finger on a touch screen, not the mouse.

    static InputEvent PointerMove(Vec2 at) { return {Kind::PointerMove, at}; }
    static InputEvent PointerDown(Vec2 at, bool finger = false) {
        return {Kind::PointerDown, at, Key::Other, {}, finger};
    }
    static InputEvent PointerUp(Vec2 at) { return {Kind::PointerUp, at}; }
    static InputEvent Wheel(Vec2 notches) { return {Kind::Wheel, notches}; }
    /// Post the repeats of a held key too: text fields use them.
    static InputEvent KeyDown(Key key) { return {Kind::KeyDown, {}, key}; }
    static InputEvent KeyUp(Key key) { return {Kind::KeyUp, {}, key}; }
    static InputEvent Text(std::string utf8) { return {Kind::Text, {}, {}, std::move(utf8)}; }
    /// What an input method has composed so far.
    static InputEvent Composition(std::string utf8) {
        return {Kind::Composition, {}, {}, std::move(utf8)};
    }
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    Vec2 position{};
    Vec2 delta{};  ///< Since the last frame.
    float pressure = 0;
    TouchPhase phase = TouchPhase::Began;
};

enum class CompositionMode { Auto, On, Off };

/// What the game may choose about input.
struct InputSettings {
    /// Only reported: the first finger is the pointer, and others are never followed.
    bool multiTouch = true;
    CompositionMode compositionMode = CompositionMode::Auto;
    Vec2 compositionCursor{};  ///< Where an input method shows its candidates.
};

/// The pointer and the keys as they are in this frame. There is one pointer: the mouse with its
/// first button, or the first finger.
///
/// Nothing is missed at any frame rate. A frame takes the posted events up to the first press or
/// release and leaves the rest for the next, so every press is held for at least one whole frame,
/// at the place where it happened.
class Input {
public:
    static Vec2 PointerPosition();
    static bool PointerHeld();
    static bool PointerWentDown();
    static bool PointerWentUp();
    static Vec2 WheelDelta();

    /// The pointer, while it is a finger on a touch screen and in the frame in which that lifts.
    static std::span<const Touch> Touches();
    /// Whether a finger has been seen in this run.
    static bool TouchSupported();

    static bool KeyHeld(Key key);
    static bool KeyWentDown(Key key);
    /// Went down or repeated.
    static bool KeyTyped(Key key);
    /// These two count the pointer as a key.
    static bool AnyKeyHeld();
    static bool AnyKeyWentDown();

    /// The UTF-8 text typed in this frame.
    static const std::string& TypedText();
    static const std::string& Composition();

    static InputSettings& Settings();

    // For the window, the main loop and the script driver.

    static void Post(InputEvent event);
    static void BeginFrame();
    /// Lets go of the pointer and all keys, after the events posted so far.
    static void ReleaseAll();
    /// Whether posted events still wait for their frame.
    static bool HasPendingEvents();
};

}  // namespace engine
