#include "harmony/CGenerator.h"

#include "core/Globals.h"
#include "harmony/Curriculum.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// Root-position content of the diatonic chords, in pitch numbers (1 = tonic), for major [0] and minor [1].
struct ChordContent {
    int triad[3];
    int doubling[3]; // the tones a fourth voice may double; the leading tone is left out where it must not
                     // double
    int seventh[4];
};

// clang-format off
constexpr int kDiatonicFunctions = 7;
constexpr ChordContent kDiatonic[kDiatonicFunctions][2] = {
    /* I   */ {{{1, 5, 8}, {1, 5, 8}, {1, 5, 8, 12}},    {{1, 4, 8}, {1, 4, 8}, {1, 4, 8, 11}}},
    /* ii  */ {{{3, 6, 10}, {3, 6, 10}, {3, 6, 10, 1}},  {{3, 6, 9}, {3, 6, 9}, {3, 6, 9, 1}}},
    /* iii */ {{{5, 8, 12}, {5, 8, 0}, {5, 8, 12, 3}},   {{4, 8, 11}, {4, 8, 11}, {4, 8, 11, 3}}},
    /* IV  */ {{{6, 10, 1}, {6, 10, 1}, {6, 10, 1, 5}},  {{6, 9, 1}, {6, 9, 1}, {6, 9, 1, 4}}},
    /* V   */ {{{8, 12, 3}, {8, 3, 0}, {8, 12, 3, 6}},   {{8, 12, 3}, {8, 12, 3}, {8, 12, 3, 6}}},
    /* vi  */ {{{10, 1, 5}, {10, 1, 5}, {10, 1, 5, 8}},  {{9, 1, 4}, {9, 1, 4}, {9, 1, 4, 8}}},
    /* vii */ {{{12, 3, 6}, {3, 6, 0}, {12, 3, 6, 9}},   {{12, 3, 6}, {3, 6, 0}, {12, 3, 6, 9}}},
};
// clang-format on

constexpr int kNeapolitan[3] = {2, 6, 9};
constexpr int kItalian[3] = {9, 1, 7};
constexpr int kGerman[4] = {9, 1, 4, 7};
constexpr int kFrench[4] = {9, 1, 3, 7};

constexpr int kFuncNeapolitan = 7;
constexpr int kFuncItalian = 8;
constexpr int kFuncGerman = 9;
constexpr int kFuncFrench = 10;

void CheckRange(int value, int count, const char* what) {
    if (value < 0 || value >= count)
        throw std::out_of_range(std::string(what) + " " + std::to_string(value) + " out of range");
}

const ChordContent& Diatonic(int func, int Mode) {
    CheckRange(Mode, kModes, "mode");
    return kDiatonic[func][Mode];
}

} // namespace

CGenerator::CGenerator(IRandom& random, std::span<const Chord> customChords)
    : customList(customChords.begin(), customChords.end()), random_(random) {}

const CChord& CGenerator::AnswerChord(int item) const {
    if (item < 1 || item > static_cast<int>(answerChords.size()))
        throw std::out_of_range("answer chord " + std::to_string(item) + " out of range");
    return answerChords[item - 1];
}

std::optional<Chord> CGenerator::SlotChord(int slot) const {
    if (slot < 0 || slot >= kSlots)
        return std::nullopt;
    return slotChords[static_cast<std::size_t>(slot)];
}

QString CGenerator::ChosenName() const {
    return chosenSlot >= 0 && chosenSlot < kSlots ? chordNames[static_cast<std::size_t>(chosenSlot)]
                                                  : QString();
}

int CGenerator::scaleNotes(int index) const {
    CheckRange(index, CChord::kVoices, "scaleNotes index");
    return scaleNotes_[index];
}

void CGenerator::scaleNotes(int index, int theValue) {
    CheckRange(index, CChord::kVoices, "scaleNotes index");
    scaleNotes_[index] = theValue;
}

// ---- Construction ----

void CGenerator::MakeFromTones(int Func, int Mode, int Position, int theType, int index, const int* tones,
                               int numTones, const int* doubling) {
    // Check the slot first, so that a bad index leaves every slot as it was.
    CheckRange(index, kSlots, "slot");
    std::array<int, kRowElements> row{};
    for (int i = 0; i < numTones; ++i)
        row[i] = tones[i];
    if (doubling != nullptr)
        for (int i = 0; i < 3; ++i)
            row[4 + i] = doubling[i];
    AdjustForPosition(Position, numTones - 1, row);
    CopyChordArray(index, row);
    MakeChordString(Func, Mode, theType, Position, index);
}

