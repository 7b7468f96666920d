#pragma once
// The real clock: QThread's sleep and the system calendar.

#include "core/Clock.h"

class SystemClock : public IClock {
public:
    void Sleep(int milliseconds) override;
    QDate Today() override;
    QDateTime Now() override;
};
