// The synthesizer's stream to a real sound server: a private PulseAudio server with a null sink, recorded
// from its monitor.

#include "midi/CPlayer.h"
#include "midi/FluidSynthEngine.h"
#include "midi/FluidSynthMidiOut.h"
#include "support/ExerciseFixture.h"
#include "support/FakePrompts.h"
#include "support/PrivateSoundServer.h"
#include "support/SoundChecks.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

using std::chrono::milliseconds;

// Waits for `done` for at most `limit`; true when it came.
template <typename Condition> bool WaitFor(Condition done, milliseconds limit = milliseconds(10000)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        QThread::msleep(5);
    }
    return true;
}

// Tries real-time priority on a thread of its own, which then ends.
bool ThisProcessMayRunInRealTime(int priority = 1) {
    bool allowed = false;
    std::thread([&] {
        sched_param param{};
        param.sched_priority = priority;
        allowed = sched_setscheduler(0, SCHED_RR, &param) == 0;
    }).join();
    return allowed;
}

std::size_t FirstSound(const std::vector<float>& samples, std::size_t from = 0) {
    for (std::size_t i = from; i < samples.size(); ++i)
        if (std::abs(samples[i]) > 1e-4f)
            return i;
    return samples.size();
}

// Starts the private server, and has the output's streams sleep after 300 ms of silence; why the server
// would not start, if it would not.
QString StartServerFor(PrivateSoundServer& server, FluidSynthMidiOut& out) {
    PulseAudioOutput::Tuning tuning = PulseAudioOutput::DefaultTuning();
    tuning.sleepAfterMs = 300;
    out.SetStreamTuning(tuning);
    return server.Start();
}

class SoundServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString why = StartServerFor(server, out);
        if (!why.isEmpty())
            GTEST_SKIP() << "no private sound server: " << why.toStdString();
    }

    // Plays C3 G3 E4 C5 for `ms` and lets it go; returns what the sink played from the press until the
    // stream slept again.
    std::vector<float> PlayChord(CPlayer& player, int ms = 400) {
        recorder.Take();
        // As the exercise sounds a chord: the notes together.
        const CPlayer::SoundingNotes notes = player.NotesOn(kChord);
        QThread::msleep(static_cast<unsigned long>(ms));
        player.NotesOff(notes);
        EXPECT_TRUE(WaitFor([&] { return Stream(player)->Sleeping(); })) << "the stream sleeps after silence";
        return recorder.Take();
    }

    const PulseAudioOutput* Stream(const CPlayer& player) const {
        return out.SoundServerStream(player.hMidiOut);
    }

    static constexpr int kChord[] = {48, 55, 64, 72};
    PrivateSoundServer server;
    FluidSynthMidiOut out{FluidSynthEngine::SoundFontFolder(),
                          {QString::fromLatin1(FluidSynthMidiOut::kSoundServer)}};
    SinkRecorder recorder;
    FakePrompts prompts;
    QTemporaryDir dir;
};

// Nothing is rendered while nothing sounds; a note wakes the stream, and silence puts it back to sleep.
TEST_F(SoundServerTest, TheStreamRendersOnlyWhileSomethingSounds) {
    CPlayer player(out, prompts, dir.filePath(QStringLiteral("MTemp.tdx")));
    ASSERT_TRUE(prompts.boxes.empty()) << prompts.boxes[0].text.toStdString();
    const PulseAudioOutput* stream = Stream(player);
    ASSERT_NE(stream, nullptr) << "the chords go through the program's own stream";
    ASSERT_TRUE(recorder.Start());

    EXPECT_TRUE(stream->Sleeping()) << "a new stream waits for the first note";
    const auto idle = stream->BlocksRendered();
    QThread::msleep(300);
    EXPECT_EQ(stream->BlocksRendered(), idle) << "nothing is rendered before the first note";

    const std::vector<float> heard = PlayChord(player);
    ASSERT_LT(FirstSound(heard), heard.size()) << "the chord reached the sink";

    const auto asleep = stream->BlocksRendered();
    QThread::msleep(300);
    EXPECT_EQ(stream->BlocksRendered(), asleep) << "nothing is rendered once the chord has died away";
    if (ThisProcessMayRunInRealTime()) {
        EXPECT_TRUE(stream->Realtime())
            << "the rendering thread runs in real time where the system allows it";
    }
    if (ThisProcessMayRunInRealTime(PrivateSoundServer::kRealtimePriority)) {
        EXPECT_TRUE(server.Realtime()) << "so does the private server's main thread";
    }
}

