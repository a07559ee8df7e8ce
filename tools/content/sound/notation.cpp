/*
 * Reads chords and melodies from text into events timed in bars. Both readers cut the text at `|`
 * into bars and share each bar evenly among its words. ReadChords() comes first where notes are
 * written as degrees or `*`, because ReadNotes() looks these up in the harmony at the moment they
 * sound. Text that cannot be read throws std::invalid_argument. The words are views into the text,
 * but the results keep none of them.
 */
#include "tools/content/sound/notation.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

namespace content {
namespace {

constexpr int kOctave = 12;
constexpr int kA4 = 4 * kOctave + 9;
constexpr float kSoft = 0.5f;

using Words = std::vector<std::string_view>;

[[noreturn]] void Refuse(std::string_view word, std::string_view what) {
    throw std::invalid_argument(fmt::format("'{}' is not {}.", word, what));
}

// Runs of separators count as one, so no word is empty. At the last word `end` is npos, which
// substr() clips and the next search turns into the end of the loop.
Words Split(std::string_view text, std::string_view separators) {
    Words words;
    for (size_t at = text.find_first_not_of(separators); at != text.npos;) {
        const size_t end = text.find_first_of(separators, at);
        words.push_back(text.substr(at, end - at));
        at = text.find_first_not_of(separators, end);
    }
    return words;
}

// Bars without words are dropped, so a `|` at either end does no harm, but a silent bar has to be
// written with a rest.
std::vector<Words> SplitBars(std::string_view text) {
    std::vector<Words> bars;
    for (const std::string_view bar : Split(text, "|"))
        if (Words words = Split(bar, " \n"); !words.empty()) bars.push_back(std::move(words));
    if (bars.empty()) Refuse(text, "music");
    return bars;
}

template <class T>
bool ReadNumber(std::string_view text, T& number) {
    // The whole text must be a number. "440hz" is therefore not taken for a degree, nor a note
    // without an octave for a note.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end();
}

/// Takes a letter, with its sharp or flat, off the front of `word`: semitones above C.
int TakeLetter(std::string_view& word) {
    // The position in this string is the number of semitones: C is 0, F is 5, B is 11. "Cb" gives
    // -1, which callers must expect.
    const size_t letter = std::string_view("C D EF G A B").find(word.front());
    if (letter == word.npos) Refuse(word, "a note or a chord");
    word.remove_prefix(1);
    const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
    if (accidental != 0) word.remove_prefix(1);
    return static_cast<int>(letter) + accidental;
}

double HertzOf(int semitonesAboveC0) { return 440 * std::exp2((semitonesAboveC0 - kA4) / 12.0); }

const Chord& ChordAt(const Harmony& harmony, double bar, std::string_view word) {
    if (harmony.chords.empty()) Refuse(word, "playable without chords");
    // The harmony repeats: with 4 bars, bar 5.5 looks at 1.5. The small addition keeps a start
    // such as a third of a bar from falling just short of its chord through rounding.
    const double within = std::fmod(bar, harmony.bars) + 1e-6;
    const Chord* current = &harmony.chords.front();
    for (const Chord& chord : harmony.chords)
        if (chord.start <= within) current = &chord;
    return *current;
}

int IntervalOf(const Chord& chord, int degree, std::string_view word) {
    switch (degree) {
        case 1:
        case 3:
        // Degrees 1, 3 and 5 become indexes 0, 1 and 2.
        case 5: return chord.intervals[degree / 2];
        // A chord of three notes answers with the octave instead.
        case 7: return chord.intervals.size() > 3 ? chord.intervals[3] : kOctave;
        case 8:
        case 10:
        // An octave above degrees 1, 3 and 5: a 10 on a minor chord is 12 + 3 = 15.
        case 12: return kOctave + IntervalOf(chord, degree - 7, word);
        default: Refuse(word, "a note of a chord");
    }
}

std::vector<double> PitchesOf(std::string_view word, double bar, const Harmony& harmony,
                              int octave) {
    if (word == "x") return {HertzOf(kA4)};
    if (word == "*") {
        const Chord& chord = ChordAt(harmony, bar, word);
        std::vector<double> pitches;
        for (const int interval : chord.intervals)
            pitches.push_back(HertzOf(octave * kOctave + (chord.root + interval) % kOctave));
        return pitches;
    }
    if (int degree = 0; ReadNumber(word, degree)) {
        const Chord& chord = ChordAt(harmony, bar, word);
        return {HertzOf(octave * kOctave + chord.root + IntervalOf(chord, degree, word))};
    }
    if (double hertz = 0;
        word.ends_with("hz") && ReadNumber(word.substr(0, word.size() - 2), hertz))
        return {hertz};

    std::string_view rest = word;
    const int letter = TakeLetter(rest);
    // The written octave replaces the default one: "A4" is 4 * 12 + 9 = 57, or 440 Hz.
    if (!ReadNumber(rest, octave)) Refuse(word, "a note");
    return {HertzOf(octave * kOctave + letter)};
}

}  // namespace

Harmony ReadChords(std::string_view text) {
    static const std::map<std::string_view, std::vector<int>> kKinds{
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},   {"sus", {0, 5, 7}},
        {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"add9", {0, 4, 7, 14}}};
    Harmony harmony;
    for (const Words& bar : SplitBars(text)) {
        for (size_t i = 0; i < bar.size(); ++i) {
            std::string_view kind = bar[i];
            // TakeLetter() leaves the rest of the word in `kind`: "F#m7" gives root 6 and "m7".
            // Adding an octave wraps the -1 of "Cb" to 11.
            const int root = (TakeLetter(kind) + kOctave) % kOctave;
            if (!kKinds.contains(kind)) Refuse(bar[i], "a chord");
            // The second of three chords in the third bar starts at 2 + 1/3. Starts rise through
            // the list, which ChordAt() relies on.
            const double start = harmony.bars + static_cast<double>(i) / bar.size();
            harmony.chords.push_back({start, root, kKinds.at(kind)});
        }
        ++harmony.bars;
    }
    return harmony;
}

std::vector<Note> ReadNotes(std::string_view text, int bars, const Harmony& harmony, int octave) {
    const std::vector<Words> written = SplitBars(text);
    // More bars than are written repeat the text from its start; fewer cut it short.
    if (bars == 0) bars = static_cast<int>(written.size());

    std::vector<Note> notes;
    size_t firstSounding = 0;
    for (int bar = 0; bar < bars; ++bar) {
        const Words& words = written[bar % written.size()];
        const double length = 1.0 / words.size();
        for (size_t i = 0; i < words.size(); ++i) {
            std::string_view word = words[i];
            if (word == "-") {
                // Lengthens what the last word struck, also across a bar line, by a share of the
                // current bar. In "1 - . 3" the first note lasts half a bar.
                for (size_t n = firstSounding; n < notes.size(); ++n) notes[n].length += length;
                continue;
            }
            // Set for a rest too, so that a dash after it finds no notes and prolongs the silence.
            firstSounding = notes.size();
            if (word == ".") continue;

            const bool soft = word.ends_with('\'');
            // Taken off before the split, so the mark in "1+5'" softens both notes.
            if (soft) word.remove_suffix(1);
            const double start = bar + i * length;
            for (const std::string_view part : Split(word, "+"))
                for (const double hertz : PitchesOf(part, start, harmony, octave))
                    notes.push_back({start, length, hertz, soft ? kSoft : 1});
        }
    }
    return notes;
}

}  // namespace content
