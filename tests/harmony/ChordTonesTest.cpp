// A chord's tones and name in a mode: what the generator builds each slot of its set from.

#include "HarmonyFixture.h"

#include <stdexcept>

namespace {

Chord Of(ChordFunction function, Figure figure) {
    return Chord(function, figure);
}

// Tones count semitones above the tonic with 1 as the tonic, so V in C is G B D = 8 12 3. The
// first four elements are the tones from the bass up, and the last three the doubling list. A
// three-tone chord has 0 as its fourth tone, and a four-tone chord has an empty list.
TEST(ChordTonesTest, TonesAndNameOfChordsInEachFigure) {
    using F = ChordFunction;
    using G = Figure;
    struct Case {
        Chord chord;
        int mode;
        Row tones;
        const char* name;
    };
    const Case cases[] = {
        {Of(F::V, G::SixFive), 0, {12, 3, 6, 8, 0, 0, 0}, "V6/5"},
        {Of(F::V, G::FourTwo), 0, {6, 8, 12, 3, 0, 0, 0}, "V4/2"},
        {Of(F::I, G::SixFour), 0, {8, 1, 5, 0, 1, 5, 8}, "I6/4"},
        {Of(F::I, G::SixFour), 1, {8, 1, 4, 0, 1, 4, 8}, "i6/4"},
        {Of(F::VII, G::SixThree), 0, {3, 6, 12, 0, 3, 6, 0}, "vii6"},
        {Of(F::Neapolitan, G::SixThree), 1, {6, 9, 2, 0, 2, 6, 9}, "N6"},
        {Of(F::Neapolitan, G::FiveThree), 0, {2, 6, 9, 0, 2, 6, 9}, "N"},
        // Always a triad, though its name takes the figure it is given.
        {Of(F::Neapolitan, G::Seven), 0, {2, 6, 9, 0, 2, 6, 9}, "N7"},
        {Of(F::Italian, G::FiveThree), 0, {9, 1, 7, 0, 9, 1, 7}, "It6"},
        {Of(F::German, G::Seven), 0, {9, 1, 4, 7, 0, 0, 0}, "Gr6"},
        {Of(F::French, G::Seven), 0, {9, 1, 3, 7, 0, 0, 0}, "Fr6"},
        {Of(F::II, G::Seven), 0, {3, 6, 10, 1, 0, 0, 0}, "ii7"},
        {Of(F::II, G::FourTwo), 1, {1, 3, 6, 9, 0, 0, 0}, "ii4/2"},
        // The augmented sixths keep their one shape, whatever figure they are given, in either mode.
        {Of(F::Italian, G::SixFour), 1, {9, 1, 7, 0, 9, 1, 7}, "It6"},
        {Of(F::German, G::FourTwo), 0, {9, 1, 4, 7, 0, 0, 0}, "Gr6"},
        {Of(F::French, G::SixThree), 1, {9, 1, 3, 7, 0, 0, 0}, "Fr6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChordTones(c.chord, c.mode), c.tones);
        EXPECT_EQ(ChordName(c.chord, c.mode), QString::fromUtf8(c.name));
    }
}

// The chord contents in C, root position, as the student's harmony book lists them.
TEST(ChordTonesTest, RootPositionContentAndSymbolOfEveryChordInBothModes) {
    struct Case {
        int func, mode;
        Row triad, seventh;
        const char* symbol;
    };
    // In major the doubling lists of iii, V and vii leave out tone 12. In minor only vii does, and
    // V keeps it. The Neapolitan's seventh row equals its triad.
    const Case cases[] = {
        {0, 0, {1, 5, 8, 0, 1, 5, 8}, {1, 5, 8, 12, 0, 0, 0}, "I"},
        {0, 1, {1, 4, 8, 0, 1, 4, 8}, {1, 4, 8, 11, 0, 0, 0}, "i"},
        {1, 0, {3, 6, 10, 0, 3, 6, 10}, {3, 6, 10, 1, 0, 0, 0}, "ii"},
        {1, 1, {3, 6, 9, 0, 3, 6, 9}, {3, 6, 9, 1, 0, 0, 0}, "ii"},
        {2, 0, {5, 8, 12, 0, 5, 8, 0}, {5, 8, 12, 3, 0, 0, 0}, "iii"},
        {2, 1, {4, 8, 11, 0, 4, 8, 11}, {4, 8, 11, 3, 0, 0, 0}, "III"},
        {3, 0, {6, 10, 1, 0, 6, 10, 1}, {6, 10, 1, 5, 0, 0, 0}, "IV"},
        {3, 1, {6, 9, 1, 0, 6, 9, 1}, {6, 9, 1, 4, 0, 0, 0}, "iv"},
        {4, 0, {8, 12, 3, 0, 8, 3, 0}, {8, 12, 3, 6, 0, 0, 0}, "V"},
        {4, 1, {8, 12, 3, 0, 8, 12, 3}, {8, 12, 3, 6, 0, 0, 0}, "V"},
        {5, 0, {10, 1, 5, 0, 10, 1, 5}, {10, 1, 5, 8, 0, 0, 0}, "vi"},
        {5, 1, {9, 1, 4, 0, 9, 1, 4}, {9, 1, 4, 8, 0, 0, 0}, "VI"},
        {6, 0, {12, 3, 6, 0, 3, 6, 0}, {12, 3, 6, 9, 0, 0, 0}, "vii"},
        {6, 1, {12, 3, 6, 0, 3, 6, 0}, {12, 3, 6, 9, 0, 0, 0}, "vii"},
        {7, 0, {2, 6, 9, 0, 2, 6, 9}, {2, 6, 9, 0, 2, 6, 9}, "N"},
        {7, 1, {2, 6, 9, 0, 2, 6, 9}, {2, 6, 9, 0, 2, 6, 9}, "N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.symbol << " mode " << c.mode);
        const auto function = static_cast<ChordFunction>(c.func);
        EXPECT_EQ(ChordTones(Of(function, Figure::FiveThree), c.mode), c.triad);
        EXPECT_EQ(ChordTones(Of(function, Figure::Seven), c.mode), c.seventh);
        EXPECT_EQ(ChordName(Of(function, Figure::FiveThree), c.mode), QString::fromLatin1(c.symbol));
        EXPECT_EQ(ChordName(Of(function, Figure::Seven), c.mode), QString::fromLatin1(c.symbol) + "7");
    }
    // Augmented sixth names do not change with the mode.
    for (int mode = 0; mode < 2; ++mode) {
        EXPECT_EQ(ChordName(Of(ChordFunction::Italian, Figure::FiveThree), mode), "It6");
        EXPECT_EQ(ChordName(Of(ChordFunction::German, Figure::Seven), mode), "Gr6");
        EXPECT_EQ(ChordName(Of(ChordFunction::French, Figure::Seven), mode), "Fr6");
    }
}

TEST(ChordTonesTest, EveryInversionIsARotationOfTheChordTonesOnly) {
    for (int func = 0; func < 8; ++func) {
        for (int mode = 0; mode < 2; ++mode) {
            for (bool seventh : {false, true}) {
                const auto function = static_cast<ChordFunction>(func);
                const Row root = ChordTones(Of(function, FigureOf(seventh, 0)), mode);
                // The Neapolitan stays a triad even when given a four-note figure.
                const int tones = (!seventh || function == ChordFunction::Neapolitan) ? 3 : 4;
                for (int inversion = 0; inversion < (seventh ? 4 : 3); ++inversion) {
                    SCOPED_TRACE(testing::Message() << "function " << func << " mode " << mode << " seventh "
                                                    << seventh << " inversion " << inversion);
                    const Row row = ChordTones(Of(function, FigureOf(seventh, inversion)), mode);
                    for (int i = 0; i < tones; ++i)
                        EXPECT_EQ(row[i], root[(i + inversion) % tones]);
                    if (tones == 3)
                        EXPECT_EQ(row[3], 0);
                    else
                        EXPECT_EQ((std::array<int, 3>{row[4], row[5], row[6]}),
                                  (std::array<int, 3>{0, 0, 0}));
                    // The doubling list never moves with the inversion.
                    for (int e = kChordTones; e < kChordRowElements; ++e)
                        EXPECT_EQ(row[e], root[e]) << "doubling list moved";
                }
            }
        }
    }
}

TEST(ChordTonesTest, FigureTexts) {
    const std::pair<Figure, const char*> figures[] = {
        {Figure::FiveThree, ""},  {Figure::SixThree, "6"},    {Figure::SixFour, "6/4"}, {Figure::Seven, "7"},
        {Figure::SixFive, "6/5"}, {Figure::FourThree, "4/3"}, {Figure::FourTwo, "4/2"},
    };
    for (const auto& [figure, text] : figures)
        EXPECT_EQ(FigureText(figure), QString::fromLatin1(text)) << text;
}

// Both ChordTones and ChordName throw std::out_of_range for modes -1 and 2, whatever the chord.
TEST(ChordTonesTest, AModeOutsideMajorAndMinorIsRejected) {
    for (int mode : {-1, 2}) {
        for (const Chord& chord :
             {Of(ChordFunction::I, Figure::FiveThree), Of(ChordFunction::IV, Figure::Seven),
              Of(ChordFunction::Neapolitan, Figure::SixThree), Of(ChordFunction::German, Figure::Seven)}) {
            EXPECT_THROW(ChordTones(chord, mode), std::out_of_range) << mode;
            EXPECT_THROW(ChordName(chord, mode), std::out_of_range) << mode;
        }
    }
}

TEST_F(HarmonyTest, NewGeneratorIsEmpty) {
    EXPECT_EQ(generator->NumChords(), 0);
    EXPECT_EQ(generator->AnswerChords(), 0);
    // Indices -1 and kSlots, just outside the slots, answer as empty instead of failing.
    for (int s = -1; s <= CGenerator::kSlots; ++s) {
        EXPECT_EQ(generator->SlotTones(s), Row{});
        EXPECT_TRUE(generator->SlotName(s).isEmpty());
        EXPECT_FALSE(generator->SlotChord(s).has_value());
    }
    for (int k = 0; k < CChord::kVoices; ++k)
        EXPECT_EQ(generator->CurrentChord().Notes(k), 0);
    EXPECT_FALSE(generator->ChosenChord().has_value());
    EXPECT_TRUE(generator->ChosenName().isEmpty());
}

} // namespace
