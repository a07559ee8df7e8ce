#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/assets/bundle_file.h"
#include "engine/base/bytes.h"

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
    std::string name;                   ///< Of its asset, for the log; not stored.
    mutable bool damageLogged = false;  ///< So that damage is told once, however often it plays.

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
    ~RecordingReader();

    void Seek(size_t frame);

    /// Fills the start of `frames` and returns how many it filled: fewer only at the end.
    /// A recording whose file cannot be read ends early. So does compressed sound at the first
    /// damage in it, with a warning that names it; this reader then stays silent, even after a
    /// seek.
    size_t Read(std::span<SoundFrame> frames);

private:
    class Decoder;

    size_t Decode(std::span<SoundFrame> frames);
    void Fail(std::string_view why, size_t frame);

    std::shared_ptr<const Recording> m_Recording;
    std::unique_ptr<Decoder> m_Decoder;  ///< Of compressed sound, while it can be read.
    size_t m_Next = 0;
};

}  // namespace engine
