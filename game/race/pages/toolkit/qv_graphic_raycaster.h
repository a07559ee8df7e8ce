#pragma once

#include "engine/canvas/events/raycaster.h"

/// Reports at most one graphic for each canvas: the topmost under the pointer, and that only if it
/// is on the screen, faces the camera and lies in its range.
class QVGraphicRaycaster final : public engine::Raycaster {
public:
    void Raycast(const engine::PointerEvent& eventData,
                 std::vector<engine::PointerHit>& resultAppendList) override;

    engine::Ref<engine::Camera> TargetCamera;  ///< The canvas's own, unless set.

private:
    bool IsInView(const engine::PointerHit& hit) const;

    std::vector<engine::PointerHit> m_RaycastResults;
};
