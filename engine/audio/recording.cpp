/*
 * Plays recordings held in three ways: frames in memory, frames left in a bundle's file, and
 * Vorbis that is decoded piece by piece. Recording::Read settles which one applies, and
 * RecordingReader follows it at each read, with m_Next as its place in frames. For Vorbis,
 * libvorbisfile pulls compressed bytes through callbacks out of the recording's memory. The first
 * failure there drops the decoder, and from then on the reader yields nothing.
 */
#include "engine/audio/recording.h"

#include <fmt/core.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/assets/bundle.h"
#include "engine/base/console.h"

namespace engine {
namespace {

// Each text ends the warning in Fail, after "where", hence no capital and no full stop.
const char* ReasonFor(long failure) {
    switch (failure) {
        case OV_HOLE: return "a page is missing or damaged";
        case OV_EBADLINK: return "a link of the stream is damaged";
        case OV_ENOTVORBIS: return "it is not Vorbis";
        case OV_EBADHEADER: return "its header is damaged";
        case OV_EVERSION: return "its version is unknown";
        case OV_EREAD: return "it cannot be read";
        default: return "the decoder refuses it";
    }
}

}  // namespace

/// Decodes Vorbis in an Ogg stream from memory. Every method returns an error's reason, or null.
class RecordingReader::Decoder {
public:
    explicit Decoder(ByteView bytes) : m_Bytes(bytes) {}
    Decoder(const Decoder&) = delete;
    // A failed ov_open_callbacks has already cleared the file itself, so only an opened one is
    // cleared here.
    ~Decoder() {
        if (m_IsOpen) ov_clear(&m_File);
    }

    const char* Open() {
        // The null is the close callback: the bytes belong to the recording, so there is nothing
        // to close. The library keeps `this` for the callbacks, so the decoder must stay at its
        // address.
        const ov_callbacks callbacks{ReadBytes, SeekBytes, nullptr, TellBytes};
        if (const int failure = ov_open_callbacks(this, &m_File, nullptr, 0, callbacks))
            return ReasonFor(failure);
        // Set before the layout is checked, so that a stream that opens but is then refused still
        // gets cleared.
        m_IsOpen = true;
        return CheckLayout(-1);
    }

    const char* Seek(size_t frame) {
        if (const int failure = ov_pcm_seek(&m_File, static_cast<ogg_int64_t>(frame)))
            return ReasonFor(failure);
        return nullptr;
    }

    /// Sets `count` to the frames it filled, 0 at the end of the stream.
    const char* Read(std::span<SoundFrame> frames, size_t& count) {
        int link = 0;
        // The length goes to ov_read as an int, so it is capped. The cap of 1,048,576 bytes is a
        // whole number of 4-byte frames.
        const int most = static_cast<int>(std::min<size_t>(frames.size_bytes(), 1 << 20));
        // Asks for signed 16-bit little-endian samples, left and right in turn, which is how
        // SoundFrame lies in memory.
        const long read = ov_read(&m_File, reinterpret_cast<char*>(frames.data()), most,
                                  /*bigendianp=*/0, /*word=*/2, /*sgned=*/1, &link);
        if (read < 0) return ReasonFor(read);
        // An Ogg stream may chain links that differ in rate and channels, so the link just read is
        // checked before its bytes are counted as frames.
        if (const char* failure = CheckLayout(link)) return failure;
        count = static_cast<size_t>(read) / sizeof(SoundFrame);
        return nullptr;
    }

private:
    /// The mix takes only what the content tool makes: two channels at the mix's rate.
    const char* CheckLayout(int link) {
        const vorbis_info* info = ov_info(&m_File, link);
        if (!info || info->channels != 2 || info->rate != kSampleRate)
            return "it is not stereo at 44,100 frames a second";
        return nullptr;
    }

    // Counts in items as fread does. With 10 bytes left, a request for 4 items of 4 bytes copies
    // all 10 and returns 2. m_At never passes the size, or the subtraction would wrap.
    static size_t ReadBytes(void* into, size_t size, size_t count, void* source) {
        auto& self = *static_cast<Decoder*>(source);
        const size_t bytes = std::min(size * count, self.m_Bytes.size() - self.m_At);
        if (bytes == 0) return 0;  // An empty stream has no data to copy from.
        std::memcpy(into, self.m_Bytes.data() + self.m_At, bytes);
        self.m_At += bytes;
        return size == 0 ? 0 : bytes / size;
    }

    static int SeekBytes(void* source, ogg_int64_t offset, int whence) {
        auto& self = *static_cast<Decoder*>(source);
        const ogg_int64_t size = static_cast<ogg_int64_t>(self.m_Bytes.size());
        const ogg_int64_t from = whence == SEEK_SET   ? 0
                                 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(self.m_At)
                                                      : size;
        // Accepts any place from 0 to the end itself. With 100 bytes and m_At at 40, SEEK_CUR
        // takes -40 to 60. Comparing before adding keeps the sum from overflowing.
        if (offset < -from || offset > size - from) return -1;
        self.m_At = static_cast<size_t>(from + offset);
        return 0;
    }

