/*
 * Collects input events and hands them out frame by frame. Post only queues; BeginFrame applies
 * the queue in order and stops after an event whose effect a later one could hide, so the rest
 * waits for the next frame. The queries compare the current state with that at the frame's start,
 * so a press and a release that arrive together are seen in two frames.
 */
#include "engine/input/input.h"

#include <bitset>
#include <vector>

#include "engine/base/statics.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;
using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

struct State {
    std::vector<InputEvent> pending;
    InputSettings settings;

    Vec2 position{};
    Vec2 wheel{};
    bool held = false;
    bool wasHeld = false;
    bool finger = false;
    bool fingerSeen = false;
    Touch touch;

    Keys keys;
    Keys lastKeys;
    Keys typedKeys;
    std::string typed;
    std::string composition;

    /// Returns whether the frame may take further events after this one.
    bool Apply(const InputEvent& event);
    bool SetKey(Key key, bool down);
    void FollowFinger(Vec2 lastPosition);
};

State& state = EngineStatic<State>();

bool State::Apply(const InputEvent& event) {
    switch (event.kind) {
        case Kind::PointerMove: position = event.position; return true;
        case Kind::PointerDown:
            position = event.position;
            finger = event.finger;
            fingerSeen |= finger;
            held = true;
            // A new press ends the frame, so that a release queued right behind it cannot undo it
            // before PointerWentDown is read.
            return wasHeld;
        case Kind::PointerUp:
            position = event.position;
            held = false;
            return !wasHeld;
        case Kind::Wheel: wheel += event.position; return true;
        case Kind::KeyDown: return SetKey(event.key, true);
        case Kind::KeyUp: return SetKey(event.key, false);
        case Kind::Text:
            typed += event.text;
            composition.clear();
            return true;
        case Kind::Composition: composition = event.text; return true;
    }
    return true;
}

bool State::SetKey(Key key, bool down) {
    const auto index = static_cast<size_t>(key);
    keys[index] = down;
    typedKeys[index] = down;
    // A key press always ends the frame, repeats included, so each one shows in KeyTyped; text
    // queued behind it arrives a frame later. A release ends the frame only if the key was held at
    // its start.
    return !down && !lastKeys[index];
}

void State::FollowFinger(Vec2 lastPosition) {
    touch.position = position;
    touch.delta = wasHeld ? position - lastPosition : Vec2{};
    touch.pressure = 1;
    if (held != wasHeld)
        touch.phase = held ? TouchPhase::Began : TouchPhase::Ended;
    else
        touch.phase = touch.delta == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
}

}  // namespace

Vec2 Input::PointerPosition() { return state.position; }
bool Input::PointerHeld() { return state.held; }
bool Input::PointerWentDown() { return state.held && !state.wasHeld; }
bool Input::PointerWentUp() { return !state.held && state.wasHeld; }
Vec2 Input::WheelDelta() { return state.wheel; }

std::span<const Touch> Input::Touches() {
    // The frame of the release still counts, so that the Ended phase is seen.
    const bool touching = state.finger && (state.held || state.wasHeld);
    return {&state.touch, touching ? 1u : 0u};
}

bool Input::TouchSupported() { return state.fingerSeen; }

bool Input::KeyHeld(Key key) { return state.keys[static_cast<size_t>(key)]; }
bool Input::KeyWentDown(Key key) {
    return KeyHeld(key) && !state.lastKeys[static_cast<size_t>(key)];
}
bool Input::KeyTyped(Key key) { return state.typedKeys[static_cast<size_t>(key)]; }
bool Input::AnyKeyHeld() { return state.keys.any() || PointerHeld(); }
bool Input::AnyKeyWentDown() { return (state.keys & ~state.lastKeys).any() || PointerWentDown(); }

const std::string& Input::TypedText() { return state.typed; }
const std::string& Input::Composition() { return state.composition; }
InputSettings& Input::Settings() { return state.settings; }

void Input::Post(InputEvent event) { state.pending.push_back(std::move(event)); }

void Input::BeginFrame() {
    state.wasHeld = state.held;
    state.lastKeys = state.keys;
    state.typedKeys.reset();
    state.wheel = {};
    // The composition is not reset with the rest: it lasts until typed text or another composition
    // replaces it.
    state.typed.clear();

    const Vec2 lastPosition = state.position;
    auto next = state.pending.begin();
    // `next` also moves past the event that stops the loop, so that one is erased below and not
    // applied twice.
    for (bool more = true; more && next != state.pending.end(); ++next) more = state.Apply(*next);
    state.pending.erase(state.pending.begin(), next);
    state.FollowFinger(lastPosition);
}

void Input::ReleaseAll() {
    Vec2 position = state.position;
    // The newest queued position is taken, so that the release does not pull the pointer back. The
    // test relies on the order of Kind, with the pointer kinds up to PointerUp.
    for (const InputEvent& event : state.pending)
        if (event.kind <= Kind::PointerUp) position = event.position;
    Post(InputEvent::PointerUp(position));
    // Releases of keys that are not held cost no frame, but each held one ends a frame, so two
    // held keys come up in two.
    for (size_t key = 0; key < Keys().size(); ++key) Post(InputEvent::KeyUp(static_cast<Key>(key)));
}

bool Input::HasPendingEvents() { return !state.pending.empty(); }

}  // namespace engine
