#pragma once

// What a component derives from, beside Component, to hear of the pointer. An event starts at the
// node that was hit and goes to the nearest node from there up with a running handler of its kind,
// to every such handler on that node. So a button in a list gets the press, and the list the drag.

#include "engine/base/math.h"

namespace engine {

/// Positions are in screen pixels.
struct PointerEvent {
    Vec2 position{};
    Vec2 delta{};  ///< Since the last frame.
    Vec2 pressPosition{};
    Vec2 wheel{};
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every press: on release, wherever that is, or when another node starts a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, when the release was over the same node and nothing was dragged.
    virtual void OnClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// The pointer went down, and a drag may follow.
    virtual void OnGrab(const PointerEvent&) {}
    /// The pointer has moved a little way from where it was pressed.
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In every frame in which it moves from then on.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent&) = 0;

protected:
    ~WheelHandler() = default;
};

class InputSource;

/// A press selects a node, until the next press elsewhere. The keys are meant for that node.
class SelectHandler {
public:
    virtual void OnSelect() {}
    virtual void OnUpdateSelected(InputSource&) {}
    virtual void OnDeselect() {}

protected:
    ~SelectHandler() = default;
};

}  // namespace engine
