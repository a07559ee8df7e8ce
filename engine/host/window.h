#pragma once

#include <stdexcept>

#include "engine/host/drawing_display.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class ProjectSettings;

/// There is no desktop to open a window on.
struct NoDesktopError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game's window. It appears with the first frame, and pauses the game while it is minimised
/// or hidden.
class Window final : public DrawingDisplay {
public:
    /// Without a size it is as tall as fits the desktop, and at most 720 by 1280. Throws
    /// NoDesktopError, or std::runtime_error when the window cannot be made.
    explicit Window(std::optional<glm::ivec2> size = {});
    ~Window() override;

    void PollEvents(Host& host) override;
    void Present() override;

    void SetClipboard(const std::string& text) override;
    std::string Clipboard() const override;
    DesktopFacts Desktop() const override;

    /// Maximised on the largest of the desktop's screens.
    float LargestScreenScale() const override;

private:
    /// Keeps SDL's video running.
    struct Video {
        Video();
        ~Video();
    };

    void OpenContext() override;
    void Show(const ProjectSettings& settings);
    void Handle(const SDL_Event& event, Host& host);
    void HandleWindowEvent(int kind);
    void Measure();
    Vec2 ToScreen(int x, int y) const;

    Video m_Video;
    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    Vec2 m_PixelsPerPoint{1};
    bool m_Shown = false;
    bool m_Hidden = false;
    bool m_Focused = true;
};

}  // namespace engine
