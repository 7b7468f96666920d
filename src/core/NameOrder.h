#pragma once
// The order in which lists of student names and report files are shown.

#include <QStringList>

// Alphabetical regardless of case; names that differ only in case keep a fixed order between them.
void SortNamesIgnoringCase(QStringList& names);
