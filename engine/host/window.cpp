/*
 * Opens the game's window through SDL and stands between it and the engine. Video starts SDL
 * first, the constructor makes a hidden window, OpenContext adds the OpenGL ES context, and the
 * first PollEvents shows the window. Each poll turns SDL's events into posted input, a new surface
 * size or the hidden and focused flags, from which the host is then paused or not. Measure keeps
 * the ratio of pixels to points that ToScreen and LargestScreenScale rely on.
 */
#include "engine/host/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <utility>

#include "engine/assets/resources.h"
#include "engine/base/console.h"
#include "engine/base/screen.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr glm::ivec2 kLargestDefault{720, 1280};
constexpr glm::ivec2 kSmallest{180, 320};
constexpr int kTitleBarHeight = 64;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("Cannot {}: {}", what, SDL_GetError()));
}

glm::ivec2 DefaultSize() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kLargestDefault;
    // A usable height of 1040 leaves 976 below the title bar; 976 / 16 is 61, so the window
    // becomes 549 by 976. Dividing first keeps the 9:16 shape exact and gives up at most 15 points
    // of height.
    const int height = std::clamp(desktop.h - kTitleBarHeight, kSmallest.y, kLargestDefault.y);
    return height / 16 * glm::ivec2(9, 16);
}

Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        default: return KeyNamed(SDL_GetKeyName(code)).value_or(Key::Other);
    }
}

void SetIcon(SDL_Window* window, const Sprite& icon) {
    ImageData image;
    try {
        image = icon.Pixels();
    } catch (const DataError& failure) {
        return Console::Warning(
            fmt::format("The window keeps its own icon: '{}'. {}", icon.name, failure.what()));
    }
    // The surface borrows the pixels of `image`, which has to outlive it. SDL keeps a copy of its
    // own for the icon, so the surface can go at once.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

Resolution ResolutionOf(const SDL_DisplayMode& mode) { return {mode.w, mode.h, mode.refresh_rate}; }

}  // namespace

Window::Video::Video() {
    // The hints are set before SDL starts, so that they hold from its start. This one leaves
    // interrupt and termination signals to the process instead of turning them into SDL_QUIT.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also reaches the game as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw NoDesktopError(fmt::format("There is no display: {}", SDL_GetError()));

    // Without a desktop SDL falls back, silently, to drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") {
        // A constructor that throws gets no destructor call, so SDL is stopped here.
        SDL_Quit();
        throw NoDesktopError("There is no display to open a window on.");
    }
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(std::optional<glm::ivec2> wantedSize) {
    // These attributes take part in choosing the window's pixel format, so they are set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const glm::ivec2 size = wantedSize ? *wantedSize : DefaultSize();
    m_Window = SDL_CreateWindow(
        "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!m_Window) Fail("open a window");
    SDL_SetWindowMinimumSize(m_Window, kSmallest.x, kSmallest.y);
    Measure();
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, nullptr, &dpi, nullptr) == 0 && dpi > 0) Screen::dpi = dpi;
}

Window::~Window() {
    // The device goes while its context still exists, then the context, then the window. SDL
    // itself stops after this body, when the member m_Video is destroyed.
    ReleaseDevice();
    if (m_Context) SDL_GL_DeleteContext(m_Context);
    SDL_DestroyWindow(m_Window);
}

void Window::OpenContext() {
    m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context) Fail("draw with OpenGL ES 3");
    SDL_GL_SetSwapInterval(1);
}

void Window::Show(const ProjectSettings& settings) {
    SDL_SetWindowTitle(m_Window, settings.product.c_str());
    if (const auto icon = Resources::Load<Sprite>(settings.icon)) SetIcon(m_Window, *icon);
    SDL_ShowWindow(m_Window);
}

void Window::PollEvents(Host& host) {
    if (!std::exchange(m_Shown, true)) Show(host.Settings());
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, host);
    // Decided after the whole queue is handled, so a window minimised and restored within one poll
    // does not pause the game in between.
    host.SetPaused(m_Hidden || (!m_Focused && !Application::runInBackground));

    const bool maySleep = Application::sleepTimeout != Application::kNeverSleep;
    (maySleep ? SDL_EnableScreenSaver : SDL_DisableScreenSaver)();
}

