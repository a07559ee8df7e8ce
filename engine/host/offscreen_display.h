#pragma once

#include "engine/host/drawing_display.h"

namespace engine {

/// Has no input and draws only when asked to, so it costs nothing until the first picture. That
/// throws std::runtime_error on a machine that cannot draw.
class OffscreenDisplay final : public DrawingDisplay {
public:
    explicit OffscreenDisplay(int width = 720, int height = 1280) {
        SetSurfaceSize({width, height});
    }
    ~OffscreenDisplay() override;

    /// Its surface keeps its size.
    float LargestScreenScale() const override { return ScreenScaleOf(SurfaceSize()); }

private:
    void OpenContext() override;

    void* m_Egl = nullptr;
};

}  // namespace engine
