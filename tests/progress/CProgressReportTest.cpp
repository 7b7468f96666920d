/*
 * Checks CProgressReport, which keeps a list of shared grades for each chapter, records, deletes
 * and sorts them, formats score lines, and announces changes to a view. ProgressFixture supplies
 * the report, prompts that replay queued answers and record each box shown, a view that counts
 * grade and file-state announcements and reads back the rows on show, and Grade(chapter, part,
 * mode, score, chords, date, key). Positions in the lists are 1-based. Dates print in a United
 * States locale unless a test sets another. Several tests rely on the report holding the very
 * grade objects it is given, so changing one grade is seen everywhere.
 */
#include "ProgressFixture.h"

#include <QSet>
#include <ctime>
#include <functional>
#include <stdexcept>

namespace {

using Result = IPrompts::Result;

class CProgressReportTest : public ProgressFixture {};

TEST_F(CProgressReportTest, RecordScoreFilesTheGradeItselfUnderItsChapter) {
    // The chapter on show starts at 2 so that the switch to 7 can be seen.
    report->ShowChapter(2);
    const int changes = view.gradeChanges;
    report->RecordScore(Grade(7, 0));
    auto grade = Grade(7, 1);
    report->RecordScore(grade);
    EXPECT_EQ(report->ChapterOnShow(), 7);
    ASSERT_EQ(report->Scores(7).size(), 2u);
    // Equality here compares the pointers, so this proves the report kept the object rather than a
    // copy.
    EXPECT_EQ(report->Scores(7).back(), grade); // the same object the exercise holds
    EXPECT_TRUE(grade->Saved());
    EXPECT_TRUE(report->IsDirty());
    // The rows on show follow at once: the chapter of the last grade recorded, with both grades.
    EXPECT_EQ(view.Rows(ScoresModel::kPart), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // One announcement for each grade recorded.
    EXPECT_EQ(view.gradeChanges, changes + 2);
}

TEST_F(CProgressReportTest, RecordScoreRefusesAChapterOutsideTheCurriculum) {
    report->ShowChapter(3);
    // -1 and kChapters are one step outside each end of the chapter range.
    for (int chapter : {-1, kChapters}) {
        auto grade = Grade(chapter);
        EXPECT_THROW(report->RecordScore(grade), std::out_of_range) << chapter;
        // A refused grade is not marked saved, and nothing about the report changes.
        EXPECT_FALSE(grade->Saved());
    }
    EXPECT_EQ(report->ChapterOnShow(), 3);
    EXPECT_FALSE(report->IsDirty());
    for (int c = 0; c < kChapters; ++c)
        EXPECT_TRUE(report->Scores(c).empty());
    EXPECT_THROW(report->Scores(kChapters), std::out_of_range);
}

TEST_F(CProgressReportTest, ConfirmRecordScoreAsksAndIsTrueOnlyForYes) {
    // Answers are consumed in order, one per box.
    prompts.answers = {Result::Yes, Result::No};
    EXPECT_TRUE(report->ConfirmRecordScore());
    EXPECT_FALSE(report->ConfirmRecordScore());
    ASSERT_EQ(prompts.boxes.size(), 2u);
    EXPECT_EQ(prompts.boxes[0].text, "Do you wish to record your current score?");
    EXPECT_EQ(prompts.boxes[0].title, "Save Scores");
    EXPECT_EQ(prompts.boxes[0].buttons, IPrompts::Buttons::YesNo);
    EXPECT_EQ(prompts.boxes[0].icon, IPrompts::Icon::Question);
}

TEST_F(CProgressReportTest, DeleteGradeClosesTheGapAndMarksTheReportChanged) {
    auto a = Grade(4), b = Grade(4), c = Grade(4);
    for (const auto& g : {a, b, c})
        report->RecordScore(g);
    report->SetDirty(false);
    // Position 1 is the first grade, so a goes and b and c close up the gap.
    report->DeleteGrade(1);
    EXPECT_EQ(report->Scores(4), (CProgressReport::GradeList{b, c}));
    EXPECT_TRUE(report->IsDirty());
}

TEST_F(CProgressReportTest, DeleteGradeRefusesPositionsOutsideTheList) {
    report->RecordScore(Grade(4));
    report->RecordScore(Grade(4));
    report->SetDirty(false);
    // With two grades, only positions 1 and 2 exist, so 0, 3 and -1 are all refused.
    for (int position : {0, 3, -1})
        EXPECT_THROW(report->DeleteGrade(position), std::out_of_range) << position;
    EXPECT_EQ(report->Scores(4).size(), 2u);
    EXPECT_FALSE(report->IsDirty());
}

TEST_F(CProgressReportTest, DeleteGradesTakesAnyPositionsAtOnceAndRefusesAnyOutside) {
    CProgressReport::GradeList grades;
    for (int i = 0; i < 5; ++i) {
        grades.push_back(Grade(4));
        report->RecordScore(grades.back());
    }
    report->SetDirty(false);
    // Each set contains at least one position outside 1 to 5: 6, 0 or -1. The whole call is
    // refused, so even valid positions such as 2 and 1 are kept.
    for (const std::vector<int>& outside : {std::vector<int>{2, 6}, {0, 1}, {-1}}) {
        EXPECT_THROW(report->DeleteGrades(outside), std::out_of_range) << outside.front();
        EXPECT_EQ(report->Scores(4), grades);
    }
    EXPECT_FALSE(report->IsDirty());
    // Positions refer to the list as it was before any removal and may come in any order. Removing
    // 1, 2 and 4 from five grades leaves the 3rd and 5th, which are grades[2] and grades[4].
    report->DeleteGrades({4, 1, 2});
    EXPECT_EQ(report->Scores(4), (CProgressReport::GradeList{grades[2], grades[4]}));
    EXPECT_TRUE(report->IsDirty());
}

TEST_F(CProgressReportTest, ClearReportEmptiesGradesAndNamesButKeepsTheRest) {
    report->RecordScore(Grade(0));
    report->RecordScore(Grade(15));
    report->UserName(QStringLiteral("Anna"));
    report->SetFileName(PathOf(QStringLiteral("Anna.tdp")));
    report->progressPath = folder.path() + QLatin1Char('/');
    report->ShowChapter(9);
    report->ClearReport();
    for (int c = 0; c < kChapters; ++c)
        EXPECT_TRUE(report->Scores(c).empty()) << c;
    EXPECT_TRUE(report->UserName().isEmpty());
    EXPECT_TRUE(report->FileName().isEmpty());
    EXPECT_TRUE(report->IsDirty());
    // The chapter on show and the progress folder survive a clear.
    EXPECT_EQ(report->ChapterOnShow(), 9);
    EXPECT_EQ(report->progressPath, folder.path() + QLatin1Char('/'));
}

TEST_F(CProgressReportTest, AnEmptyReportIsDiscardedWithoutAsking) {
    report->UserName(QStringLiteral("Anna"));
    report->SetFileName(QStringLiteral("x.tdp"));
    // With no grades there is nothing to lose, so no box is shown and the answer is yes.
    EXPECT_TRUE(report->ConfirmReportOverwrite());
    report->NewReport();
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_TRUE(report->UserName().isEmpty());
    EXPECT_TRUE(report->FileName().isEmpty());
}

TEST_F(CProgressReportTest, DiscardingGradesAsksFirstAndNoKeepsThem) {
    report->RecordScore(Grade(11));
    report->UserName(QStringLiteral("Anna"));
    prompts.answers = {Result::No};
    report->NewReport();
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "This will delete all your current information. Continue?");
    EXPECT_EQ(prompts.boxes[0].title, "Progress Report Warning");
    EXPECT_EQ(prompts.boxes[0].buttons, IPrompts::Buttons::YesNo);
    EXPECT_EQ(prompts.boxes[0].icon, IPrompts::Icon::Question);
    EXPECT_EQ(report->Scores(11).size(), 1u);
    EXPECT_EQ(report->UserName(), "Anna");

    prompts.answers = {Result::Yes};
    report->NewReport();
    EXPECT_TRUE(report->Scores(11).empty());
    EXPECT_TRUE(report->UserName().isEmpty());
    // NewReport leaves the report marked unsaved.
    EXPECT_TRUE(report->IsDirty()); // unsaved changes still count as unsaved
}

TEST_F(CProgressReportTest, ScoreLineInAUnitedStatesLocale) {
    EXPECT_EQ(report->MakeScoreString(*Grade(0, 0, 0, 85, 20, QDate(2004, 12, 14))),
              "12/14/2004 Part 1  Major    20 chords 85%");
    EXPECT_EQ(report->MakeScoreString(*Grade(3, 3, 1, 0, 12, QDate(2005, 3, 1))),
              "3/1/2005 Part 4  Minor    12 chords 0%");
    // Any mode other than 0 reads as minor.
    EXPECT_EQ(report->MakeScoreString(*Grade(3, 0, 7, 100, 5, QDate(2005, 3, 1))),
              "3/1/2005 Part 1  Minor    5 chords 100%");
}

TEST_F(CProgressReportTest, ScoreLineFollowsTheLocalesShortDate) {
    report->SetLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(report->MakeScoreString(*Grade(0, 1, 0, 85, 20, QDate(2004, 12, 14))),
              "14.12.2004 Part 2  Major    20 chords 85%");
}

TEST_F(CProgressReportTest, ScoreLineShowsATimeOfDayOnlyWhenThereIsOne) {
    auto grade = Grade(0, 0, 0, 85, 20);
    grade->GradeDate(38335.75);
    // The expected time is built with the report's locale, because the spacing around AM/PM varies
    // between locales.
    const QString sixPm = report->Locale().toString(QTime(18, 0), QLocale::ShortFormat);
    EXPECT_EQ(report->MakeScoreString(*grade), "12/14/2004 " + sixPm + " Part 1  Major    20 chords 85%");
}

// Puts the process in another time zone for the life of the object.
class TimeZoneScope {
public:
    // Records whether TZ was set at all, so that the destructor can unset it again rather than
    // leave it empty.
    explicit TimeZoneScope(const char* zone) : had_(qEnvironmentVariableIsSet("TZ")), saved_(qgetenv("TZ")) {
        qputenv("TZ", zone);
        // tzset makes the C library reread TZ. Without it, the new zone might not take effect.
        tzset();
    }
    ~TimeZoneScope() {
        if (had_)
            qputenv("TZ", saved_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool had_;
    QByteArray saved_;
};

TEST_F(CProgressReportTest, ATimeOfDayShowsAsStoredEvenWhereTheLocalClockSkipsIt) {
    // New York's rules written out, so no zone database is needed: clocks went from 2:00 to 3:00 on the
    // morning of 14 March 2021 and back from 2:00 to 1:00 on 7 November.
    const TimeZoneScope newYork("EST5EDT,M3.2.0,M11.1.0");
    struct Case {
        QDate day;
        int minutes;
        const char* line;
    } cases[] = {
        {QDate(2021, 3, 14), 2 * 60 + 30, "3/14/2021 2:30 AM Part 1  Major    20 chords 85%"},
        {QDate(2021, 3, 14), 3 * 60 + 30, "3/14/2021 3:30 AM Part 1  Major    20 chords 85%"},
        {QDate(2021, 11, 7), 1 * 60 + 30, "11/7/2021 1:30 AM Part 1  Major    20 chords 85%"},
    };
    for (const Case& c : cases) {
        auto grade = Grade(0, 0, 0, 85, 20);
        // minutes / 1440 turns minutes into a day fraction, for example 150 / 1440 for 2:30.
        grade->GradeDate(ToOleDate(c.day) + c.minutes / 1440.0);
        // 2:30 on 14 March does not exist on a New York clock, and 1:30 on 7 November happens
        // twice. The line shows each stored time unchanged in both cases.
        EXPECT_EQ(report->MakeScoreString(*grade), QString::fromUtf8(c.line));
    }
}

TEST_F(CProgressReportTest, DaysAndTimesLikeAnotherReadAlikeButForTheirDigits) {
    // Each digit becomes the zero of its own script: the code point minus the digit's value. This
    // lets Arabic-Indic digits compare the same way as Latin ones.
    auto zeroDigits = [](QString text) {
        for (QChar& c : text)
            if (c.isDigit())
                c = QChar(static_cast<char16_t>(c.unicode() - c.digitValue()));
        return text;
    };
    for (const QLocale& locale :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German), QLocale::c(),
          QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::Japanese), QLocale(QLocale::Finnish)}) {
        SCOPED_TRACE(locale.name().toStdString());
        report->SetLocale(locale);
        QSet<QDate> likeDays;
        // Just over two years, covering a year change and every month length, including February
        // in a leap year.
        for (QDate day(1999, 12, 1); day < QDate(2002, 2, 1); day = day.addDays(1)) {
            const QDate like = report->ScoreDayLike(day);
            // A like-day must print with the same shape as the real day, differing only in its
            // digits.
            ASSERT_EQ(zeroDigits(report->ScoreDay(like)), zeroDigits(report->ScoreDay(day)))
                << day.toString().toStdString();
            likeDays.insert(like);
        }
        // The like-days are few, at most 52 distinct ones across the whole range.
        EXPECT_LE(likeDays.size(), 26 * 2);
        QSet<QTime> likeTimes;
        // Times are sampled every 7 seconds through the day.
        for (int second = 0; second < 86400; second += 7) {
            const QTime time = QTime(0, 0).addSecs(second);
            const QTime like = report->ScoreTimeLike(time);
            ASSERT_EQ(zeroDigits(report->ScoreTime(like)), zeroDigits(report->ScoreTime(time)))
                << time.toString().toStdString();
            likeTimes.insert(like);
        }
        EXPECT_LE(likeTimes.size(), 24 * 4 + 1);
        // Midnight is no time at all; the moment after it is one.
        EXPECT_TRUE(report->ScoreTime(report->ScoreTimeLike(QTime(0, 0))).isEmpty());
        EXPECT_FALSE(report->ScoreTime(report->ScoreTimeLike(QTime(0, 0, 30))).isEmpty());
    }
}

