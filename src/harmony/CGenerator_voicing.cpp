// Voicing: spreading a chord of the set over bass, tenor, alto and soprano in the exercise's key.

#include "harmony/CGenerator.h"

#include "core/Globals.h"
#include "core/Random.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {
constexpr int kLowestBass = 40;
constexpr int kHighestBass = 60;
constexpr int kVoicingOctaves = 4; // the table's top octave is never drawn
constexpr int kCandidatesPerVoice = 10;
constexpr int kUpperVoiceSpan = 12;
constexpr int kFirstTenorSpan = 18;
} // namespace

std::optional<int> CGenerator::Candidate(int pitchNumber, int octave) const {
    // Pitch number 0 (no tone) has no note, which fails the voice.
    if (pitchNumber < 1 || pitchNumber > kPitchClasses)
        return std::nullopt;
    return NoteTable(octave, pitchNumber - 1) + keyCenter;
}

void CGenerator::PlaceNote(CChord& tarChord, int voice, int note) const {
    tarChord.Notes(voice, static_cast<std::uint8_t>(note));
}

bool CGenerator::GetExerciseChord() {
    random_.Randomize();
    int theChord = random_.below(numChords);
    if (!repeatsAllowed) {
        // Never the same chord twice in a row, as long as the set has another chord to offer; a set without
        // one (nothing built) would otherwise redraw forever.
        const std::optional<Chord> last = ChosenChord();
        const int drawable = std::clamp(numChords, 1, kSlots);
        const bool another =
            std::any_of(slotChords.begin(), slotChords.begin() + drawable,
                        [&last](const std::optional<Chord>& chord) { return chord != last; });
        if (another)
            while (slotChords.at(theChord) == last)
                theChord = random_.below(numChords);
    }
    chosenSlot = theChord;
    return VoiceChord(theChord, curChord, 1);
}

bool CGenerator::VoiceChord(int theChord, CChord& tarChord, int octaveTries) {
    for (int k = 0; k < CChord::kVoices; ++k)
        scaleNotes_[k] = chordTable.at(theChord)[k];
    GetBassNote(theChord, tarChord);
    PickUpDoubling(theChord);
    ScrambleUpperVoices();
    return PlaceUpperVoices(tarChord, octaveTries);
}

bool CGenerator::PlaceUpperVoices(CChord& tarChord, int octaveTries) {
    bool voiced = false;
    for (int t = 0; t < octaveTries && !voiced; ++t) {
        // All three draw in every round, even after one of them has failed.
        const bool tenor = GetTenorNote(tarChord);
        const bool alto = GetAltoNote(tarChord);
        const bool soprano = GetSopranoNote(tarChord);
        voiced = tenor && alto && soprano;
    }
    return voiced;
}

bool CGenerator::GetBassNote(int theChord, CChord& tarChord) {
    if (theChord < 0 || theChord >= kSlots)
        return false;
    const int p = chordTable[static_cast<std::size_t>(theChord)][0];
    if (!Candidate(p, 0))
        return false;
    // The draw below repeats until an octave fits; make sure one does, so that a key centre outside the usual
    // range fails the voice instead of hanging.
    bool reachable = false;
    for (int octave = 0; octave < kVoicingOctaves; ++octave) {
        const int candidate = *Candidate(p, octave);
        reachable = reachable || (candidate >= kLowestBass && candidate <= kHighestBass);
    }
    if (!reachable)
        return false;
    int candidate = 0;
    do {
        candidate = *Candidate(p, random_.below(kVoicingOctaves));
    } while (candidate < kLowestBass || candidate > kHighestBass);
    PlaceNote(tarChord, 0, candidate);
    return true;
}

void CGenerator::PickUpDoubling(int theChord) {
    if (scaleNotes_[3] != 0)
        return;
    // The first listed tone is the one to double: the root, the third of vii, the bass of the Italian sixth.
    // A list with no tone leaves the fourth voice empty, and the voicing fails on it.
    const auto& row = chordTable.at(theChord);
    for (int e = 4; e < kRowElements; ++e) {
        if (row[e] != 0) {
            scaleNotes_[3] = row[e];
            return;
        }
    }
}

void CGenerator::ScrambleUpperVoices() {
    std::array<int, 3> t{scaleNotes_[1], scaleNotes_[2], scaleNotes_[3]};
    // Two exchanges of distinct voices make an even permutation: one of the three rotations, each equally
    // likely.
    for (int i = 0; i < 2; ++i) {
        const int a = random_.below(3);
        int b = random_.below(3);
        while (b == a)
            b = random_.below(3);
        std::swap(t[a], t[b]);
    }
    for (int i = 0; i < 3; ++i)
        scaleNotes_[i + 1] = t[i];
}

bool CGenerator::PlaceUpperVoice(CChord& tarChord, int voice, int firstDistance, int laterDistance) {
    const int p = scaleNotes_[voice];
    // Measured against the voice below as the chord holds it now, even when that voice just failed.
    const int below = tarChord.Notes(voice - 1);
    for (int i = 0; i < kCandidatesPerVoice; ++i) {
        // A voice without a tone still draws its first octave, then fails.
        const std::optional<int> candidate = Candidate(p, random_.below(kVoicingOctaves));
        if (!candidate)
            return false;
        const int span = i == 0 ? firstDistance : laterDistance;
        if (*candidate >= below && *candidate <= below + span) {
            PlaceNote(tarChord, voice, *candidate);
            return true;
        }
    }
    return false;
}

bool CGenerator::GetTenorNote(CChord& tarChord) {
    return PlaceUpperVoice(tarChord, 1, kFirstTenorSpan, kUpperVoiceSpan);
}

bool CGenerator::GetAltoNote(CChord& tarChord) {
    return PlaceUpperVoice(tarChord, 2, kUpperVoiceSpan, kUpperVoiceSpan);
}

bool CGenerator::GetSopranoNote(CChord& tarChord) {
    return PlaceUpperVoice(tarChord, 3, kUpperVoiceSpan, kUpperVoiceSpan);
}
