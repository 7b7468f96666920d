#include "midi/PulseAudioOutput.h"

#include "midi/RealtimeThread.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <fluidsynth.h>
#include <pulse/pulseaudio.h>

namespace {

constexpr int kChannels = 2;
constexpr std::size_t kFrameBytes = kChannels * sizeof(float);
// -80 dBFS: a piano's tail below it is lost in any room, so the stream may sleep on it or drop it.
constexpr float kInaudible = 1e-4f;

// Holds the loop's lock for a scope.
class LoopLock {
public:
    explicit LoopLock(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
    ~LoopLock() { pa_threaded_mainloop_unlock(loop_); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    pa_threaded_mainloop* loop_;
};

// Fire-and-forget: the server handles a stream's commands in the order they are sent.
void Forget(pa_operation* operation) {
    if (operation)
        pa_operation_unref(operation);
}

std::uint32_t Bytes(int ms, int sampleRate) {
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(ms) * sampleRate / 1000) * kFrameBytes;
}

} // namespace

PulseAudioOutput::Tuning PulseAudioOutput::DefaultTuning() {
    Tuning t;
    t.bufferMs = 40;
    t.requestMs = 10;
    t.sleepAfterMs = 2000;
    t.realtimePriority = 5;
    t.answerWithinMs = 5000;
    return t;
}

PulseAudioOutput::PulseAudioOutput(fluid_synth_t* synth, const Tuning& tuning, int sampleRate)
    : synth_(synth), tuning_(tuning), sampleRate_(sampleRate),
      sleepAfterFrames_(static_cast<std::int64_t>(tuning.sleepAfterMs) * sampleRate / 1000) {}

std::unique_ptr<PulseAudioOutput> PulseAudioOutput::Open(fluid_synth_t* synth, const Tuning& tuning,
                                                         int sampleRate, QString* error) {
    std::unique_ptr<PulseAudioOutput> output(new PulseAudioOutput(synth, tuning, sampleRate));
    if (!output->Connect(error))
        return nullptr;
    return output;
}

bool PulseAudioOutput::Connect(QString* error) {
    loop_ = pa_threaded_mainloop_new();
    if (!loop_) {
        if (error)
            *error = QStringLiteral("out of memory");
        return false;
    }
    pa_proplist* properties = pa_proplist_new();
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, name.isEmpty() ? "Triadix" : name.constData());
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "io.github.triadix.Triadix");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "io.github.triadix.Triadix");
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "music");
    context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), nullptr, properties);
    pa_proplist_free(properties);
    if (!context_) {
        if (error)
            *error = QStringLiteral("out of memory");
        return false;
    }
    pa_context_set_state_callback(context_, &PulseAudioOutput::OnContextState, this);

    LoopLock lock(loop_);
    if (pa_threaded_mainloop_start(loop_) < 0) {
        if (error)
            *error = QStringLiteral("no thread for the sound server");
        return false;
    }
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) {
        if (error)
            *error = QString::fromUtf8(pa_strerror(pa_context_errno(context_)));
        return false;
    }
    // A server that accepts the connection and then says nothing must not hold up the start for ever.
    pa_time_event* deadline = pa_context_rttime_new(
        context_, pa_rtclock_now() + static_cast<pa_usec_t>(tuning_.answerWithinMs) * PA_USEC_PER_MSEC,
        [](pa_mainloop_api*, pa_time_event*, const struct timeval*, void* p) {
            auto* self = static_cast<PulseAudioOutput*>(p);
            self->timedOut_ = true;
            pa_threaded_mainloop_signal(self->loop_, 0);
        },
        this);
    const bool ready = WaitUntilReady(error);
    if (deadline)
        pa_threaded_mainloop_get_api(loop_)->time_free(deadline);
    return ready;
}

// Runs under the loop's lock; the state callbacks signal each change.
bool PulseAudioOutput::WaitUntilReady(QString* error) {
    const auto failed = [&](const char* what) {
        if (error)
            *error = QString::fromUtf8(what);
        return false;
    };
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(context_);
        if (state == PA_CONTEXT_READY)
            break;
        if (!PA_CONTEXT_IS_GOOD(state))
            return failed(pa_strerror(pa_context_errno(context_)));
        if (timedOut_)
            return failed("the sound server did not answer");
        pa_threaded_mainloop_wait(loop_);
    }

    pa_sample_spec format;
    format.format = PA_SAMPLE_FLOAT32NE;
    format.rate = static_cast<std::uint32_t>(sampleRate_);
    format.channels = kChannels;
    stream_ = pa_stream_new(context_, "Chords", &format, nullptr);
    if (!stream_)
        return failed(pa_strerror(pa_context_errno(context_)));
    pa_stream_set_state_callback(stream_, &PulseAudioOutput::OnStreamState, this);
    pa_stream_set_write_callback(stream_, &PulseAudioOutput::OnWrite, this);

    pa_buffer_attr attr;
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = Bytes(tuning_.bufferMs, sampleRate_);
    attr.prebuf = static_cast<std::uint32_t>(-1);
    attr.minreq = Bytes(tuning_.requestMs, sampleRate_);
    attr.fragsize = static_cast<std::uint32_t>(-1);
    // The stream starts asleep: nothing is rendered until the first note.
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED);
    if (pa_stream_connect_playback(stream_, nullptr, &attr, flags, nullptr, nullptr) < 0)
        return failed(pa_strerror(pa_context_errno(context_)));
    for (;;) {
        const pa_stream_state_t state = pa_stream_get_state(stream_);
        if (state == PA_STREAM_READY) {
            RaiseThreadPriority();
            return true;
        }
        if (!PA_STREAM_IS_GOOD(state))
            return failed(pa_strerror(pa_context_errno(context_)));
        if (timedOut_)
            return failed("the sound server did not answer");
        pa_threaded_mainloop_wait(loop_);
    }
}

