#include "app/SystemClock.h"

#include <QThread>

void SystemClock::Sleep(int milliseconds) {
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

QDate SystemClock::Today() {
    return QDate::currentDate();
}

QDateTime SystemClock::Now() {
    return QDateTime::currentDateTime();
}