void CGenerator::MakeDiatonic(int Func, int Mode, int Position, int theType, int index) {
    const ChordContent& c = Diatonic(Func, Mode);
    if (theType == -1)
        MakeFromTones(Func, Mode, Position, theType, index, c.triad, 3, c.doubling);
    else
        MakeFromTones(Func, Mode, Position, theType, index, c.seventh, 4, nullptr);
}

void CGenerator::MakeFunction(int Func, int Mode, int Position, int theType, int index) {
    struct AugmentedSixth {
        int variant, theType;
    };
    static constexpr AugmentedSixth kAugmentedSixths[] = {{0, -1}, {0, 0}, {1, 0}}; // It6, Gr6, Fr6
    if (Func >= 0 && Func < kDiatonicFunctions)
        MakeDiatonic(Func, Mode, Position, theType, index);
    else if (Func == kFuncNeapolitan)
        MakeNeapolitan(Mode, Position, theType, index);
    else if (Func >= kFuncItalian && Func <= kFuncFrench) {
        const AugmentedSixth& a = kAugmentedSixths[Func - kFuncItalian];
        MakeAugmentedSixth(a.variant, 0, a.theType, index);
    }
}

void CGenerator::MakeChord(const Chord& chord, int mode, int slot) {
    const bool seventh = IsSeventh(chord.figure());
    MakeFunction(static_cast<int>(chord.function()), mode, Inversion(chord.figure()), seventh ? 0 : -1, slot);
    slotChords[static_cast<std::size_t>(slot)] = chord;
}

void CGenerator::MakeNeapolitan(int Mode, int Position, int theType, int index) {
    CheckRange(Mode, kModes, "mode");
    MakeFromTones(kFuncNeapolitan, Mode, Position, theType, index, kNeapolitan, 3, kNeapolitan);
}

void CGenerator::MakeAugmentedSixth(int variant, int Position, int theType, int index) {
    // The symbols of the augmented sixths read the same in both modes.
    if (variant == 0 && theType == -1)
        MakeFromTones(kFuncItalian, 0, Position, theType, index, kItalian, 3, kItalian);
    else if (variant == 0)
        MakeFromTones(kFuncGerman, 0, Position, theType, index, kGerman, 4, nullptr);
    else
        MakeFromTones(kFuncFrench, 0, Position, theType, index, kFrench, 4, nullptr);
}

void CGenerator::AdjustForPosition(int Position, int numElements,
                                   std::array<int, kRowElements>& theChord) const {
    CheckRange(numElements, 4, "numElements");
    for (int r = 0; r < Position; ++r) {
        const int bass = theChord[0];
        for (int i = 0; i < numElements; ++i)
            theChord[i] = theChord[i + 1];
        theChord[numElements] = bass;
    }
}

void CGenerator::CopyChordArray(int index, const std::array<int, kRowElements>& theChord) {
    CheckRange(index, kSlots, "slot");
    chordTable[index] = theChord;
}

void CGenerator::MakeChordString(int Func, int Mode, int theType, int Position, int index) {
    CheckRange(index, kSlots, "slot");
    const QString& symbol = FunctionNames(Mode, Func);
    const bool figured = Func < kFuncItalian || Func > kFuncFrench;
    chordNames[index] = figured ? symbol + GetPositionString(theType, Position) : symbol;
}

QString CGenerator::GetPositionString(int theType, int Position) {
    static const char* const kTriad[] = {"", "6", "6/4", ""};
    static const char* const kSeventh[] = {"7", "6/5", "4/3", "4/2"};
    if (Position < 0 || Position > 3)
        return QString();
    return QString::fromLatin1(theType == -1 ? kTriad[Position] : kSeventh[Position]);
}

// ---- Curriculum ----

bool CGenerator::SetupGenerator(int chapter, int part, int mode, int keyCenter) {
    this->keyCenter = keyCenter;
    for (int s = 0; s < kSlots; ++s) {
        chordTable[s].fill(0);
        chordNames[s].clear();
        slotChords[s].reset();
    }
    chosenSlot = -1;
    // A chapter is its row of the curriculum; any other number but the custom exercise's builds nothing.
    if (chapter >= 0 && chapter < kChapters)
        SetupChapter(chapter, part, mode);
    else if (chapter == -1)
        SetupCustomExercise(mode);
    // The custom exercise, like Chapter One, may choose the same chord twice in a row.
    repeatsAllowed = chapter == -1 || CurriculumRepeatsAllowed(chapter);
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
    numChords = static_cast<int>(list.size());
}

void CGenerator::SetupCustomExercise(int mode) {
    // The generator has twelve slots, as many as the editor lets a list hold.
    const int entries = std::min(static_cast<int>(customList.size()), kSlots);
    for (int slot = 0; slot < entries; ++slot)
        MakeChord(customList[static_cast<std::size_t>(slot)], mode, slot);
    numChords = entries;
}
