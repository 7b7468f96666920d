/*
 * Tests CGenerator with the HarmonyFixture fakes for player, random stream, prompts, answer
 * buttons and exercise. It covers building chords into slots, the figure table, rejection of
 * out-of-range arguments, the curriculum lists set up by Start, the random placing of bass, tenor,
 * alto and soprano, the choice of exercise chord, and the sample answer chords. Random draws are
 * fed through random.values and counted by random.next. A slot row holds chord tones in elements
 * 0–3, with 0 meaning none, and a doubling list in 4–6 that counts only when element 3 is 0.
 */
#include "harmony/CGenerator.h"

#include "HarmonyFixture.h"
#include "harmony/Curriculum.h"

#include <QStringList>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

namespace {

using Row = std::array<int, CGenerator::kRowElements>;
using Maker = void (CGenerator::*)(int, int, int, int);

// Indexed by function number 0–7, the same numbers as the symbol map in RowForName; every entry
// takes (mode, position, type, slot).
const Maker kMakers[] = {&CGenerator::MakeI,   &CGenerator::MakeII,        &CGenerator::MakeIII,
                         &CGenerator::MakeIV,  &CGenerator::MakeV,         &CGenerator::MakeVI,
                         &CGenerator::MakeVII, &CGenerator::MakeNeapolitan};

// Pitch numbers start at 1, so pitch 1 in key 0 is class 0. The outer +12 and % keep negative keys
// in range: pitch 1 in key -5 gives (0-5)%12 = -5, then (-5+12)%12 = 7.
int PitchClass(int pitchNumber, int keyCenter) {
    return ((pitchNumber - 1 + keyCenter) % 12 + 12) % 12;
}

// ---------------------------------------------------------------- construction

TEST_F(HarmonyTest, ConstructionFillsRowNameAndCaptionOfItsSlotOnly) {
    struct Case {
        const char* call;
        std::function<void(CGenerator&)> make;
        int slot;
        Row row;
        const char* name;
    };
    const Case cases[] = {
        {"MakeV(0, 1, 0, 3)", [](CGenerator& g) { g.MakeV(0, 1, 0, 3); }, 3, {12, 3, 6, 8, 0, 0, 0}, "V6/5"},
        {"MakeV(0, 3, 0, 4)", [](CGenerator& g) { g.MakeV(0, 3, 0, 4); }, 4, {6, 8, 12, 3, 0, 0, 0}, "V4/2"},
        {"MakeI(0, 2, -1, 2)", [](CGenerator& g) { g.MakeI(0, 2, -1, 2); }, 2, {8, 1, 5, 0, 1, 5, 8}, "I6/4"},
        {"MakeI(1, 2, -1, 0)", [](CGenerator& g) { g.MakeI(1, 2, -1, 0); }, 0, {8, 1, 4, 0, 1, 4, 8}, "i6/4"},
        {"MakeVII(0, 1, -1, 5)",
         [](CGenerator& g) { g.MakeVII(0, 1, -1, 5); },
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
        {"MakeII(0, 0, 0, 11)",
         [](CGenerator& g) { g.MakeII(0, 0, 0, 11); },
         11,
         {3, 6, 10, 1, 0, 0, 0},
         "ii7"},
        {"MakeV(1, 4, 0, 1) rotates back",
         [](CGenerator& g) { g.MakeV(1, 4, 0, 1); },
         1,
         {8, 12, 3, 6, 0, 0, 0},
         "V"},
        {"MakeIV(0, 3, -1, 1) rotates back",
         [](CGenerator& g) { g.MakeIV(0, 3, -1, 1); },
         1,
         {6, 10, 1, 0, 6, 10, 1},
         "IV"},
    };
    for (const Case& c : cases) {
        // A new generator and cleared captions for each case, because the fixture's button fake is
        // shared and only the named slot may change.
        CGenerator fresh{player, random, prompts, buttons, exercise};
        buttons.captions.fill(QString());
        c.make(fresh);
        EXPECT_EQ(fresh.chordTable[c.slot], c.row) << c.call;
        EXPECT_EQ(fresh.chordNames[c.slot], QString::fromLatin1(c.name)) << c.call;
        EXPECT_EQ(buttons.captions[c.slot], QString::fromLatin1(c.name)) << c.call;
        for (int s = 0; s < CGenerator::kSlots; ++s) {
            if (s == c.slot)
                continue;
            EXPECT_EQ(fresh.chordTable[s], Row{}) << c.call << " slot " << s;
            EXPECT_TRUE(fresh.chordNames[s].isEmpty()) << c.call << " slot " << s;
            EXPECT_TRUE(buttons.captions[s].isEmpty()) << c.call << " slot " << s;
        }
    }
}

// The chord contents in C, root position, as the student's harmony book lists them.
TEST_F(HarmonyTest, RootPositionContentAndSymbolOfEveryChordInBothModes) {
    struct Case {
        int func, mode;
        Row triad, seventh;
        const char* symbol;
    };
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
        (generator.*kMakers[c.func])(c.mode, 0, -1, 0);
        (generator.*kMakers[c.func])(c.mode, 0, 0, 1);
        EXPECT_EQ(generator.chordTable[0], c.triad) << c.symbol << " mode " << c.mode;
        EXPECT_EQ(generator.chordTable[1], c.seventh) << c.symbol << " mode " << c.mode;
        EXPECT_EQ(generator.chordNames[0], QString::fromLatin1(c.symbol));
        EXPECT_EQ(generator.chordNames[1], QString::fromLatin1(c.symbol) + "7");
    }
    // The augmented sixths are chosen by the first argument and the type: (0, -1) gives It6, (0,
    // 0) gives Gr6 and (1, 0) gives Fr6.
    for (int mode = 0; mode < 2; ++mode) {
        generator.MakeAugmentedSixth(0, 0, -1, 0);
        generator.MakeAugmentedSixth(0, 0, 0, 1);
        generator.MakeAugmentedSixth(1, 0, 0, 2);
        EXPECT_EQ(generator.chordNames[0], "It6");
        EXPECT_EQ(generator.chordNames[1], "Gr6");
        EXPECT_EQ(generator.chordNames[2], "Fr6");
    }
}

// Triads, and the Neapolitan even with type 0, have three tones. Positions wrap modulo the tone
// count: for a seventh at position 5, row[i] = root[(i+5)%4] = root[(i+1)%4], the same as first
// inversion. N6's {6,9,2} from root {2,6,9} is one such rotation.
TEST_F(HarmonyTest, EveryInversionIsARotationOfTheChordTonesOnly) {
    for (int func = 0; func < 8; ++func) {
        for (int mode = 0; mode < 2; ++mode) {
            for (int theType : {-1, 0}) {
                (generator.*kMakers[func])(mode, 0, theType, 0);
                const Row root = generator.chordTable[0];
                const int tones = (theType == -1 || func == 7) ? 3 : 4;
                for (int position = 0; position < 8; ++position) {
                    (generator.*kMakers[func])(mode, position, theType, 1);
                    const Row& row = generator.chordTable[1];
                    for (int i = 0; i < tones; ++i)
                        EXPECT_EQ(row[i], root[(i + position) % tones]) << func << " " << position;
                    // Rotation must not spill into the unused part: element 3 stays 0 for three
                    // tones, and elements 4–6 stay zero for sevenths.
                    if (tones == 3)
                        EXPECT_EQ(row[3], 0);
                    else
                        EXPECT_EQ((std::array<int, 3>{row[4], row[5], row[6]}),
                                  (std::array<int, 3>{0, 0, 0}));
                    // The doubling list is copied from the root row unchanged, whatever the
                    // inversion.
                    for (int e = 4; e < CGenerator::kRowElements; ++e)
                        EXPECT_EQ(row[e], root[e]) << "doubling list moved";
                }
            }
        }
    }
}

// Only type -1 reads the triad column. Types 5, 1 and -2 get the seventh figures, so -2 at
// position 2 gives "4/3", not "6/4". Positions outside a column's range give an empty string.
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
    for (const Case& c : cases)
        EXPECT_EQ(CGenerator::GetPositionString(c.theType, c.position), QString::fromLatin1(c.figure))
            << c.theType << "," << c.position;
}

