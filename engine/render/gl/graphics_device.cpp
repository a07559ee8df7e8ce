/*
 * Draws a Frame by uploading its vertices and indices once, then running its passes in order, each
 * into a texture target or a centred part of the surface. A pass with a screen material is first
 * drawn into an intermediate framebuffer, which the material then reads. With several samples the
 * surface is itself an off-screen buffer, copied to the window at the end. Scissor testing stays
 * on throughout, so a viewport must be bound and confined before anything is cleared or drawn.
 * WarmUp takes the same path through State::Use, one batch per call, between frames.
 */
#include "engine/render/gl/graphics_device.h"

#include <GLES3/gl3.h>

#include <bit>
#include <cstddef>
#include <optional>
#include <span>

#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/programs.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/gl/warm_up.h"

namespace engine {
namespace {

constexpr Color kBarColor = Color::Hex(0x0b0e2a);
// Divides the frame's width to give the scale by which pictures are chosen: a frame 1080 pixels
// wide has a scale of 1.5.
constexpr float kCanvasWidth = 720;

/// With no GPU, a batch of this many triangles keeps the calling thread setting them up for long
/// enough that the threads which fill pixels should first be handed what is pending, if that is at
/// least kWorthwhileFill of the screen. Each hand-over costs the filling threads a little, so they
/// are not handed less.
constexpr uint32_t kSlowSetUpIndices = 3 * 500;
constexpr float kWorthwhileFill = 0.25f;

/// A rectangle of a framebuffer that a pass is drawn into.
struct Viewport {
    GLuint framebuffer = 0;
    glm::ivec2 origin{};
    glm::ivec2 size{};

    void Bind() const {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(origin.x, origin.y, size.x, size.y);
    }

    /// Confines drawing and clearing to `part`, or to the whole viewport when that is empty.
    void Confine(const Rect& part = {}) const {
        const bool whole = part == Rect{};
        // Both corners are rounded and kept inside the viewport, and max is kept at or above min,
        // since glScissor rejects negative sizes. In a viewport of 720x1280, a part from (-10.4,
        // 100) to (200.6, 300) becomes 201x200 pixels at (0, 100). A part that lies wholly outside
        // gets no area, so nothing is drawn.
        const glm::ivec2 min = glm::clamp(glm::ivec2(glm::round(part.min)), {}, size);
        const glm::ivec2 max =
            whole ? size : glm::clamp(glm::ivec2(glm::round(part.max)), min, size);
        glScissor(origin.x + min.x, origin.y + min.y, max.x - min.x, max.y - min.y);
    }
};

/// A buffer that is filled anew every frame, and keeps its storage in between.
class StreamBuffer {
public:
    // The buffer stays bound to its target from here on. Fill relies on that and binds nothing, so
    // there can be one StreamBuffer per target.
    explicit StreamBuffer(GLenum target) : m_Target(target) {
        glGenBuffers(1, &m_Name);
        glBindBuffer(m_Target, m_Name);
    }
    ~StreamBuffer() { glDeleteBuffers(1, &m_Name); }
    StreamBuffer(const StreamBuffer&) = delete;

