#include "engine/canvas/graphics/graphic.h"

namespace engine {

ENGINE_TYPE(Graphic, Component, color, hit);
ENGINE_TYPE(HitArea, Graphic);

void HitArea::Ensure(Node& node) {
    for (const auto& component : node.Components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->hit)
            return;
    node.Add<HitArea>();
}

}  // namespace engine