// Grades from chapters 2 and 5 are mixed, so showing chapter 2 must pick out only its own, in
// recorded order.
TEST_F(CProgressReportTest, TheRowsShowTheChapterOnShowInListOrderLineByLineAndInColumns) {
    report->RecordScore(Grade(2, 0, 0, 10));
    report->RecordScore(Grade(5, 0, 0, 20));
    auto late = Grade(2, 1, 1, 30, 12);
    // The day count plus 0.75 gives 18:00 on 15 December.
    late->GradeDate(ToOleDate(QDate(2004, 12, 15)) + 0.75);
    report->RecordScore(late);
    report->ShowChapter(2);
    // The locale's short time, whichever space it puts before "PM".
    const QString evening = report->ScoreTime(QTime(18, 0));
    ASSERT_TRUE(evening.startsWith(QStringLiteral("6:00")) && evening.endsWith(QStringLiteral("PM")));
    EXPECT_EQ(view.Rows(), (QStringList{QStringLiteral("12/14/2004 Part 1  Major    10 chords 10%"),
                                        QStringLiteral("12/15/2004 ") + evening +
                                            QStringLiteral(" Part 2  Minor    12 chords 30%")}));
    const struct {
        int column;
        QStringList texts;
    } columns[] = {
        {ScoresModel::kDate, {QStringLiteral("12/14/2004"), QStringLiteral("12/15/2004")}},
        {ScoresModel::kTime, {QString(), evening}},
        {ScoresModel::kPart, {QStringLiteral("1"), QStringLiteral("2")}},
        {ScoresModel::kMode, {QStringLiteral("Major"), QStringLiteral("Minor")}},
        {ScoresModel::kChords, {QStringLiteral("10"), QStringLiteral("12")}},
        {ScoresModel::kScore, {QStringLiteral("10%"), QStringLiteral("30%")}},
    };
    for (const auto& c : columns)
        EXPECT_EQ(view.Rows(c.column), c.texts) << c.column;
    // Each row knows where its grade stands in the report.
    for (int r = 0; r < 2; ++r) {
        const QModelIndex row = view.shown->index(r, 0);
        EXPECT_EQ(row.data(ScoresModel::ChapterRole).toInt(), 2);
        // Row r holds position r + 1, the same 1-based numbering DeleteGrade takes.
        EXPECT_EQ(row.data(ScoresModel::PositionRole).toInt(), r + 1);
    }
    report->ShowChapter(5);
    EXPECT_EQ(view.Rows(ScoresModel::kScore), QStringList{QStringLiteral("20%")});
    report->ShowChapter(0);
    EXPECT_TRUE(view.Rows().isEmpty());
    EXPECT_THROW(report->ShowChapter(kChapters), std::out_of_range);
}

