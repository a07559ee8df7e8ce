/*
 * Builds one frame from the running cameras and renderers. Each camera in turn sets the list's
 * view and opens a pass, and its renderers are drawn into that; a last pass, measured in pixels,
 * takes those that show without a camera. The view must be set before renderers are sorted, since
 * their depth is measured with it, and the list handed over before the view or batcher is touched
 * again.
 */
#include "engine/render/frame_composer.h"

#include <algorithm>

#include "engine/base/console.h"
#include "engine/base/screen.h"
#include "engine/render/camera.h"
#include "engine/render/fog.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/render/running.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Drops the alpha of `color`.
Color Shaded(Color color, Vec3 factor) {
    return {Clamp01(color.r * factor.r), Clamp01(color.g * factor.g), Clamp01(color.b * factor.b)};
}

bool IsFiltered(const Camera& camera) {
    return camera.screenMaterial && !camera.screenMaterial->screenShader.empty();
}

bool ShowsSky(const Camera& camera) {
    return camera.clearMode == ClearMode::Sky || IsFiltered(camera);
}

View ViewOf(const Camera& camera) {
    const Transform& pose = camera.GetTransform();
    const Mat4 projection = camera.Projection();
    View view{.size = camera.PixelSize(),
              .projection = projection,
              .worldToClip = projection * camera.WorldToView(),
              .position = pose.Position(),
              .right = pose.Right(),
              .up = pose.Up(),
              .forward = pose.Forward(),
              .lighting = Light::LightingFor(camera),
              .reworked = IsFiltered(camera)};
    if (Fog::enabled && !camera.orthographic) {
        // The dot product of this plane with (point, 1) is the point's depth less the fog's start.
        // Divided by the fog's length it gives the share of fog: from 0 to 300, a depth of 150
        // gives 0.5. The floor of 0.01 prevents division by zero when start and end are equal.
        const Vec4 pastStart(view.forward, -glm::dot(view.forward, view.position) - Fog::start);
        view.fog = pastStart / std::max(Fog::end - Fog::start, 0.01f);
        // Shading by 1 clamps both, so that 1.5 and 1 in a channel count as the same colour.
        view.fogIsSky = ShowsSky(camera) &&
                        Shaded(camera.backgroundColor, Vec3(1)) == Shaded(Fog::color, Vec3(1));
    }
    return view;
}

ScreenBox SkyOf(const Camera& camera) {
    const auto corner = [&](float x, float y) {
        const Color color =
            Shaded(camera.backgroundColor, y > 0 ? camera.skyTop : camera.skyBottom);
        return FrameVertex{{x, y, 0, 1}, {}, ToPixel(Vec4(color.r, color.g, color.b, 1) * 255.0f)};
    };
    return {{{0, 0}, camera.PixelSize()},
            {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)}};
}

}  // namespace

const Frame& FrameComposer::Compose() {
    m_Cameras.clear();
    // False sorts before true, so cameras with a target texture come first, then those of lower
    // depth. The upper bound keeps equals in their running order.
    const auto turnOf = [](const Camera* c) { return std::pair(!c->targetTexture, c->depth); };
    for (const Camera* camera : Running<Camera>::All())
        m_Cameras.insert(std::ranges::upper_bound(m_Cameras, turnOf(camera), {}, turnOf), camera);

    const QualityLevel& quality = Quality::Current();
    const int samples =
        std::ranges::any_of(m_Cameras, &Camera::multisampling) ? quality.samples : 1;
    m_List.multisampled = samples > 1;
    // Edge strips stand in for multisampling, so the two are never on together.
    m_List.smoothsEdges = quality.smoothsEdges && !m_List.multisampled;
    m_Batcher.BeginFrame(Screen::Size(), samples);
    for (const Camera* camera : m_Cameras) {
        BeginCamera(*camera);
        DrawRenderers(camera);
    }
    BeginOverlay();
    DrawRenderers(nullptr);
    return m_Batcher.Finish();
}

void FrameComposer::BeginCamera(const Camera& camera) {
    m_List.view = ViewOf(camera);
    const bool filtered = IsFiltered(camera);
    const bool showsSky = ShowsSky(camera);
    const bool gradient = showsSky && camera.skyTop != camera.skyBottom;
    m_Batcher.BeginPass({.target = camera.targetTexture.get(),
                         .screenMaterial = filtered ? camera.screenMaterial.get() : nullptr,
                         .size = m_List.view.size,
                         .clearsColor = showsSky && !gradient,
                         .clearColor = Shaded(camera.backgroundColor, camera.skyTop),
                         .fogBottom = Shaded(Fog::color, camera.skyBottom),
                         .fogTop = Shaded(Fog::color, camera.skyTop),
                         .projection = m_List.view.projection});
    // A single clear colour cannot hold a gradient, so a box covers the view instead; it writes no
    // depth.
    if (gradient) m_Batcher.AddBox(SkyOf(camera), {.blended = false}, {{0, 0}, m_List.view.size});
}

void FrameComposer::BeginOverlay() {
    const Vec2 size = Screen::Size();
    // Takes pixels to clip space: at a width of 800, x = 0 gives -1, 400 gives 0 and 800 gives 1.
    const Mat4 toClip = ComposeMatrix({-1, -1, 0}, kNoRotation, Vec3(2.0f / size, 0));
    m_List.view = {.size = size, .projection = toClip, .worldToClip = toClip};
    m_Batcher.BeginPass({.size = size});
}

void FrameComposer::DrawRenderers(const Camera* camera) {
    m_Entries.clear();
    m_Grounds.clear();
    for (Renderer* renderer : Running<Renderer>::All()) {
        if (!renderer->ShowsIn(camera)) continue;
        const float depth = m_List.view.DepthOf(renderer->GetTransform().Position());
        // A NaN would break the ordering that std::sort relies on, so it counts as 0.
        m_Entries.push_back({renderer->Order(), std::isnan(depth) ? 0 : -depth,
                             static_cast<int>(m_Entries.size()), renderer});
        if (const auto ground = renderer->Ground()) m_Grounds.push_back(*ground);
    }
    std::sort(m_Entries.begin(), m_Entries.end());
    m_List.view.grounds = m_Grounds;

    const Entry* previous = nullptr;
    for (const Entry& entry : m_Entries) {
        if (!previous || previous->order != entry.order) {
            // Meshes still in the works belong to the previous order, so they must reach the
            // batcher before the next begins.
            m_List.HandOver();
            m_Batcher.BeginOrder();
        }
        Guarded([&] { entry.renderer->Draw(m_List); });
        previous = &entry;
    }
    m_List.HandOver();
}

}  // namespace engine
