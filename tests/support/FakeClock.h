#pragma once

#include "core/Clock.h"

#include <functional>
#include <vector>

// Records sleeps instead of blocking; fixed calendar.
class FakeClock : public IClock {
public:
    std::vector<int> sleeps;
    // Runs at each sleep, for a test to look at what is on screen while the thread would block.
    std::function<void(int)> onSleep;
    QDate today{2004, 12, 14};
    QDateTime now{QDate(2004, 12, 14), QTime(10, 30, 0)};

    void Sleep(int milliseconds) override {
        sleeps.push_back(milliseconds);
        if (onSleep)
            onSleep(milliseconds);
    }
    QDate Today() override { return today; }
    QDateTime Now() override { return now; }
};
