// Construction: each chord's row, name and caption in its slot.

#include "HarmonyFixture.h"

#include <functional>
#include <stdexcept>
#include <utility>

namespace {

TEST_F(HarmonyTest, ConstructionFillsRowNameAndCaptionOfItsSlotOnly) {
    struct Case {
        // A new generator per case keeps rows from earlier cases out of the other slots; it draws
        // from the fixture's random source.
        const char* call;
        std::function<void(CGenerator&)> make;
        int slot;
        Row row;
        const char* name;
    };
    const Case cases[] = {
        {"MakeFunction(kV, 0, 1, 0, 3)",
         [](CGenerator& g) { g.MakeFunction(kV, 0, 1, 0, 3); },
         3,
         {12, 3, 6, 8, 0, 0, 0},
         "V6/5"},
        {"MakeFunction(kV, 0, 3, 0, 4)",
         [](CGenerator& g) { g.MakeFunction(kV, 0, 3, 0, 4); },
         4,
         {6, 8, 12, 3, 0, 0, 0},
         "V4/2"},
        {"MakeFunction(kI, 0, 2, -1, 2)",
         [](CGenerator& g) { g.MakeFunction(kI, 0, 2, -1, 2); },
         2,
         {8, 1, 5, 0, 1, 5, 8},
         "I6/4"},
        {"MakeFunction(kI, 1, 2, -1, 0)",
         [](CGenerator& g) { g.MakeFunction(kI, 1, 2, -1, 0); },
         0,
         {8, 1, 4, 0, 1, 4, 8},
         "i6/4"},
        {"MakeFunction(kVII, 0, 1, -1, 5)",
         [](CGenerator& g) { g.MakeFunction(kVII, 0, 1, -1, 5); },
         5,
         {3, 6, 12, 0, 3, 6, 0},
         "vii6"},
        {"MakeNeapolitan(1, 1, -1, 7)",
         [](CGenerator& g) { g.MakeNeapolitan(1, 1, -1, 7); },
         7,
         {6, 9, 2, 0, 2, 6, 9},
         "N6"},
        {"MakeNeapolitan(0, 0, -1, 6)",
         [](CGenerator& g) { g.MakeNeapolitan(0, 0, -1, 6); },
         6,
         {2, 6, 9, 0, 2, 6, 9},
         "N"},
        {"MakeNeapolitan(0, 0, 0, 6) stays a triad",
         [](CGenerator& g) { g.MakeNeapolitan(0, 0, 0, 6); },
         6,
         {2, 6, 9, 0, 2, 6, 9},
         "N7"},
        {"MakeAugmentedSixth(0, 0, -1, 7)",
         [](CGenerator& g) { g.MakeAugmentedSixth(0, 0, -1, 7); },
         7,
         {9, 1, 7, 0, 9, 1, 7},
         "It6"},
        {"MakeAugmentedSixth(0, 0, 0, 8)",
         [](CGenerator& g) { g.MakeAugmentedSixth(0, 0, 0, 8); },
         8,
         {9, 1, 4, 7, 0, 0, 0},
         "Gr6"},
        {"MakeAugmentedSixth(1, 0, 0, 9)",
         [](CGenerator& g) { g.MakeAugmentedSixth(1, 0, 0, 9); },
         9,
         {9, 1, 3, 7, 0, 0, 0},
         "Fr6"},
        {"MakeFunction(kII, 0, 0, 0, 11)",
         [](CGenerator& g) { g.MakeFunction(kII, 0, 0, 0, 11); },
         11,
         {3, 6, 10, 1, 0, 0, 0},
         "ii7"},
        {"MakeFunction(kV, 1, 4, 0, 1) rotates back",
         [](CGenerator& g) { g.MakeFunction(kV, 1, 4, 0, 1); },
         1,
         {8, 12, 3, 6, 0, 0, 0},
         "V"},
        {"MakeFunction(kIV, 0, 3, -1, 1) rotates back",
         [](CGenerator& g) { g.MakeFunction(kIV, 0, 3, -1, 1); },
         1,
         {6, 10, 1, 0, 6, 10, 1},
         "IV"},
        {"MakeFunction(kN, 1, 1, -1, 7)",
         [](CGenerator& g) { g.MakeFunction(kN, 1, 1, -1, 7); },
         7,
         {6, 9, 2, 0, 2, 6, 9},
         "N6"},
        {"MakeFunction(kIt, 1, 2, 0, 7) keeps its one shape",
         [](CGenerator& g) { g.MakeFunction(kIt, 1, 2, 0, 7); },
         7,
         {9, 1, 7, 0, 9, 1, 7},
         "It6"},
        {"MakeFunction(kGr, 0, 3, -1, 8) keeps its one shape",
         [](CGenerator& g) { g.MakeFunction(kGr, 0, 3, -1, 8); },
         8,
         {9, 1, 4, 7, 0, 0, 0},
         "Gr6"},
        {"MakeFunction(kFr, 1, 1, -1, 9) keeps its one shape",
         [](CGenerator& g) { g.MakeFunction(kFr, 1, 1, -1, 9); },
         9,
         {9, 1, 3, 7, 0, 0, 0},
         "Fr6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        CGenerator fresh{random};
        c.make(fresh);
        // The row shows the inversion already applied: V7 is {8,12,3,6} in root position, so first
        // inversion starts on 12 and gives {12,3,6,8}.
        EXPECT_EQ(fresh.chordTable[c.slot], c.row) << c.call;
        EXPECT_EQ(fresh.chordNames[c.slot], QString::fromLatin1(c.name)) << c.call;
        // Construction must touch only its own slot: every other slot keeps an all-zero row and an
        // empty name.
        for (int s = 0; s < CGenerator::kSlots; ++s) {
            if (s == c.slot)
                continue;
            EXPECT_EQ(fresh.chordTable[s], Row{}) << c.call << " slot " << s;
            EXPECT_TRUE(fresh.chordNames[s].isEmpty()) << c.call << " slot " << s;
        }
    }
}

// The chord contents in C, root position, as the student's harmony book lists them.
TEST_F(HarmonyTest, RootPositionContentAndSymbolOfEveryChordInBothModes) {
    // Each case holds the triad and seventh rows of one function in one mode, and the symbol; the
    // seventh's name is that symbol with "7" appended.
    struct Case {
        int func, mode;
        Row triad, seventh;
        const char* symbol;
    };
    // The doubling lists differ by chord: vii lists only its second and third tones {3,6}, leaving
    // its root 12 out, and major-mode V lists {8,3}. Function 7 gives the same triad row for both
    // types.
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
        // Type -1 builds the triad into slot 0 and type 0 the seventh into slot 1, both in root
        // position (position 0).
        generator.MakeFunction(c.func, c.mode, 0, -1, 0);
        generator.MakeFunction(c.func, c.mode, 0, 0, 1);
        EXPECT_EQ(generator.chordTable[0], c.triad) << c.symbol << " mode " << c.mode;
        EXPECT_EQ(generator.chordTable[1], c.seventh) << c.symbol << " mode " << c.mode;
        EXPECT_EQ(generator.chordNames[0], QString::fromLatin1(c.symbol));
        EXPECT_EQ(generator.chordNames[1], QString::fromLatin1(c.symbol) + "7");
    }
    for (int mode = 0; mode < 2; ++mode) {
        // These names carry no mode: the first argument 0 gives It6 or Gr6 by type, and 1 gives
        // Fr6.
        generator.MakeAugmentedSixth(0, 0, -1, 0);
        generator.MakeAugmentedSixth(0, 0, 0, 1);
        generator.MakeAugmentedSixth(1, 0, 0, 2);
        EXPECT_EQ(generator.chordNames[0], "It6");
        EXPECT_EQ(generator.chordNames[1], "Gr6");
        EXPECT_EQ(generator.chordNames[2], "Fr6");
    }
}

// For each function 0 to 7, both modes and both types, every position 0 to 7 must be a rotation of
// the root-position tones.
TEST_F(HarmonyTest, EveryInversionIsARotationOfTheChordTonesOnly) {
    for (int func = 0; func < 8; ++func) {
        for (int mode = 0; mode < 2; ++mode) {
            for (int theType : {-1, 0}) {
                generator.MakeFunction(func, mode, 0, theType, 0);
                const Row root = generator.chordTable[0];
                // Function 7 keeps three tones even when asked for a seventh, as its row in the
                // previous test shows.
                const int tones = (theType == -1 || func == 7) ? 3 : 4;
                // Positions past the tone count wrap: a triad at position 4 rotates by 4 % 3 = 1,
                // the same as first inversion.
                for (int position = 0; position < 8; ++position) {
                    SCOPED_TRACE(testing::Message() << "function " << func << " mode " << mode << " type "
                                                    << theType << " position " << position);
                    generator.MakeFunction(func, mode, position, theType, 1);
                    const Row& row = generator.chordTable[1];
                    for (int i = 0; i < tones; ++i)
                        EXPECT_EQ(row[i], root[(i + position) % tones]) << func << " " << position;
                    // Places after the chord tones stay zero: index 3 for a triad, indices 4 to 6
                    // for a seventh.
                    if (tones == 3)
                        EXPECT_EQ(row[3], 0);
                    else
                        EXPECT_EQ((std::array<int, 3>{row[4], row[5], row[6]}),
                                  (std::array<int, 3>{0, 0, 0}));
                    // The doubling list keeps the root-position order whatever the inversion.
                    for (int e = 4; e < CGenerator::kRowElements; ++e)
                        EXPECT_EQ(row[e], root[e]) << "doubling list moved";
                }
            }
        }
    }
}

// Type -1 uses triad figures; types 0, 5, 1 and -2 all get the seventh figures here. Positions
// beyond a chord's inversions (3 for a triad, 4 for a seventh) and -1 give an empty figure.
TEST(CGeneratorFigures, GetPositionStringTable) {
    struct Case {
        int theType, position;
        const char* figure;
    };
    const Case cases[] = {
        {-1, 0, ""}, {-1, 1, "6"},  {-1, 2, "6/4"}, {-1, 3, ""},   {-1, 4, ""}, {-1, -1, ""},
        {0, 0, "7"}, {0, 1, "6/5"}, {0, 2, "4/3"},  {0, 3, "4/2"}, {0, 4, ""},  {0, -1, ""},
        {5, 0, "7"}, {5, 1, "6/5"}, {-2, 2, "4/3"}, {1, 3, "4/2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.theType << " position " << c.position);
        EXPECT_EQ(CGenerator::GetPositionString(c.theType, c.position), QString::fromLatin1(c.figure));
    }
}

// Slot 0 and the last slot, 11, are filled first so that the unchanged-state checks compare
// against real content.
TEST_F(HarmonyTest, OutOfRangeSlotModeOrFunctionIsRejectedAndChangesNothing) {
    generator.MakeFunction(kV, 0, 1, 0, 0);
    generator.MakeFunction(kI, 1, 0, -1, 11);
    const auto table = generator.chordTable;
    const auto names = generator.chordNames;
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"slot 12", [&] { generator.MakeFunction(kV, 0, 0, -1, 12); }},
        {"slot -1", [&] { generator.MakeFunction(kI, 0, 0, -1, -1); }},
        {"mode 2", [&] { generator.MakeFunction(kI, 2, 0, -1, 0); }},
        {"mode -1", [&] { generator.MakeFunction(kIV, -1, 0, 0, 0); }},
        {"Neapolitan in mode 2", [&] { generator.MakeNeapolitan(2, 0, -1, 0); }},
        {"augmented sixth in slot 12", [&] { generator.MakeAugmentedSixth(0, 0, 0, 12); }},
        {"name of function 12", [&] { generator.MakeChordString(12, 0, -1, 0, 0); }},
        {"name in mode 2", [&] { generator.MakeChordString(0, 2, -1, 0, 0); }},
        {"name in slot 12", [&] { generator.MakeChordString(0, 0, -1, 0, 12); }},
        {"copy to slot -1",
         [&] {
             // Copying a row checks its slot just as building does.
             generator.CopyChordArray(-1, Row{1, 2, 3, 4, 5, 6, 7});
         }},
    };
    // Each call must throw std::out_of_range and leave both the table and the names equal to the
    // snapshot.
    for (const auto& [what, call] : calls) {
        SCOPED_TRACE(what);
        EXPECT_THROW(call(), std::out_of_range);
        EXPECT_EQ(generator.chordTable, table);
        EXPECT_EQ(generator.chordNames, names);
    }
}