void Window::Handle(const SDL_Event& event, Host& host) {
    switch (event.type) {
        case SDL_QUIT: return host.RequestQuit();
        case SDL_APP_LOWMEMORY: return Application::memoryIsLow.Emit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
        case SDL_MOUSEMOTION:
            return Input::Post(InputEvent::PointerMove(ToScreen(event.motion.x, event.motion.y)));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& button = event.button;
            if (button.button != SDL_BUTTON_LEFT) return;
            const Vec2 at = ToScreen(button.x, button.y);
            // SDL also reports a finger as the left mouse button, with SDL_TOUCH_MOUSEID as its
            // mouse. Touches reach the game this way, as finger events have no case here.
            return Input::Post(button.state == SDL_PRESSED
                                   ? InputEvent::PointerDown(at, button.which == SDL_TOUCH_MOUSEID)
                                   : InputEvent::PointerUp(at));
        }
        case SDL_MOUSEWHEEL:
            return Input::Post(InputEvent::Wheel({event.wheel.preciseX, event.wheel.preciseY}));
        case SDL_KEYDOWN: return Input::Post(InputEvent::KeyDown(KeyOf(event.key.keysym.sym)));
        case SDL_KEYUP: return Input::Post(InputEvent::KeyUp(KeyOf(event.key.keysym.sym)));
        case SDL_TEXTINPUT: return Input::Post(InputEvent::Text(event.text.text));
        case SDL_TEXTEDITING: return Input::Post(InputEvent::Composition(event.edit.text));
    }
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: Measure(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: m_Hidden = true; break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: m_Hidden = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: m_Focused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            m_Focused = false;
            // The releases of what is held now may go to another window, so everything is let go
            // here and nothing stays held.
            Input::ReleaseAll();
            break;
    }
}

float Window::LargestScreenScale() const {
    float largest = 0;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(display, &bounds) != 0) continue;
        // This window's ratio is applied to each screen: bounds of 1920 by 1080 points at a ratio
        // of 2 count as 3840 by 2160 pixels.
        const Vec2 pixels = Vec2(bounds.w, bounds.h) * m_PixelsPerPoint;
        largest = std::max(largest, ScreenScaleOf(glm::ceil(pixels)));
    }
    return largest > 0 ? largest : Display::LargestScreenScale();
}

void Window::Measure() {
    glm::ivec2 points, pixels;
    SDL_GetWindowSize(m_Window, &points.x, &points.y);
    SDL_GL_GetDrawableSize(m_Window, &pixels.x, &pixels.y);
    SetSurfaceSize(pixels);
    // 1440 pixels over 720 points give 2. A size of 0 points counts as 1, so nothing is divided by
    // zero.
    m_PixelsPerPoint = Vec2(SurfaceSize()) / Vec2(glm::max(points, 1));
}

Vec2 Window::ToScreen(int x, int y) const {
    // The half aims at the middle of a point. At a ratio of 1, with a surface of 800 by 600 and a
    // Screen::width of 400, the point (300, 0) becomes (100.5, 599.5): x counts from the left edge
    // of the centred screen, y from the bottom.
    const Vec2 pixel = (Vec2(x, y) + 0.5f) * m_PixelsPerPoint;
    return {pixel.x - (SurfaceSize().x - Screen::width) / 2, SurfaceSize().y - pixel.y};
}

void Window::Present() {
    Draw();
    SDL_GL_SwapWindow(m_Window);
}

void Window::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

std::string Window::Clipboard() const {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

DesktopFacts Window::Desktop() const {
    DesktopFacts facts{.focused = m_Focused};
    const int display = SDL_GetWindowDisplayIndex(m_Window);
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0) facts.current = ResolutionOf(mode);
    // Ends at the first index that SDL refuses. Modes that differ only in their pixel format come
    // out as equal entries.
    for (int i = 0; SDL_GetDisplayMode(display, i, &mode) == 0; ++i)
        facts.supported.push_back(ResolutionOf(mode));
    return facts;
}

}  // namespace engine
