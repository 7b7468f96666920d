/*
 * Checks each window-label builder against the text the window shows, as one parameterised case
 * per label. A LabelCase holds a case name, a lambda that builds the label and the expected UTF-8
 * text. PrintTo prints only the name, so a failing case is reported by that name.
 */
#include "core/LabelTexts.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

struct LabelCase {
    const char* name;
    std::function<QString()> text;
    const char* expected;
};

void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << c.name;
}

class LabelTextsTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LabelTextsTest, ReadsAsTheWindowShowsIt) {
    EXPECT_EQ(GetParam().text(), QString::fromUtf8(GetParam().expected));
}

// A selection in the custom chapter, used to show that chapter labels go blank and chord labels
// fall back to the caption.
const ExerciseSelection kCustom{ExerciseSelection::kCustomChapter, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Labels, LabelTextsTest,
    ::testing::Values(
        LabelCase{"ChapterOnePartTwo",
                  [] {
                      // The selection is {chapter index, part index, mode}, all counted from zero,
                      // so {0, 1, 0} reads as chapter One, part Two.
                      return ChapterLabelText({0, 1, 0});
                  },
                  "Chapter One Part Two"},
        LabelCase{"ChapterSixteenMinor",
                  [] {
                      // Chapter index 15 reads as "Sixteen"; the mode does not appear in the
                      // chapter label.
                      return ChapterLabelText({15, 2, 1});
                  },
                  "Chapter Sixteen Part Three"},
        LabelCase{"ChapterOfCustomIsEmpty", [] { return ChapterLabelText(kCustom); }, ""},
        LabelCase{"ChordsOfChapterOne",
                  [] {
                      // For a curriculum chapter the caption argument is ignored and the chord
                      // list of that part is shown.
                      return ChordsLabelText({0, 1, 0}, QStringLiteral("x"));
                  },
                  "I, V, V7"},
        LabelCase{"ChordsOfChapterFiveMinor",
                  [] {
                      // Chapter five, part two in minor lists its chords with minor-mode symbols.
                      return ChordsLabelText({4, 1, 1}, QString());
                  },
                  "VI, iv6"},
        LabelCase{"ChordsOfCustomIsItsCaption",
                  [] { return ChordsLabelText(kCustom, QStringLiteral("My Exercise")); }, "My Exercise"},
        LabelCase{"ModeMajor", [] { return ModeLabelText(0); }, "Major Mode"},
        LabelCase{"ModeMinor", [] { return ModeLabelText(1); }, "Minor Mode"},
        LabelCase{"KeyMinor", [] { return KeyLabelText(3, 1); }, "Key Of Eb/D# Minor"},
        LabelCase{"KeyMajor", [] { return KeyLabelText(11, 0); }, "Key Of B/Cb Major"},
        LabelCase{"ChordNumber", [] { return ChordLabelText(7); }, "Chord #7"},
        LabelCase{"ScorePercent", [] { return ScoreLabelText(66); }, "Score:  66%"},
        LabelCase{"YourAnswer", [] { return YourAnswerLabelText(QStringLiteral("V7")); }, "Your Answer:  V7"},
        LabelCase{"YourAnswerNone", [] { return YourAnswerLabelText(QString()); }, "Your Answer:  "},
        LabelCase{"CorrectAnswer", [] { return CorrectAnswerLabelText(QStringLiteral("I")); },
                  "Correct Answer:  I"},
        LabelCase{"Right", [] { return RightWrongLabelText(true); }, "Right!"},
        LabelCase{"Wrong", [] { return RightWrongLabelText(false); }, "Wrong"}),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

} // namespace
