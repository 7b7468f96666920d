#include "core/Globals.h"
#include "core/ExerciseHost.h"
#include "support/FakePrompts.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class GlobalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobals();
        BuildTables();
    }
    void TearDown() override { ResetGlobals(); }
};

TEST_F(GlobalsTest, NoteTableRunsFromC2ToB6) {
    EXPECT_EQ(NoteTable(0, 0), 36);
    EXPECT_EQ(NoteTable(2, 4), 64);
    EXPECT_EQ(NoteTable(4, 11), 95);
    for (int o = 0; o < kOctaves; ++o)
        for (int p = 0; p < kPitchClasses; ++p)
            EXPECT_EQ(NoteTable(o, p), 36 + 12 * o + p) << o << "," << p;
}

TEST_F(GlobalsTest, FunctionNamesEveryEntry) {
    const char* major[] = {"I", "ii", "iii", "IV", "V", "vi", "vii", "N", "It6", "Gr6", "Fr6", ""};
    const char* minor[] = {"i", "ii", "III", "iv", "V", "VI", "vii", "N", "It6", "Gr6", "Fr6", ""};
    for (int f = 0; f < kFunctions; ++f) {
        EXPECT_EQ(FunctionNames(0, f), QString::fromLatin1(major[f])) << f;
        EXPECT_EQ(FunctionNames(1, f), QString::fromLatin1(minor[f])) << f;
    }
}

TEST_F(GlobalsTest, KeyNamesEveryEntryAndTheKeyWords) {
    const char* names[12][2] = {{"C", "C"},      {"C#/Db", "C#"}, {"D", "D"},      {"Eb", "Eb/D#"},
                                {"E", "E"},      {"F", "F"},      {"F#/Gb", "F#"}, {"G", "G"},
                                {"Ab", "Ab/G#"}, {"A", "A"},      {"Bb", "Bb/A#"}, {"B/Cb", "B"}};
    for (int p = 0; p < kPitchClasses; ++p)
        for (int m = 0; m < kModes; ++m)
            EXPECT_EQ(KeyNames(p, m), QString::fromLatin1(names[p][m])) << p << "," << m;
    EXPECT_EQ(majorSuffix, " Major");
    EXPECT_EQ(minorSuffix, " Minor");
    EXPECT_EQ(keyPrefix, "Key Of ");
}

TEST_F(GlobalsTest, ChapterNamesAndPrefix) {
    const char* words[] = {"One",  "Two", "Three",  "Four",   "Five",     "Six",      "Seven",   "Eight",
                           "Nine", "Ten", "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen", "Sixteen"};
    for (int c = 0; c < kChapters; ++c)
        EXPECT_EQ(ChapterNames(c), QString::fromLatin1(words[c]));
    EXPECT_EQ(chapterPrefix, "Chapter ");
}