// The curriculum numbers nothing else; an unknown number leaves every slot as it was.
TEST_F(HarmonyTest, UnknownFunctionNumberBuildsNothing) {
    generator.MakeFunction(kV, 0, 1, 0, 0);
    const auto table = generator.chordTable;
    const auto names = generator.chordNames;
    // Function 12 throws when naming a chord but is silently skipped by MakeFunction; -1 and 11
    // are skipped as well.
    for (int func : {-1, 11, 12}) {
        SCOPED_TRACE(testing::Message() << "function " << func);
        for (int slot : {0, 1}) {
            EXPECT_NO_THROW(generator.MakeFunction(func, 0, 0, -1, slot));
            EXPECT_EQ(generator.chordTable, table);
            EXPECT_EQ(generator.chordNames, names);
        }
    }
}

TEST_F(HarmonyTest, SlotIsOverwrittenNeverMerged) {
    generator.MakeFunction(kV, 0, 0, 0, 2);
    generator.MakeFunction(kI, 0, 0, -1, 2);
    EXPECT_EQ(generator.chordTable[2], (Row{1, 5, 8, 0, 1, 5, 8}));
    EXPECT_EQ(generator.chordNames[2], "I");
    // A first-inversion V7 then replaces the triad's doubling list with zeros.
    generator.MakeFunction(kV, 0, 1, 0, 2);
    EXPECT_EQ(generator.chordTable[2], (Row{12, 3, 6, 8, 0, 0, 0}));
}