    void Fill(std::span<const std::byte> bytes) {
        if (bytes.size() > m_Capacity) {
            // Rounding up to a power of two keeps reallocations rare as frames grow: 5000 bytes
            // reserve 8192. The buffer keeps its name, so vertex attributes that refer to it stay
            // valid.
            m_Capacity = std::bit_ceil(bytes.size());
            glBufferData(m_Target, m_Capacity, nullptr, GL_STREAM_DRAW);
        }
        if (!bytes.empty()) glBufferSubData(m_Target, 0, bytes.size(), bytes.data());
    }

private:
    GLenum m_Target;
    GLuint m_Name = 0;
    size_t m_Capacity = 0;
};

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

/// In pixels, counting overlaps twice, until they reach `enough`.
float CoveredPixels(const Frame& frame, const FrameBatch& batch, Vec2 size, float enough) {
    const auto indices = std::span(frame.indices).subspan(batch.firstIndex, batch.indexCount);
    float doubled = 0;  // Each cross product is twice its triangle's area.
    // Triangles may wind either way, hence the absolute value. The corners (0, 0), (10, 0) and (0,
    // 10) add 100, for an area of 50. Parts beyond the edges count too, as nothing is clipped
    // here.
    for (size_t i = 0; i + 3 <= indices.size() && doubled < 2 * enough; i += 3) {
        const Vec2 a = ToPixels(frame.vertices[indices[i]].clip, size);
        const Vec2 b = ToPixels(frame.vertices[indices[i + 1]].clip, size);
        const Vec2 c = ToPixels(frame.vertices[indices[i + 2]].clip, size);
        doubled += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return doubled / 2;
}

bool IsSlowToSetUp(const FrameBatch& batch) { return batch.indexCount >= kSlowSetUpIndices; }

void ClearColor(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// A clear leaves depth untouched while the depth mask is off, as SetDepthUse may have left it.
// Like any clear, it stays within the current scissor.
void ClearDepth() {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

// Behind passes where something nearer has already been drawn, and leaves the stored depth alone.
// The other tested uses also accept equal depth, so a surface can be drawn again over itself.
void SetDepthUse(DepthUse depth) {
    Switch(GL_DEPTH_TEST, depth != DepthUse::None);
    glDepthMask(depth == DepthUse::Write);
    glDepthFunc(depth == DepthUse::Behind ? GL_GREATER : GL_LEQUAL);
}

// Any difference in size or samples destroys the old framebuffer before the new one is made, so
// references from earlier calls do not outlive such a change.
const gl::Framebuffer& Fit(std::optional<gl::Framebuffer>& buffer, glm::ivec2 size, int samples) {
    if (!buffer || buffer->size != size || buffer->samples != samples)
        buffer.emplace(size, samples);
    return *buffer;
}

}  // namespace

struct GraphicsDevice::State {
    gl::Programs programs;
    gl::TextureCache textures;
    std::optional<gl::Framebuffer> multisampled;
    // Shared by all passes with a screen material, and rebuilt whenever the next such pass has
    // another size.
    std::optional<gl::Framebuffer> beforeScreenMaterial;
    StreamBuffer vertices{GL_ARRAY_BUFFER};
    StreamBuffer indices{GL_ELEMENT_ARRAY_BUFFER};
    // Its size is zero until the first Draw, which is how WarmUp knows that it must wait.
    Viewport screen;
    float unflushedFill = 0;     ///< Screens drawn since the rasteriser was last handed work.
    size_t slowBatchesLeft = 0;  ///< Of this frame, before which that work may be handed over.
    std::unique_ptr<gl::WarmUpFrame> warmUp;  ///< Until all of it is drawn.
    uint32_t warmedBatches = 0;

    void DrawPass(const Frame& frame, const FramePass& pass);
    void DrawBatches(const Frame& frame, const FramePass& pass, const Viewport& viewport);
    /// All that `paint` asks of the context, but its scissor.
    void Use(const Paint& paint, const FramePass& pass, const Viewport& viewport);
};

GraphicsDevice::GraphicsDevice() : m_State(std::make_unique<State>()) {
    m_State->warmUp = std::make_unique<gl::WarmUpFrame>();
    const auto describe = [](gl::Attribute attribute, int count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(attribute);
        // An attribute remembers the buffer bound to GL_ARRAY_BUFFER at this moment, so State,
        // which makes and binds the vertex buffer, has to exist first. Types other than float are
        // normalised: a colour byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(FrameVertex),
                              reinterpret_cast<const void*>(offset));
    };
    describe(gl::kClip, 4, GL_FLOAT, offsetof(FrameVertex, clip));
    describe(gl::kUv, 2, GL_FLOAT, offsetof(FrameVertex, uv));
    describe(gl::kColor, 4, GL_UNSIGNED_BYTE, offsetof(FrameVertex, color));
    describe(gl::kExtra, 2, GL_FLOAT, offsetof(FrameVertex, extra));
    // Colours are expected already multiplied by their alpha: half-opaque white is (0.5, 0.5, 0.5,
    // 0.5), and over black it gives 0.5.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
}

GraphicsDevice::~GraphicsDevice() = default;

GraphicsFacts GraphicsDevice::Facts() const {
    const auto text = [](GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); };
    GraphicsFacts facts{text(GL_RENDERER), text(GL_VENDOR), text(GL_VERSION)};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &facts.maxTextureSize);
    glGetIntegerv(GL_MAX_CUBE_MAP_TEXTURE_SIZE, &facts.maxCubemapSize);
    glGetIntegerv(GL_MAX_DRAW_BUFFERS, &facts.maxRenderTargets);
    return facts;
}

void GraphicsDevice::Draw(const Frame& frame, glm::ivec2 surfaceSize) {
    State& state = *m_State;
    // The last frame was handed over as it was shown.
    state.unflushedFill = 0;
    state.slowBatchesLeft =
        static_cast<size_t>(std::ranges::count_if(frame.batches, IsSlowToSetUp));
    // Comes before any pass, because it chooses the level of each picture that Bind later uploads.
    state.textures.BeginFrame(frame.size.x / kCanvasWidth, frame);
    state.vertices.Fill(std::as_bytes(std::span(frame.vertices)));
    state.indices.Fill(std::as_bytes(std::span(frame.indices)));

    if (frame.samples == 1) state.multisampled.reset();
    const Viewport surface{
        frame.samples > 1 ? Fit(state.multisampled, surfaceSize, frame.samples).name : 0,
        {},
        surfaceSize};
    const glm::ivec2 size(frame.size);
    // The bars share the spare space equally: a frame of 720x1280 on a surface of 800x1280 starts
    // at (40, 0).
    state.screen = {surface.framebuffer, (surfaceSize - size) / 2, size};
    surface.Bind();
    surface.Confine();
    ClearColor(kBarColor);

    for (const FramePass& pass : frame.passes) state.DrawPass(frame, pass);

    if (surface.framebuffer) {
        // Binding sets both the read and the draw framebuffer, and the next call but one replaces
        // just the draw side. The scissor also limits a blit, so the last batch's must be widened
        // to the whole surface. Resolving samples requires equal source and destination
        // rectangles.
        surface.Bind();
        surface.Confine();
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, surfaceSize.x, surfaceSize.y, 0, 0, surfaceSize.x, surfaceSize.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GraphicsDevice::State::DrawPass(const Frame& frame, const FramePass& pass) {
    const glm::ivec2 size(pass.size);
    const Viewport target =
        pass.target ? Viewport{textures.TargetOf(*pass.target).name, {}, size} : screen;
    if (!pass.screenMaterial) return DrawBatches(frame, pass, target);

    // One sample makes the colour and depth textures, which the material's shader can read.
    const gl::Framebuffer& picture = Fit(beforeScreenMaterial, size, 1);
    DrawBatches(frame, pass, {picture.name, {}, size});
    target.Bind();
    target.Confine();
    glDisable(GL_BLEND);
    SetDepthUse(DepthUse::None);
    // Unit 0 is made active again afterwards, since textures are bound elsewhere without choosing
    // a unit.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, picture.depth);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture.color);
    programs.UseScreenMaterial(pass);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void GraphicsDevice::State::DrawBatches(const Frame& frame, const FramePass& pass,
                                        const Viewport& viewport) {
    const auto batches = std::span(frame.batches).subspan(pass.firstBatch, pass.batchCount);
    const auto usesDepth = [](const FrameBatch& b) { return b.paint.depth != DepthUse::None; };
    viewport.Bind();
    viewport.Confine();
    if (pass.clearsColor) ClearColor(pass.clearColor);
    // Depth is cleared even if no batch uses it when there is a screen material, as its shader can
    // read the depth image.
    if (pass.screenMaterial || std::ranges::any_of(batches, usesDepth)) ClearDepth();

    for (const FrameBatch& batch : batches) {
        viewport.Confine(batch.paint.scissor);
        // Follows Confine, so that only the batch's own part loses its depth, and precedes Use,
        // which sets the depth mask that the clear has switched on.
        if (batch.clearsDepth) ClearDepth();
        Use(batch.paint, pass, viewport);
        if (IsSlowToSetUp(batch)) {
            --slowBatchesLeft;
            // Flushing before this batch's draw call lets the earlier fill proceed while the batch
            // is being set up.
            if (unflushedFill >= kWorthwhileFill) {
                glFlush();
                unflushedFill = 0;
            }
        }
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
        // Only a slow batch still to come hands this over, and more than enough makes no
        // difference.
        if (slowBatchesLeft > 0 && unflushedFill < kWorthwhileFill) {
            const float screenPixels = static_cast<float>(screen.size.x * screen.size.y);
            // With 0.1 of a 720x1280 screen pending, 0.15 of 921600 pixels is still wanted, so
            // counting stops at about 138240. Off-screen targets are measured in their own pixels,
            // but still as a share of the screen.
            const float enough = (kWorthwhileFill - unflushedFill) * screenPixels;
            unflushedFill += CoveredPixels(frame, batch, pass.size, enough) / screenPixels;
        }
    }
}

void GraphicsDevice::State::Use(const Paint& paint, const FramePass& pass,
                                const Viewport& viewport) {
    SetDepthUse(paint.depth);
    Switch(GL_BLEND, paint.blended);
    // Without a texture the previous one stays bound, which is harmless because the program chosen
    // then samples none.
    if (paint.texture) textures.Bind(*paint.texture);
    programs.Use(paint, pass, viewport.origin.y);
}

bool GraphicsDevice::WarmUp() {
    State& state = *m_State;
    if (!state.warmUp) return false;
    // Until then the target and its pixel format are unknown.
    if (state.screen.size == glm::ivec2{}) return true;

    const Frame& frame = state.warmUp->frame;
    const FramePass& pass = frame.passes.front();
    const FrameBatch& batch = frame.batches[state.warmedBatches];
    // Filled on every call, as a Draw in between replaces the contents of both buffers.
    state.vertices.Fill(std::as_bytes(std::span(frame.vertices)));
    state.indices.Fill(std::as_bytes(std::span(frame.indices)));
    state.screen.Bind();
    state.screen.Confine();
    state.Use(batch.paint, pass, state.screen);
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // With three batches, the first two calls that draw return true and the third returns false,
    // as do all later ones.
    if (++state.warmedBatches < pass.batchCount) return true;
    state.warmUp.reset();
    return false;
}

ImageData GraphicsDevice::ReadPixels() const {
    const Viewport& screen = m_State->screen;
    ImageData image(screen.size.x, screen.size.y);
    // Reads framebuffer 0, which Draw and WarmUp leave bound. OpenGL delivers the bottom row
    // first, hence the flip that follows.
    glReadPixels(screen.origin.x, screen.origin.y, image.width, image.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels.data());
    image.FlipRows();
    for (Pixel& pixel : image.pixels) pixel.a = 255;
    return image;
}

void GraphicsDevice::Finish() const { glFinish(); }

}  // namespace engine
