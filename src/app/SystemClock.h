#pragma once
// The real clock: a wait that keeps the windows drawn but holds back user input, and the system calendar.

#include "core/Clock.h"

class SystemClock : public IClock {
public:
    void Sleep(int milliseconds) override;
    QDate Today() override;
    QDateTime Now() override;
};
