#include "harmony/CGenerator.h"

#include "core/Random.h"
#include "harmony/Curriculum.h"
#include "harmony/Voicing.h"

#include <algorithm>
#include <stdexcept>
#include <string>

CGenerator::CGenerator(IRandom& random, std::span<const Chord> customChords)
    : random_(random), customList_(customChords.begin(), customChords.end()) {}

ChordRow CGenerator::SlotTones(int slot) const {
    return slot >= 0 && slot < kSlots ? slotTones_[static_cast<std::size_t>(slot)] : ChordRow{};
}

QString CGenerator::SlotName(int slot) const {
    return slot >= 0 && slot < kSlots ? slotNames_[static_cast<std::size_t>(slot)] : QString();
}

std::optional<Chord> CGenerator::SlotChord(int slot) const {
    return slot >= 0 && slot < kSlots ? slotChords_[static_cast<std::size_t>(slot)] : std::nullopt;
}

const CChord& CGenerator::AnswerChord(int item) const {
    if (item < 1 || item > AnswerChords())
        throw std::out_of_range("answer chord " + std::to_string(item) + " out of range");
    return answerChords_[static_cast<std::size_t>(item - 1)];
}

bool CGenerator::AnswerChordVoiced(int item) const {
    return item >= 1 && item <= AnswerChords() && answerChordVoiced_[static_cast<std::size_t>(item - 1)];
}

void CGenerator::MakeChord(const Chord& chord, int mode, int slot) {
    const auto s = static_cast<std::size_t>(slot);
    slotTones_[s] = ChordTones(chord, mode);
    slotNames_[s] = ChordName(chord, mode);
    slotChords_[s] = chord;
}

// ---- The set ----

bool CGenerator::SetupGenerator(int chapter, int part, int mode, int keyCenter) {
    keyCenter_ = keyCenter;
    slotTones_.fill(ChordRow{});
    slotNames_.fill(QString());
    slotChords_.fill(std::nullopt);
    chosenSlot_ = -1;
    // A chapter is its row of the curriculum; any other number but the custom exercise's builds nothing.
    if (chapter >= 0 && chapter < kChapters)
        SetupChapter(chapter, part, mode);
    else if (chapter == -1)
        SetupCustomExercise(mode);
    // The custom exercise, like Chapter One, may choose the same chord twice in a row.
    repeatsAllowed_ = chapter == -1 || CurriculumRepeatsAllowed(chapter);
    return MakeAnswerChords();
}

void CGenerator::SetupChapter(int chapter, int part, int mode) {
    const auto list = CurriculumList(chapter, part);
    // A part the chapter does not have builds nothing and keeps the previous count.
    if (list.empty())
        return;
    int slot = 0;
    for (const Chord& chord : list) {
        MakeChord(chord, mode, slot);
        ++slot;
    }
    numChords_ = static_cast<int>(list.size());
}

void CGenerator::SetupCustomExercise(int mode) {
    // The generator has twelve slots, as many as the editor lets a list hold.
    const int entries = std::min(static_cast<int>(customList_.size()), kSlots);
    for (int slot = 0; slot < entries; ++slot)
        MakeChord(customList_[static_cast<std::size_t>(slot)], mode, slot);
    numChords_ = entries;
}

// ---- Voicing ----

bool CGenerator::GetExerciseChord() {
    random_.Randomize();
    int slot = random_.below(numChords_);
    if (!repeatsAllowed_) {
        // Never the same chord twice in a row, as long as the set has another chord to offer; a set without
        // one (nothing built) would otherwise redraw forever.
        const std::optional<Chord> last = ChosenChord();
        const int drawable = std::clamp(numChords_, 1, kSlots);
        const bool another =
            std::any_of(slotChords_.begin(), slotChords_.begin() + drawable,
                        [&last](const std::optional<Chord>& chord) { return chord != last; });
        if (another)
            while (slotChords_.at(static_cast<std::size_t>(slot)) == last)
                slot = random_.below(numChords_);
    }
    chosenSlot_ = slot;
    // A voice that finds no note keeps the one it had in the chord before.
    const Voicing voicing = VoiceChord(slotTones_.at(static_cast<std::size_t>(slot)), keyCenter_, random_,
                                       VoicingTries{}, currentChord_);
    currentChord_ = voicing.notes;
    return voicing.complete;
}

bool CGenerator::MakeAnswerChords() {
    answerChords_.clear();
    answerChordVoiced_.clear();
    int failures = 0;
    for (int s = 0; s < numChords_; ++s) {
        const Voicing voicing =
            VoiceChord(slotTones_.at(static_cast<std::size_t>(s)), keyCenter_, random_,
                       VoicingTries{.octaveRounds = kOctaveTries, .restarts = sampleRestarts_});
        if (!voicing.complete)
            ++failures;
        answerChords_.push_back(voicing.notes);
        answerChordVoiced_.push_back(voicing.complete);
    }
    return failures == 0;
}
