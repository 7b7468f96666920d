/*
 * Sorts names ignoring case; names equal but for case fall back to case-sensitive order.
 */
#include "core/NameOrder.h"

#include <algorithm>

void SortNamesIgnoringCase(QStringList& names) {
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
}
