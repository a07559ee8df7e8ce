#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace engine {

/// Where an InputModule reads from. This one answers as Input does; a subclass may filter that.
class InputSource : public Component {
public:
    virtual std::string_view Composition() const { return Input::Composition(); }
    virtual CompositionMode GetCompositionMode() const { return Input::Settings().compositionMode; }
    virtual void SetCompositionMode(CompositionMode mode) {
        Input::Settings().compositionMode = mode;
    }
    virtual Vec2 CompositionCursor() const { return Input::Settings().compositionCursor; }
    virtual void SetCompositionCursor(Vec2 at) { Input::Settings().compositionCursor = at; }

    /// The mouse has one button, number 0.
    virtual bool MousePresent() const { return true; }
    virtual bool MouseWentDown(int button) const { return button == 0 && Input::PointerWentDown(); }
    virtual bool MouseWentUp(int button) const { return button == 0 && Input::PointerWentUp(); }
    virtual bool MouseHeld(int button) const { return button == 0 && Input::PointerHeld(); }
    virtual Vec2 MousePosition() const { return Input::PointerPosition(); }
    virtual Vec2 WheelDelta() const { return Input::WheelDelta(); }

    virtual bool TouchSupported() const { return Input::TouchSupported(); }
    virtual int TouchCount() const { return static_cast<int>(Input::Touches().size()); }
    /// All zero for a touch that there is not.
    virtual Touch TouchAt(int index) const;

    /// "Horizontal" and "Vertical": -1, 0 or 1, from the arrow keys.
    virtual float Axis(std::string_view name) const;
    /// "Submit" is Enter, and "Cancel" is Escape.
    virtual bool ActionWentDown(std::string_view name) const;
};

}  // namespace engine