TEST_F(HarmonyTest, OutOfRangeSlotModeOrFunctionIsRejectedAndChangesNothing) {
    // Two slots are filled first, so "unchanged" is checked against real content and not just an
    // empty table.
    generator.MakeV(0, 1, 0, 0);
    generator.MakeI(1, 0, -1, 11);
    const auto table = generator.chordTable;
    const auto names = generator.chordNames;
    const auto captions = buttons.captions;
    // Each call puts a single argument out of range: slot -1 or 12, mode -1 or 2, function 12, or,
    // for MakeChordString, its first, second or last argument.
    const std::function<void()> calls[] = {
        [&] { generator.MakeV(0, 0, -1, 12); },
        [&] { generator.MakeI(0, 0, -1, -1); },
        [&] { generator.MakeI(2, 0, -1, 0); },
        [&] { generator.MakeIV(-1, 0, 0, 0); },
        [&] { generator.MakeNeapolitan(2, 0, -1, 0); },
        [&] { generator.MakeAugmentedSixth(0, 0, 0, 12); },
        [&] { generator.MakeChordString(12, 0, -1, 0, 0); },
        [&] { generator.MakeChordString(0, 2, -1, 0, 0); },
        [&] { generator.MakeChordString(0, 0, -1, 0, 12); },
        [&] {
            generator.CopyChordArray(-1, Row{1, 2, 3, 4, 5, 6, 7});
        },
    };
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        EXPECT_THROW(calls[i](), std::out_of_range) << "call " << i;
        EXPECT_EQ(generator.chordTable, table) << "call " << i;
        EXPECT_EQ(generator.chordNames, names) << "call " << i;
        EXPECT_EQ(buttons.captions, captions) << "call " << i;
    }
}

// A triad written over a seventh leaves element 3 at 0, and a seventh written back clears the
// doubling list, so nothing of the earlier chord remains.
TEST_F(HarmonyTest, SlotIsOverwrittenNeverMerged) {
    generator.MakeV(0, 0, 0, 2);
    generator.MakeI(0, 0, -1, 2);
    EXPECT_EQ(generator.chordTable[2], (Row{1, 5, 8, 0, 1, 5, 8}));
    EXPECT_EQ(generator.chordNames[2], "I");
    generator.MakeV(0, 1, 0, 2);
    EXPECT_EQ(generator.chordTable[2], (Row{12, 3, 6, 8, 0, 0, 0}));
}

// A view whose buttons show a caption differently from how it was set: the name is what the button shows.
class TrimmingButtons : public FakeAnswerButtons {
public:
    // Gives only the first two characters of the stored caption, so the name the generator keeps
    // can be told apart from the caption it set.
    QString AnsCaption(int index) const override { return captions.at(index).left(2); }
};

// The name is read back from the button: the caption stays "V6/5" while chordNames keeps "V6".
TEST_F(HarmonyTest, NameIsTheCaptionReadBackFromTheButton) {
    TrimmingButtons trimming;
    CGenerator g{player, random, prompts, trimming, exercise};
    g.MakeV(0, 1, 0, 3);
    EXPECT_EQ(trimming.captions[3], "V6/5");
    EXPECT_EQ(g.chordNames[3], "V6");
}

// scaleNotes(k) reads a voice's pitch and scaleNotes(k, p) sets it; both throw for voices outside
// 0–3, as the last two lines check.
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
    EXPECT_THROW(generator.scaleNotes(4), std::out_of_range);
    EXPECT_THROW(generator.scaleNotes(-1, 3), std::out_of_range);
}

// ---------------------------------------------------------------- curriculum

struct PartCase {
    int chapter; // as the student counts, from 1
    int part;    // from 1
    const char* major;
    const char* minor;
};

