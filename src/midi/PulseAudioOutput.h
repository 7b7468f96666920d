#pragma once
// The synthesizer's own stream to the sound server (PulseAudio, or PipeWire's PulseAudio service). The
// server's requests are answered on libpulse's thread, which renders straight from the synthesizer, so a
// note sent from the main thread is heard in the next block asked for.
//
// Once the synthesizer has been silent for a while the stream is corked: the server stops asking, the
// thread sleeps and the program costs no CPU. A note that follows silence (whether the stream slept or
// not) empties the buffer of that silence, so the note starts in the next block the server asks for,
// however large the buffer kept against dropouts.

#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>

typedef struct _fluid_synth_t fluid_synth_t;
struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

class PulseAudioOutput {
public:
    struct Tuning {
        // The buffer the server keeps filled for us, and how much it asks for at a time: their sum is about
        // the time from a note to its sound while the stream runs.
        int bufferMs = 0;
        int requestMs = 0;
        // Silence after which the stream sleeps.
        int sleepAfterMs = 0;
        // Real-time priority asked for the rendering thread (0: none).
        int realtimePriority = 0;
        // How long the server may take to accept us before the output counts as missing.
        int answerWithinMs = 0;
    };
    // What the program uses.
    static Tuning DefaultTuning();

    // Connects to the sound server and opens a sleeping stream that renders `synth`; null, with the reason in
    // `error`, when there is no server.
    static std::unique_ptr<PulseAudioOutput> Open(fluid_synth_t* synth, const Tuning& tuning, int sampleRate,
                                                  QString* error = nullptr);
    ~PulseAudioOutput();
    PulseAudioOutput(const PulseAudioOutput&) = delete;
    PulseAudioOutput& operator=(const PulseAudioOutput&) = delete;

    // Called once a note-on is in the synthesizer: a sleeping stream starts again, and silence still
    // buffered is dropped so the note comes next.
    void Wake();

    // Keeps the stream from rendering while it lives: the server's requests wait, so whatever goes into the
    // synthesizer meanwhile starts in the same block. Rendering waits on a lock that lends its priority, so
    // the holder is not held up by what keeps it from the processor.
    class Hold {
    public:
        explicit Hold(PulseAudioOutput& output);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        pa_threaded_mainloop* loop_;
    };

    bool Sleeping() const { return sleeping_.load(); }
    // Whether the server has gone away (or dropped the stream) since the stream opened.
    bool Lost() const { return lost_.load(); }
    // Whether the rendering thread runs at real-time priority.
    bool Realtime() const { return realtime_.load(); }
    // Blocks rendered since the stream opened.
    std::int64_t BlocksRendered() const { return blocks_.load(); }

private:
    PulseAudioOutput(fluid_synth_t* synth, const Tuning& tuning, int sampleRate);
    bool Connect(QString* error);
    bool WaitUntilReady(QString* error);
    void Render(std::size_t bytes);
    void Sleep();
    void RaiseThreadPriority();

    static void OnContextState(pa_context* context, void* self);
    static void OnStreamState(pa_stream* stream, void* self);
    static void OnWrite(pa_stream* stream, std::size_t bytes, void* self);

    fluid_synth_t* synth_;
    Tuning tuning_;
    int sampleRate_;
    std::int64_t sleepAfterFrames_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;

    // Under the loop's lock: frames rendered since the last audible one.
    std::int64_t silentFrames_ = 0;
    bool timedOut_ = false;

    std::atomic<bool> sleeping_{true};
    std::atomic<bool> lost_{false};
    std::atomic<bool> realtime_{false};
    std::atomic<std::int64_t> blocks_{0};
};