TEST_F(GlobalsTest, PartNamesEveryEntry) {
    struct Row {
        int chapter, part;
        const char *major, *minor;
    };
    const Row rows[] = {
        {0, 0, "Part 1: I, V", "Part 1: i, V"},
        {0, 1, "Part 2: I, V, V7", "Part 2: i, V, V7"},
        {1, 0, "Part 1: I6", "Part 1: i6"},
        {1, 1, "Part 2: I6, V6", "Part 2: i6, V6"},
        {1, 2, "Part 3: I6, V6, vii6", "Part 3: i6, V6, vii6"},
        {2, 0, "Part 1: V7, V6/5", "Part 1: V7, V6/5"},
        {2, 1, "Part 2: V7, V6/5, V4/3", "Part 2: V7, V6/5, V4/3"},
        {2, 2, "Part 3: V7, V6/5, V4/3, V4/2", "Part 3: V7, V6/5, V4/3, V4/2"},
        {3, 0, "Part 1: IV", "Part 1: iv"},
        {3, 1, "Part 2: IV, ii", "Part 2: iv, ii"},
        {3, 2, "Part 3: IV, ii, ii6", "Part 3: iv, ii, ii6"},
        {4, 0, "Part 1: vi", "Part 1: VI"},
        {4, 1, "Part 2: vi, IV6", "Part 2: VI, iv6"},
        {5, 0, "Part 1: ii7", "Part 1: ii7"},
        {5, 1, "Part 2: ii7, ii6/5", "Part 2: ii7, ii6/5"},
        {5, 2, "Part 3: ii7, ii6/5, ii4/3", "Part 3: ii7, ii6/5, ii4/3"},
        {5, 3, "Part 4: ii7, ii6/5, ii4/3, ii4/2", "Part 4: ii7, ii6/5, ii4/3, ii4/2"},
        {6, 0, "Part 1: IV7", "Part 1: iv7"},
        {6, 1, "Part 2: IV7, IV6/5", "Part 2: iv7, iv6/5"},
        {6, 2, "Part 3: IV7, IV6/5, IV4/3", "Part 3: iv7, iv6/5, iv4/3"},
        {6, 3, "Part 4: IV7, IV6/5, IV4/3, IV4/2", "Part 4: iv7, iv6/5, iv4/3, iv4/2"},
        {7, 0, "Part 1: vii7", "Part 1: vii7"},
        {7, 1, "Part 2: vii7, vii6/5", "Part 2: vii7, vii6/5"},
        {7, 2, "Part 3: vii7, vii6/5, vii4/3", "Part 3: vii7, vii6/5, vii4/3"},
        {7, 3, "Part 4: vii7, vii6/5, vii4/3, vii4/2", "Part 4: vii7, vii6/5, vii4/3, vii4/2"},
        {8, 0, "Part 1: iii", "Part 1: III"},
        {9, 0, "Part 1: I6/4", "Part 1: i6/4"},
        {9, 1, "Part 2: I6/4, ii6/4", "Part 2: i6/4, ii6/4"},
        {9, 2, "Part 3: I6/4, ii6/4, V6/4", "Part 3: i6/4, ii6/4, V6/4"},
        {10, 0, "Part 1: iii6/4", "Part 1: III6/4"},
        {10, 1, "Part 2: iii6/4, IV6/4", "Part 2: III6/4, iv6/4"},
        {10, 2, "Part 3: iii6/4, IV6/4, vi6/4", "Part 3: III6/4, iv6/4, VI6/4"},
        {11, 0, "Part 1: I7", "Part 1: i7"},
        {11, 1, "Part 2: I7, I6/5", "Part 2: i7, i6/5"},
        {11, 2, "Part 3: I7, I6/5, I4/3", "Part 3: i7, i6/5, i4/3"},
        {11, 3, "Part 4: I7, I6/5, I4/3, I4/2", "Part 4: i7, i6/5, i4/3, i4/2"},
        {12, 0, "Part 1: iii7", "Part 1: III7"},
        {12, 1, "Part 2: iii7, iii6/5", "Part 2: III7, III6/5"},
        {12, 2, "Part 3: iii7, iii6/5, iii4/3", "Part 3: III7, III6/5, III4/3"},
        {12, 3, "Part 4: iii7, iii6/5, iii4/3, iii4/2", "Part 4: III7, III6/5, III4/3, III4/2"},
        {13, 0, "Part 1: vi7", "Part 1: VI7"},
        {13, 1, "Part 2: vi7, vi6/5", "Part 2: VI7, VI6/5"},
        {13, 2, "Part 3: vi7, vi6/5, vi4/3", "Part 3: VI7, VI6/5, VI4/3"},
        {13, 3, "Part 4: vi7, vi6/5, vi4/3, vi4/2", "Part 4: VI7, VI6/5, VI4/3, VI4/2"},
        {14, 0, "Part 1: Neapolitan 5/3", "Part 1: Neapolitan 5/3"},
        {14, 1, "Part 2: Neapolitan Sixth", "Part 2: Neapolitan Sixth"},
        {15, 0, "Part 1: Italian Augmented Sixth", "Part 1: Italian Augmented Sixth"},
        {15, 1, "Part 2: German Augmented Sixth", "Part 2: German Augmented Sixth"},
        {15, 2, "Part 3: French Augmented Sixth", "Part 3: French Augmented Sixth"},
    };
    int filled = 0;
    for (const Row& r : rows) {
        EXPECT_EQ(PartNames(r.chapter, r.part, 0), QString::fromLatin1(r.major));
        EXPECT_EQ(PartNames(r.chapter, r.part, 1), QString::fromLatin1(r.minor));
    }
    // Every place not listed is empty, and each chapter's parts run without a gap.
    const int partsPerChapter[kChapters] = {2, 3, 3, 3, 2, 4, 4, 4, 1, 3, 3, 4, 4, 4, 2, 3};
    for (int c = 0; c < kChapters; ++c)
        for (int p = 0; p < kParts; ++p)
            for (int m = 0; m < kModes; ++m) {
                const bool expectFilled = p < partsPerChapter[c];
                EXPECT_EQ(!PartNames(c, p, m).isEmpty(), expectFilled) << c << "," << p << "," << m;
                filled += expectFilled;
            }
    EXPECT_EQ(filled, 2 * static_cast<int>(std::size(rows)));
}

