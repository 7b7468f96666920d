// Sorting the grades of the chapter on show, by date or by part.

#include "progress/CProgressReport.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

double SortKey(int theKey, const CGrade& grade) {
    return theKey == CProgressReport::kSortByDate ? grade.GradeDate()
                                                  : static_cast<double>(grade.Exercise(1));
}

// The middle position, an exact half going to the even neighbour.
long long Middle(long long theL, long long theR) {
    const long long sum = theL + theR;
    if (sum % 2 == 0)
        return sum / 2;
    const long long below = (sum - 1) / 2;
    return below % 2 == 0 ? below : below + 1;
}

struct Keyed {
    double key;
    int from;
};

// Sorts positions theL..theR of `keyed`, whose element 0 stands at position `first`, as the report's sort
// always has: Hoare partitioning around the key at the middle position. The two sides of a partition never
// exchange grades, so the order they are sorted in does not change the result. Recursing only into the
// smaller side keeps the depth logarithmic, whatever a crafted report holds.
void SortKeyed(std::vector<Keyed>& keyed, int first, int theL, int theR) {
    auto at = [&](int position) -> Keyed& { return keyed[static_cast<std::size_t>(position - first)]; };
    while (theL < theR) {
        int i = theL;
        int j = theR;
        const double p = at(static_cast<int>(Middle(theL, theR))).key;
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
        if (j - theL < theR - i) {
            if (theL < j)
                SortKeyed(keyed, first, theL, j);
            theL = i;
        } else {
            if (i < theR)
                SortKeyed(keyed, first, i, theR);
            theR = j;
        }
    }
}

} // namespace

void CProgressReport::SortReport(int sortType) {
    GradeList& list = ChapterList(curChap);
    QSort(sortType, list, 1, static_cast<int>(list.size()));
    IsDirty = true;
    Display();
}

void CProgressReport::QSort(int theKey, GradeList& theSc, int theL, int theR) {
    if (theL < 1 || theR > static_cast<int>(theSc.size()))
        throw std::out_of_range("CProgressReport::QSort positions");
    if (theL >= theR)
        return;
    // The partitioning runs on a row of the keys, each carrying the position its grade came from; then each
    // grade's values move once, to where the partitioning put them. The grades stay where they are.
    const auto count = static_cast<std::size_t>(theR - theL + 1);
    std::vector<CGrade> values;
    std::vector<Keyed> keyed;
    values.reserve(count);
    keyed.reserve(count);
    for (int position = theL; position <= theR; ++position) {
        values.push_back(*theSc[static_cast<std::size_t>(position - 1)]);
        keyed.push_back({SortKey(theKey, values.back()), position});
    }
    SortKeyed(keyed, theL, theL, theR);

    for (std::size_t k = 0; k < count; ++k)
        if (keyed[k].from != theL + static_cast<int>(k))
            CopyGrade(values[static_cast<std::size_t>(keyed[k].from - theL)],
                      *theSc[static_cast<std::size_t>(theL - 1) + k]);
    Changed();
}

void CProgressReport::ExchangeGrades(GradeList& theSc, int aIndex, int bIndex) {
    const int size = static_cast<int>(theSc.size());
    if (aIndex < 1 || aIndex > size || bIndex < 1 || bIndex > size)
        throw std::out_of_range("CProgressReport::ExchangeGrades positions");
    CGrade& a = *theSc[static_cast<std::size_t>(aIndex - 1)];
    CGrade& b = *theSc[static_cast<std::size_t>(bIndex - 1)];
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
