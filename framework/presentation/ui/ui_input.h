#pragma once

#include "engine/canvas/events/event_system.h"
#include "engine/canvas/events/input_source.h"

namespace Bastrel {

/// The engine's input behind a switch. While that is off, the interface sees no input at all.
class UIInput final : public engine::InputSource {
public:
    std::string_view compositionString() const;
    engine::CompositionMode imeCompositionMode() const;
    void imeCompositionMode(engine::CompositionMode mode);
    engine::Vec2 compositionCursorPos() const;
    bool mousePresent() const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    bool GetMouseButton(int button) const;
    engine::Vec2 mousePosition() const;
    engine::Vec2 mouseScrollDelta() const;
    int touchCount() const;
    engine::Touch GetTouch(int index) const;
    float GetAxisRaw(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;

    // These two ignore the switch.
    void compositionCursorPos(engine::Vec2 position) { SetCompositionCursor(position); }
    bool touchSupported() const { return TouchSupported(); }

    bool EnableInput = true;

private:
    // What the input module asks.
    std::string_view Composition() const override { return compositionString(); }
    engine::CompositionMode GetCompositionMode() const override { return imeCompositionMode(); }
    void SetCompositionMode(engine::CompositionMode mode) override { imeCompositionMode(mode); }
    engine::Vec2 CompositionCursor() const override { return compositionCursorPos(); }
    bool MousePresent() const override { return mousePresent(); }
    bool MouseWentDown(int button) const override { return GetMouseButtonDown(button); }
    bool MouseWentUp(int button) const override { return GetMouseButtonUp(button); }
    bool MouseHeld(int button) const override { return GetMouseButton(button); }
    engine::Vec2 MousePosition() const override { return mousePosition(); }
    engine::Vec2 WheelDelta() const override { return mouseScrollDelta(); }
    int TouchCount() const override { return touchCount(); }
    engine::Touch TouchAt(int index) const override { return GetTouch(index); }
    float Axis(std::string_view name) const override { return GetAxisRaw(name); }
    bool ActionWentDown(std::string_view name) const override { return GetButtonDown(name); }

    template <class T>
    T Gate(T answer, T neutral = {}) const {
        return EnableInput ? answer : neutral;
    }
};

/// The input module of the launch scene, which reads through a UIInput.
class UIInputModule final : public engine::InputModule {
public:
    /// The one that the module started last installed.
    static engine::Ref<Bastrel::UIInput>& UIInput;

private:
    void OnStart() override;
};

}  // namespace Bastrel
