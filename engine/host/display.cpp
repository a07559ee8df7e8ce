/*
 * Saves a captured picture as PNG, and turns an empty capture into an exception before anything is
 * written.
 */
#include "engine/host/display.h"

#include "engine/base/files.h"

namespace engine {

void Display::SaveScreenshot(const std::string& path) {
    const ImageData picture = Capture();
    if (picture.pixels.empty())
        throw std::runtime_error("This display cannot draw the screenshot '" + path + "'.");
    WriteFile(path, picture.ToPng());
}

}  // namespace engine