PulseAudioOutput::~PulseAudioOutput() {
    if (loop_)
        pa_threaded_mainloop_stop(loop_);
    if (stream_) {
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
    }
    if (context_) {
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    if (loop_)
        pa_threaded_mainloop_free(loop_);
}

void PulseAudioOutput::OnContextState(pa_context* context, void* self) {
    auto* output = static_cast<PulseAudioOutput*>(self);
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context)))
        output->lost_.store(true);
    pa_threaded_mainloop_signal(output->loop_, 0);
}

void PulseAudioOutput::OnStreamState(pa_stream* stream, void* self) {
    auto* output = static_cast<PulseAudioOutput*>(self);
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
        output->lost_.store(true);
    pa_threaded_mainloop_signal(output->loop_, 0);
}

void PulseAudioOutput::OnWrite(pa_stream*, std::size_t bytes, void* self) {
    static_cast<PulseAudioOutput*>(self)->Render(bytes);
}

// Under the loop's lock, from the opening thread: finds the loop thread's id by running a moment on it.
void PulseAudioOutput::RaiseThreadPriority() {
    if (tuning_.realtimePriority < 1)
        return;
    struct Probe {
        pa_threaded_mainloop* loop;
        pid_t tid = 0;
    } probe{loop_};
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
    pa_defer_event* once = api->defer_new(
        api,
        [](pa_mainloop_api* a, pa_defer_event* e, void* p) {
            auto* probe = static_cast<Probe*>(p);
            probe->tid = CurrentThreadId();
            a->defer_enable(e, 0);
            pa_threaded_mainloop_signal(probe->loop, 0);
        },
        &probe);
    while (probe.tid == 0)
        pa_threaded_mainloop_wait(loop_);
    api->defer_free(once);
    realtime_.store(MakeThreadRealtime(probe.tid, tuning_.realtimePriority));
}

// On the server's thread, under the loop's lock.
void PulseAudioOutput::Render(std::size_t bytes) {
    while (bytes >= kFrameBytes) {
        void* data = nullptr;
        std::size_t size = bytes;
        if (pa_stream_begin_write(stream_, &data, &size) < 0 || !data)
            return;
        size -= size % kFrameBytes;
        if (size == 0) {
            pa_stream_cancel_write(stream_);
            return;
        }
        const int frames = static_cast<int>(size / kFrameBytes);
        float* out = static_cast<float*>(data);
        fluid_synth_write_float(synth_, frames, out, 0, kChannels, out, 1, kChannels);
        float peak = 0;
        for (int i = 0; i < frames * kChannels; ++i)
            peak = std::max(peak, std::abs(out[i]));
        if (peak >= kInaudible)
            silentFrames_ = 0;
        else
            silentFrames_ += frames;
        pa_stream_write(stream_, data, size, nullptr, 0, PA_SEEK_RELATIVE);
        blocks_.fetch_add(1);
        bytes -= size;
    }
    if (!sleeping_.load() && silentFrames_ >= sleepAfterFrames_)
        Sleep();
}

void PulseAudioOutput::Sleep() {
    sleeping_.store(true);
    Forget(pa_stream_cork(stream_, 1, nullptr, nullptr));
}

PulseAudioOutput::Hold::Hold(PulseAudioOutput& output) : loop_(output.loop_) {
    // The loop's lock: libpulse makes it recursive and priority-inheriting, and every request is answered
    // under it.
    pa_threaded_mainloop_lock(loop_);
}

PulseAudioOutput::Hold::~Hold() {
    pa_threaded_mainloop_unlock(loop_);
}

void PulseAudioOutput::Wake() {
    LoopLock lock(loop_);
    // When all that is buffered is silence (or a tail too faint to hear) it may as well be dropped: the
    // server asks at once for more, and the note is heard in that block instead of behind the whole buffer.
    const pa_buffer_attr* attr = pa_stream_get_buffer_attr(stream_);
    const bool onlySilenceBuffered =
        sleeping_.load() || (attr && silentFrames_ * static_cast<std::int64_t>(kFrameBytes) >= attr->tlength);
    silentFrames_ = 0;
    if (onlySilenceBuffered)
        Forget(pa_stream_flush(stream_, nullptr, nullptr));
    if (sleeping_.exchange(false))
        Forget(pa_stream_cork(stream_, 0, nullptr, nullptr));
}
