#pragma once
// The chord generator of an exercise: builds the chapter's chord set (key-free, as pitch numbers above the
// tonic), voices random chords of it in the exercise's key, and keeps one sample chord per answer button.

#include "core/Chord.h"
#include "harmony/CChord.h"
#include "harmony/ChordTones.h"

#include <QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

class IRandom;

class CGenerator {
public:
    static constexpr int kSlots = 12;
    static constexpr int kOctaveTries = 11; // octave rounds for the upper voices of one sample chord
    static constexpr int kSampleRestarts = 10;

    // `customChords`: the custom exercise this generator drills: the editor's list as it was when the
    // exercise was made, so that what the editor does afterwards reaches only the next custom exercise.
    explicit CGenerator(IRandom& random, std::span<const Chord> customChords = {});
    CGenerator(const CGenerator&) = delete;
    CGenerator& operator=(const CGenerator&) = delete;

    // The chord set of a chapter (0 to kChapters - 1) and part, or of the custom exercise for chapter -1, in
    // `mode`, with its drill rule and its sample chords voiced in `keyCenter` (semitones from C, -5 to 6).
    // False when some sample chord could not be voiced (AnswerChordVoiced tells which).
    bool SetupGenerator(int chapter, int part, int mode, int keyCenter);
    // Draws a chord of the set and voices it; false when a voice found no note (CurrentChord then keeps that
    // voice's note of the chord before).
    bool GetExerciseChord();

    // The chord last voiced by GetExerciseChord.
    const CChord& CurrentChord() const { return currentChord_; }
    int NumChords() const { return numChords_; }
    // The set's slot (0-11): its tones, its name, its chord; no tones, an empty name and no chord for an
    // empty slot or a number outside 0-11.
    ChordRow SlotTones(int slot) const;
    QString SlotName(int slot) const;
    std::optional<Chord> SlotChord(int slot) const;
    // The chord to identify and its name as the answer buttons show it; none and empty before the first.
    std::optional<Chord> ChosenChord() const { return SlotChord(chosenSlot_); }
    QString ChosenName() const { return SlotName(chosenSlot_); }

    // The sample chord of answer item k (1 to AnswerChords()), the chord of answer button k - 1; throws
    // std::out_of_range for a missing one. AnswerChordVoiced(k): whether it got all four voices.
    int AnswerChords() const { return static_cast<int>(answerChords_.size()); }
    const CChord& AnswerChord(int item) const;
    bool AnswerChordVoiced(int item) const;
    // How often a sample chord whose upper voices found no octaves starts over with a new bass, doubling and
    // order before it counts as failed.
    void SetSampleRestarts(int restarts) { sampleRestarts_ = restarts; }

private:
    void SetupChapter(int chapter, int part, int mode);
    // The chord set of the custom list, in list order.
    void SetupCustomExercise(int mode);
    void MakeChord(const Chord& chord, int mode, int slot);
    bool MakeAnswerChords();

    IRandom& random_;
    std::vector<Chord> customList_;
    int keyCenter_ = 0;
    std::array<ChordRow, kSlots> slotTones_{};
    std::array<QString, kSlots> slotNames_;
    std::array<std::optional<Chord>, kSlots> slotChords_;
    int numChords_ = 0;
    // The slot of the chord GetExerciseChord chose last, -1 before the first since SetupGenerator.
    int chosenSlot_ = -1;
    bool repeatsAllowed_ = true;
    CChord currentChord_;
    std::vector<CChord> answerChords_;
    std::vector<bool> answerChordVoiced_;
    int sampleRestarts_ = kSampleRestarts;
};
