// audio_latency: plays chords through the program's own MIDI output (FluidSynthMidiOut, as the exercise uses
// it) into a PulseAudio sink, records the sink's monitor and reports the time from the press to the first
// sample of sound, the chords that lose part of their length to gaps of digital silence, and the CPU the
// output costs while nothing sounds.
//
// How the clock is tied. The recording is a continuous run of frames from the sink's monitor. At every
// delivery the stream's interpolated timing (pa_stream_get_latency: how long ago, signed, the frame at our
// read index was due on the sink's timeline) read against CLOCK_MONOTONIC gives the instant that frame is
// due, and with the frame count the instant frame 0 would be due at the nominal rate: an "anchor". The server
// is asked for fresh timing every 5 ms. Successive anchors agree to about a tenth of a millisecond but wander
// slowly (the sink's timeline against CLOCK_MONOTONIC, by up to about 0.7 ms a second on a null sink), so
// each frame is timed by the median anchor of the deliveries within a quarter of a second of it. The tool
// prints the spread of those anchors around their median (5th to 95th percentile): that is how exact the
// figures of the run are, typically within 0.2 ms. "Sound" therefore means the instant the frame is due at
// the sink's output, as a sound card would play it; the tool also prints how far ahead of that instant the
// frames reach the monitor (the sink mixes ahead of its output).
//
// With --window the chords go the student's way instead: the real program (its windows and models built
// through AppRoot with the real clock, random numbers and MIDI output) runs on an X display, and a thread of
// the tool presses its buttons with the X server's XTest extension, so each click travels from the X server
// through Qt's event loop, the exercise and the player to the sound server. "Play New Chord" sounds a new
// chord, "Repeat Chord" repeats it, and an answer button answers it before the next. The press is the
// instant the mouse button is released (a push button acts on the release).

#include "app/AppRoot.h"
#include "app/ExerciseController.h"
#include "app/GuardedApplication.h"
#include "app/MainForm.h"
#include "app/QtCommonDialog.h"
#include "app/QtLinePrinter.h"
#include "app/SystemClock.h"
#include "app/SystemRandom.h"
#include "core/AppContext.h"
#include "core/Globals.h"
#include "core/Prompts.h"
#include "exercise/CExercise.h"
#include "exercise/ExerciseFactory.h"
#include "midi/FluidSynthMidiOut.h"
#include "widgets/WindowGeometry.h"

#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <pulse/pulseaudio.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

using Nanos = std::int64_t;

Nanos MonotonicNow() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<Nanos>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

void SleepUntil(Nanos when) {
    timespec ts{};
    ts.tv_sec = when / 1'000'000'000;
    ts.tv_nsec = when % 1'000'000'000;
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

double Ms(Nanos n) {
    return static_cast<double>(n) / 1e6;
}

struct Options {
    std::string sink;
    int chords = 20;
    int durationMs = 1000;
    int gapMs = 1000;
    int load = 0;
    int idleS = 20;
    bool repeat = false;
    bool window = false;
    bool verbose = false;
    int repeatPauseMs = 3000;
    double threshold = 1e-4;
    std::string outputBufferMs; // the output's stream buffer to ask the server for; empty: its own choice
};

// A gap shorter than this is not counted: 32 frames (0.73 ms) is already an audible click, and the sink mixes
// in blocks of at least about a millisecond, so a stream that misses its turn leaves a longer run; a sounding
// chord, on the other hand, never rounds to exact zero for more than a few frames at a zero crossing.
constexpr int kShortestGapFrames = 32;

// Frames quieter than the threshold for this long before a press: the chord before it has died away.
constexpr int kQuietBeforePressMs = 100;

void Usage() {
    std::fprintf(stderr,
                 "usage: audio_latency [--sink NAME] [--chords N] [--duration MS] [--gap MS] [--load K]\n"
                 "                     [--idle S] [--repeat] [--repeat-pause MS] [--threshold X]\n"
                 "                     [--output-buffer MS] [--window] [--verbose]\n"
                 "  --window: press the real program's buttons on the X display (DISPLAY) instead\n"
                 "  --verbose: list where in its chord each gap lies\n");
}

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--repeat" || a == "--window" || a == "--verbose") {
            (a == "--repeat" ? o.repeat : a == "--window" ? o.window : o.verbose) = true;
            continue;
        }
        if (!(v = next()))
            return std::nullopt;
        if (a == "--sink")
            o.sink = v;
        else if (a == "--chords")
            o.chords = std::atoi(v);
        else if (a == "--duration")
            o.durationMs = std::atoi(v);
        else if (a == "--gap")
            o.gapMs = std::atoi(v);
        else if (a == "--load")
            o.load = std::atoi(v);
        else if (a == "--idle")
            o.idleS = std::atoi(v);
        else if (a == "--repeat-pause")
            o.repeatPauseMs = std::atoi(v);
        else if (a == "--threshold")
            o.threshold = std::atof(v);
        else if (a == "--output-buffer")
            o.outputBufferMs = v;
        else
            return std::nullopt;
    }
    if (o.chords < 1 || o.durationMs < 1 || o.gapMs < 0 || o.load < 0 || o.idleS < 0 || o.threshold <= 0)
        return std::nullopt;
    return o;
}

