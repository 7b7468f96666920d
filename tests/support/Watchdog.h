#pragma once
// Runs a rescue once a limit has passed, unless it was called off before: for a test whose code under test
// might wait for ever on something the test holds back (a stopped server, a FIFO nobody writes). The test
// then ends and says so, rather than hanging. The limit is far beyond what the code may take, so it says
// nothing about speed.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class Watchdog {
public:
    Watchdog(std::chrono::seconds limit, std::function<void()> rescue)
        : thread_([this, limit, rescue = std::move(rescue)] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (changed_.wait_for(lock, limit, [this] { return calledOff_; }))
                  return;
              fired_ = true;
              lock.unlock();
              rescue();
          }) {}
    ~Watchdog() { CallOff(); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // Whether the rescue had to run; once called off, nothing runs any more.
    bool CallOff() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            calledOff_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable())
            thread_.join();
        return fired_;
    }

    // Whether the rescue has run (it may be running still).
    bool Fired() {
        std::lock_guard<std::mutex> lock(mutex_);
        return fired_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool calledOff_ = false;
    bool fired_ = false;
    std::thread thread_;
};
