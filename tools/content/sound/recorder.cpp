/*
 * Turns a finished stereo waveform into the recording that the game stores. Short sounds become
 * 16-bit frames, sample by sample; longer ones pass through an encoder that builds an Ogg Vorbis
 * stream in memory.
 */
#include "tools/content/sound/recorder.h"

#include <vorbis/vorbisenc.h>

namespace content {
namespace {

// The comparison in Record is strict, so a sound of exactly ten seconds stays uncompressed.
constexpr double kLongestEffectSeconds = 10;
constexpr float kVorbisQuality = 0.4f;

// Good for one sound: the constructor writes the headers, and Encode ends the stream and moves the
// bytes out. The library's state keeps pointers to its sibling members, so an encoder must not be
// copied or moved.
class VorbisEncoder {
public:
    VorbisEncoder() {
        vorbis_info_init(&m_Info);
        vorbis_encode_init_vbr(&m_Info, 2, kSampleRate, kVorbisQuality);
        vorbis_comment_init(&m_Comment);
        vorbis_analysis_init(&m_State, &m_Info);
        vorbis_block_init(&m_State, &m_Block);
        ogg_stream_init(&m_Stream, 1);

        ogg_packet headers[3];
        vorbis_analysis_headerout(&m_State, &m_Comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&m_Stream, &header);
        // Flushing ends the page after the headers, because Vorbis in Ogg wants the audio to begin
        // on a fresh one.
        TakePages(ogg_stream_flush);
    }
    ~VorbisEncoder() {
        ogg_stream_clear(&m_Stream);
        vorbis_block_clear(&m_Block);
        vorbis_dsp_clear(&m_State);
        vorbis_comment_clear(&m_Comment);
        vorbis_info_clear(&m_Info);
    }

    engine::Bytes Encode(std::span<const engine::Vec2> sound) {
        while (!sound.empty()) {
            // 10000 frames go in as 4096, 4096 and 1808, which keeps the library's buffer small.
            const int count = static_cast<int>(std::min<size_t>(sound.size(), 4096));
            float** channels = vorbis_analysis_buffer(&m_State, count);
            for (int i = 0; i < count; ++i) {
                channels[0][i] = sound[i].x;
                channels[1][i] = sound[i].y;
            }
            Commit(count);
            sound = sound.subspan(count);
        }
        Commit(0);  // Marks the end.
        TakePages(ogg_stream_flush);
        return std::move(m_Output.bytes);
    }

private:
    // Hands over the frames just written to the analysis buffer, then drains every block that is
    // ready. Only full pages are taken here; the flush in Encode fetches the last, partly filled
    // one.
    void Commit(int frames) {
        vorbis_analysis_wrote(&m_State, frames);
        while (vorbis_analysis_blockout(&m_State, &m_Block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&m_Block, &packet);
            ogg_stream_packetin(&m_Stream, &packet);
            TakePages(ogg_stream_pageout);
        }
    }

    void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
        // A page points into memory of the stream that later calls reuse, so it is copied at once.
        for (ogg_page page; next(&m_Stream, &page) != 0;) {
            m_Output.Append({page.header, static_cast<size_t>(page.header_len)});
            m_Output.Append({page.body, static_cast<size_t>(page.body_len)});
        }
    }

    vorbis_info m_Info;
    vorbis_comment m_Comment;
    vorbis_dsp_state m_State;
    vorbis_block m_Block;
    ogg_stream_state m_Stream;
    engine::ByteWriter m_Output;
};

// Clamping comes first so that loud samples flatten instead of wrapping round: 1.5 gives 32767,
// and -1.5 gives -32767.
int16_t Quantize(float sample) {
    return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX));
}

}  // namespace

engine::Recording Record(const Waveform& sound) {
    if (sound.size() > FrameAt(kLongestEffectSeconds)) {
        return {engine::Recording::Encoding::Vorbis, static_cast<uint32_t>(sound.size()),
                VorbisEncoder().Encode(sound)};
    }
    std::vector<engine::SoundFrame> frames;
    frames.reserve(sound.size());
    for (const engine::Vec2 frame : sound) frames.push_back({Quantize(frame.x), Quantize(frame.y)});
    return engine::Recording::Of(frames);
}

}  // namespace content
