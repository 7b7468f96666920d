/*
 * Tests the shared lookup tables and small helpers. These are note numbers, function and key
 * names, the out_of_range errors every lookup throws past its bounds, and the start values of a
 * selection and of Preferences. Message-box tests use FakePrompts to capture what ReportFileError
 * and ReportInvalidFileName show. A recording IExerciseHost captures the order of the calls that
 * SelectExercise and SelectCustomExercise make on the host.
 */
#include "core/Globals.h"
#include "core/ExerciseHost.h"
#include "core/Preferences.h"
#include "support/FakePrompts.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class GlobalsTest : public ::testing::Test {};

TEST_F(GlobalsTest, NoteTableRunsFromC2ToB6) {
    // The note number is 36 + 12 × octave + pitch class, so (2, 4) gives 36 + 24 + 4 = 64 and (4,
    // 11) gives 36 + 48 + 11 = 95.
    EXPECT_EQ(NoteTable(0, 0), 36);
    EXPECT_EQ(NoteTable(2, 4), 64);
    EXPECT_EQ(NoteTable(4, 11), 95);
    for (int o = 0; o < kOctaves; ++o)
        for (int p = 0; p < kPitchClasses; ++p)
            EXPECT_EQ(NoteTable(o, p), 36 + 12 * o + p) << o << "," << p;
}

TEST_F(GlobalsTest, FunctionNamesEveryEntry) {
    // Mode 0 is major and mode 1 minor; the two rows differ in the case of the diatonic numerals,
    // and index 11 is an empty entry.
    const char* major[] = {"I", "ii", "iii", "IV", "V", "vi", "vii", "N", "It6", "Gr6", "Fr6", ""};
    const char* minor[] = {"i", "ii", "III", "iv", "V", "VI", "vii", "N", "It6", "Gr6", "Fr6", ""};
    for (int f = 0; f < kFunctions; ++f) {
        EXPECT_EQ(FunctionNames(0, f), QString::fromLatin1(major[f])) << f;
        EXPECT_EQ(FunctionNames(1, f), QString::fromLatin1(minor[f])) << f;
    }
}

TEST_F(GlobalsTest, KeyNameEveryEntryWholeAndTheModeWords) {
    // Rows are pitch classes and columns modes; the enharmonic spelling depends on the mode, e.g.
    // pitch class 3 is "Eb" in major but "Eb/D#" in minor.
    const char* names[12][2] = {{"C", "C"},      {"C#/Db", "C#"}, {"D", "D"},      {"Eb", "Eb/D#"},
                                {"E", "E"},      {"F", "F"},      {"F#/Gb", "F#"}, {"G", "G"},
                                {"Ab", "Ab/G#"}, {"A", "A"},      {"Bb", "Bb/A#"}, {"B/Cb", "B"}};
    for (int p = 0; p < kPitchClasses; ++p)
        for (int m = 0; m < kModes; ++m)
            EXPECT_EQ(KeyName(p, m), QString::fromLatin1(names[p][m]) + (m == 0 ? " Major" : " Minor"))
                << p << "," << m;
    EXPECT_EQ(ModeName(0), "Major");
    EXPECT_EQ(ModeName(1), "Minor");
    EXPECT_THROW(ModeName(2), std::out_of_range);
}

// The chapter words and part captions are compared with the course in CurriculumTest, the labels built of
// them in LabelTextsTest.

TEST_F(GlobalsTest, LookupsOutsideTheTablesAreRefused) {
    // Octave 5 already throws, so octaves run 0 to 4; pitch classes start at 0.
    EXPECT_THROW(NoteTable(5, 0), std::out_of_range);
    EXPECT_THROW(NoteTable(0, -1), std::out_of_range);
    EXPECT_THROW(FunctionNames(2, 0), std::out_of_range);
    EXPECT_THROW(FunctionNames(0, 12), std::out_of_range);
    EXPECT_THROW(KeyName(12, 0), std::out_of_range);
    EXPECT_THROW(KeyName(0, 2), std::out_of_range);
    EXPECT_THROW(ChapterNames(kChapters), std::out_of_range);
    EXPECT_THROW(ChapterNames(-1), std::out_of_range);
    EXPECT_THROW(PartNames(kChapters, 0, 0), std::out_of_range);
    // Parts run 0 to 3 and the mode index only 0 or 1.
    EXPECT_THROW(PartNames(0, 4, 0), std::out_of_range);
    EXPECT_THROW(PartNames(0, 0, 2), std::out_of_range);
    EXPECT_THROW(ChapterMenuItem(kChapters), std::out_of_range);
    EXPECT_THROW(ChapterReportEntry(-1), std::out_of_range);
}

TEST_F(GlobalsTest, AFreshSelectionIsChapterOnePartOneMajor) {
    const ExerciseSelection fresh;
    EXPECT_EQ(fresh.chapter, 0);
    EXPECT_EQ(fresh.part, 0);
    EXPECT_EQ(fresh.mode, 0);
    EXPECT_FALSE(fresh.IsCustom());
    EXPECT_TRUE(fresh.customChords.empty());
}

