#pragma once
// For a test whose code under test must never open a FIFO for reading and wait for a writer: should it do so
// after all, once the limit has passed writers come and go on the FIFO until the code has returned, so that
// the test ends and says so rather than hanging.

#include "support/Watchdog.h"

#include <QFile>
#include <QString>
#include <QThread>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <unistd.h>

class FifoRescue {
public:
    explicit FifoRescue(const QString& fifo, std::chrono::seconds limit = std::chrono::seconds(30))
        : watchdog_(limit, [this, name = QFile::encodeName(fifo)] {
              while (!returned_) {
                  const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0)
                      ::close(fd);
                  QThread::msleep(50);
              }
          }) {}
    ~FifoRescue() { returned_ = true; }
    FifoRescue(const FifoRescue&) = delete;
    FifoRescue& operator=(const FifoRescue&) = delete;

    // The code under test has returned; whether it had to be rescued.
    bool Returned() {
        returned_ = true;
        return watchdog_.CallOff();
    }

private:
    std::atomic<bool> returned_{false};
    Watchdog watchdog_;
};
