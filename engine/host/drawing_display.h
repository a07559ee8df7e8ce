#pragma once

#include <optional>

#include "engine/host/display.h"
#include "engine/render/frame_composer.h"

namespace engine {

/// A display with a surface to draw on. The game's screen is the middle of that surface: all of it
/// when it is at least as slim as 9:16, else with bars at the sides.
class DrawingDisplay : public Display {
public:
    ImageData Capture() override;
    GraphicsFacts Graphics() override { return Device().Facts(); }
    void WarmUp() override;

    /// Draws the scenes as they are now, and returns what they came to.
    const Frame& Draw();

    GraphicsDevice& Device();

protected:
    /// Also sets the size of the Screen.
    void SetSurfaceSize(glm::ivec2 size);

    /// Of the part of a surface that shows the game, for screen pixels per canvas unit.
    static float ScreenScaleOf(glm::ivec2 surface);
    glm::ivec2 SurfaceSize() const { return m_SurfaceSize; }

    /// Makes an OpenGL ES 3 context current. Called once, when it is first needed.
    virtual void OpenContext() = 0;

    /// To be called before that context goes.
    void ReleaseDevice() { m_Device.reset(); }

private:
    FrameComposer m_Composer;
    std::optional<GraphicsDevice> m_Device;
    glm::ivec2 m_SurfaceSize{};
};

}  // namespace engine