// clang-format off
const PartCase kCurriculumCases[] = {
    {1, 1, "I, V", "i, V"},
    {1, 2, "I, V, V7", "i, V, V7"},
    {2, 1, "I, V, V7, I6", "i, V, V7, i6"},
    {2, 2, "I, V, V7, I6, V6", "i, V, V7, i6, V6"},
    {2, 3, "I, V, V7, I6, V6, vii6", "i, V, V7, i6, V6, vii6"},
    {3, 1, "I, V, V7, V6, V6/5", "i, V, V7, V6, V6/5"},
    {3, 2, "I, V, V7, V6, V6/5, V4/3", "i, V, V7, V6, V6/5, V4/3"},
    {3, 3, "I, V, V7, V6, V6/5, V4/3, V4/2", "i, V, V7, V6, V6/5, V4/3, V4/2"},
    {4, 1, "I, V, V7, V4/2, IV", "i, V, V7, V4/2, iv"},
    {4, 2, "I, V, V7, V4/2, IV, ii, vii6", "i, V, V7, V4/2, iv, ii, vii6"},
    {4, 3, "I, V, V7, V4/2, IV, ii, ii6, vii6", "i, V, V7, V4/2, iv, ii, ii6, vii6"},
    {5, 1, "I, V, V7, IV, ii, ii6, vi", "i, V, V7, iv, ii, ii6, VI"},
    {5, 2, "I, V, V7, IV, ii, ii6, vi, IV6", "i, V, V7, iv, ii, ii6, VI, iv6"},
    {6, 1, "I, V, V7, ii, ii7, ii6, IV", "i, V, V7, ii, ii7, ii6, iv"},
    {6, 2, "I, V, V7, ii, ii7, ii6, ii6/5, IV", "i, V, V7, ii, ii7, ii6, ii6/5, iv"},
    {6, 3, "I, V, V7, ii, ii7, ii6, ii6/5, IV, ii4/3, vi, IV6", "i, V, V7, ii, ii7, ii6, ii6/5, iv, ii4/3, VI, iv6"},
    {6, 4, "I, V, V7, ii, ii7, ii6, ii6/5, IV, ii4/3, vi, IV6, ii4/2",
     "i, V, V7, ii, ii7, ii6, ii6/5, iv, ii4/3, VI, iv6, ii4/2"},
    {7, 1, "I, V, V7, IV, ii, ii6, IV7, IV6, V4/2", "i, V, V7, iv, ii, ii6, iv7, iv6, V4/2"},
    {7, 2, "I, V, V7, IV, ii, ii6, IV7, IV6, IV6/5, vi", "i, V, V7, iv, ii, ii6, iv7, iv6, iv6/5, VI"},
    {7, 3, "I, V, V7, IV, ii, ii6, IV7, IV6, IV6/5, vi, IV4/3", "i, V, V7, iv, ii, ii6, iv7, iv6, iv6/5, VI, iv4/3"},
    {7, 4, "I, V, I6, IV, ii, ii6, IV7, IV6, IV6/5, vi, IV4/3, IV4/2",
     "i, V, i6, iv, ii, ii6, iv7, iv6, iv6/5, VI, iv4/3, iv4/2"},
    {8, 1, "I, V, V7, V6, V6/5, vii7", "i, V, V7, V6, V6/5, vii7"},
    {8, 2, "I, V, V7, V6, V6/5, V4/3, vii6, vii7, vii6/5", "i, V, V7, V6, V6/5, V4/3, vii6, vii7, vii6/5"},
    {8, 3, "I, V, IV, ii6, ii6/5, IV7, vii7, vii6/5, vii4/3, vii6", "i, V, iv, ii6, ii6/5, iv7, vii7, vii6/5, vii4/3, vii6"},
    {8, 4, "I, V, IV, IV6, vi, ii6, ii6/5, vii7, vii6/5, vii4/3, vii4/2, vii6",
     "i, V, iv, iv6, VI, ii6, ii6/5, vii7, vii6/5, vii4/3, vii4/2, vii6"},
    {9, 1, "I, V, V6, I6, iii, IV4/2, IV", "i, V, V6, i6, III, iv4/2, iv"},
    {10, 1, "I, V, I6, I6/4, V7", "i, V, i6, i6/4, V7"},
    {10, 2, "I, V, V6, I6/4, V7, IV6, vi, ii6/4, IV6/5, ii4/3", "i, V, V6, i6/4, V7, iv6, VI, ii6/4, iv6/5, ii4/3"},
    {10, 3, "I, V, ii7, I6/4, IV6, vi, ii6/4, IV6/5, ii4/3, V4/3, vii6/5, V6/4",
     "i, V, ii7, i6/4, iv6, VI, ii6/4, iv6/5, ii4/3, V4/3, vii6/5, V6/4"},
    {11, 1, "I, V, iii, V6, V6/5, vii7, iii6/4", "i, V, III, V6, V6/5, vii7, III6/4"},
    {11, 2, "I, V, IV, IV6, IV6/4, IV4/3, ii4/2, iii6/4", "i, V, iv, iv6, iv6/4, iv4/3, ii4/2, III6/4"},
    {11, 3, "I, V, vi, IV6, vi6/4, I6, iii, IV4/2, iii6/4, IV6/4", "i, V, VI, iv6, VI6/4, i6, III, iv4/2, III6/4, iv6/4"},
    {12, 1, "I, V, I6, iii, I7, vi6, IV6/4", "i, V, i6, III, i7, VI6, iv6/4"},
    {12, 2, "I, V, I6, iii, I7, I6/5, IV4/2, vi6/4", "i, V, i6, III, i7, i6/5, iv4/2, VI6/4"},
    {12, 3, "I, V, I6, iii, I7, I6/5, I4/3, iii6, I6/4", "i, V, i6, III, i7, i6/5, i4/3, III6, i6/4"},
    {12, 4, "I, V, I6, iii, I7, I6/5, I4/3, I4/2, iii6/4, vi6/4", "i, V, i6, III, i7, i6/5, i4/3, i4/2, III6/4, VI6/4"},
    {13, 1, "I, V, I6, iii, iii7, IV4/2, vi6/4", "i, V, i6, III, III7, iv4/2, VI6/4"},
    {13, 2, "I, V, I6, iii, iii7, iii6/5, I6/4, iii6, V7", "i, V, i6, III, III7, III6/5, i6/4, III6, V7"},
    {13, 3, "I, V, I6, iii, iii7, iii6/5, iii4/3, iii6/4, V6, V6/5, vii7",
     "i, V, i6, III, III7, III6/5, III4/3, III6/4, V6, V6/5, vii7"},
    {13, 4, "I, V, I6, iii, iii7, iii6/5, iii4/3, iii4/2, ii, V6/4, V4/3, vii6",
     "i, V, i6, III, III7, III6/5, III4/3, III4/2, ii, V6/4, V4/3, vii6"},
    {14, 1, "I, V, vi, vi7, IV6, IV6/5, ii4/3", "i, V, VI, VI7, iv6, iv6/5, ii4/3"},
    {14, 2, "I, V, vi, vi7, vi6/5, vi6, IV4/3, ii4/2", "i, V, VI, VI7, VI6/5, VI6, iv4/3, ii4/2"},
    {14, 3, "I, V, vi, vi7, vi6/5, vi4/3, vi6/4, IV4/2, iii, I6", "i, V, VI, VI7, VI6/5, VI4/3, VI6/4, iv4/2, III, i6"},
    {14, 4, "I, V, vi, vi7, vi6/5, vi4/3, vi4/2, I6/4, iii6, iii6/5, V7, I4/3",
     "i, V, VI, VI7, VI6/5, VI4/3, VI4/2, i6/4, III6, III6/5, V7, i4/3"},
    {15, 1, "I, V, ii, ii7, N, ii6, ii6/5", "i, V, ii, ii7, N, ii6, ii6/5"},
    {15, 2, "I, V, ii, ii7, N, ii6, ii6/5, N6, IV", "i, V, ii, ii7, N, ii6, ii6/5, N6, iv"},
    {16, 1, "I, V, V7, vi, IV6, IV6/5, ii4/3, It6", "i, V, V7, VI, iv6, iv6/5, ii4/3, It6"},
    {16, 2, "I, V, V7, vi, IV6, IV6/5, ii4/3, It6, Gr6", "i, V, V7, VI, iv6, iv6/5, ii4/3, It6, Gr6"},
    {16, 3, "I, V, V7, vi, IV6, IV6/5, ii4/3, It6, Gr6, Fr6", "i, V, V7, VI, iv6, iv6/5, ii4/3, It6, Gr6, Fr6"},
};
// clang-format on

