#pragma once
// A PulseAudio server of the test's own, with one null sink, reached through PULSE_SERVER while it lives
// (in real time where the process may give it that); and a recorder of what that sink plays. Where the server
// program is not installed, Start() says why.

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <pulse/error.h>
#include <pulse/simple.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

class PrivateSoundServer {
public:
    static constexpr const char* kSink = "triadix_test";
    // Above the program's rendering thread (5), as a sound server runs above its clients.
    static constexpr int kRealtimePriority = 20;

    ~PrivateSoundServer() { Stop(); }

    // Empty when the server runs, else why not.
    QString Start() {
        if (!dir_.isValid())
            return QStringLiteral("no temporary folder");
        socket_ = dir_.filePath(QStringLiteral("native"));
        QFile::remove(socket_); // left behind by a server that was killed
        const QString script = dir_.filePath(QStringLiteral("server.pa"));
        {
            QFile file(script);
            if (!file.open(QIODevice::WriteOnly))
                return QStringLiteral("cannot write the server's script");
            file.write(QStringLiteral("load-module module-native-protocol-unix socket=%1 auth-anonymous=1\n"
                                      "load-module module-null-sink sink_name=%2 rate=44100\n"
                                      "set-default-sink %2\n")
                           .arg(socket_, QString::fromLatin1(kSink))
                           .toUtf8());
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir_.path());
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir_.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("PULSE_STATE_PATH"), dir_.filePath(QStringLiteral("state")));
        server_.setProcessEnvironment(env);
        server_.setProgram(QStringLiteral("pulseaudio"));
        server_.setArguments({QStringLiteral("-n"), QStringLiteral("-F"), script,
                              QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                              QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-target=stderr")});
        server_.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        server_.start();
        if (!server_.waitForStarted(5000))
            return QStringLiteral("the pulseaudio program is not installed");
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The socket's file is there a moment before the server listens on it.
        while (!TakesConnections()) {
            if (server_.state() != QProcess::Running)
                return QStringLiteral("pulseaudio would not start");
            if (std::chrono::steady_clock::now() > until)
                return QStringLiteral("pulseaudio made no socket");
            QThread::msleep(10);
        }
        // The server passes the streams' requests and data on in its main thread. At ordinary priority a busy
        // machine makes it late, and the sink then plays gaps that a test would take for the program's. So
        // it runs in real time where this process may give it that, as a desktop's sound server does. (Only
        // once it has started: it sets its own main thread back to ordinary priority.)
        sched_param param{};
        param.sched_priority = kRealtimePriority;
        sched_setscheduler(static_cast<pid_t>(server_.processId()), SCHED_RR, &param);
        qputenv("PULSE_SERVER", ("unix:" + socket_).toUtf8());
        return QString();
    }

    // Whether the server's main thread runs in real time now.
    bool Realtime() const { return sched_getscheduler(static_cast<pid_t>(server_.processId())) == SCHED_RR; }

    void Stop() {
        if (server_.state() == QProcess::NotRunning)
            return;
        qunsetenv("PULSE_SERVER");
        server_.kill();
        server_.waitForFinished(5000);
    }

    // Stops the server in its tracks and lets it go on: stopped, it still takes connections (the system
    // queues them) but answers none.
    void Pause() { ::kill(static_cast<pid_t>(server_.processId()), SIGSTOP); }
    void Resume() { ::kill(static_cast<pid_t>(server_.processId()), SIGCONT); }

private:
    bool TakesConnections() const {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, QFile::encodeName(socket_).constData(), sizeof address.sun_path - 1);
        const bool taken =
            fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0)
            ::close(fd);
        return taken;
    }

    QTemporaryDir dir_;
    QString socket_;
    QProcess server_;
};

// Records the left channel of the test sink's monitor in the background.
class SinkRecorder {
public:
    ~SinkRecorder() { Stop(); }

    bool Start() {
        pa_sample_spec format{PA_SAMPLE_FLOAT32NE, 44100, 2};
        pa_buffer_attr attr{static_cast<std::uint32_t>(-1), static_cast<std::uint32_t>(-1),
                            static_cast<std::uint32_t>(-1), static_cast<std::uint32_t>(-1), 441 * 8};
        const std::string monitor = std::string(PrivateSoundServer::kSink) + ".monitor";
        int error = 0;
        simple_ = pa_simple_new(nullptr, "triadix-test", PA_STREAM_RECORD, monitor.c_str(), "monitor",
                                &format, nullptr, &attr, &error);
        if (!simple_)
            return false;
        running_ = true;
        thread_ = std::thread([this] {
            float block[441 * 2];
            while (running_) {
                if (pa_simple_read(simple_, block, sizeof block, nullptr) < 0)
                    return;
                std::lock_guard<std::mutex> lock(mutex_);
                for (int i = 0; i < 441; ++i)
                    left_.push_back(block[2 * i]);
                read_ += 441;
            }
        });
        // The monitor's first blocks come late and in a rush; recording starts once they are in.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (read_ < 44100 / 5 && std::chrono::steady_clock::now() < until)
            QThread::msleep(5);
        Take();
        return read_ >= 44100 / 5;
    }

    void Stop() {
        running_ = false;
        if (thread_.joinable())
            thread_.join();
        if (simple_)
            pa_simple_free(simple_);
        simple_ = nullptr;
    }

    std::vector<float> Take() {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<float> taken;
        taken.swap(left_);
        return taken;
    }

private:
    pa_simple* simple_ = nullptr;
    std::atomic<bool> running_{false};
    std::atomic<long> read_{0};
    std::thread thread_;
    std::mutex mutex_;
    std::vector<float> left_;
};
