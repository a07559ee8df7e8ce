/*
 * Plays recordings through OpenAL, on the speakers or into a buffer in memory. A Mixer owns a
 * fixed set of channels and hands each new voice a free one, or takes one from a voice of less
 * importance. Each channel streams its recording through a ring of buffers, which Advance must
 * refill regularly or the sound runs dry. Speakers and Loopback differ in how the mixed sound
 * leaves: the first can pause the device, the second renders the samples itself. The context must
 * be current before any channel is made.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <optional>

#include "engine/base/math.h"

namespace engine {
namespace {

// The most voices that can sound at once; one that is fading out still takes up a channel.
constexpr size_t kChannels = 32;

// Three quarters of a second are queued ahead, which outlasts any slow frame.
constexpr size_t kBuffers = 8;
constexpr size_t kBufferFrames = 4096;

// Must not exceed kBufferFrames, as the fade is applied within a single buffer.
constexpr size_t kFadeInFrames = 256;
constexpr double kFadeOutSeconds = 0.1;  // Until the mixer has surely ramped the gain to 0.

/// One OpenAL source, fed from a recording.
class Channel {
public:
    Channel() {
        alGenSources(1, &m_Source);
        alGenBuffers(kBuffers, m_Buffers.data());
    }
    // The source goes first, because OpenAL refuses to delete a buffer that is still queued on
    // one.
    ~Channel() {
        alDeleteSources(1, &m_Source);
        alDeleteBuffers(kBuffers, m_Buffers.data());
    }
    // A copy would delete the same OpenAL names twice.
    Channel(const Channel&) = delete;

    AudioDevice::Voice Voice() const { return m_Voice; }
    int Priority() const { return m_Mix.priority; }
    // A channel that is fading out still has its reader, so it does not count as free.
    bool IsFree() const { return !m_Reader; }

    void Start(AudioDevice::Voice voice, const std::shared_ptr<const Recording>& recording,
               size_t fromFrame, const AudioDevice::Mix& mix) {
        Free();
        m_Voice = voice;
        m_Reader.emplace(recording);
        m_Reader->Seek(fromFrame);
        m_NeedsFadeIn = fromFrame > 0 || mix.loop;  // Neither starts in silence.
        // Comes before Feed, which reads m_Mix.loop and may start the source, so that the first
        // sample already has the right gain and pitch.
        Adjust(mix);
        Feed();
    }

    void Adjust(const AudioDevice::Mix& mix) {
        m_Mix = mix;
        // Panning swings the far channel over to the near speaker.
        constexpr float kSpeaker = Radians(30);
        // Left angle first, counter-clockwise positive. Pan 0 gives +30 and -30 degrees; pan 1
        // gives -30 for both, so all is heard on the right; pan 0.5 moves the left channel to 0
        // and leaves the right one.
        const std::array angles{kSpeaker * (1 - 2 * std::max(mix.pan, 0.0f)),
                                -kSpeaker * (1 + 2 * std::min(mix.pan, 0.0f))};
        alSourcefv(m_Source, AL_STEREO_ANGLES, angles.data());
        // Two channels from one speaker add up, so the gain falls as the pan grows: at pan 1 or -1
        // it is divided by the root of 2, to about 0.71.
        alSourcef(m_Source, AL_GAIN, mix.gain / std::sqrt(1 + mix.pan * mix.pan));
        alSourcef(m_Source, AL_PITCH, mix.pitch);
    }

    // Dropping the voice number ends outside control at once, while the source plays on for the
    // mixer to ramp down. Advance then stops feeding it and frees the channel when m_FadeLeft runs
    // out.
    void FadeOut() {
        alSourcef(m_Source, AL_GAIN, 0);
        m_Voice = AudioDevice::kNoVoice;
        m_FadeLeft = kFadeOutSeconds;
    }

    void Advance(double seconds) {
        if (IsFree()) return;
        if (m_Voice != AudioDevice::kNoVoice)
            Feed();
        else if ((m_FadeLeft -= seconds) < 0)
            Free();
    }

private:
    ALint Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(m_Source, property, &value);
        return value;
    }

    void Free() {
        // The source must be stopped before its buffer can be set; AL_NONE then detaches the whole
        // queue, so every buffer can be filled again.
        alSourceRewind(m_Source);
        alSourcei(m_Source, AL_BUFFER, AL_NONE);
        m_Reader.reset();
        m_Voice = AudioDevice::kNoVoice;
    }

    // Takes back the played buffers, refills the queue and restarts a source that ran dry. When
    // nothing is queued and the recording has no more to give, the voice has ended and the channel
    // becomes free.
    void Feed() {
        // Asked first: a source that runs dry after this is restarted by the next feed.
        const bool isDry = Get(AL_SOURCE_STATE) != AL_PLAYING;
        std::array<ALuint, kBuffers> played;
        // The returned names are not needed: buffers come back in the order they were queued,
        // which m_NextBuffer follows as well.
        if (const ALint count = Get(AL_BUFFERS_PROCESSED); count > 0)
            alSourceUnqueueBuffers(m_Source, count, played.data());

        size_t queued = Get(AL_BUFFERS_QUEUED);
        while (queued < kBuffers && QueueNextBuffer()) ++queued;
        if (queued == 0)
            Free();
        else if (isDry)
            alSourcePlay(m_Source);
    }

    bool QueueNextBuffer() {
        std::array<SoundFrame, kBufferFrames> frames;
        size_t count = m_Reader->Read(frames);
        // A loop fills the buffer across the seam, so no gap is heard. With 1000 frames, a buffer
        // of 4096 holds four rounds and 96 frames, and the next one starts at frame 96.
        while (count < frames.size() && m_Mix.loop) {
            m_Reader->Seek(0);
            const size_t more = m_Reader->Read(std::span(frames).subspan(count));
            // An empty recording would otherwise keep this loop going forever.
            if (more == 0) break;
            count += more;
        }
        if (count == 0) return false;

        // Ramps the gain from 0 to 255/256, so that a start in mid-wave does not click.
        for (size_t i = 0; m_NeedsFadeIn && i < kFadeInFrames; ++i) {
            const float gain = static_cast<float>(i) / kFadeInFrames;
            frames[i] = {static_cast<int16_t>(frames[i].left * gain),
                         static_cast<int16_t>(frames[i].right * gain)};
        }
        m_NeedsFadeIn = false;

        // With at most kBuffers queued and the oldest returned first, the next in the ring is one
        // that is not queued.
        const ALuint buffer = m_Buffers[m_NextBuffer++ % kBuffers];
        alBufferData(buffer, AL_FORMAT_STEREO16, frames.data(),
                     static_cast<ALsizei>(count * sizeof(SoundFrame)), kSampleRate);
        alSourceQueueBuffers(m_Source, 1, &buffer);
        return true;
    }

    ALuint m_Source = 0;
    std::array<ALuint, kBuffers> m_Buffers{};
    size_t m_NextBuffer = 0;
    std::optional<RecordingReader> m_Reader;
    AudioDevice::Voice m_Voice = AudioDevice::kNoVoice;
    AudioDevice::Mix m_Mix;
    bool m_NeedsFadeIn = false;
    double m_FadeLeft = 0;
};

using Output = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;
using Context = std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)>;

Context MakeContext(const Output& output, const ALCint* attributes) {
    Context context(output ? alcCreateContext(output.get(), attributes) : nullptr,
                    alcDestroyContext);
    // OpenAL calls act on the current context, and the channels make their sources as soon as a
    // Mixer is constructed.
    if (context) alcMakeContextCurrent(context.get());
    return context;
}

class Mixer : public AudioDevice {
public:
    Mixer(Output output, Context context)
        : m_Output(std::move(output)), m_Context(std::move(context)) {}

    // Takes the first free channel. With none, the highest priority number above the new one's
    // gives way: a sound of 128 displaces 250 rather than 200, but not another 128, and then gets
    // kNoVoice.
    Voice Start(const std::shared_ptr<const Recording>& recording, double fromSeconds,
                const Mix& mix) override {
        Channel* chosen = nullptr;
        for (Channel& channel : m_Channels) {
            if (channel.IsFree()) {
                chosen = &channel;
                break;
            }
            if (channel.Priority() > (chosen ? chosen->Priority() : mix.priority))
                chosen = &channel;
        }
        if (!chosen) return kNoVoice;
        // Counting up before use makes the first voice 1, so it cannot be mistaken for kNoVoice.
        chosen->Start(++m_LastVoice, recording, static_cast<size_t>(fromSeconds * kSampleRate),
                      mix);
        return m_LastVoice;
    }

    void Adjust(Voice voice, const Mix& mix) override {
        if (Channel* channel = Find(voice)) channel->Adjust(mix);
    }

    void Stop(Voice voice) override {
        if (Channel* channel = Find(voice)) channel->FadeOut();
    }

    void Advance(double seconds) override {
        for (Channel& channel : m_Channels) channel.Advance(seconds);
    }

protected:
    // Members are destroyed in reverse order: the channels while the context still exists, then
    // the context, then this device.
    Output m_Output;

private:
    Channel* Find(Voice voice) {
        for (Channel& channel : m_Channels)
            if (voice != kNoVoice && channel.Voice() == voice) return &channel;
        return nullptr;
    }

    Context m_Context;
    std::array<Channel, kChannels> m_Channels;
    Voice m_LastVoice = kNoVoice;
};

class Speakers final : public Mixer {
public:
    using Mixer::Mixer;

    void SetPaused(bool paused) override {
        (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(m_Output.get());
    }
};

class Loopback final : public Mixer {
public:
    // Only a reference to `heard` is kept, so the vector must outlive the device.
    Loopback(Output output, Context context, std::vector<SoundFrame>& heard)
        : Mixer(std::move(output), std::move(context)), m_Heard(heard) {}

    void Advance(double seconds) override {
        // The fraction is carried over, so that rounding does not add up: 735.5 frames due renders
        // 735 and leaves 0.5 for the next call.
        m_FramesDue += seconds * kSampleRate;
        const auto count = static_cast<ALCsizei>(m_FramesDue);
        m_FramesDue -= count;
        m_Heard.resize(m_Heard.size() + count);
        // Renders what is already queued before the channels are refilled. With a count of 0 there
        // would be no element to take the address of.
        if (count > 0) alcRenderSamplesSOFT(m_Output.get(), &*(m_Heard.end() - count), count);
        Mixer::Advance(seconds);
    }

private:
    std::vector<SoundFrame>& m_Heard;
    double m_FramesDue = 0;
};

/// Having no sound card is normal, but the system's sound libraries print a page about it.
class MutedErrorOutput {
public:
    MutedErrorOutput() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedErrorOutput() {
        dup2(m_Saved, STDERR_FILENO);
        close(m_Saved);
    }

private:
    // Initialized before the constructor's body runs, so it duplicates the real error output
    // before that is redirected.
    int m_Saved = dup(STDERR_FILENO);
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    // Lives until the function returns, so it covers opening the device as well as making the
    // context.
    const MutedErrorOutput muted;
    Output output(alcOpenDevice(nullptr), alcCloseDevice);
    const ALCint attributes[] = {ALC_FREQUENCY, kSampleRate, ALC_HRTF_SOFT, ALC_FALSE, 0};
    Context context = MakeContext(output, attributes);
    if (!context) return std::make_unique<AudioDevice>();
    return std::make_unique<Speakers>(std::move(output), std::move(context));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(std::vector<SoundFrame>& heard) {
    Output output(alcLoopbackOpenDeviceSOFT(nullptr), alcCloseDevice);
    // Stereo in 16-bit samples matches the layout of SoundFrame, into which the sound is rendered
    // directly.
    const ALCint attributes[] = {ALC_FREQUENCY,
                                 kSampleRate,
                                 ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 0};
    Context context = MakeContext(output, attributes);
    if (!context) throw std::runtime_error("OpenAL has no loopback device.");
    return std::make_unique<Loopback>(std::move(output), std::move(context), heard);
}

}  // namespace engine