TEST_F(CProgressReportTest, EveryChangeOfGradesOrChapterIsAnnouncedOnce) {
    struct Case {
        const char* name;
        std::function<void(CProgressReport&)> change;
    } cases[] = {
        {"record", [this](CProgressReport& r) { r.RecordScore(Grade(4, 0, 0, 40)); }},
        {"delete", [](CProgressReport& r) { r.DeleteGrade(1); }},
        {"delete several",
         [](CProgressReport& r) {
             r.DeleteGrades({1, 2});
         }},
        {"sort", [](CProgressReport& r) { r.SortReport(CProgressReport::kSortByPart); }},
        {"chapter on show", [](CProgressReport& r) { r.ShowChapter(3); }},
        {"clear", [](CProgressReport& r) { r.ClearReport(); }},
    };
    // Four grades in chapter 4 give the delete cases positions to remove.
    report->RecordScore(Grade(4, 1, 0, 20));
    report->RecordScore(Grade(4, 0, 0, 10));
    report->RecordScore(Grade(4, 0, 0, 30));
    report->RecordScore(Grade(4, 2, 0, 50));
    for (const Case& c : cases) {
        const int changes = view.gradeChanges;
        c.change(*report);
        EXPECT_EQ(view.gradeChanges, changes + 1) << c.name;
    }
    const int changes = view.gradeChanges;
    // Chapter 3 is already on show after the case loop, so showing it again announces nothing.
    report->ShowChapter(3);
    report->MakeScoreString(*Grade(0));
    report->ConfirmReportOverwrite();
    report->SetDirty(true);
    report->SetFileName(PathOf(QStringLiteral("Quiet.tdp")));
    EXPECT_EQ(view.gradeChanges, changes) << "the same chapter, showing, asking and the file change no grade";
}

