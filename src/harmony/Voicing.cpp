#include "harmony/Voicing.h"

#include "core/Globals.h"
#include "core/Random.h"

#include <utility>

namespace voicing {
namespace {

constexpr int kVoicingOctaves = 4; // the note table's top octave is never drawn
constexpr int kCandidatesPerVoice = 10;

// The note of a pitch number (1-12 above the tonic) in a voicing octave (0-3) and the key; none for no tone.
std::optional<int> Candidate(int pitchNumber, int octave, int keyCenter) {
    if (pitchNumber < 1 || pitchNumber > kPitchClasses)
        return std::nullopt;
    return NoteTable(octave, pitchNumber - 1) + keyCenter;
}

} // namespace

std::optional<int> DrawBass(int pitchNumber, int keyCenter, IRandom& random) {
    if (!Candidate(pitchNumber, 0, keyCenter))
        return std::nullopt;
    // The draw below repeats until an octave fits; make sure one does, so that a key centre outside the usual
    // range fails the voice instead of hanging.
    bool reachable = false;
    for (int octave = 0; octave < kVoicingOctaves; ++octave) {
        const int candidate = *Candidate(pitchNumber, octave, keyCenter);
        reachable = reachable || (candidate >= kLowestBass && candidate <= kHighestBass);
    }
    if (!reachable)
        return std::nullopt;
    int candidate = 0;
    do {
        candidate = *Candidate(pitchNumber, random.below(kVoicingOctaves), keyCenter);
    } while (candidate < kLowestBass || candidate > kHighestBass);
    return candidate;
}

int FourthTone(const ChordRow& tones) {
    if (tones[3] != 0)
        return tones[3];
    // The first listed tone is the one to double: the root, the third of vii, the bass of the Italian sixth.
    // A list with no tone leaves the fourth voice empty, and the voicing fails on it.
    for (int e = kChordTones; e < kChordRowElements; ++e)
        if (tones[e] != 0)
            return tones[e];
    return 0;
}

std::array<int, 3> ScrambleUpperVoices(std::array<int, 3> tones, IRandom& random) {
    // Two exchanges of distinct voices make an even permutation: one of the three rotations, each equally
    // likely.
    for (int i = 0; i < 2; ++i) {
        const int a = random.below(3);
        int b = random.below(3);
        while (b == a)
            b = random.below(3);
        std::swap(tones[a], tones[b]);
    }
    return tones;
}

std::optional<int> DrawUpperVoice(int pitchNumber, int below, int firstSpan, int laterSpan, int keyCenter,
                                  IRandom& random) {
    for (int i = 0; i < kCandidatesPerVoice; ++i) {
        // A voice without a tone still draws its first octave, then fails.
        const std::optional<int> candidate = Candidate(pitchNumber, random.below(kVoicingOctaves), keyCenter);
        if (!candidate)
            return std::nullopt;
        const int span = i == 0 ? firstSpan : laterSpan;
        if (*candidate >= below && *candidate <= below + span)
            return candidate;
    }
    return std::nullopt;
}

bool DrawUpperVoices(const std::array<int, 3>& tones, int keyCenter, IRandom& random, int octaveRounds,
                     CChord& chord) {
    struct Span {
        int first, later;
    };
    static constexpr Span kSpans[] = {{kFirstTenorSpan, kUpperVoiceSpan},
                                      {kUpperVoiceSpan, kUpperVoiceSpan},
                                      {kUpperVoiceSpan, kUpperVoiceSpan}};
    for (int round = 0; round < octaveRounds; ++round) {
        // All three draw in every round, even after one of them has failed; each is measured against the
        // voice below as the chord holds it now, even when that voice just failed.
        bool all = true;
        for (int v = 1; v < CChord::kVoices; ++v) {
            const Span& span = kSpans[v - 1];
            const std::optional<int> note =
                DrawUpperVoice(tones[v - 1], chord.Notes(v - 1), span.first, span.later, keyCenter, random);
            if (note)
                chord.Notes(v, static_cast<std::uint8_t>(*note));
            all = all && note.has_value();
        }
        if (all)
            return true;
    }
    return false;
}

} // namespace voicing

namespace {

// One bass, doubling and order, then the rounds of octave draws for the upper voices.
bool VoiceOnce(const ChordRow& tones, int keyCenter, IRandom& random, int octaveRounds, CChord& chord) {
    using namespace voicing;
    if (const std::optional<int> bass = DrawBass(tones[0], keyCenter, random))
        chord.Notes(0, static_cast<std::uint8_t>(*bass));
    const std::array<int, 3> upper = ScrambleUpperVoices({tones[1], tones[2], FourthTone(tones)}, random);
    return DrawUpperVoices(upper, keyCenter, random, octaveRounds, chord);
}

} // namespace

Voicing VoiceChord(const ChordRow& tones, int keyCenter, IRandom& random, VoicingTries tries,
                   const CChord& from) {
    Voicing voicing{from, false};
    // Octave draws alone cannot rescue some bass, doubling and order combinations (no octave of an upper
    // voice fits at all), so a voicing that exhausts its octave rounds may start over from the bass.
    for (int attempt = 0; attempt <= tries.restarts && !voicing.complete; ++attempt)
        voicing.complete = VoiceOnce(tones, keyCenter, random, tries.octaveRounds, voicing.notes);
    return voicing;
}
