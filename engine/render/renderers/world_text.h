#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "engine/render/renderer.h"
#include "engine/render/text/text_block.h"

namespace engine {

/// A text that stands in the world, aligned to its node and read from the node's -Z side. Its
/// `size` is in the node's units.
class WorldText final : public Renderer, public TextStyle {
public:
    static void Describe(TypeBuilder<WorldText>& type);

    WorldText() { size = 1; }

    void Draw(DrawList& list) override;

    std::string text;
    Color color;
    bool facesCamera = false;

private:
    TextBlock m_Block;
    QuadMesh m_Quads;
    std::optional<std::tuple<TextStyle, Color>> m_Built;
};

}  // namespace engine
