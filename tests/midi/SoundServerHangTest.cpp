// A sound server that takes the connection and then says nothing: the test's own PulseAudio server,
// stopped with SIGSTOP, or a socket that only listens. Opening the output and playing a chord go on
// without it, and the sound comes back once it answers.

#include "midi/CPlayer.h"
#include "midi/FluidSynthMidiOut.h"
#include "support/FakePrompts.h"
#include "support/PrivateSoundServer.h"
#include "support/Watchdog.h"

#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Far beyond anything the output may take, and far below the test's own time-out.
constexpr auto kRescueAfter = 30s;

// Polls `done` for at most ten seconds; true when it came.
template <typename Condition> bool Eventually(Condition done) {
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        QThread::msleep(5);
    }
    return true;
}

constexpr int kChord[] = {48, 55, 64, 72};

// One note after the other, as separate calls.
void Strike(CPlayer& player) {
    for (const int& note : kChord)
        player.NotesOn(std::span(&note, 1));
}

void Release(CPlayer& player) {
    for (const int& note : kChord)
        player.NotesOff({player.midiChannelOut, {note}});
}

class SoundServerHangTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString why = server.Start();
        if (!why.isEmpty())
            GTEST_SKIP() << "no private sound server: " << why.toStdString();
        // With this much patience an output that waited for the server would wait for as long as it stays
        // stopped.
        PulseAudioOutput::Tuning tuning = PulseAudioOutput::DefaultTuning();
        tuning.sleepAfterMs = 300;
        tuning.answerWithinMs = 600000;
        out.SetStreamTuning(tuning);
    }

    const PulseAudioOutput* Stream(const CPlayer& player) const {
        return out.SoundServerStream(player.hMidiOut);
    }

    // Holds C3 G3 E4 C5 until the sink plays it, for at most ten seconds; whether it did.
    bool ChordHeard(CPlayer& player) {
        if (!recorder.Start())
            return false;
        Strike(player);
        const bool heard = Eventually([&] {
            const std::vector<float> more = recorder.Take();
            return std::any_of(more.begin(), more.end(), [](float x) { return std::abs(x) > 1e-4f; });
        });
        Release(player);
        return heard;
    }

    PrivateSoundServer server;
    // ALSA's default device stands behind the sound server, as in the program.
    FluidSynthMidiOut out{FluidSynthEngine::SoundFontFolder(),
                          {QString::fromLatin1(FluidSynthMidiOut::kSoundServer), QStringLiteral("alsa")}};
    SinkRecorder recorder;
    FakePrompts prompts;
    QTemporaryDir dir;
};

// At start-up the player is made, with no failure box, while the server is still stopped; its stream is
// kept for the server (the ALSA device would lead to the same server), and plays once the server goes on.
TEST_F(SoundServerHangTest, StartUpGoesOnWhileTheServerIsStoppedAndPlaysOnceItGoesOn) {
    server.Pause();
    Watchdog rescue(kRescueAfter, [this] { server.Resume(); });
    CPlayer player(out, prompts, dir.filePath(QStringLiteral("MTemp.tdx")));
    Strike(player);
    Release(player);
    ASSERT_FALSE(rescue.CallOff()) << "the player waited for the stopped server";
    EXPECT_TRUE(prompts.boxes.empty());
    const PulseAudioOutput* stream = Stream(player);
    ASSERT_NE(stream, nullptr) << "the stream waits for the server";
    EXPECT_FALSE(stream->Connected());

    server.Resume();
    ASSERT_TRUE(Eventually([&] { return Stream(player)->Connected() && Stream(player)->Sleeping(); }));
    EXPECT_TRUE(ChordHeard(player));
    EXPECT_TRUE(prompts.boxes.empty());
}

// A server restarted while the program runs, but stopped before it answers: the chord's note-ons return
// while it is stopped, and the next chord after it goes on is heard.
TEST_F(SoundServerHangTest, AChordGoesOnWhileARestartedServerIsStopped) {
    CPlayer player(out, prompts, dir.filePath(QStringLiteral("MTemp.tdx")));
    ASSERT_NE(Stream(player), nullptr);
    ASSERT_TRUE(Eventually([&] { return Stream(player)->Connected(); }));
    server.Stop();
    ASSERT_TRUE(Eventually([&] { return Stream(player)->Lost(); }));
    ASSERT_TRUE(server.Start().isEmpty());
    server.Pause();

    Watchdog rescue(kRescueAfter, [this] { server.Resume(); });
    Strike(player);
    Release(player);
    ASSERT_FALSE(rescue.CallOff()) << "a note-on waited for the stopped server";
    EXPECT_TRUE(prompts.boxes.empty());

    server.Resume();
    ASSERT_TRUE(Eventually([&] { return Stream(player)->Connected() && Stream(player)->Sleeping(); }));
    EXPECT_TRUE(ChordHeard(player));
}

// A socket that takes every connection and never says a word; counts the connections.
class SilentServer {
public:
    ~SilentServer() {
        for (int fd : taken_)
            close(fd);
        if (listener_ >= 0)
            close(listener_);
    }

    bool Listen(const QString& path) {
        listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.toUtf8().constData(), sizeof address.sun_path - 1);
        return listener_ >= 0 &&
               bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
               listen(listener_, 64) == 0;
    }

    // Every connection made so far, including those given up since.
    int Connections() {
        for (int fd; (fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
            taken_.push_back(fd);
        return static_cast<int>(taken_.size());
    }

private:
    int listener_ = -1;
    std::vector<int> taken_;
};

// A server that never answers is asked again at a note-on at most once per chord, one second after the
// first try, then two, four ... up to half a minute apart; the program's clock is the test's.
TEST(SoundServerSilenceTest, ASilentServerIsAskedAgainEverMoreRarely) {
    QTemporaryDir dir;
    SilentServer silent;
    ASSERT_TRUE(silent.Listen(dir.filePath(QStringLiteral("silent"))));
    qputenv("PULSE_SERVER", ("unix:" + dir.filePath(QStringLiteral("silent"))).toUtf8());

    FluidSynthMidiOut out(FluidSynthEngine::SoundFontFolder(),
                          {QString::fromLatin1(FluidSynthMidiOut::kSoundServer)});
    PulseAudioOutput::Tuning tuning = PulseAudioOutput::DefaultTuning();
    tuning.answerWithinMs = 100;
    tuning.openWaitMs = 0;
    out.SetStreamTuning(tuning);
    auto now = std::chrono::steady_clock::time_point() + 1h;
    out.SetTimeSource([&now] { return now; });
    FakePrompts prompts;
    CPlayer player(out, prompts, dir.filePath(QStringLiteral("MTemp.tdx")));
    ASSERT_TRUE(prompts.boxes.empty()) << "a server that has not answered yet is waited for";

    // A chord every half second for 100 s; after each, the try it made (if any) is left to fail.
    std::vector<double> tries;
    int seen = 0;
    for (int chord = 0; chord <= 200; ++chord) {
        if (chord > 0) {
            now += 500ms;
            Strike(player);
            Release(player);
        }
        ASSERT_TRUE(Eventually([&] {
            const PulseAudioOutput* stream = out.SoundServerStream(player.hMidiOut);
            return stream && stream->Lost();
        }));
        const int connections = silent.Connections();
        ASSERT_LE(connections, seen + 1) << "at most one try per chord";
        if (connections > seen)
            tries.push_back(chord / 2.0);
        seen = connections;
    }
    EXPECT_EQ(tries, (std::vector<double>{0, 1, 3, 7, 15, 31, 63, 95}));
    qunsetenv("PULSE_SERVER");
}

} // namespace