TEST(PreferencesTest, FreshPreferencesHoldTheStartUpValues) {
    const Preferences fresh;
    EXPECT_EQ(fresh.chordDuration, 1000);
    EXPECT_TRUE(fresh.progressFolder.isEmpty());
    EXPECT_TRUE(fresh.customFolder.isEmpty());
    EXPECT_EQ(fresh.backColor, 0xC00000u);
    EXPECT_EQ(fresh.textColor, 0xFFFFC0u);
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
                  QStringLiteral("Error %1\n%2").arg(number).arg(QString::fromLatin1(text)));
        EXPECT_EQ(prompts.boxes[0].title, "Triadix");
        EXPECT_EQ(prompts.boxes[0].buttons, IPrompts::Buttons::Ok);
        EXPECT_EQ(prompts.boxes[0].icon, IPrompts::Icon::None);
    }
}

TEST(ReportFileErrorTest, UnknownNumberShowsNoText) {
    FakePrompts prompts;
    ReportFileError(prompts, 5);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    // An unknown number still gets the line break, followed by nothing.
    EXPECT_EQ(prompts.boxes[0].text, QStringLiteral("Error 5\n"));
}

TEST(ReportInvalidFileNameTest, SaysWhatIsWrongWithTheName) {
    struct Case {
        QString name;
        QString text;
    } cases[] = {
        {QString(), QStringLiteral("The file name is empty.")},
        {QStringLiteral(".Anna.tdp"),
         QStringLiteral("The file name \".Anna.tdp\" starts with a dot, which would hide the file.")},
        {QStringLiteral("   .tdp"),
         QStringLiteral("The file name \"   .tdp\" has nothing but spaces before its extension.")},
        {QStringLiteral("a/b.tdp"),
         QStringLiteral("The file name \"a/b.tdp\" contains \"/\". A file name may contain "
                        "none of these characters: \\ / : * ? \" < > |")},
        {QStringLiteral("Fi*nn.tdc"),
         QStringLiteral("The file name \"Fi*nn.tdc\" contains \"*\". A file name may "
                        "contain none of these characters: \\ / : * ? \" < > |")},
        {QStringLiteral("tab\there.tdp"),
         QString::fromUtf8(
             "The file name \"tab\xef\xbf\xbdhere.tdp\" contains a control character, such as a tab or "
             "a line break.")},
        // Shown shortened in the middle.
        {QString(126, QChar(0xE9)) + QStringLiteral(".tdp"),
         QStringLiteral("The file name \"") + QString(29, QChar(0xE9)) + QChar(0x2026) +
             QString(25, QChar(0xE9)) +
             QStringLiteral(".tdp\" is too long: it takes 256 bytes, and this system allows at most 255.")},
    };
    for (const Case& c : cases) {
        FakePrompts prompts;
        ReportInvalidFileName(prompts, c.name);
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].text, c.text) << c.name.toStdString();
        EXPECT_EQ(prompts.boxes[0].title, "Invalid File Name");
        EXPECT_EQ(prompts.boxes[0].buttons, IPrompts::Buttons::Ok);
        EXPECT_EQ(prompts.boxes[0].icon, IPrompts::Icon::Exclamation);
        // The message must not name a particular operating system.
        EXPECT_FALSE(prompts.boxes[0].text.contains(QStringLiteral("Windows")));
    }
}

// A host that records the order of the calls a selection makes and the selection each new exercise is made
// of.
class RecordingHost : public IExerciseHost {
public:
    // One entry per host call, in order, with the selection's chapter, part and mode for each
    // create.
    QStringList calls;
    // The full selection of each created exercise, so its custom chord list can be checked.
    std::vector<ExerciseSelection> created;
    void EndExercise() override { calls << QStringLiteral("end"); }
    void CreateExercise(const ExerciseSelection& selection) override {
        calls << QStringLiteral("create %1 %2 %3")
                     .arg(selection.chapter)
                     .arg(selection.part)
                     .arg(selection.mode);
        created.push_back(selection);
    }
    void ClearForStart() override { calls << QStringLiteral("clear"); }
    void ShowExerciseChooser(int chapter) override { calls << QStringLiteral("chooser %1").arg(chapter); }
};

TEST_F(GlobalsTest, SelectionEndsTheOldExerciseThenMakesOneOfTheNewSelection) {
    RecordingHost host;
    const std::vector<Chord> chords{{ChordFunction::II, Figure::SixFive}, {ChordFunction::V, Figure::Seven}};
    // A curriculum selection must produce end, create, clear in that order.
    SelectExercise(host, 3, 2, 1);
    // A custom selection produces the same sequence. It is created with chapter -1 and part 0,
    // keeps the given mode and carries the chord list.
    SelectCustomExercise(host, 1, chords);
    EXPECT_EQ(host.calls, QStringList({"end", "create 3 2 1", "clear", "end", "create -1 0 1", "clear"}));
    ASSERT_EQ(host.created.size(), 2u);
    EXPECT_FALSE(host.created[0].IsCustom());
    EXPECT_TRUE(host.created[0].customChords.empty());
    EXPECT_TRUE(host.created[1].IsCustom());
    EXPECT_EQ(host.created[1].customChords, chords);
}

} // namespace
