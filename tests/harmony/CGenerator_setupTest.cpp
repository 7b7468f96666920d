// The curriculum's chord sets as the generator's set-up builds them.

#include "HarmonyFixture.h"
#include "harmony/Curriculum.h"
#include "support/PublishedCourse.h"

#include <QStringList>
#include <algorithm>
#include <map>
#include <utility>

namespace {

// The tones a chord name stands for, built from the chord it names: the symbol picks the function, the figure
// the type and inversion.
Row RowForName(const QString& name, int mode) {
    // The augmented sixths are matched whole first: their trailing "6" would otherwise leave "It",
    // "Gr" or "Fr", which no symbol entry knows. It6 takes the three-note flag -1, Gr6 and Fr6 the
    // four-note flag 0.
    if (name == "It6")
        return ChordTones(ChordOf(kIt, 0, -1), mode);
    if (name == "Gr6")
        return ChordTones(ChordOf(kGr, 0, 0), mode);
    if (name == "Fr6")
        return ChordTones(ChordOf(kFr, 0, 0), mode);
    // Each figure maps to {flag, inversion}: -1 for the three-note figures and 0 for the four-note
    // ones, as the table reads. The empty figure must stay last because every name ends with it.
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
        // A figure that matches the end but leaves an unknown symbol falls through to the next
        // figure, down to "", where the whole name is the symbol.
        if (symbol == kSymbols.end())
            continue;
        return ChordTones(ChordOf(symbol->second, call.second, call.first), mode);
    }
    // A non-fatal failure, plus an empty row that cannot equal any built chord, so the slot check
    // fails as well.
    ADD_FAILURE() << "unreadable chord name " << name.toStdString();
    return Row{};
}

// Walks every published list in both modes and checks each slot's name and tones against the list;
// slots past the list's length must be empty.
TEST_F(HarmonyTest, EveryPartOfTheCurriculumInBothModesBuildsItsList) {
    random.values = UniformStream(1);
    for (const PublishedChapter& chapter : kPublished) {
        for (int part = 0; part < static_cast<int>(chapter.parts.size()); ++part) {
            const PublishedPart& published = chapter.parts[static_cast<std::size_t>(part)];
            for (int mode = 0; mode < 2; ++mode) {
                const QStringList names =
                    QString::fromLatin1(mode == 0 ? published.majorChords : published.minorChords)
                        .split(", ");
                const int n = static_cast<int>(names.size());
                // Published chapter numbers start at 1 and Start takes a 0-based chapter; the key
                // centre is 0 throughout.
                Start(chapter.number - 1, part, mode, 0);
                SCOPED_TRACE(testing::Message()
                             << "chapter " << chapter.number << " part " << part + 1 << " mode " << mode);
                // A wrong count stops the whole test, since every later slot check would be
                // misaligned.
                ASSERT_EQ(generator->NumChords(), n);
                for (int s = 0; s < CGenerator::kSlots; ++s) {
                    if (s < n) {
                        EXPECT_EQ(generator->SlotName(s), names[s]) << s;
                        EXPECT_EQ(generator->SlotTones(s), RowForName(names[s], mode)) << s;
                    } else {
                        EXPECT_TRUE(generator->SlotName(s).isEmpty()) << s;
                        EXPECT_EQ(generator->SlotTones(s), Row{}) << s;
                    }
                }
                EXPECT_EQ(generator->AnswerChords(), n);
            }
        }
    }
    // The whole sweep must build without a single warning from the fixture.
    EXPECT_TRUE(warnings == 0);
}

TEST(CurriculumTest, PartCountsMatchTheListsAndThePartCaptions) {
    for (int chapter = 0; chapter < kChapters; ++chapter) {
        EXPECT_EQ(CurriculumPartCount(chapter), static_cast<int>(kPublished[chapter].parts.size()))
            << chapter;
        // The chooser offers the parts that have captions; each must have a list and no other part may.
        for (int part = 0; part < kParts; ++part) {
            // A part counts as captioned when its major-mode caption is non-empty.
            const bool captioned = !PartNames(chapter, part, 0).isEmpty();
            EXPECT_EQ(part < CurriculumPartCount(chapter), captioned) << chapter << "," << part;
            if (captioned) {
                EXPECT_FALSE(CurriculumList(chapter, part).empty()) << chapter << "," << part;
            }
        }
    }
    // Chapters just outside 0 to kChapters-1 have no parts.
    EXPECT_EQ(CurriculumPartCount(-1), 0);
    EXPECT_EQ(CurriculumPartCount(kChapters), 0);
}

