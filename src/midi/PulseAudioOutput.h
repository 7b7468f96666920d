#pragma once
// The synthesizer's own stream to the sound server (PulseAudio, or PipeWire's PulseAudio service). The
// server's requests are answered on libpulse's thread, which renders straight from the synthesizer, so a
// note sent from the main thread is heard in the next block asked for.
//
// Connecting happens on that thread too: a server that takes the connection and then says nothing never
// holds up the thread that opened the stream or sends the notes.
//
// Once the synthesizer has been silent for a while the stream is corked: the server stops asking, the
// thread sleeps and the program costs no CPU. A note that follows silence (whether the stream slept or
// not) empties the buffer of that silence, so the note starts in the next block the server asks for,
// however large the buffer kept against dropouts.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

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
        // How long the server may take to take the stream before this try counts as failed.
        int answerWithinMs = 0;
        // How long opening waits at most for the server's answer; a stream not yet taken by then comes up in
        // the background.
        int openWaitMs = 0;
    };
    // What the program uses.
    static Tuning DefaultTuning();

    // Starts connecting to the sound server and returns at once; the stream, once the server takes it,
    // sleeps until the first note and renders `synth`. Null only when not even the connecting could start.
    static std::unique_ptr<PulseAudioOutput> Open(fluid_synth_t* synth, const Tuning& tuning, int sampleRate);
    ~PulseAudioOutput();
    PulseAudioOutput(const PulseAudioOutput&) = delete;
    PulseAudioOutput& operator=(const PulseAudioOutput&) = delete;

    // Waits at most `ms` for the server to take the stream or to fail; whether either has happened.
    bool WaitUntilSettled(int ms);

    // Called once a note-on is in the synthesizer: a sleeping stream starts again, and silence still
    // buffered is dropped so the note comes next. A stream still connecting starts awake once it is there.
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
    // Whether the server has taken the stream and still has it.
    bool Connected() const { return phase_.load() == Phase::Connected; }
    // Whether the stream could not be had or has been lost: the server was missing, refused it, did not
    // answer in time, or went away (or dropped the stream) since.
    bool Lost() const { return phase_.load() >= Phase::Failed; }
    // Whether the server took the connection and then said nothing within the time allowed.
    bool Unanswered() const { return phase_.load() == Phase::Unanswered; }
    // Whether the server took the stream at some time.
    bool Answered() const { return answered_.load(); }
    // Whether the rendering thread runs at real-time priority.
    bool Realtime() const { return realtime_.load(); }
    // Blocks rendered since the stream opened.
    std::int64_t BlocksRendered() const { return blocks_.load(); }

private:
    enum class Phase { Connecting, Connected, Failed, Unanswered };

    PulseAudioOutput(fluid_synth_t* synth, const Tuning& tuning, int sampleRate);
    bool StartConnecting();
    // The steps below run on libpulse's thread, under the loop's lock.
    void ConnectContext();
    void ConnectStream();
    void Settle(Phase phase);
    void Render(std::size_t bytes);
    void Sleep();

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

    // Changed only on libpulse's thread; each change is told through `settled_`.
    std::atomic<Phase> phase_{Phase::Connecting};
    std::mutex settledMutex_;
    std::condition_variable settled_;
    std::atomic<bool> answered_{false};
    // A note came while the stream was still connecting.
    std::atomic<bool> wakeWanted_{false};
    std::atomic<bool> sleeping_{true};
    std::atomic<bool> realtime_{false};
    std::atomic<std::int64_t> blocks_{0};
};
