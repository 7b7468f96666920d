#pragma once
// Report files keep dates as OLE Automation dates: days since 30 December 1899 as a double, the fraction
// being the time of day (for days before the epoch the fraction still counts forwards from midnight).

#include <QDate>
#include <QTime>
#include <cmath>

inline const QDate kOleEpoch{1899, 12, 30};

inline double ToOleDate(const QDate& date) {
    return static_cast<double>(kOleEpoch.daysTo(date));
}

// The day and the time of day an OLE date names, read as the wall-clock time it was stored as: no time zone
// takes part, so every stored time reads back as it was written. An invalid date (and a null time) for a
// value no calendar date stands for (a damaged record).
struct OleDateTime {
    QDate date;
    QTime time;
};

inline OleDateTime SplitOleDate(double oleDate) {
    // 2958465 is 31 December 9999, the last day an OLE date can name.
    if (!std::isfinite(oleDate) || std::fabs(oleDate) > 2958466.0)
        return {};
    const double whole = std::trunc(oleDate);
    long long seconds = std::llround(std::fabs(oleDate - whole) * 86400.0);
    if (seconds > 86399)
        seconds = 86399;
    return {kOleEpoch.addDays(static_cast<qint64>(whole)),
            QTime::fromMSecsSinceStartOfDay(static_cast<int>(seconds) * 1000)};
}
