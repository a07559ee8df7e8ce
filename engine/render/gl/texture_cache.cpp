#include "engine/render/gl/texture_cache.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <utility>

#include "engine/base/console.h"
#include "engine/render/frame.h"

namespace engine::gl {
namespace {

/// Beyond this, the copies of pictures that have not been drawn for a while are let go. At 720x1280
/// a garage needs about 12 MB and a race about 8 MB, so a race over the hidden garage lets go of
/// the cars' pictures, and a dialog's picture stays while the garage is small.
constexpr size_t kPictureBudget = 8 << 20;

/// Drawn frames that a picture must miss before its copy may go, so that what blinks stays.
constexpr int64_t kStaleFrames = 5;

struct Upload {
    GLuint name = 0;
    size_t bytes = 0;
};

/// Each pixel is the mean of four.
ImageData Halved(const ImageData& image) {
    ImageData half(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
    const auto at = [&](int x, int y) {
        return ToVector(image.At(std::min(x, image.width - 1), std::min(y, image.height - 1)));
    };
    for (int y = 0; y < half.height * 2; y += 2) {
        for (int x = 0; x < half.width * 2; x += 2)
            half.At(x / 2, y / 2) =
                ToPixel((at(x, y) + at(x + 1, y) + at(x, y + 1) + at(x + 1, y + 1)) / 4.0f);
    }
    return half;
}

/// Into the bound texture, and returns its bytes.
size_t UploadLevel(int mipmap, int width, int height, const Pixel* pixels) {
    glTexImage2D(GL_TEXTURE_2D, mipmap, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels);
    return static_cast<size_t>(width) * height * sizeof(Pixel);
}

/// Decodes it, upside down, as the device takes it.
DecodedPng DecodeLevel(const TextureData& data, int level) {
    DecodedPng decoded(data.levels[level].png);
    decoded.FlipRows();
    return decoded;
}

Upload UploadPicture(const TextureData& data, const DecodedPng& decoded) {
    if (!data.repeats) {
        const GLuint name = NewTexture(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
        return {name, UploadLevel(0, decoded.Width(), decoded.Height(), decoded.Pixels().data())};
    }
    ImageData image(decoded);
    const GLuint name = NewTexture(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, GL_REPEAT);
    size_t bytes = 0;
    // A software rasteriser would stop for a tenth of a second to compile glGenerateMipmap.
    for (int mipmap = 0;; ++mipmap) {
        bytes += UploadLevel(mipmap, image.width, image.height, image.pixels.data());
        if (image.pixels.size() == 1) return {name, bytes};
        image = Halved(image);
    }
}

/// The most screen pixels per canvas unit that `batch` draws its picture at, in any direction, as
/// measured on the sharpest level of `data`; 0 if it draws nothing.
float DrawnScale(const Frame& frame, const FrameBatch& batch, const TextureData& data) {
    const TextureData::Level& sharpest = data.levels.front();
    const Vec2 texels(sharpest.width, sharpest.height);
    const auto indices = std::span(frame.indices).subspan(batch.firstIndex, batch.indexCount);
    float pixelsPerTexel = 0;
    for (size_t i = 0; i + 3 <= indices.size(); i += 3) {
        for (size_t side = 0; side < 3; ++side) {
            const FrameVertex& a = frame.vertices[indices[i + side]];
            const FrameVertex& b = frame.vertices[indices[i + (side + 1) % 3]];
            const float texelLength = glm::length((b.uv - a.uv) * texels);
            if (!(texelLength > 0)) continue;
            const float pixelLength =
                glm::length(ToPixels(b.clip, frame.size) - ToPixels(a.clip, frame.size));
            pixelsPerTexel = std::max(pixelsPerTexel, pixelLength / texelLength);
        }
    }
    return sharpest.scale * pixelsPerTexel;
}

/// Runs `work(i)` for each i below `count`, spread over threads.
void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    const auto worker = [&] {
        for (size_t i = next++; i < count; i = next++) work(i);
    };
    const size_t cores = std::max(std::thread::hardware_concurrency(), 1u);
    const size_t helpers = std::min(count, cores) - 1;
    std::vector<std::jthread> threads;
    for (size_t i = 0; i < helpers; ++i) threads.emplace_back(worker);
    worker();
}

GLuint NewDistances(glm::ivec2 size) {
    const GLuint name = NewTexture(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, size.x, size.y);
    return name;
}

/// Into the bound texture.
void UploadRows(const DistanceTexture& texture, DistanceTexture::Rows rows) {
    const int width = texture.Size().x;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, width, rows.count, GL_RED, GL_UNSIGNED_BYTE,
                    &texture.RowsFromBottom()[rows.first * width]);
}

}  // namespace

TextureCache::~TextureCache() {
    for (const Copy& copy : m_Copies) glDeleteTextures(1, &copy.name);
}

void TextureCache::BeginFrame(float screenScale, const Frame& frame) {
    // What the last frame decoded ahead and did not draw may be of another level by now.
    for (const Due& due : m_Due) {
        m_Copies[due.copy].decoded.reset();
        m_Copies[due.copy].failure = nullptr;
    }
    m_ScreenScale = screenScale;
    ++m_Frame;
    std::erase_if(m_Copies, [](const Copy& copy) {
        if (!copy.texture) glDeleteTextures(1, &copy.name);
        return !copy.texture;
    });
    LetGoOfStalePictures();
    ChooseLevels(frame);
    DecodeNewPictures(frame.batches);
}

void TextureCache::ChooseLevels(const Frame& frame) {
    m_Scales.clear();
    for (const FrameBatch& batch : frame.batches) {
        const Texture* texture = batch.paint.texture;
        if (!texture || texture->GetKind() != Texture::Kind::Picture) continue;
        const auto copy = static_cast<size_t>(&CopyOf(*texture) - m_Copies.data());
        if (m_Scales.size() <= copy) m_Scales.resize(m_Copies.size(), -1.f);
        m_Scales[copy] = std::max(m_Scales[copy], DrawnScale(frame, batch, texture->Data()));
    }
    for (size_t i = 0; i < m_Scales.size(); ++i) {
        if (m_Scales[i] < 0) continue;
        Copy& copy = m_Copies[i];
        const TextureData& data = copy.texture->Data();
        // Never sharper than the screen asks for, nor coarser than the copy while it stays, so
        // that a picture that grows and shrinks as it moves is not decoded again and again.
        const float scale = m_Scales[i] > 0 ? std::min(m_Scales[i], m_ScreenScale) : m_ScreenScale;
        int level = data.LevelFor(scale);
        if (copy.version >= 0) level = std::min(level, copy.version);
        copy.level = std::max(level, data.LevelFor(m_ScreenScale));
    }
}

void TextureCache::DecodeNewPictures(std::span<const FrameBatch> batches) {
    m_Due.clear();
    for (const FrameBatch& batch : batches) {
        const Texture* texture = batch.paint.texture;
        if (!texture || texture->GetKind() != Texture::Kind::Picture) continue;
        const auto copy = static_cast<size_t>(&CopyOf(*texture) - m_Copies.data());
        const int level = m_Copies[copy].level;
        if (m_Copies[copy].version != level && !m_Copies[copy].isDamaged &&
            std::ranges::find(m_Due, copy, &Due::copy) == m_Due.end())
            m_Due.push_back({copy, &texture->Data(), level});
    }
    // One alone is as quick here as on another thread.
    if (m_Due.size() < 2) return;
    InParallel(m_Due.size(), [&](size_t i) {
        const Due& due = m_Due[i];
        Copy& copy = m_Copies[due.copy];
        try {
            copy.decoded = DecodeLevel(*due.data, due.level);
        } catch (...) {
            copy.failure = std::current_exception();
        }
    });
}

void TextureCache::LetGoOfStalePictures() {
    size_t bytes = 0;
    for (const Copy& copy : m_Copies) bytes += copy.bytes;
    if (bytes <= kPictureBudget) return;
    m_Stale.clear();
    for (Copy& copy : m_Copies)
        if (copy.bytes > 0 && m_Frame - copy.drawnIn > kStaleFrames) m_Stale.push_back(&copy);
    std::ranges::sort(m_Stale, {}, &Copy::drawnIn);
    for (Copy* copy : m_Stale) {
        if (bytes <= kPictureBudget) return;
        glDeleteTextures(1, &copy->name);
        bytes -= std::exchange(copy->bytes, 0);
        copy->name = 0;
        copy->version = -1;
    }
}

void TextureCache::Bind(const Texture& texture) {
    switch (texture.GetKind()) {
        case Texture::Kind::Picture: return BindPicture(texture);
        case Texture::Kind::Distance:
            return BindDistances(static_cast<const DistanceTexture&>(texture));
        case Texture::Kind::Target: return glBindTexture(GL_TEXTURE_2D, TargetOf(texture).color);
    }
}

void TextureCache::BindPicture(const Texture& texture) {
    Copy& copy = CopyOf(texture);
    copy.drawnIn = m_Frame;
    const int level = copy.level;
    if (copy.version == level) return glBindTexture(GL_TEXTURE_2D, copy.name);
    glDeleteTextures(1, &copy.name);
    try {
        if (copy.failure) std::rethrow_exception(std::exchange(copy.failure, nullptr));
        if (!copy.decoded && !copy.isDamaged) copy.decoded = DecodeLevel(texture.Data(), level);
    } catch (const DataError& failure) {
        Console::Warning(
            fmt::format("The picture '{}' shows as clear. {}", texture.name, failure.what()));
        copy.isDamaged = true;
    }
    if (copy.isDamaged) {
        constexpr Pixel kClear{};
        copy.name = NewTexture(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
        copy.bytes = UploadLevel(0, 1, 1, &kClear);
        copy.version = level;
        return;
    }
    const Upload upload = UploadPicture(texture.Data(), *copy.decoded);
    copy.decoded.reset();
    copy.name = upload.name;
    copy.bytes = upload.bytes;
    copy.version = level;
}

void TextureCache::BindDistances(const DistanceTexture& texture) {
    Copy& copy = CopyOf(texture);
    if (!copy.name) {
        copy.name = NewDistances(texture.Size());
        UploadRows(texture, {0, texture.Size().y});
    } else {
        glBindTexture(GL_TEXTURE_2D, copy.name);
        for (const auto rows : texture.Writes().subspan(copy.version)) UploadRows(texture, rows);
    }
    copy.version = static_cast<int>(texture.Writes().size());
}

const Framebuffer& TextureCache::TargetOf(const Texture& texture) {
    Copy& copy = CopyOf(texture);
    if (!copy.target) copy.target = std::make_unique<Framebuffer>(texture.Size(), 1);
    return *copy.target;
}

TextureCache::Copy& TextureCache::CopyOf(const Texture& texture) {
    for (Copy& copy : m_Copies) {
        if (copy.texture.Get() == &texture) return copy;
    }
    return m_Copies.emplace_back(Copy{&texture});
}

}  // namespace engine::gl
