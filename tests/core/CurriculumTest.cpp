// The curriculum table against the course as it is published: each chapter's number word, menu item, report
// entry, part captions in both modes and the chords of each part in both modes. The chord lists are written
// as the student reads them and each table entry is read back into a name, so a wrong function, figure or
// slot order shows as the chord name that is wrong.

#include "core/Curriculum.h"
#include "core/Globals.h"

#include "support/PublishedCourse.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

// A construction call read as the chord name it builds: the function's symbol in the mode, then the figure of
// the type and inversion. The augmented sixths are named by their symbol alone.
QString ChordName(const Chord& chord, int mode) {
    const QString symbol = FunctionNames(mode, static_cast<int>(chord.function()));
    if (IsAugmentedSixth(chord.function()))
        return symbol;
    static const char* const kFigureTexts[] = {"", "6", "6/4", "7", "6/5", "4/3", "4/2"};
    return symbol + QString::fromLatin1(kFigureTexts[static_cast<int>(chord.figure())]);
}

std::string ChordNames(std::span<const Chord> list, int mode) {
    QStringList names;
    for (const Chord& e : list)
        names << ChordName(e, mode);
    return names.join(QStringLiteral(", ")).toStdString();
}

class CurriculumTable : public ::testing::TestWithParam<PublishedChapter> {};

TEST_P(CurriculumTable, ChapterMatchesThePublishedCourse) {
    const PublishedChapter& published = GetParam();
    const CurriculumChapter& row = CurriculumChapterNumbered(published.number);
    const int index = published.number - 1;
    EXPECT_EQ(row.number, published.number);
    EXPECT_STREQ(row.word, published.word);
    EXPECT_EQ(ChapterNames(index).toStdString(), published.word);
    EXPECT_EQ(ChapterMenuItem(index).toStdString(), published.menuItem);
    EXPECT_EQ(ChapterReportEntry(index).toStdString(), published.reportEntry);
    EXPECT_EQ(row.oneListForEveryPart, published.oneListForEveryPart);
    EXPECT_EQ(row.repeatsAllowed, published.repeatsAllowed);
    ASSERT_EQ(row.partCount, static_cast<int>(published.parts.size()));
    for (int p = 0; p < kParts; ++p) {
        SCOPED_TRACE("Part " + std::to_string(p + 1));
        if (p >= row.partCount) {
            // The chooser lists parts up to the first empty caption.
            EXPECT_EQ(PartNames(index, p, 0).toStdString(), "");
            EXPECT_EQ(PartNames(index, p, 1).toStdString(), "");
            continue;
        }
        const PublishedPart& part = published.parts[static_cast<std::size_t>(p)];
        const auto chords = row.parts[static_cast<std::size_t>(p)].Chords();
        EXPECT_EQ(PartNames(index, p, 0).toStdString(), part.majorCaption);
        EXPECT_EQ(PartNames(index, p, 1).toStdString(), part.minorCaption);
        EXPECT_EQ(ChordNames(chords, 0), part.majorChords);
        EXPECT_EQ(ChordNames(chords, 1), part.minorChords);
    }
}

// A chapter added to the curriculum without its row here (or the other way round) does not build.
static_assert(std::extent_v<decltype(kPublished)> == kChapters,
              "the published course and the curriculum have a different number of chapters");

INSTANTIATE_TEST_SUITE_P(Chapters, CurriculumTable, ::testing::ValuesIn(kPublished),
                         [](const ::testing::TestParamInfo<PublishedChapter>& info) {
                             return "Chapter" + std::to_string(info.param.number);
                         });

TEST(CurriculumTableBounds, ChapterNumbersOutsideTheCourseAreRefused) {
    EXPECT_THROW(CurriculumChapterNumbered(0), std::out_of_range);
    EXPECT_THROW(CurriculumChapterNumbered(kChapters + 1), std::out_of_range);
    EXPECT_THROW(CurriculumChapterNumbered(-1), std::out_of_range);
}

} // namespace
