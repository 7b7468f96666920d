#pragma once
// A writer waiting at a FIFO, to see whether anything opens it for reading without ever leaving a reader
// stuck: each reader that opens it is handed `contents` and then the end of the file. Opened() counts them.

#include <QByteArray>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

class WaitingWriter {
public:
    WaitingWriter(QByteArray fifo, QByteArray contents)
        : fifo_(std::move(fifo)), contents_(std::move(contents)) {
        // A reader that goes away before the contents are written is told by EPIPE, not by a killing signal.
        std::signal(SIGPIPE, SIG_IGN);
        if (::pipe2(opens_, O_CLOEXEC | O_NONBLOCK) == 0)
            thread_ = std::thread([this] { Run(); });
    }
    ~WaitingWriter() {
        Stop();
        for (const int fd : opens_)
            if (fd >= 0)
                ::close(fd);
    }
    WaitingWriter(const WaitingWriter&) = delete;
    WaitingWriter& operator=(const WaitingWriter&) = delete;

    int Opened() const { return opened_; }

    // Waits until a reader has opened the FIFO (true) or the process `pid` has ended (false).
    bool WaitForReaderOrExit(pid_t pid) {
        const int process = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
        pollfd fds[] = {{opens_[0], POLLIN, 0}, {process, POLLIN, 0}};
        while (opened_ == 0 && ::poll(fds, process >= 0 ? 2 : 1, -1) < 0 && errno == EINTR) {
        }
        if (process >= 0)
            ::close(process);
        return opened_ > 0;
    }

    void Stop() {
        if (!thread_.joinable())
            return;
        stop_ = true;
        // Completes the writer's open, if it waits in one; it sees the stop and closes at once.
        const int fd = ::open(fifo_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        thread_.join();
        if (fd >= 0)
            ::close(fd);
    }

private:
    void Run() {
        for (;;) {
            const int fd = ::open(fifo_.constData(), O_WRONLY | O_CLOEXEC);
            if (fd < 0 && errno == EINTR)
                continue;
            if (fd < 0 || stop_) {
                if (fd >= 0)
                    ::close(fd);
                return;
            }
            ++opened_;
            [[maybe_unused]] const ssize_t told = ::write(opens_[1], "o", 1);
            [[maybe_unused]] const ssize_t written =
                ::write(fd, contents_.constData(), static_cast<size_t>(contents_.size()));
            ::close(fd);
        }
    }
    QByteArray fifo_;
    QByteArray contents_;
    int opens_[2] = {-1, -1};
    std::atomic<bool> stop_{false};
    std::atomic<int> opened_{0};
    std::thread thread_;
};
