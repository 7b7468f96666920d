#pragma once
// Time as the models see it: a blocking sleep and the calendar.

#include <QDate>
#include <QDateTime>

class IClock {
public:
    virtual ~IClock() = default;
    // Returns after `milliseconds`. The windows may repaint meanwhile, but no user input is handled until it
    // returns.
    virtual void Sleep(int milliseconds) = 0;
    virtual QDate Today() = 0;
    virtual QDateTime Now() = 0;
};
