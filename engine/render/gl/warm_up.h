#pragma once

#include <memory>
#include <vector>

#include "engine/render/frame.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// A batch for each of the ways in which the renderers draw on the screen: the paints that a
/// DrawList makes for canvases, meshes, sprites and text, with a stand-in for each kind of texture
/// that is sampled differently. The one triangle of every batch lies outside the view, so drawing
/// them leaves every pixel and depth as it was.
///
/// A software rasteriser compiles code for each combination of program, state, texture and target
/// the first time that a draw call meets it, for tens of milliseconds each. Drawing these first,
/// into the screen's own framebuffer since its pixel format is part of that combination, spares the
/// frames that later draw them for real. What is not among them, such as a camera's target texture
/// or a screen material, still draws right, only slower the first time.
class WarmUpFrame {
public:
    WarmUpFrame();
    WarmUpFrame(const WarmUpFrame&) = delete;

    Frame frame;  ///< With one pass, which has no target.

private:
    std::vector<std::unique_ptr<Texture>> m_StandIns;
};

}  // namespace engine::gl
