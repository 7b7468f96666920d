#include "harmony/ChordTones.h"

#include "core/Globals.h"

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

void CheckMode(int mode) {
    if (mode < 0 || mode >= kModes)
        throw std::out_of_range("mode " + std::to_string(mode) + " out of range");
}

// The tones in root position, then turned `inversion` times: the bass goes to the top of the chord tones.
ChordRow Row(const int* tones, int numTones, const int* doubling, int inversion) {
    ChordRow row{};
    for (int i = 0; i < numTones; ++i)
        row[i] = tones[i];
    if (doubling != nullptr)
        for (int i = 0; i < 3; ++i)
            row[kChordTones + i] = doubling[i];
    const int top = numTones - 1;
    for (int r = 0; r < inversion; ++r) {
        const int bass = row[0];
        for (int i = 0; i < top; ++i)
            row[i] = row[i + 1];
        row[top] = bass;
    }
    return row;
}

} // namespace

ChordRow ChordTones(const Chord& chord, int mode) {
    CheckMode(mode);
    const int inversion = Inversion(chord.figure());
    switch (chord.function()) {
    case ChordFunction::Neapolitan:
        return Row(kNeapolitan, 3, kNeapolitan, inversion);
    // The augmented sixths have one shape each.
    case ChordFunction::Italian:
        return Row(kItalian, 3, kItalian, 0);
    case ChordFunction::German:
        return Row(kGerman, 4, nullptr, 0);
    case ChordFunction::French:
        return Row(kFrench, 4, nullptr, 0);
    default: {
        const ChordContent& c = kDiatonic[static_cast<int>(chord.function())][mode];
        return IsSeventh(chord.figure()) ? Row(c.seventh, 4, nullptr, inversion)
                                         : Row(c.triad, 3, c.doubling, inversion);
    }
    }
}

QString ChordName(const Chord& chord, int mode) {
    // The name table refuses a mode outside 0-1 itself.
    const QString& symbol = FunctionNames(mode, static_cast<int>(chord.function()));
    return IsAugmentedSixth(chord.function()) ? symbol : symbol + FigureText(chord.figure());
}

QString FigureText(Figure figure) {
    static const char* const kFigures[kChordFigures] = {"", "6", "6/4", "7", "6/5", "4/3", "4/2"};
    return QString::fromLatin1(kFigures[static_cast<int>(figure)]);
}