// The name of a slot is the chord's own, built with it: nothing outside the generator shapes it.
TEST_F(HarmonyTest, NameIsBuiltWithTheChord) {
    // MakeChord takes a Chord value and builds the name from FunctionNames plus the figure;
    // SlotChord returns that Chord only for slots built this way.
    CGenerator g{random};
    g.MakeFunction(kV, 0, 1, 0, 3);
    g.MakeChord(Chord(ChordFunction::II, Figure::FourTwo), 1, 4);
    EXPECT_EQ(g.chordNames[3], "V6/5");
    EXPECT_EQ(g.chordNames[4], FunctionNames(1, kII) + "4/2");
    EXPECT_EQ(g.SlotChord(4), Chord(ChordFunction::II, Figure::FourTwo));
    EXPECT_FALSE(g.SlotChord(3).has_value()) << "a slot answers to a chord only when built from one";
}

// A new generator has no chords, no answer samples, all-zero rows, empty names, and zero
// current-chord and scale notes.
TEST_F(HarmonyTest, NewGeneratorIsEmpty) {
    EXPECT_EQ(generator.numChords, 0);
    EXPECT_TRUE(generator.answerChords.empty());
    for (int s = 0; s < CGenerator::kSlots; ++s) {
        EXPECT_EQ(generator.chordTable[s], Row{});
        EXPECT_TRUE(generator.chordNames[s].isEmpty());
    }
    for (int k = 0; k < CChord::kVoices; ++k) {
        EXPECT_EQ(generator.curChord.Notes(k), 0);
        EXPECT_EQ(generator.scaleNotes(k), 0);
    }
    // scaleNotes accepts indices 0 to 3 only, throwing for 4 and for -1 even when given a second
    // argument.
    EXPECT_THROW(generator.scaleNotes(4), std::out_of_range);
    EXPECT_THROW(generator.scaleNotes(-1, 3), std::out_of_range);
}

// MakeI to MakeVII take (mode, position, type, slot) and must match MakeFunction with function
// numbers 0 to 6.
TEST_F(HarmonyTest, NamedDiatonicBuildersAreTheFunctionTableRows) {
    using Make = void (CGenerator::*)(int, int, int, int);
    const std::pair<const char*, Make> named[] = {
        {"MakeI", &CGenerator::MakeI},     {"MakeII", &CGenerator::MakeII}, {"MakeIII", &CGenerator::MakeIII},
        {"MakeIV", &CGenerator::MakeIV},   {"MakeV", &CGenerator::MakeV},   {"MakeVI", &CGenerator::MakeVI},
        {"MakeVII", &CGenerator::MakeVII},
    };
    for (int func = 0; func < 7; ++func) {
        for (int mode = 0; mode < 2; ++mode) {
            SCOPED_TRACE(std::string(named[func].first) + " in mode " + std::to_string(mode));
            (generator.*named[func].second)(mode, 1, 0, 0);
            generator.MakeFunction(func, mode, 1, 0, 1);
            EXPECT_EQ(generator.chordTable[0], generator.chordTable[1]);
            EXPECT_EQ(generator.chordNames[0], generator.chordNames[1]);
        }
    }
}

} // namespace
