#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <variant>
#include <vector>

#include "engine/assets/bundle_file.h"
#include "engine/base/bytes.h"

namespace engine {

/// Four sRGB bytes, in the order of Color::Packed.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A rectangle of whole pixels, from the top left corner of a picture.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// A PNG file's bytes: in memory, or left in a bundle's file and read only while they are decoded.
class Png {
public:
    Png() = default;
    Png(Bytes&& bytes) : m_Bytes(std::move(bytes)) {}
    explicit Png(StoredBytes stored) : m_Bytes(std::move(stored)) {}

    /// The bytes in memory, or else those of the file, read into `buffer`. Throws DataError when
    /// the file cannot be read or has changed.
    ByteView Read(Bytes& buffer) const;

private:
    std::variant<Bytes, StoredBytes> m_Bytes;
};

/// No texture of the game is larger on a side, nor may a picture from outside be.
inline constexpr int kLargestPictureSide = 4096;

/// A PNG file's pixels, rows from the top down, where the decoder left them, which spares a large
/// picture a copy on its way to the graphics device. Decoding one needs no graphics context, so
/// several may be decoded at once on other threads.
class DecodedPng {
public:
    /// Throws DataError for anything but a whole PNG file, and for one larger on a side than
    /// kLargestPictureSide, which is refused from its header before anything is decoded.
    explicit DecodedPng(ByteView png);
    explicit DecodedPng(const Png& png);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    std::span<Pixel> Pixels() { return {m_Pixels.get(), static_cast<size_t>(m_Width) * m_Height}; }
    std::span<const Pixel> Pixels() const {
        return {m_Pixels.get(), static_cast<size_t>(m_Width) * m_Height};
    }

    /// Turns the picture upside down.
    void FlipRows();

private:
    void Decode(ByteView png);

    std::unique_ptr<Pixel, void (*)(void*)> m_Pixels;
    int m_Width = 0;
    int m_Height = 0;
};

/// A picture in memory, rows from the top down. Alpha is straight unless its holder says otherwise.
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    ImageData() = default;
    ImageData(int width, int height, Pixel fill = {});
    explicit ImageData(const DecodedPng& decoded);

    /// Throws DataError for anything but a whole PNG file.
    static ImageData FromPng(ByteView png);
    static ImageData FromPng(const Png& png);
    Bytes ToPng() const;

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// Multiplies the colours by alpha, which is how textures hold them.
    void Premultiply();

    /// Turns the picture upside down.
    void FlipRows();

    bool operator==(const ImageData&) const = default;
};

}  // namespace engine
