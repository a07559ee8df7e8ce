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

GraphicsDevice& DrawingDisplay::Device() {
    if (!m_Device) {
        OpenContext();
        m_Device.emplace();
    }
    return *m_Device;
}

void DrawingDisplay::SetSurfaceSize(glm::ivec2 size) {
    m_SurfaceSize = glm::max(size, 1);
    Screen::height = m_SurfaceSize.y;
    Screen::width = std::min(m_SurfaceSize.x, (m_SurfaceSize.y * 9 + 15) / 16);
}

}  // namespace engine