// Builds the row a chord name stands for with the generator's own construction calls: the symbol picks the
// operation, the figure the type and inversion.
Row RowForName(CGenerator& reference, const QString& name, int mode) {
    // The augmented sixths have no symbol-plus-figure form, so they are built directly.
    if (name == "It6")
        reference.MakeAugmentedSixth(0, 0, -1, 0);
    else if (name == "Gr6")
        reference.MakeAugmentedSixth(0, 0, 0, 0);
    else if (name == "Fr6")
        reference.MakeAugmentedSixth(1, 0, 0, 0);
    else {
        // Order matters: "" matches every name, so it must come last. For "ii6/5", "6/4" fails,
        // "6/5" matches, and "ii" gives function 1, which is built with type 0 at position 1.
        static const std::pair<const char*, std::pair<int, int>> kFigures[] = {
            {"6/4", {-1, 2}}, {"6/5", {0, 1}}, {"4/3", {0, 2}}, {"4/2", {0, 3}},
            {"7", {0, 0}},    {"6", {-1, 1}},  {"", {-1, 0}}};
        static const std::map<QString, int> kSymbols = {{"I", 0},   {"i", 0},  {"ii", 1},  {"iii", 2},
                                                        {"III", 2}, {"IV", 3}, {"iv", 3},  {"V", 4},
                                                        {"vi", 5},  {"VI", 5}, {"vii", 6}, {"N", 7}};
        for (const auto& [figure, call] : kFigures) {
            const QString f = QString::fromLatin1(figure);
            if (!name.endsWith(f))
                continue;
            const auto symbol = kSymbols.find(name.left(name.size() - f.size()));
            // If a figure matches but the rest is not a known symbol, the search goes on to the
            // later figures instead of failing.
            if (symbol == kSymbols.end())
                continue;
            (reference.*kMakers[symbol->second])(mode, call.second, call.first, 0);
            return reference.chordTable[0];
        }
        ADD_FAILURE() << "unreadable chord name " << name.toStdString();
    }
    // For the augmented sixths, and after a reported failure, this returns slot 0 as the last
    // construction call left it.
    return reference.chordTable[0];
}

