#include "engine/audio/recording.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>

#include "engine/assets/bundle.h"

namespace engine {

Recording Recording::Of(std::span<const SoundFrame> frames) {
    const auto* first = reinterpret_cast<const uint8_t*>(frames.data());
    return {Encoding::Frames, static_cast<uint32_t>(frames.size()),
            Bytes(first, first + frames.size_bytes())};
}

Recording Recording::Read(ByteReader& reader) {
    Recording recording{reader.Read<Encoding>(), reader.Read<uint32_t>()};
    const ByteView bytes = reader.Take(reader.ReadCount());
    if (recording.encoding != Encoding::Vorbis &&
        bytes.size() != recording.frames * sizeof(SoundFrame))
        throw DataError("A sound is not as long as it says.");
    // The decoder of compressed sound wants it all in memory.
    if (recording.encoding == Encoding::Frames) recording.stored = Bundle::StoredBytesOf(bytes);
    if (!recording.stored) recording.bytes.assign(bytes.begin(), bytes.end());
    return recording;
}

void Recording::Write(ByteWriter& writer) const {
    writer.Write(encoding);
    writer.Write(frames);
    writer.WriteArray(stored ? stored->Read() : bytes);
}

RecordingReader::RecordingReader(std::shared_ptr<const Recording> recording)
    : m_Recording(std::move(recording)), m_Decoder(nullptr, stb_vorbis_close) {
    if (m_Recording->encoding != Recording::Encoding::Vorbis) return;
    const Bytes& bytes = m_Recording->bytes;
    m_Decoder.reset(
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr));
}

void RecordingReader::Seek(size_t frame) {
    m_Next = std::min<size_t>(frame, m_Recording->frames);
    if (!m_Decoder) return;
    if (m_Next == 0)
        stb_vorbis_seek_start(m_Decoder.get());
    else
        stb_vorbis_seek(m_Decoder.get(), static_cast<unsigned>(m_Next));
}

size_t RecordingReader::Read(std::span<SoundFrame> frames) {
    size_t count = std::min(frames.size(), m_Recording->frames - m_Next);
    if (count == 0) return 0;
    if (const auto& stored = m_Recording->stored) {
        try {
            stored->file->ReadInto(
                stored->offset + m_Next * sizeof(SoundFrame),
                {reinterpret_cast<uint8_t*>(frames.data()), count * sizeof(SoundFrame)});
        } catch (const DataError&) {
            count = 0;
        }
    } else if (m_Recording->encoding != Recording::Encoding::Vorbis) {
        std::memcpy(frames.data(), &m_Recording->bytes[m_Next * sizeof(SoundFrame)],
                    count * sizeof(SoundFrame));
    } else if (m_Decoder) {
        count = stb_vorbis_get_samples_short_interleaved(m_Decoder.get(), 2, &frames[0].left,
                                                         static_cast<int>(count * 2));
    } else {
        count = 0;
    }
    m_Next += count;
    return count;
}

}  // namespace engine
