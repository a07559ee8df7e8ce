#include "engine/render/image_data.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {

ImageData::ImageData(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

ImageData ImageData::FromPng(ByteView png) {
    if (!AsText(png).starts_with("\x89PNG")) throw DataError("The picture is not a PNG file.");
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height, &channels,
                              sizeof(Pixel)),
        stbi_image_free);
    if (!decoded) throw DataError(fmt::format("The PNG is damaged: {}.", stbi_failure_reason()));
    ImageData image(width, height);
    std::memcpy(static_cast<void*>(image.pixels.data()), decoded.get(),
                image.pixels.size() * sizeof(Pixel));
    return image;
}

Bytes ImageData::ToPng() const {
    ByteWriter png;
    const auto append = [](void* writer, void* data, int size) {
        static_cast<ByteWriter*>(writer)->Append(
            {static_cast<const uint8_t*>(data), static_cast<size_t>(size)});
    };
    stbi_write_png_to_func(append, &png, width, height, sizeof(Pixel), pixels.data(), 0);
    return std::move(png.bytes);
}

void ImageData::Premultiply() {
    for (Pixel& pixel : pixels) {
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<uint8_t>((*channel * pixel.a + 127) / 255);
    }
}

void ImageData::FlipRows() {
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}

}  // namespace engine
