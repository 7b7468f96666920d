#pragma once
// The default MIDI output: an in-process synthesizer playing through the system's audio. Each open makes a
// connection with a small integer handle that only this layer knows.

#include "core/MidiOutPort.h"
#include "midi/FluidSynthEngine.h"
#include "midi/PulseAudioOutput.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <map>
#include <memory>

class FluidSynthMidiOut : public IMidiOutPort {
    Q_DECLARE_TR_FUNCTIONS(FluidSynthMidiOut)

public:
    // Result codes of Open, in the manner of the platform's MIDI errors.
    static constexpr int kNoSoundFont = 1;
    static constexpr int kNoAudioDevice = 2;
    static constexpr int kInvalidHandle = 5;

    // The audio output "pulseaudio" is the program's own stream to the sound server (PulseAudio or
    // PipeWire); any other name is one of FluidSynth's audio drivers.
    static constexpr const char* kSoundServer = "pulseaudio";

    // The SoundFont is looked for in `soundFontFolder`; the audio outputs are tried in the order given.
    explicit FluidSynthMidiOut(QString soundFontFolder = FluidSynthEngine::SoundFontFolder(),
                               QStringList audioDrivers = {QString::fromLatin1(kSoundServer),
                                                           QStringLiteral("alsa")});
    ~FluidSynthMidiOut() override;

    // Plays this SoundFont rather than the system's; the next Open fails when it cannot be loaded.
    void UseSoundFont(const QString& path) { chosenSoundFont_ = path; }
    // Buffer, sleep and priority of the next opened stream to the sound server.
    void SetStreamTuning(const PulseAudioOutput::Tuning& tuning) { streamTuning_ = tuning; }
    // The clock the tries to reach a lost sound server are spaced by.
    using TimeSource = std::function<std::chrono::steady_clock::time_point()>;
    void SetTimeSource(TimeSource now) { now_ = std::move(now); }
    // The connection's stream to the sound server; null when it plays through another driver.
    const PulseAudioOutput* SoundServerStream(std::int32_t handle) const;

    int Open(std::int32_t& handle) override;
    int NoteOn(std::int32_t handle, int channel, int key, int velocity) override;
    int NoteOff(std::int32_t handle, int channel, int key, int velocity) override;
    int ProgramChange(std::int32_t handle, int channel, int program) override;
    // The stream renders nothing while the notes go in, so they all start (or end) in the same block.
    int NotesOn(std::int32_t handle, int channel, std::span<const int> keys, int velocity) override;
    int NotesOff(std::int32_t handle, int channel, std::span<const int> keys, int velocity) override;
    int Close(std::int32_t handle) override;
    QString FailureCause() const override { return failureCause_; }
    QString PresetName(std::int32_t handle, int program) const override;
    // The file the connection loaded, made absolute.
    QString SoundFontPath(std::int32_t handle) const override;
    // FluidSynth and the PulseAudio client library, as loaded now.
    QList<RuntimeLibrary> Libraries() const override;

private:
    struct Connection;
    QString NoSoundFontText() const;
    QString BadSoundFontText(const QString& font) const;
    QString NotAFileText(const QString& font) const;
    QString NoAudioText(const QStringList& tried) const;
    void KeepStreamUp(Connection& connection);
    Connection* Find(std::int32_t handle) const;
    // Runs `send` with the connection's stream held, when it is one the server has taken.
    int Together(std::int32_t handle, const std::function<void()>& send);

    QString soundFontFolder_;
    QString chosenSoundFont_;
    QStringList audioDrivers_;
    PulseAudioOutput::Tuning streamTuning_ = PulseAudioOutput::DefaultTuning();
    TimeSource now_ = [] { return std::chrono::steady_clock::now(); };
    QString failureCause_;
    std::map<std::int32_t, std::unique_ptr<Connection>> connections_;
    std::int32_t nextHandle_ = 1;
};
