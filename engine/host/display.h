#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/render/gl/graphics_device.h"

namespace engine {

class Host;

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  ///< In hertz.
};

struct DesktopFacts {
    Resolution current;
    std::vector<Resolution> supported;
    bool focused = true;  ///< The game's window has the keyboard.
};

/// Where a host's input comes from and its frames go. This one has no input and shows nothing; see
/// Window and OffscreenDisplay for those that draw.
class Display {
public:
    virtual ~Display() = default;

    /// Hands what has happened to Input and to `host`.
    virtual void PollEvents(Host& /*host*/) {}

    /// Shows the scenes as they are now, if anybody is looking.
    virtual void Present() {}

    /// While a loading screen waits anyway: gets the graphics ready for one more of the ways in
    /// which frames draw, so that the first to draw it is not slow. It may take tens of
    /// milliseconds. Once a display has drawn a frame, calling this a few dozen times readies all.
    virtual void WarmUp() {}

    /// A picture of the screen as the scenes are now. Empty from a display that cannot draw.
    virtual ImageData Capture() { return {}; }

    /// Writes that picture as a PNG file. Throws std::runtime_error when it cannot.
    void SaveScreenshot(const std::string& path);

    virtual void SetClipboard(const std::string& text) { m_Clipboard = text; }
    virtual std::string Clipboard() const { return m_Clipboard; }

    /// The most screen pixels per canvas unit that it may ever show.
    virtual float LargestScreenScale() const { return std::numeric_limits<float>::infinity(); }

    virtual GraphicsFacts Graphics() { return {}; }
    virtual DesktopFacts Desktop() const { return {}; }

private:
    std::string m_Clipboard;
};

}  // namespace engine
