/*
 * Builds a framebuffer with one colour and one depth image, and deletes all three together. The
 * sample count decides the kind of image: renderbuffers above one sample, otherwise textures that
 * later draws can read. The destructor repeats that test to pick the matching delete call.
 * NewTexture leaves its texture bound, which the storage call after it relies on.
 */
#include "engine/render/gl/framebuffer.h"

#include <GLES3/gl3.h>

namespace engine::gl {

unsigned NewTexture(int minifyFilter, int magnifyFilter, int wrap) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifyFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnifyFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return name;
}

Framebuffer::Framebuffer(glm::ivec2 size, int samples) : size(size), samples(samples) {
    GLint bound = 0;
    // A framebuffer may be made in the middle of a pass, so the one bound before is put back at
    // the end.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGenFramebuffers(1, &name);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    const auto attach = [&](GLenum attachment, GLenum format, GLint filter) {
        GLuint image = 0;
        if (samples > 1) {
            glGenRenderbuffers(1, &image);
            glBindRenderbuffer(GL_RENDERBUFFER, image);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, image);
        } else {
            image = NewTexture(filter, filter, GL_CLAMP_TO_EDGE);
            glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
            glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, image, 0);
        }
        return image;
    };
    // Samples resolve only into the very format that the window has.
    color = attach(GL_COLOR_ATTACHMENT0, GL_RGB8, GL_LINEAR);
    // Depth textures cannot be filtered linearly in OpenGL ES 3; with GL_LINEAR this one would
    // count as incomplete.
    depth = attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
}

Framebuffer::~Framebuffer() {
    const GLuint images[] = {color, depth};
    glDeleteFramebuffers(1, &name);
    (samples > 1 ? glDeleteRenderbuffers : glDeleteTextures)(2, images);
}

}  // namespace engine::gl