TEST_F(HarmonyTest, EveryPartOfTheCurriculumInBothModesBuildsItsList) {
    // A separate generator and separate buttons build the expected rows, so the generator under
    // test and its captions are not touched.
    FakeAnswerButtons referenceButtons;
    CGenerator reference{player, random, prompts, referenceButtons, exercise};
    random.values = UniformStream(1);
    for (const PartCase& c : kCurriculumCases) {
        for (int mode = 0; mode < 2; ++mode) {
            const QStringList names = QString::fromLatin1(mode == 0 ? c.major : c.minor).split(", ");
            const int n = static_cast<int>(names.size());
            // Chapter and part are counted from 1 in the table and converted to indices here; key
            // centre 0 is used throughout.
            Start(c.chapter - 1, c.part - 1, mode, 0);
            SCOPED_TRACE(testing::Message()
                         << "chapter " << c.chapter << " part " << c.part << " mode " << mode);
            ASSERT_EQ(generator.numChords, n);
            // Slots past the list must be empty in the table, the names and the captions, so no
            // leftover from the previous part goes unnoticed.
            for (int s = 0; s < CGenerator::kSlots; ++s) {
                if (s < n) {
                    EXPECT_EQ(generator.chordNames[s], names[s]) << s;
                    EXPECT_EQ(buttons.captions[s], names[s]) << s;
                    EXPECT_EQ(generator.chordTable[s], RowForName(reference, names[s], mode)) << s;
                } else {
                    EXPECT_TRUE(generator.chordNames[s].isEmpty()) << s;
                    EXPECT_TRUE(buttons.captions[s].isEmpty()) << s;
                    EXPECT_EQ(generator.chordTable[s], Row{}) << s;
                }
            }
            EXPECT_EQ(generator.answerChords.size(), static_cast<std::size_t>(n));
        }
    }
    // No warning box was raised over the whole run, so every sample answer chord was voiced.
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST(CurriculumTest, PartCountsMatchTheListsAndThePartCaptions) {
    // The tables are global, so they are reset before building and again at the end for later
    // tests.
    ResetGlobals();
    BuildTables();
    for (int chapter = 0; chapter < kChapters; ++chapter) {
        const auto listed = std::count_if(std::begin(kCurriculumCases), std::end(kCurriculumCases),
                                          [&](const PartCase& c) { return c.chapter == chapter + 1; });
        EXPECT_EQ(CurriculumPartCount(chapter), listed) << chapter;
        // The chooser offers the parts that have captions; each must have a list and no other part may.
        for (int part = 0; part < kParts; ++part) {
            // A part counts as offered when its major-mode caption is non-empty; exactly the parts
            // below the count must have one.
            const bool captioned = !PartNames(chapter, part, 0).isEmpty();
            EXPECT_EQ(part < CurriculumPartCount(chapter), captioned) << chapter << "," << part;
            if (captioned) {
                EXPECT_FALSE(CurriculumList(chapter, part).empty()) << chapter << "," << part;
            }
        }
    }
    // Index -1 and index 16, one past the last chapter listed, both report 0 parts.
    EXPECT_EQ(CurriculumPartCount(-1), 0);
    EXPECT_EQ(CurriculumPartCount(16), 0);
    ResetGlobals();
}

// Chapter index 8 has a single list of seven chords. Parts 1, 2, 3 and 7 must rebuild the same
// table and names as part 0.
TEST_F(HarmonyTest, ChapterNineBuildsItsOneListWhateverThePart) {
    random.values = UniformStream(2);
    Start(8, 0, 1, 0);
    const auto table = generator.chordTable;
    const auto names = generator.chordNames;
    for (int part : {1, 2, 3, 7}) {
        Start(8, part, 1, 0);
        EXPECT_EQ(generator.numChords, 7) << part;
        EXPECT_EQ(generator.chordTable, table) << part;
        EXPECT_EQ(generator.chordNames, names) << part;
    }
}

TEST_F(HarmonyTest, ShorterListAfterALongerOneLeavesTheRestEmpty) {
    random.values = UniformStream(3);
    // Chapter index 5, part 3 fills all 12 slots. The following five-chord list must clear slots
    // 5–11, not just overwrite the first five.
    Start(5, 3, 0, 0);
    EXPECT_EQ(generator.numChords, 12);
    EXPECT_EQ(buttons.captions[11], "ii4/2");
    Start(9, 0, 0, 0);
    EXPECT_EQ(generator.numChords, 5);
    for (int s = 5; s < CGenerator::kSlots; ++s) {
        EXPECT_EQ(generator.chordTable[s], Row{}) << s;
        EXPECT_TRUE(generator.chordNames[s].isEmpty()) << s;
    }
}

TEST_F(HarmonyTest, PartTheChapterDoesNotHaveBuildsNothingAndKeepsTheCount) {
    random.values = UniformStream(4);
    // Chapter index 0 has two parts. Part index 3 clears every slot but keeps the 3 counted for
    // part 1, which leaves a count over empty slots (used again in
    // EmptySetFailsEveryAttemptWithoutHanging).
    Start(0, 1, 0, 0);
    ASSERT_EQ(generator.numChords, 3);
    Start(0, 3, 0, 0);
    EXPECT_EQ(generator.numChords, 3);
    for (int s = 0; s < CGenerator::kSlots; ++s) {
        EXPECT_EQ(generator.chordTable[s], Row{}) << s;
        EXPECT_TRUE(generator.chordNames[s].isEmpty()) << s;
    }
}

TEST_F(HarmonyTest, CustomSelectionWithoutItsListGetsAnEmptySet) {
    random.values = UniformStream(5);
    Start(5, 3, 0, 0);
    // Chapter -1 is a custom selection. With no list, it gives an empty set, no warning box, and
    // no exercise chord.
    Start(-1, 0, 0, 0);
    EXPECT_EQ(generator.numChords, 0);
    EXPECT_TRUE(generator.answerChords.empty());
    EXPECT_TRUE(prompts.boxes.empty());
    for (int s = 0; s < CGenerator::kSlots; ++s)
        EXPECT_TRUE(generator.chordNames[s].isEmpty());
    EXPECT_FALSE(generator.GetExerciseChord());
}

// ---------------------------------------------------------------- voicing

// The value that makes RandomBelow(n) give k.
double Pick(int k, int n) {
    // The middle of the k-th of n equal parts of [0, 1), away from both edges; for example,
    // Pick(1, 4) = 0.375.
    return (k + 0.5) / n;
}

TEST_F(HarmonyTest, BassLandsOnlyInFortyToSixty) {
    struct Case {
        int keyCenter, pitch;
        std::set<int> basses;
    };
    const Case cases[] = {
        {0, 12, {47, 59}},                                   // V6/5, vii: never 71 or 83
        {-5, 1, {43, 55}}, {0, 1, {48, 60}},  {6, 12, {53}}, // only one octave fits
        {6, 1, {42, 54}},  {-5, 5, {47, 59}},
    };
    // The four octave draws repeat in turn, so eight calls try every octave twice. The set of
    // basses seen must equal exactly the candidates lying in 40–60, which in some keys is a single
    // note.
    random.values = {Pick(0, 4), Pick(1, 4), Pick(2, 4), Pick(3, 4)};
    for (const Case& c : cases) {
        exercise.keyCenter = c.keyCenter;
        generator.chordTable[0][0] = c.pitch;
        std::set<int> seen;
        for (int i = 0; i < 8; ++i) {
            CChord chord;
            ASSERT_TRUE(generator.GetBassNote(0, chord));
            seen.insert(chord.Notes(0));
            EXPECT_EQ(chord.MidiMessageON(0),
                      static_cast<std::int32_t>(player.CreateMidiMessageON(chord.Notes(0))));
            EXPECT_EQ(chord.MidiMessageOFF(0),
                      static_cast<std::int32_t>(player.CreateMidiMessageOFF(chord.Notes(0))));
        }
        EXPECT_EQ(seen, c.basses) << c.keyCenter << " " << c.pitch;
    }
}

TEST_F(HarmonyTest, BassFailsInsteadOfDrawingForeverWhenNoOctaveFits) {
    // A single repeated draw would loop forever if the call kept drawing, so each case must return
    // false and leave the bass at 0.
    random.values = {Pick(3, 4)};
    CChord chord;
    exercise.keyCenter = 0;
    EXPECT_FALSE(generator.GetBassNote(0, chord)) << "empty slot";
    generator.chordTable[0][0] = 1;
    exercise.keyCenter = 40;
    EXPECT_FALSE(generator.GetBassNote(0, chord)) << "key the table cannot place";
    EXPECT_FALSE(generator.GetBassNote(12, chord)) << "slot outside the set";
    EXPECT_EQ(chord.Notes(0), 0);
}

TEST_F(HarmonyTest, UpperVoiceWindows) {
    using Step = bool (CGenerator::*)(CChord&);
    struct Case {
        const char* what;
        int voice;
        int below;
        int pitch;
        std::vector<int> octaves; // the octave draws, in order
        int expected;             // the note placed, or 0 for a failed step
    };
    // Key centre 0 (C). Pitch 4 is E flat: 39 51 63 75; 8 is G: 43 55 67 79; 9 A flat: 44 56 68 80;
    // 2 D flat: 37 49 61 73; 7 F sharp: 42 54 66 78; 1 C: 36 48 60 72.
    const Case cases[] = {
        {"tenor 15 above as first candidate", 1, 48, 4, {2}, 63},
        {"tenor 15 above as second candidate is refused", 1, 48, 4, {0, 2, 1}, 51},
        {"tenor 18 above as first candidate", 1, 48, 7, {2}, 66},
        {"tenor 19 above is refused", 1, 48, 8, {2, 1}, 55},
        {"tenor in unison with the bass", 1, 48, 1, {1}, 48},
        {"tenor never within reach", 1, 48, 4, {3}, 0},
        {"alto in unison with the tenor", 2, 55, 8, {1}, 55},
        {"alto 12 above", 2, 55, 8, {2}, 67},
        {"alto 13 above is refused even first", 2, 55, 9, {2, 1}, 56},
        {"alto below the tenor is refused", 2, 55, 4, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0},
        {"soprano 12 above", 3, 60, 1, {3}, 72},
        {"soprano 13 above is refused", 3, 60, 2, {3, 2}, 61},
        {"soprano found on the tenth candidate", 3, 60, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, 61},
    };
    // Indexed by voice number; voice 0, the bass, is placed by GetBassNote, so it has no entry
    // here.
    const Step steps[] = {nullptr, &CGenerator::GetTenorNote, &CGenerator::GetAltoNote,
                          &CGenerator::GetSopranoNote};
    exercise.keyCenter = 0;
    for (const Case& c : cases) {
        random.values.clear();
        for (int o : c.octaves)
            random.values.push_back(Pick(o, 4));
        random.next = 0;
        CChord chord;
        // The voice below is fixed, and the voice itself is preset to 99 and messages 1234/5678,
        // so a failed step is seen to write nothing.
        chord.Notes(c.voice - 1, static_cast<std::uint8_t>(c.below));
        chord.Notes(c.voice, 99);
        chord.MidiMessageON(c.voice, 1234);
        chord.MidiMessageOFF(c.voice, 5678);
        // Sets the pitch number the step will place in this voice.
        generator.scaleNotes(c.voice, c.pitch);
        const bool placed = (generator.*steps[c.voice])(chord);
        EXPECT_EQ(placed, c.expected != 0) << c.what;
        if (c.expected != 0) {
            EXPECT_EQ(chord.Notes(c.voice), c.expected) << c.what;
            EXPECT_EQ(random.next, c.octaves.size()) << c.what << ": stops at the first fit";
            EXPECT_EQ(chord.MidiMessageON(c.voice),
                      static_cast<std::int32_t>(player.CreateMidiMessageON(c.expected)));
            EXPECT_EQ(chord.MidiMessageOFF(c.voice),
                      static_cast<std::int32_t>(player.CreateMidiMessageOFF(c.expected)));
        } else {
            EXPECT_EQ(random.next, 10u) << c.what << ": ten candidates";
            EXPECT_EQ(chord.Notes(c.voice), 99) << c.what;
            EXPECT_EQ(chord.MidiMessageON(c.voice), 1234) << c.what;
            EXPECT_EQ(chord.MidiMessageOFF(c.voice), 5678) << c.what;
        }
    }
}

TEST_F(HarmonyTest, UpperVoiceOfAnEmptySlotFailsThroughItsGuard) {
    random.values = {Pick(1, 4)};
    CChord chord;
    chord.Notes(0, 48);
    // Pitch 0 marks an empty voice, so the tenor step fails and leaves the note at 0.
    generator.scaleNotes(1, 0);
    EXPECT_FALSE(generator.GetTenorNote(chord));
    EXPECT_EQ(chord.Notes(1), 0);
}

TEST_F(HarmonyTest, ScrambleGivesOnlyTheThreeRotations) {
    // 5 8 1 may become 5 8 1, 8 1 5 or 1 5 8; a single exchange such as 8 5 1 never appears.
    std::map<std::array<int, 3>, int> outcomes;
    // Two draws per exchange with b ≠ a gives 3·2·3·2 = 36 runs; every run consumes six draws, and
    // each rotation must appear exactly 12 times.
    for (int a1 = 0; a1 < 3; ++a1)
        for (int b1 = 0; b1 < 3; ++b1)
            for (int a2 = 0; a2 < 3; ++a2)
                for (int b2 = 0; b2 < 3; ++b2) {
                    if (b1 == a1 || b2 == a2)
                        continue;
                    // Each second draw is first answered with the first draw's value, to take the redraw
                    // path.
                    random.values = {Pick(a1, 3), Pick(a1, 3), Pick(b1, 3),
                                     Pick(a2, 3), Pick(a2, 3), Pick(b2, 3)};
                    random.next = 0;
                    generator.scaleNotes(1, 5);
                    generator.scaleNotes(2, 8);
                    generator.scaleNotes(3, 1);
                    generator.ScrambleUpperVoices();
                    EXPECT_EQ(random.next, 6u);
                    ++outcomes[{generator.scaleNotes(1), generator.scaleNotes(2), generator.scaleNotes(3)}];
                }
    const std::map<std::array<int, 3>, int> expected = {{{5, 8, 1}, 12}, {{8, 1, 5}, 12}, {{1, 5, 8}, 12}};
    EXPECT_EQ(outcomes, expected);
}

TEST_F(HarmonyTest, DoublingTakesTheFirstListedToneAndNeverWaits) {
    struct Case {
        int fourth; // scaleNotes(3) before
        std::array<int, 3> list;
        int expected;
    };
    const Case cases[] = {
        {0, {1, 5, 8}, 1}, {0, {3, 6, 0}, 3}, {0, {0, 6, 9}, 6},
        {0, {0, 0, 9}, 9}, {0, {0, 0, 0}, 0}, {12, {1, 5, 8}, 12},
    };
    random.values = {0.0};
    for (const Case& c : cases) {
        // Chord tones 1, 5 and 8 with element 3 empty, so only the case's doubling list decides
        // the fourth voice.
        generator.chordTable[4] = {1, 5, 8, 0, c.list[0], c.list[1], c.list[2]};
        generator.scaleNotes(3, c.fourth);
        generator.PickUpDoubling(4);
        EXPECT_EQ(generator.scaleNotes(3), c.expected);
    }
    // The single 0.0 value would be consumed by any draw, so random.next staying at 0 shows that
    // PickUpDoubling never draws.
    EXPECT_EQ(random.next, 0u) << "the doubling is not drawn";
}

// Every voiced chord of every part, mode and key keeps the voice rules and sounds exactly its chord.
void ExpectGoodVoicing(const CGenerator& g, int slot, const CChord& chord, int keyCenter,
                       const CPlayer& player, const std::string& what) {
    // Bass in 40–60; each upper voice at or above the one below, the tenor within 18 and the
    // others within 12.
    const int b = chord.Notes(0), t = chord.Notes(1), a = chord.Notes(2), s = chord.Notes(3);
    EXPECT_TRUE(b >= 40 && b <= 60) << what << " bass " << b;
    EXPECT_TRUE(t >= b && t <= b + 18) << what << " tenor " << t << " over " << b;
    EXPECT_TRUE(a >= t && a <= t + 12) << what << " alto " << a << " over " << t;
    EXPECT_TRUE(s >= a && s <= a + 12) << what << " soprano " << s << " over " << a;
    const auto& row = g.chordTable[slot];
    // The bass must sound the row's first element, which is the tone the inversion puts in the
    // bass.
    EXPECT_EQ(b % 12, PitchClass(row[0], keyCenter)) << what;
    std::multiset<int> expected;
    for (int e = 0; e < 4; ++e)
        if (row[e] != 0)
            expected.insert(PitchClass(row[e], keyCenter));
    // For a triad, the first non-zero doubling tone is the fourth pitch class. Row {1,5,8,0,1,5,8}
    // in key 0 expects {0,0,4,7}: C doubled.
    if (row[3] == 0)
        for (int e = 4; e < 7; ++e)
            if (row[e] != 0) {
                expected.insert(PitchClass(row[e], keyCenter));
                break;
            }
    // Compared as multisets, so a wrong doubling fails even when every tone is present.
    const std::multiset<int> sounded = {b % 12, t % 12, a % 12, s % 12};
    EXPECT_EQ(sounded, expected) << what;
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(chord.MidiMessageON(k),
                  static_cast<std::int32_t>(player.CreateMidiMessageON(chord.Notes(k))));
        EXPECT_EQ(chord.MidiMessageOFF(k),
                  static_cast<std::int32_t>(player.CreateMidiMessageOFF(chord.Notes(k))));
    }
}