TEST_F(CProgressReportTest, ReadingAReportIsOneChangeHoweverManyGradesItHolds) {
    for (int g = 0; g < 50; ++g)
        report->RecordScore(Grade(g % 3, g % 4));
    report->SetFileName(PathOf(QStringLiteral("Many.tdp")));
    ASSERT_TRUE(report->WriteReport());
    report->ClearReport();
    report->ShowChapter(1);
    const int changes = view.gradeChanges;
    // The file name is set again because ClearReport emptied it.
    report->SetFileName(PathOf(QStringLiteral("Many.tdp")));
    ASSERT_TRUE(report->ReadReport());
    EXPECT_EQ(view.gradeChanges, changes + 1);
    EXPECT_EQ(report->ChapterOnShow(), 1) << "a read keeps the chapter on show";
    EXPECT_EQ(view.Rows().size(), 17);
}

TEST_F(CProgressReportTest, TheFileStateIsAnnouncedWhenTheFileTheStudentOrTheUnsavedStateChanges) {
    struct Case {
        const char* name;
        std::function<void(CProgressReport&)> change;
        bool announced;
    } cases[] = {
        {"a grade recorded", [this](CProgressReport& r) { r.RecordScore(Grade(1)); }, true},
        {"recorded again, already unsaved", [this](CProgressReport& r) { r.RecordScore(Grade(1)); }, false},
        {"a file named", [this](CProgressReport& r) { r.SetFileName(PathOf(QStringLiteral("Eve.tdp"))); },
         true},
        {"saved", [](CProgressReport& r) { ASSERT_TRUE(r.WriteReport()); }, true},
        {"saved again", [](CProgressReport& r) { ASSERT_TRUE(r.WriteReport()); }, false},
        {"a student named", [](CProgressReport& r) { r.UserName(QStringLiteral("Eve")); }, true},
        {"the same student", [](CProgressReport& r) { r.UserName(QStringLiteral("Eve")); }, false},
        {"sorted", [](CProgressReport& r) { r.SortReport(CProgressReport::kSortByDate); }, true},
        {"cleared", [](CProgressReport& r) { r.ClearReport(); }, true},
    };
    for (const Case& c : cases) {
        const int changes = view.fileChanges;
        c.change(*report);
        // Only changes of state are announced: a second record while already unsaved, a second
        // save while already saved, and the same name are all silent.
        EXPECT_EQ(view.fileChanges > changes, c.announced) << c.name;
    }
}

