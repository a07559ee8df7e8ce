#pragma once

#include <memory>
#include <string>

#include "engine/render/frame.h"
#include "engine/render/image_data.h"

namespace engine {

struct GraphicsFacts {
    std::string name;
    std::string vendor;
    std::string version;
    int maxTextureSize = 0;
    int maxCubemapSize = 0;
    int maxRenderTargets = 0;
};

/// Draws frames with OpenGL ES 3. The context that is current when the device is made must stay
/// current for as long as it lives; its framebuffer needs a depth buffer and no alpha channel.
class GraphicsDevice {
public:
    GraphicsDevice();
    ~GraphicsDevice();

    GraphicsFacts Facts() const;

    /// Draws the frame in the middle of a framebuffer of `surfaceSize`, with bars around it.
    void Draw(const Frame& frame, glm::ivec2 surfaceSize);

    /// The frame drawn last, without the bars.
    ImageData ReadPixels() const;

    /// Waits until everything is drawn.
    void Finish() const;

    /// Prepares the next of the ways in which frames draw, so that the first frame to draw that is
    /// as quick as the rest; see gl/warm_up.h. It may take tens of milliseconds. It draws nothing
    /// that shows, and does nothing until a frame has been drawn. Returns false once all are ready.
    bool WarmUp();

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace engine
