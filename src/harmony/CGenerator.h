#pragma once
// The chord generator of an exercise: builds the chapter's chord set (key-free, as pitch numbers above the
// tonic), voices random chords of it in the exercise's key, and keeps one sample chord per answer button.

#include "core/Chord.h"
#include "harmony/CChord.h"

#include <QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

class IRandom;

class CGenerator {
public:
    static constexpr int kSlots = 12;
    static constexpr int kRowElements = 7;  // 0-3 chord tones from the bass up, 4-6 the doubling list
    static constexpr int kOctaveTries = 11; // octave draws for the upper voices of one sample chord
    static constexpr int kSampleRestarts = 10;

    // `customChords`: the custom exercise this generator drills.
    explicit CGenerator(IRandom& random, std::span<const Chord> customChords = {});
    CGenerator(const CGenerator&) = delete;
    CGenerator& operator=(const CGenerator&) = delete;

    // The chord last voiced by GetExerciseChord.
    CChord curChord;
    // One sample per filled slot, in slot order: answerChords[k - 1] is list item k, the chord of answer
    // button k - 1. AnswerChord(k) reads item k and throws std::out_of_range for a missing one.
    std::vector<CChord> answerChords;
    const CChord& AnswerChord(int item) const;
    // Whether sample k - 1 got all four voices (entry k - 1 belongs to item k).
    std::vector<bool> answerChordVoiced;

    // Row of each slot: chordTable[slot][element], pitch numbers 1-12 above the tonic, 0 for none.
    std::array<std::array<int, kRowElements>, kSlots> chordTable{};
    std::array<QString, kSlots> chordNames;
    // The chord of each slot, as the answers are judged; none for a slot the set leaves empty.
    std::array<std::optional<Chord>, kSlots> slotChords;
    int numChords = 0;
    // The slot of the chord GetExerciseChord chose last, -1 before the first since SetupGenerator.
    int chosenSlot = -1;
    // The chord of a slot (0-11), none for an empty slot or a number outside the set.
    std::optional<Chord> SlotChord(int slot) const;
    // The chord to identify and its name as the answer buttons show it; none and empty before the first.
    std::optional<Chord> ChosenChord() const { return SlotChord(chosenSlot); }
    QString ChosenName() const;
    // The custom exercise this generator drills: the editor's list as it was when the exercise was made, so
    // that what the editor does afterwards reaches only the next custom exercise selected.
    std::vector<Chord> customList;
    // How often a sample chord whose upper voices found no octaves starts over with a new bass, doubling and
    // order before it counts as failed.
    int sampleRestarts = kSampleRestarts;

    // Pitch numbers of bass, tenor, alto and soprano of the chord being voiced; index outside 0-3 throws.
    int scaleNotes(int index) const;
    void scaleNotes(int index, int theValue);

    // The key the chords are voiced in, in semitones from C (-5 to 6); SetupGenerator sets it.
    int keyCenter = 0;

    // Curriculum
    // The chord set of a chapter (0 to kChapters - 1) and part, or of customList for chapter -1, in `mode`,
    // with its drill rule and its sample chords voiced in `keyCenter`. False when some sample chord could not
    // be voiced (answerChordVoiced tells which).
    bool SetupGenerator(int chapter, int part, int mode, int keyCenter);
    // Whether the next chord may be the one chosen last: the chapter's rule, taken by SetupGenerator.
    bool repeatsAllowed = true;

    // Construction: each fills slot `index` (0-11) completely, its row and its name.
    // theType -1 builds the triad, any other value the seventh chord; Position counts rotations.
    // Func numbers the chords as the curriculum does: 0-6 the diatonic I to vii, 7 the Neapolitan, 8-10 the
    // Italian, German and French sixths, which have one shape each whatever Position and theType say; any
    // other number builds nothing.
    void MakeFunction(int Func, int Mode, int Position, int theType, int index);
    // The same for a chord value, which the slot then answers to.
    void MakeChord(const Chord& chord, int mode, int slot);
    // The diatonic chords by name, as the rest of the program calls them: rows of one table.
    void MakeI(int Mode, int Position, int theType, int index) {
        MakeDiatonic(0, Mode, Position, theType, index);
    }
    void MakeII(int Mode, int Position, int theType, int index) {
        MakeDiatonic(1, Mode, Position, theType, index);
    }
    void MakeIII(int Mode, int Position, int theType, int index) {
        MakeDiatonic(2, Mode, Position, theType, index);
    }
    void MakeIV(int Mode, int Position, int theType, int index) {
        MakeDiatonic(3, Mode, Position, theType, index);
    }
    void MakeV(int Mode, int Position, int theType, int index) {
        MakeDiatonic(4, Mode, Position, theType, index);
    }
    void MakeVI(int Mode, int Position, int theType, int index) {
        MakeDiatonic(5, Mode, Position, theType, index);
    }
    void MakeVII(int Mode, int Position, int theType, int index) {
        MakeDiatonic(6, Mode, Position, theType, index);
    }
    // Always a triad; its name still takes the figure of theType.
    void MakeNeapolitan(int Mode, int Position, int theType, int index);
    // variant 0 with theType -1: Italian; variant 0 otherwise: German; any other variant: French.
    void MakeAugmentedSixth(int variant, int Position, int theType, int index);

    void AdjustForPosition(int Position, int numElements, std::array<int, kRowElements>& theChord) const;
    void CopyChordArray(int index, const std::array<int, kRowElements>& theChord);
    void MakeChordString(int Func, int Mode, int theType, int Position, int index);
    static QString GetPositionString(int theType, int Position);

    // Voicing
    bool GetExerciseChord();
    // The voicing of slot theChord into tarChord: bass, doubling, order of the upper voices, then up to
    // octaveTries rounds of octave draws for them. True once tenor, alto and soprano fit in one round.
    bool VoiceChord(int theChord, CChord& tarChord, int octaveTries);
    // Up to octaveTries rounds of octave draws for tenor, alto and soprano over the chord's bass; true once
    // all three fit in one round.
    bool PlaceUpperVoices(CChord& tarChord, int octaveTries);
    bool GetBassNote(int theChord, CChord& tarChord);
    void PickUpDoubling(int theChord);
    void ScrambleUpperVoices();
    bool GetTenorNote(CChord& tarChord);
    bool GetAltoNote(CChord& tarChord);
    bool GetSopranoNote(CChord& tarChord);

    // Answer chords: true when every sample was voiced.
    bool MakeAnswerChords();

private:
    void SetupChapter(int chapter, int part, int mode);
    // The chord set of customList, in list order.
    void SetupCustomExercise(int mode);
    void MakeDiatonic(int Func, int Mode, int Position, int theType, int index);
    void MakeFromTones(int Func, int Mode, int Position, int theType, int index, const int* tones,
                       int numTones, const int* doubling);
    // The note of a pitch number (1-12 above the tonic) in a voicing octave (0-3) and the key; none for no
    // tone.
    std::optional<int> Candidate(int pitchNumber, int octave) const;
    bool PlaceUpperVoice(CChord& tarChord, int voice, int firstDistance, int laterDistance);
    void PlaceNote(CChord& tarChord, int voice, int note) const;

    IRandom& random_;
    std::array<int, CChord::kVoices> scaleNotes_{};
};
