#include "midi/FluidSynthMidiOut.h"

#include "midi/FluidSynthEngine.h"

#include <QDir>
#include <chrono>
#include <fluidsynth.h>
#include <optional>

struct FluidSynthMidiOut::Connection {
    FluidSynthEngine engine;
    // One of the two plays the engine; both pull from it, so they go before it.
    std::unique_ptr<PulseAudioOutput> stream;
    // Set when the connection plays through the sound server, whether or not its stream still stands.
    bool soundServer = false;
    std::chrono::steady_clock::time_point lastReconnect{};
    fluid_audio_driver_t* driver = nullptr;
    ~Connection() {
        // The driver pulls from the synth, so it goes first.
        if (driver)
            delete_fluid_audio_driver(driver);
    }
};

FluidSynthMidiOut::FluidSynthMidiOut(QString soundFontFolder, QStringList audioDrivers)
    : soundFontFolder_(std::move(soundFontFolder)), audioDrivers_(std::move(audioDrivers)) {}

FluidSynthMidiOut::~FluidSynthMidiOut() = default;

QString FluidSynthMidiOut::NoSoundFontText() const {
    QStringList kinds;
    for (const QString& pattern : FluidSynthEngine::SoundFontPatterns())
        kinds << pattern.mid(1);
    return QStringLiteral("No SoundFont was found: looked for ") +
           FluidSynthEngine::PreferredSoundFontName() + QStringLiteral(" and ") +
           FluidSynthEngine::DefaultSoundFontName() + QStringLiteral(", then any ") +
           kinds.join(QStringLiteral(" or ")) + QStringLiteral(" file, in ") +
           QDir::toNativeSeparators(soundFontFolder_) + QStringLiteral(".");
}

QString FluidSynthMidiOut::BadSoundFontText(const QString& font) const {
    return QStringLiteral("The SoundFont ") + QDir::toNativeSeparators(font) +
           QStringLiteral(" could not be loaded.");
}

QString FluidSynthMidiOut::NoAudioText() const {
    QString tried = audioDrivers_.value(0);
    for (qsizetype i = 1; i < audioDrivers_.size(); ++i)
        tried += (i + 1 == audioDrivers_.size() ? QStringLiteral(" and ") : QStringLiteral(", ")) +
                 audioDrivers_[i];
    return QStringLiteral("No audio output could be opened: tried the ") + tried +
           (audioDrivers_.size() == 1 ? QStringLiteral(" driver.") : QStringLiteral(" drivers."));
}

int FluidSynthMidiOut::Open(std::int32_t& handle) {
    const QString font =
        chosenSoundFont_.isEmpty() ? FluidSynthEngine::FindSoundFont(soundFontFolder_) : chosenSoundFont_;
    if (font.isEmpty()) {
        failureCause_ = NoSoundFontText();
        return kNoSoundFont;
    }
    auto connection = std::make_unique<Connection>();
    if (!connection->engine.LoadSoundFont(font)) {
        failureCause_ = BadSoundFontText(font);
        return kNoSoundFont;
    }
    for (const QString& name : audioDrivers_) {
        if (name == QLatin1String(kSoundServer)) {
            connection->stream = PulseAudioOutput::Open(connection->engine.Synth(), streamTuning_,
                                                        static_cast<int>(FluidSynthEngine::kSampleRate));
            if (connection->stream) {
                connection->soundServer = true;
                break;
            }
            continue;
        }
        fluid_settings_setstr(connection->engine.Settings(), "audio.driver", name.toLatin1().constData());
        connection->driver =
            new_fluid_audio_driver(connection->engine.Settings(), connection->engine.Synth());
        if (connection->driver)
            break;
    }
    if (!connection->stream && !connection->driver) {
        failureCause_ = NoAudioText();
        return kNoAudioDevice;
    }
    failureCause_.clear();
    handle = nextHandle_++;
    connections_[handle] = std::move(connection);
    return 0;
}

int FluidSynthMidiOut::ShortMsg(std::int32_t handle, std::uint32_t message) {
    const auto it = connections_.find(handle);
    if (it == connections_.end())
        return kInvalidHandle;
    Connection& connection = *it->second;
    connection.engine.Send(message);
    // The note is in the synthesizer before a sleeping stream is woken, so the first block holds it.
    const bool noteOn = (message & 0xF0) == 0x90 && ((message >> 16) & 0x7F) != 0;
    if (noteOn && connection.soundServer) {
        // A sound server that was restarted gets a new stream from the same synthesizer, tried at most once
        // a second; meanwhile the notes go on silently, as into a disconnected device.
        const auto now = std::chrono::steady_clock::now();
        if ((!connection.stream || connection.stream->Lost()) &&
            now - connection.lastReconnect >= std::chrono::seconds(1)) {
            connection.lastReconnect = now;
            connection.stream.reset();
            connection.stream = PulseAudioOutput::Open(connection.engine.Synth(), streamTuning_,
                                                       static_cast<int>(FluidSynthEngine::kSampleRate));
        }
        if (connection.stream && !connection.stream->Lost())
            connection.stream->Wake();
    }
    return 0;
}

int FluidSynthMidiOut::ShortMsgs(std::int32_t handle, std::span<const std::uint32_t> messages) {
    const auto it = connections_.find(handle);
    if (it == connections_.end())
        return kInvalidHandle;
    std::optional<PulseAudioOutput::Hold> held;
    if (PulseAudioOutput* stream = it->second->stream.get()) {
        held.emplace(*stream);
        // A lost stream is replaced by the first note-on, so it is not held. Under the hold nothing can
        // change whether it is lost: that is told under the same lock.
        if (stream->Lost())
            held.reset();
    }
    for (std::uint32_t message : messages)
        ShortMsg(handle, message);
    return 0;
}

int FluidSynthMidiOut::Close(std::int32_t handle) {
    return connections_.erase(handle) == 1 ? 0 : kInvalidHandle;
}

const PulseAudioOutput* FluidSynthMidiOut::SoundServerStream(std::int32_t handle) const {
    const auto it = connections_.find(handle);
    return it == connections_.end() ? nullptr : it->second->stream.get();
}

QString FluidSynthMidiOut::PresetName(std::int32_t handle, int program) const {
    const auto it = connections_.find(handle);
    return it == connections_.end() ? QString() : it->second->engine.PresetName(0, program);
}