// Searches only slots below numChords and gives -1 when no name matches.
int SlotNamed(const CGenerator& g, const QString& name) {
    for (int s = 0; s < g.numChords; ++s)
        if (g.chordNames[s] == name)
            return s;
    return -1;
}

TEST_F(HarmonyTest, RandomVoicingsOfEveryPartModeAndKeyKeepTheRules) {
    random.values = UniformStream(6);
    // Keys -5 to 6 cover each of the twelve key centres once.
    int voiced = 0, wideTenors = 0;
    for (int chapter = 0; chapter < kChapters; ++chapter)
        for (int part = 0; part < CurriculumPartCount(chapter); ++part)
            for (int mode = 0; mode < 2; ++mode)
                for (int key = -5; key <= 6; ++key) {
                    Start(chapter, part, mode, key);
                    const std::string where = "chapter " + std::to_string(chapter) + " part " +
                                              std::to_string(part) + " mode " + std::to_string(mode) +
                                              " key " + std::to_string(key);
                    for (int k = 1; k <= generator.numChords; ++k) {
                        // Every sample answer chord must be voiced, since a failed sample would
                        // hold zeros and break the range checks.
                        ASSERT_TRUE(generator.answerChordVoiced[k - 1]) << where << " sample " << k;
                        ExpectGoodVoicing(generator, k - 1, generator.AnswerChord(k), key, player,
                                          where + " sample " + std::to_string(k));
                    }
                    for (int i = 0; i < 20; ++i) {
                        // A failed attempt is skipped rather than counted, so the totals below
                        // guard against most attempts failing unnoticed.
                        if (!generator.GetExerciseChord())
                            continue;
                        ++voiced;
                        const int slot = SlotNamed(generator, exercise.correctAnswer);
                        ASSERT_GE(slot, 0) << where;
                        ExpectGoodVoicing(generator, slot, generator.curChord, key, player,
                                          where + " " + exercise.correctAnswer.toStdString());
                        // Counts tenors more than 12 above the bass, which only the first
                        // candidate's wider window allows.
                        wideTenors += generator.curChord.Notes(1) - generator.curChord.Notes(0) > 12 ? 1 : 0;
                    }
                }
    EXPECT_GT(voiced, 15000);
    EXPECT_GT(wideTenors, 0) << "the first tenor candidate may lie up to 18 above";
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(HarmonyTest, OutsideChapterOneTheNewChordNeverRepeatsTheLastName) {
    random.values = UniformStream(7);
    // Chapter index 1, part 0, key 2: over 2000 draws, no name may follow itself.
    Start(1, 0, 0, 2);
    int repeats = 0;
    for (int i = 0; i < 2000; ++i) {
        const QString last = exercise.correctAnswer;
        generator.GetExerciseChord();
        repeats += exercise.correctAnswer == last ? 1 : 0;
    }
    EXPECT_EQ(repeats, 0);
}

TEST_F(HarmonyTest, ChapterOneAndCustomExercisesMayRepeatAChord) {
    // Slot 0 ("I") is drawn; outside Chapter One the next draw (slot 1, "V") replaces it.
    struct Case {
        int chapter;
        const char* expected;
    };
    const Case cases[] = {{0, "I"}, {-1, "I"}, {1, "V"}, {9, "V"}};
    for (const Case& c : cases) {
        random.values = UniformStream(8, 4096);
        // The list comes from chapter index 0, part 1. Afterwards only ExerciseSelection.chapter
        // changes, so just the repeat rule varies between cases.
        Start(0, 1, 0, 0);
        ExerciseSelection.chapter = c.chapter;
        exercise.correctAnswer = QStringLiteral("I");
        // Two draws are inserted where the stream stands: slot 0 ("I") first, then slot 1 ("V")
        // for the redraw that the no-repeat rule needs.
        random.values.insert(random.values.begin() + random.next, {Pick(0, 3), Pick(1, 3)});
        generator.GetExerciseChord();
        EXPECT_EQ(exercise.correctAnswer, QString::fromLatin1(c.expected)) << c.chapter;
    }
}

TEST_F(HarmonyTest, EmptySetFailsEveryAttemptWithoutHanging) {
    struct Case {
        const char* what;
        int chapter, part;
    };
    // A missing part keeps the previous count over empty slots; a custom selection without entries has none.
    const Case cases[] = {
        {"missing part, Chapter One", 0, 3}, {"missing part, Chapter Three", 2, 3}, {"no chords", -1, 0}};
    for (const Case& c : cases) {
        random.values = UniformStream(9, 4096);
        // A first chord is drawn, so correctAnswer and the fourth voice are non-empty before the
        // empty set is set up.
        Start(0, 1, 0, 0);
        ExerciseSelection.chapter = 5;
        generator.GetExerciseChord();
        Start(c.chapter, c.part, 0, 0);
        ExerciseSelection.chapter = c.chapter < 0 ? 4 : c.chapter; // also under the no-repeat rule
        for (int i = 0; i < 5; ++i) {
            // Each failed attempt must also clear correctAnswer and scaleNotes(3), not leave the
            // previous chord's values.
            EXPECT_FALSE(generator.GetExerciseChord()) << c.what;
            EXPECT_EQ(generator.scaleNotes(3), 0) << c.what;
            EXPECT_TRUE(exercise.correctAnswer.isEmpty()) << c.what;
        }
    }
}

TEST_F(HarmonyTest, EachNewChordReseedsOnceAndUsesThePlayersChannel) {
    random.values = UniformStream(10);
    Start(2, 2, 1, -3);
    const int before = random.reseeds;
    player.midiChannelOut = 9;
    // Every GetExerciseChord call reseeds exactly once, whether or not it places a chord.
    for (int i = 1; i <= 5; ++i) {
        generator.GetExerciseChord();
        EXPECT_EQ(random.reseeds, before + i);
    }
    // A single attempt may fail, so up to three are allowed to get a placed chord.
    ASSERT_TRUE(generator.GetExerciseChord() || generator.GetExerciseChord() || generator.GetExerciseChord());
    // The note-on status byte is 0x90 ORed with the channel, so channel 9 gives 0x99.
    for (int k = 0; k < CChord::kVoices; ++k)
        EXPECT_EQ(generator.curChord.MidiMessageON(k) & 0xFF, 0x99);
}

// ---------------------------------------------------------------- answer chords

TEST_F(HarmonyTest, OneSampleChordPerSlotInButtonOrder) {
    random.values = UniformStream(11);
    // Chapter index 15, part 2, major: ten chords, ending It6, Gr6, Fr6.
    Start(15, 2, 0, -2);
    ASSERT_EQ(generator.answerChords.size(), 10u);
    for (int k = 1; k <= 10; ++k)
        ExpectGoodVoicing(generator, k - 1, generator.AnswerChord(k), -2, player,
                          "item " + std::to_string(k));
    // AnswerChord counts from 1 up to the number of samples, so item k sounds slot k−1.
    EXPECT_THROW(generator.AnswerChord(0), std::out_of_range);
    EXPECT_THROW(generator.AnswerChord(11), std::out_of_range);
    // Item 8 sounds the chord of button 7: It6 in B flat is G flat, B flat, E natural with the G flat
    // doubled.
    std::multiset<int> it6;
    for (int v = 0; v < 4; ++v)
        it6.insert(generator.AnswerChord(8).Notes(v) % 12);
    EXPECT_EQ(buttons.captions[7], "It6");
    EXPECT_EQ(it6, (std::multiset<int>{6, 6, 10, 4}));
}

TEST_F(HarmonyTest, NextSetupReplacesEverySample) {
    random.values = UniformStream(12);
    Start(5, 3, 0, 0);
    ASSERT_EQ(generator.answerChords.size(), 12u);
    Start(0, 0, 1, 5);
    // The second setup must shrink the samples to the new list, with every sample voiced in the
    // new key.
    ASSERT_EQ(generator.answerChords.size(), 2u);
    for (int k = 1; k <= 2; ++k)
        ExpectGoodVoicing(generator, k - 1, generator.AnswerChord(k), 5, player, "item " + std::to_string(k));
}

TEST_F(HarmonyTest, SamplesKeepTheChannelOfTheirSetup) {
    random.values = UniformStream(13);
    player.midiChannelOut = 2;
    Start(2, 0, 0, 0);
    // Samples made on channel 2 keep 0x92 after the player moves to channel 7; only the next Start
    // rebuilds them with 0x97 on and 0x87 off.
    const auto samples = generator.answerChords;
    player.midiChannelOut = 7;
    for (std::size_t i = 0; i < samples.size(); ++i)
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(generator.answerChords[i].MidiMessageON(k), samples[i].MidiMessageON(k));
            EXPECT_EQ(generator.answerChords[i].MidiMessageON(k) & 0xFF, 0x92);
        }
    Start(2, 0, 0, 0);
    for (const CChord& chord : generator.answerChords)
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(chord.MidiMessageON(k) & 0xFF, 0x97);
            EXPECT_EQ(chord.MidiMessageOFF(k) & 0xFF, 0x87);
        }
}

