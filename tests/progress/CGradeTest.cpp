/*
 * Checks CGrade's values and the OLE-date helpers it is dated with. A grade gets its day from an
 * injected clock, so FakeClock fixes "today". Dates are day counts from 30 December 1899, with the
 * time of day as the fraction. Setters refuse values a 16-bit signed field cannot hold, and
 * exercise slots outside 0 to 2 throw std::out_of_range. In both cases the stored value is left as
 * it was.
 */
#include "progress/CGrade.h"
#include "progress/OleDate.h"
#include "support/FakeClock.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace {

TEST(CGradeTest, NewGradeIsDatedTodayWithoutTimeAndHoldsZeros) {
    FakeClock clock; // 14 December 2004
    CGrade grade(clock);
    // 38335 is the day count for 14 December 2004, with no fraction because a new grade carries no
    // time.
    EXPECT_EQ(grade.GradeDate(), 38335.0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(grade.Exercise(i), 0);
    EXPECT_EQ(grade.Key(), 0);
    EXPECT_EQ(grade.Score(), 0);
    EXPECT_EQ(grade.TotChords(), 0);
    EXPECT_FALSE(grade.Saved());
}

TEST(CGradeTest, ClearStartsOverOnTheCurrentDay) {
    FakeClock clock;
    CGrade grade(clock);
    // The .5 fraction shows that Clear drops the old date entirely, time included, rather than
    // keeping it.
    grade.GradeDate(100.5);
    grade.Exercise(0, 7);
    grade.Exercise(2, 1);
    grade.Key(11);
    grade.Score(85);
    grade.TotChords(20);
    grade.Saved(true);
    // Moving the clock after construction shows that Clear reads the clock again.
    clock.today = QDate(2005, 3, 1);
    grade.Clear();
    EXPECT_EQ(grade.GradeDate(), ToOleDate(QDate(2005, 3, 1)));
    EXPECT_EQ(grade.Exercise(0), 0);
    EXPECT_EQ(grade.Exercise(2), 0);
    EXPECT_EQ(grade.Key(), 0);
    EXPECT_EQ(grade.Score(), 0);
    EXPECT_EQ(grade.TotChords(), 0);
    EXPECT_FALSE(grade.Saved());
}

TEST(CGradeTest, ExerciseIndexOutsideZeroToTwoIsRefused) {
    FakeClock clock;
    CGrade grade(clock);
    grade.Exercise(1, 3);
    EXPECT_THROW(grade.Exercise(3, 9), std::out_of_range);
    EXPECT_THROW(grade.Exercise(-1, 9), std::out_of_range);
    // The getter checks the index too, not only the setter.
    EXPECT_THROW((void)grade.Exercise(3), std::out_of_range);
    EXPECT_EQ(grade.Exercise(0), 0);
    EXPECT_EQ(grade.Exercise(1), 3);
    EXPECT_EQ(grade.Exercise(2), 0);
}

TEST(CGradeTest, ValuesThatASixteenBitFieldCannotHoldAreRefused) {
    FakeClock clock;
    CGrade grade(clock);
    // -32768 and 32767 are the two ends of the 16-bit range and are accepted. 32768 and -32769 are
    // one step past them.
    grade.Score(-32768);
    grade.TotChords(32767);
    EXPECT_THROW(grade.TotChords(32768), std::out_of_range);
    EXPECT_THROW(grade.Key(-32769), std::out_of_range);
    EXPECT_THROW(grade.Exercise(0, 70000), std::out_of_range);
    EXPECT_EQ(grade.Score(), -32768);
    EXPECT_EQ(grade.TotChords(), 32767);
    // A refused set leaves the old value, here the 0 from construction.
    EXPECT_EQ(grade.Key(), 0);
}

TEST(OleDateTest, DaysCountFromThe30thOfDecember1899) {
    struct Case {
        double ole;
        QDate date;
        QTime time;
    } cases[] = {
        {0.0, QDate(1899, 12, 30), QTime(0, 0)},
        {2.0, QDate(1900, 1, 1), QTime(0, 0)},
        {38335.0, QDate(2004, 12, 14), QTime(0, 0)},
        {38335.75, QDate(2004, 12, 14), QTime(18, 0)},
        // Before the epoch the day counts back but the time of day still counts forward.
        {-1.25, QDate(1899, 12, 29), QTime(6, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitOleDate(c.ole).date, c.date) << c.ole;
        EXPECT_EQ(SplitOleDate(c.ole).time, c.time) << c.ole;
    }
    EXPECT_EQ(ToOleDate(QDate(2004, 12, 14)), 38335.0);
}

TEST(OleDateTest, ValuesNoCalendarCanShowGiveNoDate) {
    // A non-finite or far-out value gives an invalid date instead of throwing.
    EXPECT_FALSE(SplitOleDate(std::numeric_limits<double>::quiet_NaN()).date.isValid());
    EXPECT_FALSE(SplitOleDate(std::numeric_limits<double>::infinity()).date.isValid());
    EXPECT_FALSE(SplitOleDate(1e300).date.isValid());
}

} // namespace
