#include "app/SystemClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

void SystemClock::Sleep(int milliseconds) {
    if (milliseconds <= 0)
        return;
    QElapsedTimer elapsed;
    elapsed.start();
    // The windows keep repainting while the time passes; what the student types or clicks meanwhile waits
    // until it has passed, as if the program were asleep.
    const QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread()) {
        QEventLoop wait;
        QTimer::singleShot(milliseconds, Qt::PreciseTimer, &wait, &QEventLoop::quit);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // The loop may end early (the program quitting); the time is served in full all the same.
    const qint64 leftNs = qint64(milliseconds) * 1000000 - elapsed.nsecsElapsed();
    if (leftNs > 0)
        QThread::usleep(static_cast<unsigned long>((leftNs + 999) / 1000));
}

QDate SystemClock::Today() {
    return QDate::currentDate();
}

QDateTime SystemClock::Now() {
    return QDateTime::currentDateTime();
}
