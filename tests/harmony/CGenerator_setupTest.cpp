// The curriculum's chord sets as the generator's set-up builds them.

#include "HarmonyFixture.h"
#include "harmony/Curriculum.h"

#include <QStringList>
#include <algorithm>
#include <map>
#include <utility>

namespace {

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
    if (name == "It6")
        reference.MakeAugmentedSixth(0, 0, -1, 0);
    else if (name == "Gr6")
        reference.MakeAugmentedSixth(0, 0, 0, 0);
    else if (name == "Fr6")
        reference.MakeAugmentedSixth(1, 0, 0, 0);
    else {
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
            if (symbol == kSymbols.end())
                continue;
            reference.MakeFunction(symbol->second, mode, call.second, call.first, 0);
            return reference.chordTable[0];
        }
        ADD_FAILURE() << "unreadable chord name " << name.toStdString();
    }
    return reference.chordTable[0];
}

TEST_F(HarmonyTest, EveryPartOfTheCurriculumInBothModesBuildsItsList) {
    FakeAnswerButtons referenceButtons;
    CGenerator reference{player, random, prompts, referenceButtons, exercise};
    random.values = UniformStream(1);
    for (const PartCase& c : kCurriculumCases) {
        for (int mode = 0; mode < 2; ++mode) {
            const QStringList names = QString::fromLatin1(mode == 0 ? c.major : c.minor).split(", ");
            const int n = static_cast<int>(names.size());
            Start(c.chapter - 1, c.part - 1, mode, 0);
            SCOPED_TRACE(testing::Message()
                         << "chapter " << c.chapter << " part " << c.part << " mode " << mode);
            ASSERT_EQ(generator.numChords, n);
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
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST(CurriculumTest, PartCountsMatchTheListsAndThePartCaptions) {
    ResetGlobals();
    BuildTables();
    for (int chapter = 0; chapter < kChapters; ++chapter) {
        const auto listed = std::count_if(std::begin(kCurriculumCases), std::end(kCurriculumCases),
                                          [&](const PartCase& c) { return c.chapter == chapter + 1; });
        EXPECT_EQ(CurriculumPartCount(chapter), listed) << chapter;
        // The chooser offers the parts that have captions; each must have a list and no other part may.
        for (int part = 0; part < kParts; ++part) {
            const bool captioned = !PartNames(chapter, part, 0).isEmpty();
            EXPECT_EQ(part < CurriculumPartCount(chapter), captioned) << chapter << "," << part;
            if (captioned) {
                EXPECT_FALSE(CurriculumList(chapter, part).empty()) << chapter << "," << part;
            }
        }
    }
    EXPECT_EQ(CurriculumPartCount(-1), 0);
    EXPECT_EQ(CurriculumPartCount(16), 0);
    ResetGlobals();
}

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
    Start(-1, 0, 0, 0);
    EXPECT_EQ(generator.numChords, 0);
    EXPECT_TRUE(generator.answerChords.empty());
    EXPECT_TRUE(prompts.boxes.empty());
    for (int s = 0; s < CGenerator::kSlots; ++s)
        EXPECT_TRUE(generator.chordNames[s].isEmpty());
    EXPECT_FALSE(generator.GetExerciseChord());
}

} // namespace