// The connection says which SoundFont it loaded, by the path it was given (a link stays the link the
// student chose), for as long as it is open.
TEST_F(SoundServerTest, TheConnectionNamesTheSoundFontItLoaded) {
    const QString installed = FluidSynthEngine::FindSoundFont();
    ASSERT_FALSE(installed.isEmpty());
    const QString link = dir.filePath(QStringLiteral("chosen.sf2"));
    ASSERT_TRUE(QFile::link(installed, link));
    out.UseSoundFont(link);
    std::int32_t handle = 0;
    {
        CPlayer player(out, prompts, dir.filePath(QStringLiteral("MTemp.tdx")));
        ASSERT_TRUE(prompts.boxes.empty()) << prompts.boxes[0].text.toStdString();
        EXPECT_EQ(player.SoundFontPath(), link);
        handle = player.hMidiOut;
        EXPECT_EQ(out.SoundFontPath(handle + 1), QString()) << "no other connection plays one";
    }
    EXPECT_EQ(out.SoundFontPath(handle), QString()) << "a closed connection plays none";
}

// A chord after the stream has slept sounds as the first one did: nothing cut from its start, nothing
// changed in its notes.
TEST_F(SoundServerTest, AChordAfterSilenceSoundsAsTheFirstDid) {
    CPlayer player(out, prompts, dir.filePath(QStringLiteral("MTemp.tdx")));
    ASSERT_NE(Stream(player), nullptr);
    ASSERT_TRUE(recorder.Start());

    const std::vector<float> first = PlayChord(player);
    const std::vector<float> again = PlayChord(player);
    const std::size_t a = FirstSound(first), b = FirstSound(again);
    ASSERT_LT(a, first.size());
    ASSERT_LT(b, again.size());
    const std::size_t length = 44100 * 3 / 10;
    ASSERT_GE(first.size() - a, length);
    ASSERT_GE(again.size() - b, length);
    // The same four pitches at the same loudness. (A note-on lands on the synthesizer's next 64-frame step,
    // so the two waveforms may differ by that much and cannot be compared sample by sample.)
    const auto part = [&](const std::vector<float>& heard, std::size_t onset) {
        return std::vector<float>(heard.begin() + static_cast<std::ptrdiff_t>(onset),
                                  heard.begin() + static_cast<std::ptrdiff_t>(onset + length));
    };
    const std::vector<float> one = part(first, a), two = part(again, b);
    EXPECT_NEAR(Rms(two, 0, length) / Rms(one, 0, length), 1.0, 0.25) << "as loud";
    EXPECT_GT(CMajorChordClarity(one), 20)
        << "longest silence: " << LongestSilence(one, 0, length) << " frames";
    EXPECT_GT(CMajorChordClarity(two), 20)
        << "longest silence: " << LongestSilence(two, 0, length) << " frames";
}

// The server going away leaves a program that goes on without sound; once it is back, the next chord
// after a second is heard again, from the same synthesizer.
TEST_F(SoundServerTest, AServerThatGoesAwayAndComesBackIsPlayedToAgain) {
    CPlayer player(out, prompts, dir.filePath(QStringLiteral("MTemp.tdx")));
    ASSERT_NE(Stream(player), nullptr);
    server.Stop();
    ASSERT_TRUE(WaitFor([&] { return Stream(player)->Lost(); })) << "the output notices the server is gone";
    player.NotesOff(player.NotesOn(kChord));
    EXPECT_TRUE(prompts.boxes.empty()) << "no box for each chord while the server is away";

    ASSERT_TRUE(server.Start().isEmpty());
    ASSERT_TRUE(recorder.Start());
    QThread::msleep(1000);
    const std::vector<float> heard = PlayChord(player);
    EXPECT_LT(FirstSound(heard), heard.size()) << "the chord reached the new server";
    EXPECT_TRUE(prompts.boxes.empty());
}

// A server that takes the connection and never answers does not hold up the start.
TEST_F(SoundServerTest, AServerThatNeverAnswersFailsTheOpenInTime) {
    server.Stop();
    QTemporaryDir socketDir;
    const QByteArray path = socketDir.filePath(QStringLiteral("mute")).toUtf8();
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    qputenv("PULSE_SERVER", "unix:" + path);

    PulseAudioOutput::Tuning tuning = PulseAudioOutput::DefaultTuning();
    tuning.answerWithinMs = 200;
    out.SetStreamTuning(tuning);
    std::int32_t handle = 0;
    EXPECT_EQ(out.Open(handle), FluidSynthMidiOut::kNoAudioDevice);
    EXPECT_EQ(out.FailureCause(),
              QStringLiteral("No audio output could be opened: tried the pulseaudio driver."));
    qunsetenv("PULSE_SERVER");
    close(listener);
}