// Chapter index 8 is chapter nine: parts 1, 2, 3 and 7 must all rebuild the same seven tones and
// names as part 0.
TEST_F(HarmonyTest, ChapterNineBuildsItsOneListWhateverThePart) {
    random.values = UniformStream(2);
    Start(8, 0, 1, 0);
    const auto table = AllTones(*generator);
    const auto names = AllNames(*generator);
    for (int part : {1, 2, 3, 7}) {
        Start(8, part, 1, 0);
        EXPECT_EQ(generator->NumChords(), 7) << part;
        EXPECT_EQ(AllTones(*generator), table) << part;
        EXPECT_EQ(AllNames(*generator), names) << part;
    }
}

// Chapter index 5 part 3 fills twelve slots, then chapter index 9 part 0 fills five; slots 5 and
// up must be cleared, not left holding the longer list's tail.
TEST_F(HarmonyTest, ShorterListAfterALongerOneLeavesTheRestEmpty) {
    random.values = UniformStream(3);
    Start(5, 3, 0, 0);
    EXPECT_EQ(generator->NumChords(), 12);
    EXPECT_EQ(generator->SlotName(11), "ii4/2");
    Start(9, 0, 0, 0);
    EXPECT_EQ(generator->NumChords(), 5);
    for (int s = 5; s < CGenerator::kSlots; ++s) {
        EXPECT_EQ(generator->SlotTones(s), Row{}) << s;
        EXPECT_TRUE(generator->SlotName(s).isEmpty()) << s;
    }
}

// Chapter index 0 has no part 3: nothing is built, yet the count of 3 from part 1 stays while
// every slot is empty.
TEST_F(HarmonyTest, PartTheChapterDoesNotHaveBuildsNothingAndKeepsTheCount) {
    random.values = UniformStream(4);
    Start(0, 1, 0, 0);
    ASSERT_EQ(generator->NumChords(), 3);
    Start(0, 3, 0, 0);
    EXPECT_EQ(generator->NumChords(), 3);
    for (int s = 0; s < CGenerator::kSlots; ++s) {
        EXPECT_EQ(generator->SlotTones(s), Row{}) << s;
        EXPECT_TRUE(generator->SlotName(s).isEmpty()) << s;
    }
}

// Chapter -1 is the custom selection. With no custom list given it yields zero chords and no
// warning, even right after a twelve-chord set, and no exercise chord can be drawn.
TEST_F(HarmonyTest, CustomSelectionWithoutItsListGetsAnEmptySet) {
    random.values = UniformStream(5);
    Start(5, 3, 0, 0);
    Start(-1, 0, 0, 0);
    EXPECT_EQ(generator->NumChords(), 0);
    EXPECT_EQ(generator->AnswerChords(), 0);
    EXPECT_TRUE(warnings == 0);
    for (int s = 0; s < CGenerator::kSlots; ++s)
        EXPECT_TRUE(generator->SlotName(s).isEmpty());
    EXPECT_FALSE(generator->GetExerciseChord());
}

} // namespace

namespace {

TEST_F(HarmonyTest, CustomEntriesBuildTheirChordsInListOrderInEitherMode) {
    struct Case {
        int mode;
        std::array<const char*, 3> names;
        std::array<Row, 3> rows;
    } cases[] = {
        {0,
         {"V6/5", "I6/4", "ii7"},
         {{{12, 3, 6, 8, 0, 0, 0}, {8, 1, 5, 0, 1, 5, 8}, {3, 6, 10, 1, 0, 0, 0}}}},
        {1,
         {"V6/5", "i6/4", "ii7"},
         {{{12, 3, 6, 8, 0, 0, 0}, {8, 1, 4, 0, 1, 4, 8}, {3, 6, 9, 1, 0, 0, 0}}}},
    };
    random.values = UniformStream(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        UseCustomList({{kV, 4}, {kI, 2}, {kII, 3}});
        Start(-1, 0, c.mode, 0);
        ASSERT_EQ(generator->NumChords(), 3);
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(generator->SlotName(s), c.names[s]) << s;
            EXPECT_EQ(generator->SlotName(s), c.names[s]) << s;
            EXPECT_EQ(generator->SlotTones(s), c.rows[s]) << s;
        }
        EXPECT_EQ(generator->SlotTones(3), Row{});
        EXPECT_EQ(generator->AnswerChords(), 3);
    }
}

