#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/assets/bundle_file.h"
#include "engine/base/bytes.h"

struct stb_vorbis;

namespace engine {

/// Frames a second, of every recording and of the mix.
inline constexpr int kSampleRate = 44'100;

struct SoundFrame {
    int16_t left = 0;
    int16_t right = 0;

    bool operator==(const SoundFrame&) const = default;
};

/// Stereo sound as it is stored. Compressed sound stays so in memory and is decoded as it plays;
/// frames from a bundle stay in its file and are read as they play.
struct Recording {
    enum class Encoding : uint8_t { Frames, Vorbis };

    Encoding encoding = Encoding::Frames;
    uint32_t frames = 0;
    Bytes bytes;  ///< Empty when they are `stored`.
    std::optional<StoredBytes> stored;

    static Recording Of(std::span<const SoundFrame> frames);

    /// Throws DataError.
    static Recording Read(ByteReader& reader);
    void Write(ByteWriter& writer) const;

    double Seconds() const { return static_cast<double>(frames) / kSampleRate; }
};

/// Reads a recording piece by piece, and keeps it alive meanwhile.
class RecordingReader {
public:
    explicit RecordingReader(std::shared_ptr<const Recording> recording);

    void Seek(size_t frame);

    /// Fills the start of `frames` and returns how many it filled: fewer only at the end.
    /// A damaged recording, or one whose file cannot be read, ends early.
    size_t Read(std::span<SoundFrame> frames);

private:
    std::shared_ptr<const Recording> m_Recording;
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> m_Decoder;
    size_t m_Next = 0;
};

}  // namespace engine
