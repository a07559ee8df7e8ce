/*
 * Narrows the base raycast to hits the camera can see: the pointer must lie in the viewport, and
 * IsInView must accept a hit's direction and depth.
 */
#include "game/race/pages/toolkit/qv_graphic_raycaster.h"

#include "engine/base/screen.h"

using namespace engine;

ENGINE_TYPE(QVGraphicRaycaster, Raycaster);

void QVGraphicRaycaster::Raycast(const PointerEvent& eventData,
                                 std::vector<PointerHit>& resultAppendList) {
    if (!TargetCamera) TargetCamera = EventCamera();
    const Vec2 viewport = TargetCamera ? TargetCamera->ScreenToViewport(eventData.position)
                                       : eventData.position / Vec2(Screen::Size());
    if (viewport != glm::clamp(viewport, 0.0f, 1.0f)) return;

    m_RaycastResults.clear();
    Raycaster::Raycast(eventData, m_RaycastResults);
    for (PointerHit& hit : m_RaycastResults) {
        if (!IsInView(hit)) continue;
        // The index counts the hits already in the shared list, so with two there this one gets 2.
        hit.index = static_cast<int>(resultAppendList.size());
        resultAppendList.push_back(hit);
    }
}

bool QVGraphicRaycaster::IsInView(const PointerHit& hit) const {
    const Vec3 view = TargetCamera ? TargetCamera->GetTransform().Forward() : kForward;
    // Zero or less means the graphic is edge-on or turned away, by 90 degrees or more.
    if (glm::dot(view, hit.node->transform.Forward()) <= 0) return false;
    if (!TargetCamera) return true;
    const float depth = TargetCamera->WorldToScreen(hit.node->transform.Position()).z;
    return depth >= 0 && depth <= TargetCamera->farClip;
}
