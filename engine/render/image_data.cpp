/*
 * Reads PNG bytes into pixels and writes pixels back as PNG. Both constructors of DecodedPng end
 * in Decode, which checks the signature, the size and the layout of the chunks before stb_image
 * sees the file, and turns each refusal into a DataError. ImageData::FromPng decodes the same way,
 * then copies the pixels out of the decoder's memory into its own vector.
 */
#include "engine/render/image_data.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

namespace engine {
namespace {

// Swaps row y with row height - 1 - y. Of five rows, 0 trades with 4 and 1 with 3, while the
// middle one stays.
void FlipRowsOf(std::span<Pixel> pixels, int width, int height) {
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(pixels.begin() + y * width, pixels.begin() + (y + 1) * width,
                         pixels.begin() + (height - 1 - y) * width);
    }
}

// The caller must pass at least four bytes. Each is widened before its shift, since a plain byte
// would become a signed int, whose sign bit a shift by 24 can reach.
uint32_t ReadBigEndian(ByteView bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 |
           uint32_t{bytes[3]};
}

// The sides are unsigned, so a negative int from the decoder arrives as a huge number and is
// refused too.
void CheckSize(uint32_t width, uint32_t height) {
    if (width < 1 || height < 1 || width > kLargestPictureSide || height > kLargestPictureSide) {
        throw DataError(fmt::format("The PNG is {} by {} pixels, more than {} on a side.", width,
                                    height, kLargestPictureSide));
    }
}

/// The decoder sets aside room for a chunk's data before it reads it, so a chunk that says it is
/// larger than the file is refused first. So is a header that says the picture is larger than a
/// texture can be, which the decoder would call an unknown kind of picture when its pixels would
/// not fit in a gigabyte.
void CheckChunks(ByteView png) {
    constexpr size_t kSignature = 8, kFraming = 12;  // Length, type and CRC.
    constexpr size_t kHeaderSize = 13;               // Width, height and five single bytes.
    // Without the min, a file shorter than the signature would make subspan start beyond its end.
    ByteView rest = png.subspan(std::min(png.size(), kSignature));
    while (rest.size() >= kFraming) {
        const uint32_t length = ReadBigEndian(rest);
        // The loop's condition keeps this subtraction from wrapping below zero. With 20 bytes
        // left, a chunk may hold 8 bytes at most.
        if (length > rest.size() - kFraming)
            throw DataError(fmt::format("The PNG is cut short: a chunk of {} bytes has {} left.",
                                        length, rest.size() - kFraming));
        const std::string_view type = AsText(rest.subspan(4, 4));
        // The data begins after four bytes of length and four of type, so the width is at 8 and
        // the height at 12.
        if (type == "IHDR" && length >= kHeaderSize)
            CheckSize(ReadBigEndian(rest.subspan(8)), ReadBigEndian(rest.subspan(12)));
        // Whatever follows the end chunk is not looked at.
        if (type == "IEND") return;
        rest = rest.subspan(kFraming + length);
    }
    throw DataError("The PNG is cut short.");
}

}  // namespace

ImageData::ImageData(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

ImageData::ImageData(const DecodedPng& decoded)
    : width(decoded.Width()),
      height(decoded.Height()),
      pixels(decoded.Pixels().begin(), decoded.Pixels().end()) {}

ImageData ImageData::FromPng(ByteView png) { return ImageData(DecodedPng(png)); }

ImageData ImageData::FromPng(const Png& png) { return ImageData(DecodedPng(png)); }

Bytes ImageData::ToPng() const {
    ByteWriter png;
    const auto append = [](void* writer, void* data, int size) {
        static_cast<ByteWriter*>(writer)->Append(
            {static_cast<const uint8_t*>(data), static_cast<size_t>(size)});
    };
    // The last argument, a stride of 0, stands for rows without gaps between them.
    stbi_write_png_to_func(append, &png, width, height, sizeof(Pixel), pixels.data(), 0);
    return std::move(png.bytes);
}

void ImageData::Premultiply() {
    for (Pixel& pixel : pixels) {
        // Adding 127 rounds to the nearest: a channel of 3 at alpha 128 gives 511 / 255 = 2, where
        // 384 / 255 would give 1. Alpha 255 leaves a channel as it was.
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<uint8_t>((*channel * pixel.a + 127) / 255);
    }
}

void ImageData::FlipRows() { FlipRowsOf(pixels, width, height); }

// The view points into this Png or into `buffer`, so both must outlive it.
ByteView Png::Read(Bytes& buffer) const {
    if (const auto* inMemory = std::get_if<Bytes>(&m_Bytes)) return *inMemory;
    return buffer = std::get<StoredBytes>(m_Bytes).Read();
}

DecodedPng::DecodedPng(ByteView png) : m_Pixels(nullptr, stbi_image_free) { Decode(png); }

DecodedPng::DecodedPng(const Png& png) : m_Pixels(nullptr, stbi_image_free) {
    Bytes buffer;
    Decode(png.Read(buffer));
}

void DecodedPng::Decode(ByteView png) {
    if (!AsText(png).starts_with("\x89PNG")) throw DataError("The picture is not a PNG file.");
    if (png.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        throw DataError("The PNG file is too large.");
    CheckChunks(png);
    const int size = static_cast<int>(png.size());
    int channels = 0;
    if (!stbi_info_from_memory(png.data(), size, &m_Width, &m_Height, &channels))
        throw DataError(fmt::format("The PNG is damaged: {}.", stbi_failure_reason()));
    // CheckChunks lets a file pass that has no full IHDR chunk, so the sides are checked again as
    // the decoder reports them, before it makes room for the pixels.
    CheckSize(static_cast<uint32_t>(m_Width), static_cast<uint32_t>(m_Height));
    // Asks for four channels whatever the file holds, so that the result can be read as Pixels.
    m_Pixels.reset(reinterpret_cast<Pixel*>(
        stbi_load_from_memory(png.data(), size, &m_Width, &m_Height, &channels, sizeof(Pixel))));
    if (!m_Pixels) throw DataError(fmt::format("The PNG is damaged: {}.", stbi_failure_reason()));
}

void DecodedPng::FlipRows() { FlipRowsOf(Pixels(), m_Width, m_Height); }

}  // namespace engine