TEST_F(HarmonyTest, SeveralFailedSamplesBringOneWarning) {
    // Three chords, then a part Chapter One does not have: three empty slots, three failed samples.
    random.values = {Pick(0, 3), Pick(2, 3), Pick(1, 3), Pick(0, 3)};
    // The count is set directly, then a part that chapter index 0 does not have, so SetupGenerator
    // meets three empty slots.
    ExerciseSelection = {0, 1, 0};
    generator.numChords = 3;
    ExerciseSelection.part = 3;
    generator.SetupGenerator();
    ASSERT_EQ(generator.answerChords.size(), 3u);
    EXPECT_EQ(generator.answerChordVoiced, (std::vector<bool>{false, false, false}));
    // Three failed samples bring a single warning box, not one each.
    ASSERT_EQ(prompts.boxes.size(), 1u);
    const FakePrompts::Box& box = prompts.boxes[0];
    EXPECT_EQ(box.text,
              "There was a minor error in creating some of the sample chords for this exercise. It will "
              "probably have no impact upon the exercise.");
    EXPECT_EQ(box.title, "Triadix Error");
    EXPECT_EQ(box.buttons, IPrompts::Buttons::Ok);
    EXPECT_EQ(box.icon, IPrompts::Icon::Exclamation);
    // A failed sample is left all zero in notes and messages.
    for (const CChord& chord : generator.answerChords)
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(chord.Notes(k), 0);
            EXPECT_EQ(chord.MidiMessageON(k), 0);
        }
}

