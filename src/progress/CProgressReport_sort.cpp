// Sorting the grades of the chapter on show, by date or by part.

#include "progress/CProgressReport.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

double SortKey(int sortType, const CGrade& grade) {
    return sortType == CProgressReport::kSortByDate ? grade.GradeDate()
                                                    : static_cast<double>(grade.Exercise(1));
}

// The middle position, an exact half going to the even neighbour.
long long Middle(long long left, long long right) {
    const long long sum = left + right;
    if (sum % 2 == 0)
        return sum / 2;
    const long long below = (sum - 1) / 2;
    return below % 2 == 0 ? below : below + 1;
}

struct Keyed {
    double key;
    int from;
};

// Sorts positions left..right of `keyed`, whose element 0 stands at position `first`, as the report's sort
// always has: Hoare partitioning around the key at the middle position. The two sides of a partition never
// exchange grades, so the order they are sorted in does not change the result. Recursing only into the
// smaller side keeps the depth logarithmic, whatever a crafted report holds.
void SortKeyed(std::vector<Keyed>& keyed, int first, int left, int right) {
    auto at = [&](int position) -> Keyed& { return keyed[static_cast<std::size_t>(position - first)]; };
    while (left < right) {
        int i = left;
        int j = right;
        const double p = at(static_cast<int>(Middle(left, right))).key;
        do {
            while (i < right && at(i).key < p)
                ++i;
            while (j > left && p < at(j).key)
                --j;
            if (i <= j) {
                std::swap(at(i), at(j));
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - left < right - i) {
            if (left < j)
                SortKeyed(keyed, first, left, j);
            left = i;
        } else {
            if (i < right)
                SortKeyed(keyed, first, i, right);
            right = j;
        }
    }
}

} // namespace

void CProgressReport::SortReport(int sortType) {
    GradeList& list = ChapterList(chapter_);
    SetDirty(true);
    QSort(sortType, list, 1, static_cast<int>(list.size()));
}

void CProgressReport::QSort(int sortType, GradeList& grades, int first, int last) {
    if (first < 1 || last > static_cast<int>(grades.size()))
        throw std::out_of_range("CProgressReport::QSort positions");
    if (first >= last)
        return;
    // The partitioning runs on a row of the keys, each carrying the position its grade came from; then each
    // grade's values move once, to where the partitioning put them. The grades stay where they are.
    const auto count = static_cast<std::size_t>(last - first + 1);
    std::vector<CGrade> values;
    std::vector<Keyed> keyed;
    values.reserve(count);
    keyed.reserve(count);
    for (int position = first; position <= last; ++position) {
        values.push_back(*grades[static_cast<std::size_t>(position - 1)]);
        keyed.push_back({SortKey(sortType, values.back()), position});
    }
    SortKeyed(keyed, first, first, last);

    for (std::size_t k = 0; k < count; ++k)
        if (keyed[k].from != first + static_cast<int>(k))
            CopyGrade(values[static_cast<std::size_t>(keyed[k].from - first)],
                      *grades[static_cast<std::size_t>(first - 1) + k]);
    Changed();
}

void CProgressReport::ExchangeGrades(GradeList& grades, int aIndex, int bIndex) {
    const int size = static_cast<int>(grades.size());
    if (aIndex < 1 || aIndex > size || bIndex < 1 || bIndex > size)
        throw std::out_of_range("CProgressReport::ExchangeGrades positions");
    CGrade& a = *grades[static_cast<std::size_t>(aIndex - 1)];
    CGrade& b = *grades[static_cast<std::size_t>(bIndex - 1)];
    // A copy, not a new grade: a new one would ask the clock for today's date at every exchange.
    CGrade temp = a;
    CopyGrade(b, a);
    CopyGrade(temp, b);
    Changed();
}

void CProgressReport::CopyGrade(const CGrade& sourceGrade, CGrade& targetGrade) {
    targetGrade.GradeDate(sourceGrade.GradeDate());
    for (int i = 0; i < 3; ++i)
        targetGrade.Exercise(i, sourceGrade.Exercise(i));
    targetGrade.Key(sourceGrade.Key());
    targetGrade.Score(sourceGrade.Score());
    targetGrade.TotChords(sourceGrade.TotChords());
}
