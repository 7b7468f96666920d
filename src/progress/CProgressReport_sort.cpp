// Sorting the grades of the chapter on show, by date or by part.

#include "progress/CProgressReport.h"

#include <stdexcept>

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
    auto key = [&](int position) { return SortKey(theKey, *theSc[static_cast<std::size_t>(position - 1)]); };
    // The two sides of a partition never exchange grades, so the order they are sorted in does not change
    // the result. Recursing only into the smaller side keeps the depth logarithmic, whatever a crafted report
    // holds.
    while (theL < theR) {
        int i = theL;
        int j = theR;
        const double p = key(static_cast<int>(Middle(theL, theR)));
        do {
            while (i < theR && key(i) < p)
                ++i;
            while (j > theL && p < key(j))
                --j;
            if (i <= j) {
                ExchangeGrades(theSc, i, j);
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - theL < theR - i) {
            if (theL < j)
                QSort(theKey, theSc, theL, j);
            theL = i;
        } else {
            if (i < theR)
                QSort(theKey, theSc, i, theR);
            theR = j;
        }
    }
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
