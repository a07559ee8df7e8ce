#include "engine/canvas/events/raycaster.h"

#include <limits>
#include <tuple>

#include "engine/render/running.h"

namespace engine {
namespace {

auto& found = EngineStatic<std::vector<PointerHit>>();

auto Height(const PointerHit& hit) {
    const Camera* camera = hit.raycaster->EventCamera();
    return std::tuple(camera ? camera->depth : std::numeric_limits<float>::max(), hit.sortingOrder,
                      hit.depth, hit.index);
}

}  // namespace

ENGINE_TYPE(Raycaster, Component);

PointerHit Raycaster::TopHit(const PointerEvent& event) {
    found.clear();
    for (Raycaster* raycaster : Running<Raycaster>::All()) {
        const Canvas* canvas = raycaster->GetCanvas();
        if (canvas && canvas->IsShown()) raycaster->Raycast(event, found);
    }
    return found.empty() ? PointerHit{} : std::ranges::max(found, {}, Height);
}

void Raycaster::Raycast(const PointerEvent& event, std::vector<PointerHit>& hits) {
    if (Canvas* canvas = GetCanvas()) Raycast(canvas->Painter(), event.position, hits);
}

void Raycaster::Raycast(Canvas& canvas, Vec2 position, std::vector<PointerHit>& hits) {
    const Ray ray = canvas.RayAt(position);
    const auto graphics = canvas.Graphics();
    for (int depth = static_cast<int>(graphics.size()) - 1; depth >= 0; --depth) {
        Node& node = graphics[depth]->GetNode();
        if (!canvas.Hits(depth, ray) || !node.IsWithin(GetNode())) continue;
        hits.push_back({&node, this,
                        glm::dot(node.transform.Position() - ray.origin, ray.direction), position,
                        static_cast<int>(hits.size()), depth, canvas.sortingOrder});
        break;
    }
    for (Canvas* inner : canvas.InnerCanvases()) {
        const auto* own = inner->GetNode().Get<Raycaster>();
        if ((!own || own->IsDestroyed()) && inner->GetNode().IsWithin(GetNode()))
            Raycast(*inner, position, hits);
    }
}

Canvas* Raycaster::GetCanvas() const {
    if (!m_Canvas || m_Canvas->IsDestroyed()) m_Canvas = GetNode().Get<Canvas>();
    return m_Canvas && !m_Canvas->IsDestroyed() ? m_Canvas.Get() : Canvas::Around(GetNode());
}

Camera* Raycaster::EventCamera() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->GetCamera() : nullptr;
}

void Raycaster::OnEnable() { Running<Raycaster>::Add(this); }

void Raycaster::OnDisable() { Running<Raycaster>::Remove(this); }

}  // namespace engine