// Reference rows are taken in major from chapter index 15 part 2, slots 7 to 9. Custom It, Gr and
// Fr at positions 0, 3 and 6, in either mode, must match them and keep the bare names.
TEST_F(HarmonyTest, CustomAugmentedSixthsAreTheChapterSixteenChordsWhateverTheirInversion) {
    random.values = UniformStream(12);
    // Part 3 of Chapter 16 ends in It6, Gr6 and Fr6.
    Start(15, 2, 0, 0);
    ASSERT_EQ(generator->NumChords(), 10);
    const std::array<Row, 3> chapterSixteen = {generator->SlotTones(7), generator->SlotTones(8),
                                               generator->SlotTones(9)};
    for (int mode = 0; mode < 2; ++mode)
        for (int position : {0, 3, 6}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " position " << position);
            UseCustomList({{kIt, position}, {kGr, position}, {kFr, position}});
            Start(-1, 0, mode, 0);
            ASSERT_EQ(generator->NumChords(), 3);
            const char* names[] = {"It6", "Gr6", "Fr6"};
            for (int s = 0; s < 3; ++s) {
                EXPECT_EQ(generator->SlotName(s), names[s]);
                EXPECT_EQ(generator->SlotTones(s), chapterSixteen[s]);
            }
        }
}

// The entries cover every function and position; {kN, 1} reads "N6", while {kGr, 2} still reads
// "Gr6", since augmented sixths ignore their position.
TEST_F(HarmonyTest, TwelveCustomEntriesFillEverySlotInTheirOrder) {
    random.values = UniformStream(13);
    UseCustomList({{kVII, 6},
                   {kN, 0},
                   {kN, 1},
                   {kIII, 1},
                   {kIV, 5},
                   {kVI, 2},
                   {kI, 3},
                   {kII, 4},
                   {kV, 0},
                   {kGr, 2},
                   {kIV, 0},
                   {kV, 3}});
    Start(-1, 0, 0, 0);
    const QStringList names = {"vii4/2", "N",     "N6", "iii6", "IV4/3", "vi6/4",
                               "I7",     "ii6/5", "V",  "Gr6",  "IV",    "V7"};
    ASSERT_EQ(generator->NumChords(), 12);
    for (int s = 0; s < CGenerator::kSlots; ++s) {
        EXPECT_EQ(generator->SlotName(s), names[s]) << s;
        EXPECT_EQ(generator->SlotName(s), names[s]) << s;
    }
    EXPECT_EQ(generator->AnswerChords(), 12);
    EXPECT_TRUE(warnings == 0);
}

// Function 11, function -2 and the position 7 of {kII, 7} are dropped silently; the two valid
// entries keep their order in slots 0 and 1.
TEST_F(HarmonyTest, ACustomEntryOutsideTheElevenFunctionsIsNoChordOfTheExercise) {
    random.values = UniformStream(14);
    UseCustomList({{kV, 3}, {11, 0}, {kI, 0}, {-2, 0}, {kII, 7}});
    Start(-1, 0, 0, 0);
    EXPECT_EQ(generator->NumChords(), 2);
    EXPECT_EQ(generator->SlotName(0), "V7");
    EXPECT_EQ(generator->SlotName(1), "I");
    EXPECT_TRUE(generator->SlotName(2).isEmpty());
    EXPECT_TRUE(generator->SlotName(2).isEmpty());
    EXPECT_EQ(generator->SlotTones(2), Row{});
    EXPECT_TRUE(warnings == 0);
}

} // namespace