// ii6/5 in G major over a bass at middle C with the upper voices in the order D, A, C cannot be voiced: the
// soprano would have to lie above the highest octave. Octave draws alone never get out of that; starting the
// sample over with a new bass and order does.
TEST_F(HarmonyTest, SampleThatCannotBeVoicedOverItsBassStartsOver) {
    random.values = UniformStream(14);
    // Position 1 of ii7, whose root row is {3,6,10,1}, rotates to {6,10,1,3}: ii6/5.
    generator.MakeII(0, 1, 0, 0);
    ASSERT_EQ(generator.chordTable[0], (Row{6, 10, 1, 3, 0, 0, 0}));
    generator.numChords = 1;
    exercise.keyCenter = -5;
    int voicedOverLowBass = 0;
    for (int bass : {60, 48}) {
        for (int i = 0; i < 100; ++i) {
            CChord chord;
            chord.Notes(0, static_cast<std::uint8_t>(bass));
            // Upper pitches in the order D, A, C, as the comment above describes, set again for
            // each try.
            generator.scaleNotes(1, 3);
            generator.scaleNotes(2, 10);
            generator.scaleNotes(3, 1);
            bool voiced = false;
            // Repeating the three upper steps kOctaveTries times shows that octave draws alone
            // cannot rescue the high bass.
            for (int t = 0; t < CGenerator::kOctaveTries && !voiced; ++t) {
                const bool tenor = generator.GetTenorNote(chord);
                const bool alto = generator.GetAltoNote(chord);
                const bool soprano = generator.GetSopranoNote(chord);
                voiced = tenor && alto && soprano;
            }
            if (bass == 60)
                EXPECT_FALSE(voiced) << "D A C over middle C";
            else
                voicedOverLowBass += voiced ? 1 : 0;
        }
    }
    // With the lower bass, nearly all attempts succeed, so the failure over 60 comes from the bass
    // and not from chance.
    EXPECT_GT(voicedOverLowBass, 90);

    ExerciseSelection = {5, 1, 0}; // Chapter Six, second part: has ii6/5
    struct Case {
        int restarts;
        bool warns;
    };
    // With no restarts, some of 200 setups must fail and warn; with kSampleRestarts restarts, none
    // may fail, and no box appears.
    for (const Case c : {Case{0, true}, Case{CGenerator::kSampleRestarts, false}}) {
        generator.sampleRestarts = c.restarts;
        prompts.boxes.clear();
        int failedSamples = 0;
        for (int i = 0; i < 200; ++i) {
            generator.SetupGenerator();
            for (int k = 1; k <= generator.numChords; ++k) {
                if (generator.answerChordVoiced[k - 1])
                    ExpectGoodVoicing(generator, k - 1, generator.AnswerChord(k), -5, player, "sample");
                else
                    ++failedSamples;
            }
        }
        EXPECT_EQ(failedSamples > 0, c.warns) << "restarts " << c.restarts << ": " << failedSamples;
        EXPECT_EQ(!prompts.boxes.empty(), c.warns) << "restarts " << c.restarts;
    }
}

} // namespace
