/*
 * Draws into an EGL pixel buffer, with no window or display server. The context is opened when the
 * device is first needed, at the surface size of that moment. Surface and context are not stored:
 * they stay current on the thread, and the destructor finds them there.
 */
#include "engine/host/offscreen_display.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

#include <stdexcept>

namespace engine {
namespace {

void Require(bool done, const char* step) {
    if (done) return;
    // eglGetError tells of the latest EGL call on this thread, so a check must directly follow the
    // call it is about.
    throw std::runtime_error(
        fmt::format("Cannot draw off screen: {} failed with error {:#x}.", step, eglGetError()));
}

/// Eight bits for each colour and none for alpha; asking alone would also give deeper ones.
EGLConfig ChooseConfig(EGLDisplay egl) {
    const EGLint wanted[] = {EGL_SURFACE_TYPE,
                             EGL_PBUFFER_BIT,
                             EGL_RENDERABLE_TYPE,
                             EGL_OPENGL_ES3_BIT,
                             EGL_DEPTH_SIZE,
                             24,
                             EGL_NONE};
    EGLConfig configs[256];
    EGLint count = 0;
    // If the call fails, count stays 0, the loop sees nothing and the caller gets a null config.
    eglChooseConfig(egl, wanted, configs, std::size(configs), &count);
    for (const EGLConfig config : std::span(configs, count)) {
        EGLint red = 0, alpha = 0;
        eglGetConfigAttrib(egl, config, EGL_RED_SIZE, &red);
        eglGetConfigAttrib(egl, config, EGL_ALPHA_SIZE, &alpha);
        // EGL treats requested colour sizes as minimums and lists deeper formats first, so the
        // exact sizes are compared here.
        if (red == 8 && alpha == 0) return config;
    }
    return nullptr;
}

}  // namespace

OffscreenDisplay::~OffscreenDisplay() {
    // The device goes first, while its context is still current.
    ReleaseDevice();
    // Null when nothing was ever drawn and no context was opened.
    if (!m_Egl) return;
    // EGL itself stays: ending it unloads the driver, whose own memory then counts as leaked.
    eglDestroySurface(m_Egl, eglGetCurrentSurface(EGL_DRAW));
    eglDestroyContext(m_Egl, eglGetCurrentContext());
    // EGL puts off destroying what is still current, so the surface and context really go with
    // this call.
    eglMakeCurrent(m_Egl, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

void OffscreenDisplay::OpenContext() {
    m_Egl = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // The && keeps eglInitialize from being called without a display.
    Require(m_Egl && eglInitialize(m_Egl, nullptr, nullptr), "starting EGL");
    const EGLConfig config = ChooseConfig(m_Egl);
    Require(config, "finding a pixel format");

    // The buffer keeps this size for life.
    const EGLint size[] = {EGL_WIDTH, SurfaceSize().x, EGL_HEIGHT, SurfaceSize().y, EGL_NONE};
    const EGLSurface surface = eglCreatePbufferSurface(m_Egl, config, size);
    Require(surface, "making a surface");
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const EGLContext context = eglCreateContext(m_Egl, config, EGL_NO_CONTEXT, version);
    // Being current is what the device made next relies on, and what the destructor looks up.
    Require(context && eglMakeCurrent(m_Egl, surface, surface, context), "making a context");
}

}  // namespace engine