TEST_F(GlobalsTest, LookupsOutsideTheTablesAreRefused) {
    EXPECT_THROW(NoteTable(5, 0), std::out_of_range);
    EXPECT_THROW(NoteTable(0, -1), std::out_of_range);
    EXPECT_THROW(FunctionNames(2, 0), std::out_of_range);
    EXPECT_THROW(FunctionNames(0, 12), std::out_of_range);
    EXPECT_THROW(KeyNames(12, 0), std::out_of_range);
    EXPECT_THROW(KeyNames(0, 2), std::out_of_range);
    EXPECT_THROW(ChapterNames(16), std::out_of_range);
    EXPECT_THROW(ChapterNames(-1), std::out_of_range);
    EXPECT_THROW(PartNames(16, 0, 0), std::out_of_range);
    EXPECT_THROW(PartNames(0, 4, 0), std::out_of_range);
    EXPECT_THROW(PartNames(0, 0, 2), std::out_of_range);
}

TEST_F(GlobalsTest, StartUpValues) {
    ResetGlobals();
    EXPECT_EQ(ExerciseSelection.chapter, 0);
    EXPECT_EQ(ExerciseSelection.part, 0);
    EXPECT_EQ(ExerciseSelection.mode, 0);
    EXPECT_EQ(chordDuration, 1000);
    EXPECT_FALSE(exerciseChosen);
}

TEST(ReportFileErrorTest, KnownNumbersShowTheirTextOnASecondLine) {
    const std::pair<int, const char*> rows[] = {
        {53, "File Not Found"},   {54, "Bad File Mode"},       {55, "File Already Open"},
        {57, "Device I/O Error"}, {58, "File Already Exists"}, {61, "Disk Full"},
        {67, "Too Many Files"},   {68, "Device Unavailable"},  {70, "Permission Denied"},
        {71, "Device Not Ready"}, {75, "Path/File Error"},     {76, "Path Not Found"},
    };
    for (const auto& [number, text] : rows) {
        FakePrompts prompts;
        ReportFileError(prompts, number);
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].text,
                  QStringLiteral("Error %1\r%2").arg(number).arg(QString::fromLatin1(text)));
        EXPECT_EQ(prompts.boxes[0].title, "Triadix");
        EXPECT_EQ(prompts.boxes[0].buttons, IPrompts::Buttons::Ok);
        EXPECT_EQ(prompts.boxes[0].icon, IPrompts::Icon::None);
    }
}

TEST(ReportFileErrorTest, UnknownNumberShowsNoText) {
    FakePrompts prompts;
    ReportFileError(prompts, 5);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, QStringLiteral("Error 5\r"));
}

TEST(ReportInvalidFileNameTest, ShowsTheWarning) {
    FakePrompts prompts;
    ReportInvalidFileName(prompts);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "The file name you chose is not a valid Windows file name.");
    EXPECT_EQ(prompts.boxes[0].title, "Invalid File Name");
    EXPECT_EQ(prompts.boxes[0].buttons, IPrompts::Buttons::Ok);
    EXPECT_EQ(prompts.boxes[0].icon, IPrompts::Icon::Exclamation);
}

// A host that records the order of the calls SelectExercise makes and what the selection was at each.
class RecordingHost : public IExerciseHost {
public:
    QStringList calls;
    void EndExercise() override { calls << QStringLiteral("end %1").arg(ExerciseSelection.chapter); }
    void CreateExercise() override { calls << QStringLiteral("create %1").arg(ExerciseSelection.chapter); }
    void ClearForStart() override { calls << QStringLiteral("clear %1").arg(exerciseChosen); }
    void ShowExerciseChooser(int chapter) override { calls << QStringLiteral("chooser %1").arg(chapter); }
};

TEST_F(GlobalsTest, SelectExerciseEndsTheOldExerciseBeforeStoringTheNewSelection) {
    RecordingHost host;
    SelectExercise(host, 3, 2, 1);
    SelectExercise(host, -1, 0, 0);
    EXPECT_EQ(host.calls, QStringList({"end 0", "create 3", "clear 1", "end 3", "create -1", "clear 1"}));
    EXPECT_EQ(ExerciseSelection.chapter, -1);
    EXPECT_EQ(ExerciseSelection.part, 0);
    EXPECT_EQ(ExerciseSelection.mode, 0);
    EXPECT_TRUE(exerciseChosen);
}

} // namespace
