#pragma once

#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/events/handlers.h"

namespace engine {

class Raycaster;

/// A graphic under the pointer.
struct PointerHit {
    Node* node = nullptr;
    Raycaster* raycaster = nullptr;
    float distance = 0;  ///< From the camera.
    Vec2 screenPosition{};
    int index = 0;  ///< How many hits were found before it.
    int depth = 0;  ///< Its place in the painting order of its canvas.
    int sortingOrder = 0;
};

/// Lets the pointer reach the canvas on its node, and the canvases inside that have no raycaster
/// of their own.
class Raycaster : public Component {
public:
    /// The topmost hit of all running raycasters: by camera, then sorting order, then depth. Its
    /// node is null when there is none.
    static PointerHit TopHit(const PointerEvent& event);

    /// Appends what lies under the pointer, in any order.
    virtual void Raycast(const PointerEvent& event, std::vector<PointerHit>& hits);

    /// Null on a node outside every canvas.
    Canvas* GetCanvas() const;
    /// Null for a canvas that is laid over the screen.
    Camera* EventCamera() const;

protected:
    /// Overrides call these too.
    void OnEnable() override;
    void OnDisable() override;

private:
    void Raycast(Canvas& canvas, Vec2 position, std::vector<PointerHit>& hits);

    mutable Ref<Canvas> m_Canvas;
};

}  // namespace engine
