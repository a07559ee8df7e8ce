/*
 * Composes the scenes into a frame and draws it on a graphics device, which is made on first use
 * once the subclass has opened a context.
 */
#include "engine/host/drawing_display.h"

#include "engine/base/screen.h"

namespace engine {

ImageData DrawingDisplay::Capture() {
    Draw();
    return Device().ReadPixels();
}

const Frame& DrawingDisplay::Draw() {
    const Frame& frame = m_Composer.Compose();
    Device().Draw(frame, m_SurfaceSize);
    return frame;
}

void DrawingDisplay::WarmUp() {
    // Asking for Device() here would open a context just to warm it up.
    if (m_Device) m_Device->WarmUp();
}

GraphicsDevice& DrawingDisplay::Device() {
    if (!m_Device) {
        OpenContext();
        m_Device.emplace();
    }
    return *m_Device;
}

namespace {

/// Of the part of a surface that shows the game: all its height, and a portrait width.
int ScreenWidthOf(glm::ivec2 surface) { return std::min(surface.x, (surface.y * 9 + 15) / 16); }

constexpr float kCanvasWidth = 720;

}  // namespace

void DrawingDisplay::SetSurfaceSize(glm::ivec2 size) {
    // A size of 0 becomes 1, which still gives a screen width of (9 + 15) / 16 = 1.
    m_SurfaceSize = glm::max(size, 1);
    Screen::height = m_SurfaceSize.y;
    // Rounded up: 1920 by 1080 gives (9720 + 15) / 16 = 608, while 1080 by 2400 keeps its 1080.
    Screen::width = ScreenWidthOf(m_SurfaceSize);
}

float DrawingDisplay::ScreenScaleOf(glm::ivec2 surface) {
    return static_cast<float>(ScreenWidthOf(surface)) / kCanvasWidth;
}

}  // namespace engine