// One delivery's estimate of the instant frame 0 is due, taken when `frame` frames had been read.
struct Tie {
    std::size_t frame;
    Nanos anchor;
};

// Records a PulseAudio source into memory: per frame the largest magnitude over the channels (exactly zero
// only when every channel is), with the estimates that tie the frames to CLOCK_MONOTONIC.
class Recorder {
public:
    ~Recorder() { Stop(); }

    bool Start(const std::string& sinkName) {
        loop_ = pa_threaded_mainloop_new();
        context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "audio_latency");
        pa_context_set_state_callback(context_, &Recorder::OnContextState, this);
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return Fail("cannot connect to the sound server");
        pa_threaded_mainloop_lock(loop_);
        if (pa_threaded_mainloop_start(loop_) < 0) {
            pa_threaded_mainloop_unlock(loop_);
            return Fail("cannot start the sound server's thread");
        }
        while (pa_context_get_state(context_) != PA_CONTEXT_READY) {
            if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) {
                pa_threaded_mainloop_unlock(loop_);
                return Fail("cannot connect to the sound server");
            }
            pa_threaded_mainloop_wait(loop_);
        }
        // The sink's own format: recording it unconverted keeps a gap exact zeros.
        sinkName_ = sinkName;
        sinkKnown_ = false;
        if (sinkName_.empty()) {
            WaitFor(pa_context_get_server_info(context_, &Recorder::OnServerInfo, this));
        }
        WaitFor(pa_context_get_sink_info_by_name(context_, sinkName_.c_str(), &Recorder::OnSinkInfo, this));
        if (!sinkKnown_) {
            pa_threaded_mainloop_unlock(loop_);
            return Fail("no sink named " + sinkName_);
        }
        sampleFormat_.format = PA_SAMPLE_FLOAT32NE;
        stream_ = pa_stream_new(context_, "audio_latency monitor", &sampleFormat_, nullptr);
        pa_stream_set_state_callback(stream_, &Recorder::OnStreamState, this);
        pa_stream_set_read_callback(stream_, &Recorder::OnRead, this);
        pa_stream_set_overflow_callback(stream_, &Recorder::OnOverflow, this);
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<std::uint32_t>(-1);
        attr.fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(1000, &sampleFormat_));
        const std::string monitor = sinkName_ + ".monitor";
        if (pa_stream_connect_record(stream_, monitor.c_str(), &attr,
                                     static_cast<pa_stream_flags_t>(PA_STREAM_INTERPOLATE_TIMING |
                                                                    PA_STREAM_AUTO_TIMING_UPDATE |
                                                                    PA_STREAM_ADJUST_LATENCY)) < 0) {
            pa_threaded_mainloop_unlock(loop_);
            return Fail("cannot record " + monitor);
        }
        while (pa_stream_get_state(stream_) != PA_STREAM_READY) {
            if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream_))) {
                pa_threaded_mainloop_unlock(loop_);
                return Fail("cannot record " + monitor);
            }
            pa_threaded_mainloop_wait(loop_);
        }
        pa_threaded_mainloop_unlock(loop_);
        return true;
    }

    void Stop() {
        if (!loop_)
            return;
        pa_threaded_mainloop_stop(loop_);
        if (stream_) {
            pa_stream_disconnect(stream_);
            pa_stream_unref(stream_);
        }
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        pa_threaded_mainloop_free(loop_);
        loop_ = nullptr;
    }

    // How many streams play into the sink now: more than the output's own one mix foreign sound into the
    // recording.
    int StreamsIntoSink() {
        pa_threaded_mainloop_lock(loop_);
        streamsIntoSink_ = 0;
        WaitFor(pa_context_get_sink_input_info_list(context_, &Recorder::OnSinkInput, this));
        const int count = streamsIntoSink_;
        pa_threaded_mainloop_unlock(loop_);
        return count;
    }

    // Stops and restarts the flow of frames, so the recording costs no CPU during the idle measurement.
    void Pause(bool pause) {
        pa_threaded_mainloop_lock(loop_);
        WaitFor(pa_stream_cork(stream_, pause ? 1 : 0, &Recorder::OnDone, this));
        pa_threaded_mainloop_unlock(loop_);
    }

    const std::string& SinkName() const { return sinkName_; }
    unsigned Rate() const { return sampleFormat_.rate; }
    const std::string& Error() const { return error_; }

    struct Snapshot {
        std::vector<float> level;
        std::vector<Tie> ties;
        std::vector<Nanos> leads; // how long before it is due a delivery's last frame arrived
        int overflows = 0;
        long holes = 0;
    };
    Snapshot Take() {
        const std::lock_guard lock(mutex_);
        return Snapshot{level_, ties_, leads_, overflows_, holes_};
    }

    // Waits (up to `limit`) until the latest second of timing estimates agree within a millisecond: the first
    // deliveries bring a backlog whose timing settles only once it has been read.
    bool WaitUntilSettled(Nanos limit) {
        while (MonotonicNow() < limit) {
            {
                const std::lock_guard lock(mutex_);
                const std::size_t second = sampleFormat_.rate;
                if (ties_.size() > 1 && ties_.back().frame > second) {
                    const std::size_t from = ties_.back().frame - second;
                    Nanos lo = ties_.back().anchor, hi = lo;
                    std::size_t n = 0;
                    for (auto it = ties_.rbegin(); it != ties_.rend() && it->frame >= from; ++it, ++n) {
                        lo = std::min(lo, it->anchor);
                        hi = std::max(hi, it->anchor);
                    }
                    if (n > 100 && hi - lo < 1'000'000)
                        return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // The frames recorded so far (a copy of the tail from `from` on).
    std::vector<float> LevelsFrom(std::size_t from, std::size_t* total) {
        const std::lock_guard lock(mutex_);
        *total = level_.size();
        if (from >= level_.size())
            return {};
        return std::vector<float>(level_.begin() + static_cast<std::ptrdiff_t>(from), level_.end());
    }

private:
    bool Fail(const std::string& what) {
        error_ = what + ": " + pa_strerror(pa_context_errno(context_));
        return false;
    }

    // Called with the loop locked.
    void WaitFor(pa_operation* op) {
        if (!op)
            return;
        while (pa_operation_get_state(op) == PA_OPERATION_RUNNING)
            pa_threaded_mainloop_wait(loop_);
        pa_operation_unref(op);
    }

    static void OnContextState(pa_context*, void* self) {
        pa_threaded_mainloop_signal(static_cast<Recorder*>(self)->loop_, 0);
    }
    static void OnStreamState(pa_stream*, void* self) {
        pa_threaded_mainloop_signal(static_cast<Recorder*>(self)->loop_, 0);
    }
    static void OnServerInfo(pa_context*, const pa_server_info* info, void* self) {
        auto* r = static_cast<Recorder*>(self);
        if (info && info->default_sink_name)
            r->sinkName_ = info->default_sink_name;
        pa_threaded_mainloop_signal(r->loop_, 0);
    }
    static void OnSinkInfo(pa_context*, const pa_sink_info* info, int eol, void* self) {
        auto* r = static_cast<Recorder*>(self);
        if (eol == 0 && info) {
            r->sampleFormat_ = info->sample_spec;
            r->sinkIndex_ = info->index;
            r->sinkKnown_ = true;
        }
        pa_threaded_mainloop_signal(r->loop_, 0);
    }
    static void OnSinkInput(pa_context*, const pa_sink_input_info* info, int eol, void* self) {
        auto* r = static_cast<Recorder*>(self);
        if (eol == 0 && info && info->sink == r->sinkIndex_)
            ++r->streamsIntoSink_;
        pa_threaded_mainloop_signal(r->loop_, 0);
    }
    static void OnDone(pa_stream*, int, void* self) {
        pa_threaded_mainloop_signal(static_cast<Recorder*>(self)->loop_, 0);
    }
    static void OnOverflow(pa_stream*, void* self) {
        auto* r = static_cast<Recorder*>(self);
        const std::lock_guard lock(r->mutex_);
        ++r->overflows_;
    }
    static void OnTimingUpdated(pa_stream*, int, void* self) {
        static_cast<Recorder*>(self)->timingPending_ = false;
    }

    static void OnRead(pa_stream* s, size_t, void* self) { static_cast<Recorder*>(self)->Read(s); }

    void Read(pa_stream* s) {
        const Nanos now = MonotonicNow();
        pa_usec_t latency = 0;
        int negative = 0;
        const bool timed = pa_stream_get_latency(s, &latency, &negative) == 0;
        const std::size_t frameBytes = pa_frame_size(&sampleFormat_);
        const double rate = sampleFormat_.rate;
        const std::lock_guard lock(mutex_);
        const std::size_t before = level_.size();
        while (pa_stream_readable_size(s) > 0) {
            const void* data = nullptr;
            size_t bytes = 0;
            if (pa_stream_peek(s, &data, &bytes) < 0 || bytes == 0)
                break;
            const std::size_t frames = bytes / frameBytes;
            if (!data) {
                // Frames the server lost: kept in place (the timeline must stay continuous) but marked
                // unknown.
                level_.insert(level_.end(), frames, -1.0f);
                holes_ += static_cast<long>(frames);
            } else {
                const auto* x = static_cast<const float*>(data);
                for (std::size_t f = 0; f < frames; ++f) {
                    float m = 0;
                    for (unsigned c = 0; c < sampleFormat_.channels; ++c)
                        m = std::max(m, std::fabs(x[f * sampleFormat_.channels + c]));
                    level_.push_back(m);
                }
            }
            pa_stream_drop(s);
        }
        if (timed) {
            const Nanos signedLatency = static_cast<Nanos>(latency) * 1000 * (negative ? -1 : 1);
            const Nanos anchor = now - signedLatency -
                                 static_cast<Nanos>(std::llround(static_cast<double>(before) * 1e9 / rate));
            ties_.push_back({before, anchor});
            // The first deliveries bring what the monitor held before we connected.
            if (level_.size() > before && before > sampleFormat_.rate)
                leads_.push_back(
                    anchor +
                    static_cast<Nanos>(std::llround(static_cast<double>(level_.size() - 1) * 1e9 / rate)) -
                    now);
        }
        if (!timingPending_ && now - lastTimingRequest_ > 5'000'000) {
            if (pa_operation* op = pa_stream_update_timing_info(s, &Recorder::OnTimingUpdated, this)) {
                timingPending_ = true;
                lastTimingRequest_ = now;
                pa_operation_unref(op);
            }
        }
    }

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    pa_sample_spec sampleFormat_{};
    std::string sinkName_;
    bool sinkKnown_ = false;
    std::uint32_t sinkIndex_ = PA_INVALID_INDEX;
    int streamsIntoSink_ = 0;
    std::string error_;
    bool timingPending_ = false;
    Nanos lastTimingRequest_ = 0;

    std::mutex mutex_;
    std::vector<float> level_;
    std::vector<Tie> ties_;
    std::vector<Nanos> leads_;
    int overflows_ = 0;
    long holes_ = 0;
};

// Busy loops in child processes, to keep cores loaded during the run.
class Load {
public:
    explicit Load(int count) {
        const pid_t parent = getpid();
        for (int i = 0; i < count; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                // Ends with the tool however the tool ends.
                prctl(PR_SET_PDEATHSIG, SIGKILL);
                if (getppid() != parent)
                    _exit(0);
                volatile unsigned long spin = 0;
                for (;;)
                    spin = spin + 1;
            }
            if (pid > 0)
                children_.push_back(pid);
        }
    }
    ~Load() {
        for (const pid_t pid : children_)
            kill(pid, SIGKILL);
        for (const pid_t pid : children_)
            waitpid(pid, nullptr, 0);
    }
    Load(const Load&) = delete;
    Load& operator=(const Load&) = delete;

private:
    std::vector<pid_t> children_;
};

// Four-part chords as the exercise voices them (bass, tenor, alto, soprano): a cadence in C and its
// relatives.
constexpr int kChords[][4] = {
    {48, 55, 64, 72}, {53, 57, 65, 72}, {43, 55, 62, 71}, {48, 55, 64, 67},
    {45, 57, 64, 72}, {50, 57, 65, 69}, {43, 59, 62, 67}, {48, 52, 60, 67},
};

// The exercise's notes: at full velocity on channel 0.
constexpr int kVelocity = 127;

struct Press {
    Nanos at = 0;
    bool repeat = false;
};

struct ChordResult {
    bool repeat = false;
    std::optional<Nanos> latency;
    int gaps = 0;
    long gapFrames = 0;
    long longestGap = 0;
    bool unknown = false;                      // the recording lost frames inside the chord
    std::vector<std::pair<long, long>> gapsAt; // each gap: frames after the first sound, length in frames
};

template <class T> T Percentile(std::vector<T> v, double p) {
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(std::lround(p * static_cast<double>(v.size() - 1)));
    return v[i];
}

// Times frames from the deliveries' estimates: each frame by the median anchor of the deliveries near it.
class Timeline {
public:
    Timeline(const std::vector<Tie>& ties, double rate) : ties_(ties), rate_(rate) {}

    // The median anchor of the deliveries within kWindow of `frame`, with the deviations of those estimates
    // from it added to `spread` when given.
    Nanos AnchorNear(long frame, std::vector<Nanos>* spread = nullptr) const {
        const auto window = static_cast<long>(rate_ * kWindowMs / 1000);
        const auto lo = std::lower_bound(ties_.begin(), ties_.end(), frame - window,
                                         [](const Tie& t, long f) { return static_cast<long>(t.frame) < f; });
        const auto hi = std::upper_bound(ties_.begin(), ties_.end(), frame + window,
                                         [](long f, const Tie& t) { return f < static_cast<long>(t.frame); });
        std::vector<Nanos> near;
        for (auto it = lo; it != hi; ++it)
            near.push_back(it->anchor);
        if (near.empty())
            return ties_.empty() ? 0 : ties_.back().anchor;
        const Nanos median = Percentile(near, 0.5);
        if (spread) {
            for (const Nanos a : near)
                spread->push_back(a - median);
        }
        return median;
    }

    // The first frame due at or after `t`.
    long FrameAt(Nanos t) const {
        long frame = ties_.empty() ? 0 : static_cast<long>(ties_.back().frame);
        // The anchor depends a little on where it is taken: twice is enough to settle.
        for (int i = 0; i < 2; ++i)
            frame = static_cast<long>(std::ceil(static_cast<double>(t - AnchorNear(frame)) * rate_ / 1e9));
        return frame;
    }

    Nanos TimeOf(long frame, std::vector<Nanos>* spread = nullptr) const {
        return AnchorNear(frame, spread) +
               static_cast<Nanos>(std::llround(static_cast<double>(frame) * 1e9 / rate_));
    }

private:
    static constexpr int kWindowMs = 250;
    const std::vector<Tie>& ties_;
    double rate_;
};

class Bench {
public:
    Bench(const Options& o, Recorder& rec) : o_(o), rec_(rec) {}

    // Waits until the latest `kQuietBeforePressMs` of the recording are quiet: the chord before has died
    // away.
    void WaitForQuiet(Nanos limit) {
        const std::size_t quietFrames = rec_.Rate() * kQuietBeforePressMs / 1000;
        while (MonotonicNow() < limit) {
            std::size_t total = 0;
            const std::vector<float> tail = rec_.LevelsFrom(seen_, &total);
            for (std::size_t i = 0; i < tail.size(); ++i) {
                if (tail[i] > o_.threshold || tail[i] < 0)
                    quietSince_ = seen_ + i + 1;
            }
            seen_ = total;
            if (total >= quietSince_ + quietFrames)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // Once the chord before has died away, `press` sounds a chord and gives the instant of its press.
    void Play(bool repeat, const std::function<Nanos()>& press) {
        WaitForQuiet(MonotonicNow() + 10'000'000'000);
        presses_.push_back({press(), repeat});
        mostStreams_ = std::max(mostStreams_, rec_.StreamsIntoSink());
    }

    int MostStreams() const { return mostStreams_; }

    std::vector<ChordResult> Analyse(const Recorder::Snapshot& snap, const class Timeline& line,
                                     std::vector<Nanos>* spread) const;

private:
    const Options& o_;
    Recorder& rec_;
    std::vector<Press> presses_;
    std::size_t seen_ = 0;
    std::size_t quietSince_ = 0;
    int mostStreams_ = 0;
};

std::vector<ChordResult> Bench::Analyse(const Recorder::Snapshot& snap, const Timeline& line,
                                        std::vector<Nanos>* spread) const {
    const double rate = rec_.Rate();
    const long size = static_cast<long>(snap.level.size());
    const long chordFrames = static_cast<long>(std::lround(o_.durationMs * rate / 1000));
    std::vector<ChordResult> results;
    for (const Press& p : presses_) {
        ChordResult r;
        r.repeat = p.repeat;
        const long from = std::max(0L, line.FrameAt(p.at));
        const long searchEnd = std::min(size, from + chordFrames);
        long first = -1;
        for (long k = from; k < searchEnd; ++k) {
            if (snap.level[static_cast<std::size_t>(k)] > o_.threshold) {
                first = k;
                break;
            }
        }
        if (first >= 0) {
            r.latency = line.TimeOf(first, spread) - p.at;
            long run = 0;
            long k = first;
            const auto endRun = [&] {
                if (run >= kShortestGapFrames) {
                    r.gapsAt.emplace_back(k - run - first, run);
                    ++r.gaps;
                    r.gapFrames += run;
                    r.longestGap = std::max(r.longestGap, run);
                }
                run = 0;
            };
            for (; k < std::min(size, first + chordFrames); ++k) {
                const float x = snap.level[static_cast<std::size_t>(k)];
                if (x < 0)
                    r.unknown = true;
                if (x == 0.0f)
                    ++run;
                else
                    endRun();
            }
            endRun();
        }
        results.push_back(r);
    }
    return results;
}

void PrintRow(const char* name, const std::vector<ChordResult>& all, bool repeat, double rate) {
    std::vector<Nanos> latencies;
    int count = 0, silent = 0, dropped = 0, gaps = 0, unknown = 0;
    long longest = 0;
    for (const ChordResult& r : all) {
        if (r.repeat != repeat)
            continue;
        ++count;
        if (!r.latency) {
            ++silent;
            continue;
        }
        latencies.push_back(*r.latency);
        if (r.gaps > 0)
            ++dropped;
        gaps += r.gaps;
        longest = std::max(longest, r.longestGap);
        if (r.unknown)
            ++unknown;
    }
    if (count == 0)
        return;
    if (latencies.empty()) {
        std::printf("%-13s %6d %34s %8s\n", name, count, "no sound", "-");
        return;
    }
    const auto pct = [&](double p) { return Ms(Percentile(latencies, p)); };
    char dropouts[32];
    std::snprintf(dropouts, sizeof dropouts, "%d of %zu", dropped, latencies.size());
    std::printf("%-13s %6d %8.1f %8.1f %8.1f %8.1f   %-13s %6d %9.2f", name, count, pct(0.0), pct(0.5),
                pct(0.9), pct(1.0), dropouts, gaps, static_cast<double>(longest) * 1000 / rate);
    if (silent)
        std::printf("   %d without sound", silent);
    if (unknown)
        std::printf("   %d with lost recording", unknown);
    std::printf("\n");
}

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The output's stream buffer asked for on the command line, for the output opened next.
void SetOutputBuffer(const Options& o) {
    if (!o.outputBufferMs.empty())
        setenv("PULSE_LATENCY_MSEC", o.outputBufferMs.c_str(), 1);
}

// The process's CPU over `seconds` while nothing sounds, with the recording paused: per cent of one core.
double IdleCpu(Recorder& rec, int seconds) {
    rec.Pause(true);
    const double before = CpuSeconds();
    const Nanos start = MonotonicNow();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    return (CpuSeconds() - before) / (Ms(MonotonicNow() - start) / 1000) * 100;
}

// Plays the chords straight into the output, the exercise's messages one at a time.
void PlayDirectly(const Options& o, Bench& bench, FluidSynthMidiOut& out, std::int32_t handle) {
    for (int i = 0; i < o.chords; ++i) {
        const auto& notes = kChords[static_cast<std::size_t>(i) % std::size(kChords)];
        const auto press = [&] {
            const Nanos at = MonotonicNow();
            for (const int n : notes)
                out.NoteOn(handle, 0, n, kVelocity);
            SleepUntil(at + static_cast<Nanos>(o.durationMs) * 1'000'000);
            for (const int n : notes)
                out.NoteOff(handle, 0, n, kVelocity);
            return at;
        };
        bench.Play(false, press);
        std::this_thread::sleep_for(std::chrono::milliseconds(o.gapMs));
        if (o.repeat) {
            std::this_thread::sleep_for(std::chrono::milliseconds(o.repeatPauseMs));
            bench.Play(true, press);
            std::this_thread::sleep_for(std::chrono::milliseconds(o.gapMs));
        }
    }
}

// The program's message boxes, answered at once and told on the standard error: a box waiting for a click
// would stop the run, and none belongs to the way of a chord.
class AnsweringPrompts : public IPrompts {
public:
    Result MsgBox(const QString& text, const QString& title, Buttons buttons, Icon) override {
        std::fprintf(stderr, "audio_latency: the program said \"%s\" (%s)\n", qPrintable(text),
                     qPrintable(title));
        return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Result::No : Result::Ok;
    }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
};

// Clicks on the X display through the XTest extension, as a mouse would: from the server on, nothing tells
// the click from a real one.
class XClicker {
public:
    XClicker() {
        int screenNumber = 0;
        connection_ = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(connection_))
            return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        if (!it.rem)
            return;
        root_ = it.data->root;
        const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(connection_, &xcb_test_id);
        ready_ = xtest && xtest->present;
    }
    ~XClicker() { xcb_disconnect(connection_); }
    XClicker(const XClicker&) = delete;
    XClicker& operator=(const XClicker&) = delete;

    bool Ready() const { return ready_; }

    // Moves to the point, presses the left button, and releases it a moment later; the instant of the
    // release.
    Nanos Click(QPoint at) {
        Fake(XCB_MOTION_NOTIFY, 0, at);
        Fake(XCB_BUTTON_PRESS, 1, at);
        xcb_flush(connection_);
        std::this_thread::sleep_for(std::chrono::milliseconds(kHoldMs));
        const Nanos release = MonotonicNow();
        Fake(XCB_BUTTON_RELEASE, 1, at);
        xcb_flush(connection_);
        return release;
    }

private:
    // A finger rests on a mouse button about this long in a click.
    static constexpr int kHoldMs = 60;

    void Fake(std::uint8_t type, std::uint8_t button, QPoint at) {
        xcb_test_fake_input(connection_, type, button, XCB_CURRENT_TIME, root_,
                            static_cast<std::int16_t>(at.x()), static_cast<std::int16_t>(at.y()), 0);
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    bool ready_ = false;
};

// Runs `work` on the program's window thread and waits for it.
template <typename Work> void OnWindowThread(QObject* context, Work work) {
    QMetaObject::invokeMethod(context, work, Qt::BlockingQueuedConnection);
}

// Where a click lands on the button, in the X screen's pixels.
QPoint CentreOf(const QPushButton* button) {
    const QPoint centre = button->mapToGlobal(button->rect().center());
    const qreal ratio = button->devicePixelRatioF();
    return QPoint(qRound(centre.x() * ratio), qRound(centre.y() * ratio));
}

// Whether the chord presented has been answered, asked on the window's thread.
bool Answered(AppRoot& root) {
    bool answered = false;
    OnWindowThread(&root.Window(), [&] {
        const CExercise* exercise = root.Exercises()->Current();
        answered = exercise && exercise->hasAnswered;
    });
    return answered;
}

// The real program on the X display, its buttons pressed by a thread of the tool. Returns the exit code; the
// measured figures are left in `bench`.
int PlayThroughWindow(const Options& o, Bench& bench, Recorder& rec, int argc, char** argv,
                      Recorder::Snapshot* snap, std::optional<double>* idleCpu) {
    QCoreApplication::setApplicationName(QStringLiteral("Triadix"));
    QCoreApplication::setOrganizationName(QStringLiteral("Triadix"));
    GuardedApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "audio_latency: --window needs an X display (the platform is %s)\n",
                     qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    UseDesktopFont(QGuiApplication::font()); // as the program does
    // Settings, the report and the device file stay in a folder of the run's own.
    QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    const QString reportFile = folder.filePath(QStringLiteral("Bench.tdp"));
    QFile(reportFile).open(QIODevice::WriteOnly);

    AnsweringPrompts prompts;
    app.SetPrompts(&prompts);
    SystemClock clock;
    SystemRandom random;
    QtCommonDialog dialog;
    QtLinePrinter printer(dialog.Printer());
    FluidSynthMidiOut midiOut;
    AppRoot root(AppContext{prompts, clock, random, dialog, midiOut, printer, folder.path()});
    CommandLine command;
    command.reportFile = reportFile;
    SetOutputBuffer(o);
    root.Startup(command);
    unsetenv("PULSE_LATENCY_MSEC");
    MainForm& form = root.Window();
    // Chapter One, Part Two: I, V and V7 in major.
    SelectExercise(root.Controller(), 0, 1, 0);
    root.Settings().chordDuration = o.durationMs;
    form.raise();
    form.activateWindow();

    int result = 0;
    std::thread driver([&] {
        XClicker mouse;
        const auto button = [&](const QString& name) {
            QPoint at;
            OnWindowThread(&form, [&] { at = CentreOf(form.findChild<QPushButton*>(name)); });
            return at;
        };
        const auto wait = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
        if (!mouse.Ready()) {
            std::fprintf(stderr, "audio_latency: the X display has no XTest extension\n");
            result = 1;
        } else {
            // The window manager maps and places the window a while after it is shown.
            wait(1000);
            const QPoint start = button(QStringLiteral("StartButton"));
            mouse.Click(start); // Start: the tonic, not measured
            wait(o.durationMs + o.gapMs);
            const QPoint repeat = button(QStringLiteral("RepeatChordButton"));
            const QPoint answer = button(QStringLiteral("AnsButton0"));
            for (int i = 0; i < o.chords; ++i) {
                bench.Play(false, [&] { return mouse.Click(start); });
                wait(o.durationMs + o.gapMs);
                if (o.repeat) {
                    wait(o.repeatPauseMs);
                    bench.Play(true, [&] { return mouse.Click(repeat); });
                    wait(o.durationMs + o.gapMs);
                }
                // A click that came while the chord still sounded (the window's thread can be seconds late
                // on a busy machine) starts nothing: answer until the exercise takes it.
                for (int tries = 0; tries < 20 && !Answered(root); ++tries) {
                    mouse.Click(answer);
                    wait(250);
                }
            }
            bench.WaitForQuiet(MonotonicNow() + 10'000'000'000);
            *snap = rec.Take();
            if (o.idleS > 0)
                *idleCpu = IdleCpu(rec, o.idleS);
        }
        // exit, not quit: quitting would ask the main window to close, and it asks the student first.
        QMetaObject::invokeMethod(&app, [] { QCoreApplication::exit(0); });
    });
    app.exec();
    driver.join();
    app.SetPrompts(nullptr);
    return result;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> parsed = ParseOptions(argc, argv);
    if (!parsed) {
        Usage();
        return 2;
    }
    const Options& o = *parsed;
    // The output's stream goes where the recording listens.
    if (!o.sink.empty())
        setenv("PULSE_SINK", o.sink.c_str(), 1);

    // Before any thread exists: the children only spin.
    const Load load(o.load);

    // libpulse gives every stream of the process the buffer PULSE_LATENCY_MSEC names: the recording keeps its
    // own, the output gets the one asked for (to check the figures against a known buffer).
    unsetenv("PULSE_LATENCY_MSEC");
    Recorder rec;
    if (!rec.Start(o.sink)) {
        std::fprintf(stderr, "audio_latency: %s\n", rec.Error().c_str());
        return 1;
    }
    if (!rec.WaitUntilSettled(MonotonicNow() + 10'000'000'000)) {
        std::fprintf(stderr, "audio_latency: the sound server's timing did not settle\n");
        return 1;
    }
    Bench bench(o, rec);
    Recorder::Snapshot snap;
    std::optional<double> idleCpu;
    if (o.window) {
        if (const int failed = PlayThroughWindow(o, bench, rec, argc, argv, &snap, &idleCpu))
            return failed;
    } else {
        FluidSynthMidiOut out;
        std::int32_t handle = 0;
        SetOutputBuffer(o);
        const int opened = out.Open(handle);
        unsetenv("PULSE_LATENCY_MSEC");
        if (opened != 0) {
            std::fprintf(stderr, "audio_latency: %s\n", out.FailureCause().toLocal8Bit().constData());
            return 1;
        }
        out.ProgramChange(handle, 0, 0); // as the exercise starts
        // The program opens its output at start-up, long before the first chord: the output's buffer is full
        // by then.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        PlayDirectly(o, bench, out, handle);
        bench.WaitForQuiet(MonotonicNow() + 10'000'000'000);
        snap = rec.Take();
        if (o.idleS > 0)
            idleCpu = IdleCpu(rec, o.idleS);
        out.Close(handle);
    }
    rec.Stop();

    if (snap.ties.empty()) {
        std::fprintf(stderr, "audio_latency: the sound server gave no timing\n");
        return 1;
    }
    const double rate = rec.Rate();
    const Timeline line(snap.ties, rate);
    std::vector<Nanos> spread;
    const std::vector<ChordResult> results = bench.Analyse(snap, line, &spread);

    std::printf("audio_latency: %d chords of %d ms%s, %d ms apart%s, %d busy loop%s, sink %s (%u Hz), "
                "threshold %g%s%s\n",
                o.chords, o.durationMs, o.window ? " pressed in the program's window" : "", o.gapMs,
                o.repeat ? ", each repeated after a pause" : "", o.load, o.load == 1 ? "" : "s",
                rec.SinkName().c_str(), rec.Rate(), o.threshold,
                o.outputBufferMs.empty() ? "" : ", output buffer asked for (ms): ", o.outputBufferMs.c_str());
    std::printf("clock: %zu timing estimates near the chords, spread %+.3f .. %+.3f ms (5th..95th "
                "percentile); frames reach the "
                "monitor %.1f ms (median) before they are due\n",
                spread.size(), spread.empty() ? 0.0 : Ms(Percentile(spread, 0.05)),
                spread.empty() ? 0.0 : Ms(Percentile(spread, 0.95)),
                snap.leads.empty() ? 0.0 : Ms(Percentile(snap.leads, 0.5)));
    if (bench.MostStreams() > 1)
        std::printf(
            "WARNING: %d streams played into the sink during a chord; only the output's own should: the "
            "figures include foreign sound\n",
            bench.MostStreams());
    if (snap.overflows || snap.holes)
        std::printf("recording: %d overflows, %ld frames lost\n", snap.overflows, snap.holes);
    std::printf("\n%-13s %6s %8s %8s %8s %8s   %-13s %6s %9s\n", "press->sound", "chords", "min ms", "median",
                "p90", "max", "dropouts", "gaps", "longest");
    PrintRow("new chord", results, false, rate);
    PrintRow("Repeat Chord", results, true, rate);
    if (o.verbose) {
        for (std::size_t i = 0; i < results.size(); ++i)
            for (const auto& [at, length] : results[i].gapsAt)
                std::printf(
                    "chord %zu%s: press->sound %.1f ms, a gap of %.2f ms %.1f ms after its first sound\n",
                    i + 1, results[i].repeat ? " (repeated)" : "", Ms(*results[i].latency),
                    static_cast<double>(length) * 1000 / rate, static_cast<double>(at) * 1000 / rate);
    }
    if (idleCpu)
        std::printf("\nidle CPU over %d s (output open%s, nothing playing, recording paused): %.2f %% of one "
                    "core\n",
                    o.idleS, o.window ? ", window shown" : "", *idleCpu);
    return 0;
}
