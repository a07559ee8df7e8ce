#pragma once

#include "engine/base/math.h"

namespace engine::gl {

/// Colour and depth to draw into off screen: textures, or multisampled buffers.
class Framebuffer {
public:
    Framebuffer(glm::ivec2 size, int samples);
    Framebuffer(const Framebuffer&) = delete;
    ~Framebuffer();

    const glm::ivec2 size;
    const int samples;
    unsigned name = 0;
    unsigned color = 0;
    unsigned depth = 0;
};

/// Makes a texture, binds it, and sets how it is sampled.
unsigned NewTexture(int minifyFilter, int magnifyFilter, int wrap);

}  // namespace engine::gl