// Sorting

class CProgressReportSortTest : public ProgressFixture {};

TEST_F(CProgressReportSortTest, ByPartPutsPartsInAscendingOrderAndMarksTheReportChanged) {
    for (int part : {2, 0, 3, 1})
        report->RecordScore(Grade(6, part, 0, 10 * part));
    const CProgressReport::GradeList before = report->Scores(6);
    report->SetDirty(false);
    report->SortReport(CProgressReport::kSortByPart);
    EXPECT_EQ(Parts(6), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Scores(6), (std::vector<int>{0, 10, 20, 30})); // the whole grade moves with its part
    // Sorting swaps values between the objects in place, so the list still holds the same pointers
    // in the same order.
    EXPECT_EQ(report->Scores(6), before);                    // values move, the objects stay where they were
    EXPECT_TRUE(report->IsDirty());
    EXPECT_EQ(view.Rows().size(), 4);
}

TEST_F(CProgressReportSortTest, ByDatePutsEarlierDatesFirstEveryTime) {
    report->RecordScore(Grade(1, 0, 0, 3, 10, QDate(2005, 3, 3)));
    report->RecordScore(Grade(1, 0, 0, 1, 10, QDate(2005, 3, 1)));
    report->RecordScore(Grade(1, 0, 0, 2, 10, QDate(2005, 3, 2)));
    report->ShowChapter(1);
    report->SortReport(CProgressReport::kSortByDate);
    EXPECT_EQ(Scores(1), (std::vector<int>{1, 2, 3}));
    // Sorting an already sorted list must leave it as it is.
    report->SortReport(CProgressReport::kSortByDate);
    EXPECT_EQ(Scores(1), (std::vector<int>{1, 2, 3}));
}

