#pragma once
// Voicing: one chord of a set spread over bass, tenor, alto and soprano in a key. Plain functions of the
// chord's tones, the key and a random source; the generator calls them for the exercise's chord and for the
// sample chord behind each answer button.

#include "harmony/CChord.h"
#include "harmony/ChordTones.h"

#include <array>
#include <optional>

class IRandom;

// The voices a voicing found. A voice that found no note keeps the one it had in the chord voicing started
// from, and the voicing is not complete.
struct Voicing {
    CChord notes;
    bool complete = false;
};

struct VoicingTries {
    // Rounds of octave draws for tenor, alto and soprano over one bass, doubling and order.
    int octaveRounds = 1;
    // How often a voicing whose upper voices found no octaves starts over with a new bass, doubling and
    // order.
    int restarts = 0;
};

// Voices `tones` in the key `keyCenter` (semitones from C, -5 to 6), starting from the notes of `from`.
Voicing VoiceChord(const ChordRow& tones, int keyCenter, IRandom& random, VoicingTries tries = {},
                   const CChord& from = {});

// The steps of a voicing, in their order.
namespace voicing {
inline constexpr int kLowestBass = 40;
inline constexpr int kHighestBass = 60;
inline constexpr int kFirstTenorSpan = 18;
inline constexpr int kUpperVoiceSpan = 12;

// The bass: pitch number `pitchNumber` (1-12 above the tonic) in a random octave within 40-60; none when it
// is no tone or no octave of it lies there.
std::optional<int> DrawBass(int pitchNumber, int keyCenter, IRandom& random);
// The tone the fourth voice sounds: the chord's own fourth tone, else the first of the doubling list (0 when
// the list has none).
int FourthTone(const ChordRow& tones);
// Tenor, alto and soprano's tones in one of the three rotations of their order, each equally likely.
std::array<int, 3> ScrambleUpperVoices(std::array<int, 3> tones, IRandom& random);
// An upper voice: pitch number `pitchNumber` in a random octave from `below` up to `firstSpan` semitones
// above it at the first draw and `laterSpan` at the nine draws after; none when no draw fits.
std::optional<int> DrawUpperVoice(int pitchNumber, int below, int firstSpan, int laterSpan, int keyCenter,
                                  IRandom& random);
// Up to `octaveRounds` rounds of draws for tenor, alto and soprano (pitch numbers `tones`) over the chord's
// bass; true once all three fit in one round. A voice placed stays placed; one that found no note keeps its
// note in `chord`.
bool DrawUpperVoices(const std::array<int, 3>& tones, int keyCenter, IRandom& random, int octaveRounds,
                     CChord& chord);
} // namespace voicing
