#pragma once

#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/draw_list.h"

namespace engine {

class Camera;
class Renderer;

/// Makes a Frame of the running cameras and renderers. It needs no graphics device, and allocates
/// only while frames grow.
class FrameComposer {
public:
    /// Valid until the next call, and for as long as the scene stays as it is.
    const Frame& Compose();

private:
    struct Entry {
        int order;
        float nearness;
        int serial;
        Renderer* renderer;

        auto operator<=>(const Entry&) const = default;
    };

    void BeginCamera(const Camera& camera);
    void BeginOverlay();
    void DrawRenderers(const Camera* camera);

    Batcher m_Batcher;
    DrawList m_List{m_Batcher};
    std::vector<const Camera*> m_Cameras;
    std::vector<Entry> m_Entries;
    std::vector<Bounds> m_Grounds;
};

}  // namespace engine