TEST_F(CProgressReportSortTest, EqualKeysComeOutAsThePartitioningLeavesThem) {
    // All three grades carry the same date, so only the partitioning decides their order.
    for (int score : {1, 2, 3})
        report->RecordScore(Grade(0, 0, 0, score));
    report->SortReport(CProgressReport::kSortByDate);
    // Equal keys are not kept in the order they were recorded: 1, 2, 3 comes out as 3, 2, 1.
    EXPECT_EQ(Scores(0), (std::vector<int>{3, 2, 1}));
}

TEST_F(CProgressReportSortTest, MiddleTakesTheEvenNeighbourOfAnExactHalf) {
    // Among equal parts the order shows which pivots were taken: always rounding the middle down would give
    // 6 4 1 2 5 3, always up 4 6 2 1 5 3.
    int score = 1;
    for (int part : {0, 0, 1, 0, 1, 0})
        report->RecordScore(Grade(0, part, 0, score++));
    // The list holds the grades themselves, so sorting a copy of it sorts the report.
    CProgressReport::GradeList list = report->Scores(0);
    // Bounds 1 and 6 cover all six grades as 1-based positions.
    report->QSort(2, list, 1, 6);
    // Part 0 holds scores 1, 2, 4 and 6, and part 1 holds 3 and 5. The expected order shows how
    // the pivots split those equal keys.
    EXPECT_EQ(Scores(0), (std::vector<int>{4, 6, 1, 2, 3, 5}));
}

TEST_F(CProgressReportSortTest, ExchangeAndCopyMoveEveryValueButSaved) {
    auto a = Grade(3, 1, 0, 70, 12, QDate(2005, 1, 2), 4);
    auto b = Grade(3, 2, 1, 90, 30, QDate(2006, 5, 6), 9);
    report->RecordScore(a);
    report->RecordScore(b);
    // a and b are given different saved flags, so the swap can show the flags staying behind.
    b->Saved(false);
    CProgressReport::GradeList list = report->Scores(3);
    report->ExchangeGrades(list, 1, 2);
    EXPECT_EQ(a->Exercise(1), 2);
    EXPECT_EQ(a->Exercise(2), 1);
    EXPECT_EQ(a->Score(), 90);
    EXPECT_EQ(a->TotChords(), 30);
    EXPECT_EQ(a->Key(), 9);
    EXPECT_EQ(a->GradeDate(), ToOleDate(QDate(2006, 5, 6)));
    EXPECT_EQ(b->Exercise(1), 1);
    EXPECT_EQ(b->Key(), 4);
    EXPECT_TRUE(a->Saved());
    EXPECT_FALSE(b->Saved());
    // Position 0 is outside the 1-based range, so the exchange is refused.
    EXPECT_THROW(report->ExchangeGrades(list, 0, 2), std::out_of_range);
}

} // namespace
