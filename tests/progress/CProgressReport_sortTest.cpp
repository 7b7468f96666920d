// Sorting crafted and random chapters: the order of results stays the one the partitioning has always given,
// and the depth of the sort no longer grows with the number of grades.

#include "ProgressFixture.h"

#include <QThread>
#include <random>
#include <utility>
#include <vector>

namespace {

// The sort as first written, recursing into both sides of every partition: the reference for the order.
struct Keyed {
    double key;
    int id;
};

int ReferenceMiddle(int theL, int theR) {
    const int sum = theL + theR;
    if (sum % 2 == 0)
        return sum / 2;
    const int below = (sum - 1) / 2;
    return below % 2 == 0 ? below : below + 1;
}

// Positions count from 1, as in the report.
void ReferenceQSort(std::vector<Keyed>& v, int theL, int theR) {
    if (theL >= theR)
        return;
    auto at = [&](int position) -> Keyed& { return v[static_cast<std::size_t>(position - 1)]; };
    int i = theL;
    int j = theR;
    const double p = at(ReferenceMiddle(theL, theR)).key;
    do {
        while (i < theR && at(i).key < p)
            ++i;
        while (j > theL && p < at(j).key)
            --j;
        if (i <= j) {
            std::swap(at(i), at(j));
            ++i;
            --j;
        }
    } while (i <= j);
    if (theL < j)
        ReferenceQSort(v, theL, j);
    if (i < theR)
        ReferenceQSort(v, i, theR);
}

// Day numbers for positions 1..n that put the largest of every range the sort meets at its middle position,
// so each partition splits off one grade and a sort that recurses into both sides goes one level deeper per
// grade.
std::vector<int> MiddleKiller(int n) {
    std::vector<int> slotAt(static_cast<std::size_t>(n) + 1);
    std::vector<int> day(static_cast<std::size_t>(n) + 1);
    for (int p = 1; p <= n; ++p)
        slotAt[static_cast<std::size_t>(p)] = p;
    // With the largest key at the middle, a partition of 1..r only exchanges the middle with r and leaves
    // 1..r-1 to sort next.
    for (int r = n; r >= 2; --r) {
        const auto m = static_cast<std::size_t>(ReferenceMiddle(1, r));
        day[static_cast<std::size_t>(slotAt[m])] = r;
        std::swap(slotAt[m], slotAt[static_cast<std::size_t>(r)]);
    }
    day[static_cast<std::size_t>(slotAt[1])] = 1;
    return {day.begin() + 1, day.end()};
}

class CProgressReportSortOrderTest : public ProgressFixture {
protected:
    const QDate firstDay{2004, 1, 1};
};

TEST_F(CProgressReportSortOrderTest, GivesTheRecursiveSortsOrderOnRandomListsWithManyEqualKeys) {
    std::mt19937 rng(8);
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> few(0, 3);
    for (int theKey : {1, 2}) {
        for (int round = 0; round < 1000; ++round) {
            report->ClearReport();
            std::vector<Keyed> expected;
            const int n = length(rng);
            for (int id = 0; id < n; ++id) {
                const int day = few(rng);
                const int part = few(rng);
                report->RecordScore(Grade(0, part, 0, id, 10, firstDay.addDays(day)));
                expected.push_back({theKey == 1 ? ToOleDate(firstDay.addDays(day)) : part, id});
            }
            ReferenceQSort(expected, 1, n);
            std::vector<int> expectedIds;
            for (const Keyed& k : expected)
                expectedIds.push_back(k.id);

            report->SortReport(theKey);
            ASSERT_EQ(Scores(0), expectedIds) << "key " << theKey << ", round " << round;
        }
    }
}

TEST_F(CProgressReportSortOrderTest, LongListsAndStretchesOfThemSortAsTheReferenceMovingWholeGrades) {
    // Thousands of grades on a few dates, times of day and parts, so nearly every key is shared.
    constexpr int kGrades = 5000;
    std::mt19937 rng(21);
    std::uniform_int_distribution<int> few(0, 4);
    struct Stretch {
        int theL, theR;
    };
    for (int theKey : {1, 2}) {
        for (const Stretch stretch :
             {Stretch{1, kGrades}, Stretch{2, kGrades - 1}, Stretch{3, kGrades - 2}, Stretch{2, 17}}) {
            SCOPED_TRACE(::testing::Message()
                         << "key " << theKey << ", " << stretch.theL << "-" << stretch.theR);
            report->ClearReport();
            std::vector<Keyed> expected;
            std::vector<CGrade> before;
            for (int id = 0; id < kGrades; ++id) {
                auto grade = Grade(0, few(rng), id % 2, id % 101, id, firstDay.addDays(few(rng)), id % 12);
                grade->GradeDate(grade->GradeDate() + few(rng) / 24.0);
                report->RecordScore(grade);
                grade->Saved(id % 3 != 0);
                expected.push_back({theKey == 1 ? grade->GradeDate() : grade->Exercise(1), id});
                before.push_back(*grade);
            }
            ReferenceQSort(expected, stretch.theL, stretch.theR);
            const CProgressReport::GradeList objects = report->Scores(0);
            CProgressReport::GradeList list = objects;
            report->QSort(theKey, list, stretch.theL, stretch.theR);

            ASSERT_EQ(report->Scores(0), objects); // the grades stay where they were; their values move
            for (int p = 0; p < kGrades; ++p) {
                const CGrade& now = *objects[static_cast<std::size_t>(p)];
                const CGrade& was =
                    before[static_cast<std::size_t>(expected[static_cast<std::size_t>(p)].id)];
                ASSERT_EQ(now.TotChords(), was.TotChords()) << p;
                ASSERT_EQ(now.GradeDate(), was.GradeDate()) << p;
                ASSERT_EQ(now.Exercise(0), was.Exercise(0)) << p;
                ASSERT_EQ(now.Exercise(1), was.Exercise(1)) << p;
                ASSERT_EQ(now.Exercise(2), was.Exercise(2)) << p;
                ASSERT_EQ(now.Key(), was.Key()) << p;
                ASSERT_EQ(now.Score(), was.Score()) << p;
                ASSERT_EQ(now.Saved(), p % 3 != 0) << p; // Saved belongs to the grade, not to its values
            }
        }
    }
}

TEST_F(CProgressReportSortOrderTest, AMiddleKillerSortsByDateOnASmallStack) {
    constexpr int kGrades = 20000;
    const std::vector<int> days = MiddleKiller(kGrades);
    for (int day : days)
        report->RecordScore(Grade(0, 0, 0, 50, 10, firstDay.addDays(day)));

    // One frame per grade, as the sort once took on this list, needs several times this stack; a sort whose
    // depth grows with the logarithm of the length needs a sliver of it. A fixed stack makes the outcome the
    // same whatever the shell's limit is.
    std::unique_ptr<QThread> sorter(
        QThread::create([this] { report->SortReport(CProgressReport::kSortByDate); }));
    sorter->setStackSize(256 * 1024);
    sorter->start();
    ASSERT_TRUE(sorter->wait());

    const CProgressReport::GradeList& sorted = report->Scores(0);
    ASSERT_EQ(sorted.size(), static_cast<std::size_t>(kGrades));
    for (int p = 0; p < kGrades; ++p)
        ASSERT_EQ(sorted[static_cast<std::size_t>(p)]->GradeDate(), ToOleDate(firstDay.addDays(p + 1))) << p;
    EXPECT_EQ(view.Rows().size(), kGrades);
}

} // namespace
