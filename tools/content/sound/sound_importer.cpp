// Makes an AudioClip of a .sound.yaml: a SoundSheet, whose `tracks` are TrackSheets.

#include <fmt/core.h>

#include "engine/audio/audio_clip.h"
#include "tools/content/importer.h"
#include "tools/content/sound/recorder.h"
#include "tools/content/sound/score.h"

namespace content {
namespace {

using engine::Value;

constexpr const char* kInstrumentsFile = "sounds/instruments.yaml";

/// Decibels. The headroom is for compression and for other sounds on top.
constexpr float kHighestPeak = -2;

struct SoundSheet {
    static void Describe(engine::TypeBuilder<SoundSheet>& type);

    float loudness = -16;
    float room = 1;  ///< Seconds of reverberation.
    bool loop = false;

    double length = 0.25;  ///< Seconds of a bar, unless there is a tempo.
    double tempo = 0;      ///< Beats a minute, four to a bar.
    int bars = 0;          ///< When given, every track repeats to fill them.
    std::string chords;

    double BarSeconds() const { return tempo > 0 ? 4 * 60 / tempo : length; }
};

/// Besides these, `play` names an instrument, or gives a tone or a list of tones.
struct TrackSheet : Track {
    static void Describe(engine::TypeBuilder<TrackSheet>& type);

    std::string text;
    int octave = 4;

    /// Cuts the piece into equal sections, one for each letter; the track rests at a dot.
    std::string sections;
};

ENGINE_TYPE(SoundSheet, void, loudness, room, loop, length, tempo, bars, chords);
ENGINE_TYPE(TrackSheet, void);

void TrackSheet::Describe(engine::TypeBuilder<TrackSheet>& type) {
    type.Add("notes", &TrackSheet::text)
        .Add("at", &TrackSheet::start)
        .Add("length", &TrackSheet::barSeconds);
    ENGINE_EACH(ENGINE_ADD_FIELD, TrackSheet, octave, sections, level, pan, reverb, echo, pump)
}

Instrument ReadInstrument(Source& source, const Value& description) {
    if (description.If<Value::Map>()) return {source.Read<Tone>(description)};
    if (description.If<Value::List>()) return source.Read<Instrument>(description);
    const Value known = source.ReadYaml(kInstrumentsFile);
    const Value* tones = known.Find(TextOf(description));
    if (!tones) source.Fail(description, description.Summary() + " is no instrument.");
    return source.Read<Instrument>(*tones);
}

Track ReadTrack(Source& source, Value description, const SoundSheet& sound) {
    const auto play = description.Take("play");
    if (!play) source.Fail(description, "A track needs something to 'play'.");

    TrackSheet track;
    track.barSeconds = sound.BarSeconds();
    track = source.Read(description, track);
    track.instrument = ReadInstrument(source, *play);
    try {
        const Harmony harmony = sound.chords.empty() ? Harmony() : ReadChords(sound.chords);
        track.notes = ReadNotes(track.text, sound.bars, harmony, track.octave);
    } catch (const std::invalid_argument& fault) {
        source.Fail(description, fault.what());
    }
    if (!track.sections.empty()) {
        if (sound.bars == 0) source.Fail(description, "Sections need the number of 'bars'.");
        std::erase_if(track.notes, [&](const Note& note) {
            const double section = note.start * track.sections.size() / sound.bars;
            return track.sections[static_cast<size_t>(section)] == '.';
        });
    }
    if (track.notes.empty() || track.barSeconds <= 0)
        source.Fail(description, "This track plays nothing.");
    return track;
}

void ImportSound(Source& source) {
    Value description = source.ReadYaml();
    const Value tracks = description.Take("tracks").value_or(Value());
    const auto sheet = source.Read<SoundSheet>(description);

    Score score{.loudness = sheet.loudness, .roomSeconds = sheet.room};
    if (sheet.loop) score.loopSeconds = sheet.BarSeconds() * std::max(sheet.bars, 1);
    for (const Value& track : ListOf(tracks))
        score.tracks.push_back(ReadTrack(source, track, sheet));
    if (score.tracks.empty()) source.Fail(description, "A sound needs 'tracks'.");

    const Waveform sound = Perform(score);
    if (const float peak = Peak(sound); peak > kHighestPeak) {
        source.Fail(description, fmt::format("It peaks at {:.1f} dB, above {}: lower its loudness.",
                                             peak, kHighestPeak));
    }
    engine::ByteWriter writer;
    Record(sound).Write(writer);
    source.Emit<engine::AudioClip>(source.Id(), writer.bytes, /*mayDeflate=*/false);
}

CONTENT_IMPORTER(".sound.yaml", ImportSound);

}  // namespace
}  // namespace content