// The real output as the window's thread would drive it on a busy machine: after every call that starts a
// note, the thread loses the processor until the stream has rendered two more blocks.
class HeldUpOutput : public IMidiOutPort {
public:
    explicit HeldUpOutput(FluidSynthMidiOut& real) : real_(real) {}

    int Open(std::int32_t& handle) override {
        const int result = real_.Open(handle);
        handle_ = handle;
        return result;
    }
    int NoteOn(std::int32_t handle, int channel, int key, int velocity) override {
        const int result = real_.NoteOn(handle, channel, key, velocity);
        if (velocity != 0)
            HeldUp();
        return result;
    }
    int NotesOn(std::int32_t handle, int channel, std::span<const int> keys, int velocity) override {
        const int result = real_.NotesOn(handle, channel, keys, velocity);
        if (!keys.empty() && velocity != 0)
            HeldUp();
        return result;
    }
    int NoteOff(std::int32_t handle, int channel, int key, int velocity) override {
        return real_.NoteOff(handle, channel, key, velocity);
    }
    int NotesOff(std::int32_t handle, int channel, std::span<const int> keys, int velocity) override {
        return real_.NotesOff(handle, channel, keys, velocity);
    }
    int ProgramChange(std::int32_t handle, int channel, int program) override {
        return real_.ProgramChange(handle, channel, program);
    }
    int Close(std::int32_t handle) override { return real_.Close(handle); }
    QString FailureCause() const override { return real_.FailureCause(); }

    const PulseAudioOutput* Stream() const { return real_.SoundServerStream(handle_); }
    // Lets the stream render `blocks` more blocks.
    void Rendered(std::int64_t blocks) const {
        const PulseAudioOutput* stream = Stream();
        const std::int64_t until = stream->BlocksRendered() + blocks;
        EXPECT_TRUE(WaitFor([&] { return stream->BlocksRendered() >= until; })) << "the stream renders";
    }

private:
    void HeldUp() const {
        if (Stream())
            Rendered(2);
    }

    FluidSynthMidiOut& real_;
    std::int32_t handle_ = 0;
};

// The real program (its exercise, player and output) playing into the private sound server.
class ExerciseSoundTest : public ExerciseFixture {
protected:
    void SetUp() override {
        const QString why = StartServerFor(server, out);
        if (!why.isEmpty())
            GTEST_SKIP() << "no private sound server: " << why.toStdString();
        ExerciseFixture::SetUp();
        ASSERT_TRUE(prompts.boxes.empty()) << prompts.boxes[0].text.toStdString();
        ASSERT_NE(output.Stream(), nullptr);
        ASSERT_TRUE(recorder.Start());
        // The chord's length passes as the stream renders about 300 ms.
        clock.onSleep = [this](int) { output.Rendered(30); };
    }
    IMidiOutPort& Output() override { return output; }

    // What the sink played from the press until the stream slept again.
    std::vector<float> Heard(QPushButton* button) {
        const PulseAudioOutput* stream = output.Stream();
        EXPECT_TRUE(WaitFor([&] { return stream->Sleeping(); }));
        recorder.Take();
        button->click();
        EXPECT_TRUE(WaitFor([&] { return stream->Sleeping(); })) << "the stream sleeps after silence";
        return recorder.Take();
    }

    PrivateSoundServer server;
    FluidSynthMidiOut out{FluidSynthEngine::SoundFontFolder(),
                          {QString::fromLatin1(FluidSynthMidiOut::kSoundServer)}};
    HeldUpOutput output{out};
    SinkRecorder recorder;
};

// How loud the first 20 ms after the onset are against the loudest 20 ms of the 80 ms after them. A chord
// whose voices start together is at its full strength at once (about 1); one that starts with its bass
// alone, the others following, is about half as loud at first.
double OnsetStrength(const std::vector<float>& sound) {
    const std::size_t onset = FirstSound(sound);
    const std::size_t step = 44100 / 50;
    if (onset + 5 * step > sound.size())
        return 0;
    double fullest = 0;
    for (std::size_t k = 1; k < 5; ++k)
        fullest = std::max(fullest, Rms(sound, onset + k * step, onset + (k + 1) * step));
    return Rms(sound, onset, onset + step) / fullest;
}

// The four voices of a chord start in the same instant however late the window's thread gets to each.
TEST_F(ExerciseSoundTest, AChordsVoicesStartTogetherHoweverLateTheWindowsThreadIs) {
    Select(0, 1, 0); // I, V, V7
    const std::vector<float> tonic = Heard(ui->StartButton);
    const std::vector<float> chord = Heard(ui->StartButton);
    EXPECT_GT(OnsetStrength(tonic), 0.8) << "the tonic";
    EXPECT_GT(OnsetStrength(chord), 0.8) << "a new chord";
}

} // namespace
