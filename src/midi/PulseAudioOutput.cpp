#include "midi/PulseAudioOutput.h"

#include "midi/RealtimeThread.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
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
    // A local server takes the stream within some tens of milliseconds, even on a busy machine.
    t.openWaitMs = 1000;
    return t;
}

PulseAudioOutput::PulseAudioOutput(fluid_synth_t* synth, const Tuning& tuning, int sampleRate)
    : synth_(synth), tuning_(tuning), sampleRate_(sampleRate),
      sleepAfterFrames_(static_cast<std::int64_t>(tuning.sleepAfterMs) * sampleRate / 1000) {}

std::unique_ptr<PulseAudioOutput> PulseAudioOutput::Open(fluid_synth_t* synth, const Tuning& tuning,
                                                         int sampleRate) {
    std::unique_ptr<PulseAudioOutput> output(new PulseAudioOutput(synth, tuning, sampleRate));
    if (!output->StartConnecting())
        return nullptr;
    return output;
}

bool PulseAudioOutput::StartConnecting() {
    loop_ = pa_threaded_mainloop_new();
    if (!loop_)
        return false;
    pa_proplist* properties = pa_proplist_new();
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, name.isEmpty() ? "Triadix" : name.constData());
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "io.github.triadix.Triadix");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "io.github.triadix.Triadix");
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "music");
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
    context_ = pa_context_new_with_proplist(api, nullptr, properties);
    pa_proplist_free(properties);
    if (!context_)
        return false;
    pa_context_set_state_callback(context_, &PulseAudioOutput::OnContextState, this);

    LoopLock lock(loop_);
    if (pa_threaded_mainloop_start(loop_) < 0)
        return false;
    // Even the connect call may wait (it can start a server), so it is made on the loop's thread as well.
    pa_mainloop_api_once(
        api, [](pa_mainloop_api*, void* self) { static_cast<PulseAudioOutput*>(self)->ConnectContext(); },
        this);
    // A server that takes the connection and then says nothing fails this try after a while, so that the
    // next one can be made.
    pa_context_rttime_new(
        context_, pa_rtclock_now() + static_cast<pa_usec_t>(tuning_.answerWithinMs) * PA_USEC_PER_MSEC,
        [](pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self) {
            auto* output = static_cast<PulseAudioOutput*>(self);
            if (output->phase_.load() != Phase::Connecting)
                return;
            output->Settle(Phase::Unanswered);
            pa_context_disconnect(output->context_);
        },
        this);
    return true;
}

void PulseAudioOutput::ConnectContext() {
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
        Settle(Phase::Failed);
}

void PulseAudioOutput::ConnectStream() {
    pa_sample_spec format;
    format.format = PA_SAMPLE_FLOAT32NE;
    format.rate = static_cast<std::uint32_t>(sampleRate_);
    format.channels = kChannels;
    stream_ = pa_stream_new(context_, "Chords", &format, nullptr);
    if (!stream_) {
        Settle(Phase::Failed);
        return;
    }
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
        Settle(Phase::Failed);
}

void PulseAudioOutput::Settle(Phase phase) {
    const Phase now = phase_.load();
    // A stream that failed stays failed; one that was taken can only be lost.
    if (now != Phase::Connecting && !(now == Phase::Connected && phase == Phase::Failed))
        return;
    if (phase == Phase::Connected) {
        // The stream is still corked here, so the time the system takes to grant the priority costs no sound.
        if (tuning_.realtimePriority > 0)
            realtime_.store(MakeThreadRealtime(CurrentThreadId(), tuning_.realtimePriority));
        answered_.store(true);
        // Whoever looks sees the stream awake as soon as it is taken, when a note is already waiting.
        if (wakeWanted_.load())
            sleeping_.store(false);
    }
    phase_.store(phase);
    // Notes sent while the stream was coming up are heard now, a little late rather than not at all.
    if (phase == Phase::Connected && wakeWanted_.exchange(false)) {
        sleeping_.store(false);
        Forget(pa_stream_cork(stream_, 0, nullptr, nullptr));
    }
    {
        // Taken once, so that a waiter that has just found the phase unchanged is asleep before it is told.
        std::lock_guard<std::mutex> lock(settledMutex_);
    }
    settled_.notify_all();
}

bool PulseAudioOutput::WaitUntilSettled(int ms) {
    // Not the loop's lock: the loop's thread may hold it for as long as the connect call takes.
    std::unique_lock<std::mutex> lock(settledMutex_);
    return settled_.wait_for(lock, std::chrono::milliseconds(std::max(ms, 0)),
                             [this] { return phase_.load() != Phase::Connecting; });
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
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY && output->phase_.load() == Phase::Connecting && !output->stream_)
        output->ConnectStream();
    else if (!PA_CONTEXT_IS_GOOD(state))
        output->Settle(Phase::Failed);
}

void PulseAudioOutput::OnStreamState(pa_stream* stream, void* self) {
    auto* output = static_cast<PulseAudioOutput*>(self);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_READY)
        output->Settle(Phase::Connected);
    else if (!PA_STREAM_IS_GOOD(state))
        output->Settle(Phase::Failed);
}

void PulseAudioOutput::OnWrite(pa_stream*, std::size_t bytes, void* self) {
    static_cast<PulseAudioOutput*>(self)->Render(bytes);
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
    if (phase_.load() != Phase::Connected) {
        wakeWanted_.store(true);
        // Taken meanwhile: it may have looked for the wish before it was made.
        if (phase_.load() != Phase::Connected)
            return;
    }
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