    static long TellBytes(void* source) {
        return static_cast<long>(static_cast<Decoder*>(source)->m_At);
    }

    // Only a view, so the recording must outlive the decoder. RecordingReader declares m_Recording
    // first, so it is destroyed last.
    ByteView m_Bytes;
    size_t m_At = 0;
    OggVorbis_File m_File{};
    bool m_IsOpen = false;
};

Recording Recording::Of(std::span<const SoundFrame> frames) {
    const auto* first = reinterpret_cast<const uint8_t*>(frames.data());
    return {Encoding::Frames, static_cast<uint32_t>(frames.size()),
            Bytes(first, first + frames.size_bytes())};
}

Recording Recording::Read(ByteReader& reader) {
    // Braces evaluate from left to right, so the encoding is read before the frame count, in the
    // order that Write uses.
    Recording recording{reader.Read<Encoding>(), reader.Read<uint32_t>()};
    const ByteView bytes = reader.Take(reader.ReadCount());
    // Frames have a fixed size, so 44,100 of them must take 176,400 bytes. The length of Vorbis
    // says nothing about its frame count.
    if (recording.encoding != Encoding::Vorbis &&
        bytes.size() != recording.frames * sizeof(SoundFrame))
        throw DataError("A sound is not as long as it says.");
    // The decoder of compressed sound wants it all in memory.
    if (recording.encoding == Encoding::Frames) recording.stored = Bundle::StoredBytesOf(bytes);
    // `bytes` is only a view of the reader's data, so whatever does not stay in a file is copied.
    if (!recording.stored) recording.bytes.assign(bytes.begin(), bytes.end());
    return recording;
}

void Recording::Write(ByteWriter& writer) const {
    writer.Write(encoding);
    writer.Write(frames);
    writer.WriteArray(stored ? stored->Read() : bytes);
}

RecordingReader::RecordingReader(std::shared_ptr<const Recording> recording)
    : m_Recording(std::move(recording)) {
    if (m_Recording->encoding != Recording::Encoding::Vorbis) return;
    m_Decoder = std::make_unique<Decoder>(m_Recording->bytes);
    if (const char* failure = m_Decoder->Open()) Fail(failure, 0);
}

// Defined here because the unique_ptr needs the complete Decoder to delete it.
RecordingReader::~RecordingReader() = default;

void RecordingReader::Seek(size_t frame) {
    // Keeps m_Next within the recording, since Read subtracts it from the frame count.
    m_Next = std::min<size_t>(frame, m_Recording->frames);
    if (!m_Decoder) return;
    if (const char* failure = m_Decoder->Seek(m_Next)) Fail(failure, m_Next);
}

size_t RecordingReader::Read(std::span<SoundFrame> frames) {
    size_t count = std::min(frames.size(), m_Recording->frames - m_Next);
    // Also keeps the index further down from pointing past the last byte.
    if (count == 0) return 0;
    if (const auto& stored = m_Recording->stored) {
        try {
            stored->file->ReadInto(
                stored->offset + m_Next * sizeof(SoundFrame),
                {reinterpret_cast<uint8_t*>(frames.data()), count * sizeof(SoundFrame)});
        } catch (const DataError&) {
            // m_Next stays where it is, so the next call tries the same frames again.
            count = 0;
        }
    } else if (m_Recording->encoding != Recording::Encoding::Vorbis) {
        std::memcpy(frames.data(), &m_Recording->bytes[m_Next * sizeof(SoundFrame)],
                    count * sizeof(SoundFrame));
    } else {
        count = Decode(frames.first(count));
    }
    m_Next += count;
    return count;
}

size_t RecordingReader::Decode(std::span<SoundFrame> frames) {
    size_t filled = 0;
    // The decoder may return less than was asked for, so this goes on until the span is full or
    // Fail resets m_Decoder.
    while (m_Decoder && filled < frames.size()) {
        size_t count = 0;
        const char* failure = m_Decoder->Read(frames.subspan(filled), count);
        // Read never asks for frames beyond the recording's count, so an end of stream here comes
        // too soon.
        if (!failure && count == 0) failure = "it ends early";
        // With m_Next at 44,100 and 22,050 frames filled, the warning says 1.50 s.
        if (failure) Fail(failure, m_Next + filled);
        filled += count;
    }
    return filled;
}

void RecordingReader::Fail(std::string_view why, size_t frame) {
    m_Decoder.reset();
    const Recording& recording = *m_Recording;
    // The flag sits in the shared recording, so its other readers do not repeat the warning.
    if (std::exchange(recording.damageLogged, true)) return;
    Console::Warning(fmt::format("The sound '{}' is silent from {:.2f} s on, where {}.",
                                 recording.name, static_cast<double>(frame) / kSampleRate, why));
}

}  // namespace engine
