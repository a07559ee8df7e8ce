#pragma once

// Music as text. Bars are parted by `|`, and the words of a bar share its time equally:
//
//   C5 F#4 Bb3  a note           55hz  a frequency       x  a stroke of a drum (A4)
//   .           a rest           -     holds the word before
//   1 3 5 7     that note of the bar's chord; 8, 10 and 12 are 1, 3 and 5 an octave up
//   *           the whole chord  C5+E5 several at once   x' softly
//
// Chords are written in bars too: `Am | F | C Gsus`, with the kinds m, 7, m7, maj7, add9 and sus.
// Both functions throw std::invalid_argument, naming the word they cannot read.

#include <string_view>
#include <vector>

namespace content {

struct Chord {
    double start = 0;  ///< In bars.
    int root = 0;      ///< Semitones above C.
    std::vector<int> intervals;
};

/// Chords that repeat after `bars`.
struct Harmony {
    std::vector<Chord> chords;
    int bars = 0;
};

struct Note {
    double start = 0;  ///< In bars, as is the length.
    double length = 0;
    double hertz = 0;
    float strength = 1;
};

Harmony ReadChords(std::string_view text);

/// The notes of `text`, repeated until they fill `bars`, or once when that is 0. Roots of chords
/// and whole chords lie within the `octave` (C4 to B4 for 4).
std::vector<Note> ReadNotes(std::string_view text, int bars, const Harmony& harmony, int octave);

}  // namespace content
