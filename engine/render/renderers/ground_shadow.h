#pragma once

#include "engine/base/color.h"
#include "engine/render/renderer.h"

namespace engine {

/// A soft, rounded shadow in its node's XZ plane. Over Surface::Ground it ends at the ground's
/// edge, and stays down on it, fainter, while the node is in the air.
class GroundShadow final : public Renderer {
public:
    static void Describe(TypeBuilder<GroundShadow>& type);

    void Draw(DrawList& list) override;

    Vec2 size{1, 1};         ///< Along X and Z, to where it is half faded.
    float softness = 0.35f;  ///< How far to either side of there it fades.
    Color color = Color::Hex(0x0a0c30, 0.45f);
};

}  // namespace engine
