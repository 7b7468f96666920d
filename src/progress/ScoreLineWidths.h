#pragma once
// How wide the score lines of a chapter are drawn, without writing out and measuring every line: a report of
// many years holds a different date and time on nearly every grade, but only a handful of ways to write one.

#include "progress/CProgressReport.h"

#include <QFont>

class ScoreLineWidths {
public:
    ScoreLineWidths(const CProgressReport& report, const QFont& font);

    // The widest line of `grades` as the sum of its pieces (date, part, chords, score), each as wide as
    // QFontMetrics(font).horizontalAdvance draws its text; 0 for no grades.
    int Widest(const CProgressReport::GradeList& grades) const;

private:
    const CProgressReport& report_;
    QFont font_;
};
