#include "midi/FluidSynthMidiOut.h"

#include "core/FileNames.h"
#include "midi/FluidSynthEngine.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <fluidsynth.h>
#include <optional>
#include <pulse/version.h>

namespace {

// A sound server that cannot be had is tried again at a note-on at least this long after the last try, the
// wait doubling with every try that fails, up to the longest.
constexpr std::chrono::seconds kFirstRetry{1};
constexpr std::chrono::seconds kLongestRetry{32};

} // namespace

struct FluidSynthMidiOut::Connection {
    FluidSynthEngine engine;
    // The SoundFont the engine loaded, absolute.
    QString soundFont;
    // One of the two plays the engine; both pull from it, so they go before it.
    std::unique_ptr<PulseAudioOutput> stream;
    // Set when the connection plays through the sound server, whether or not its stream still stands.
    bool soundServer = false;
    std::chrono::steady_clock::time_point lastTry{};
    // Tries in a row that the server did not take, before the one in `stream`.
    int failedTries = 0;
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
    return tr("No SoundFont was found: looked for %1 and %2, then any %3 file, in %4.")
        .arg(FluidSynthEngine::PreferredSoundFontName(), FluidSynthEngine::DefaultSoundFontName(),
             kinds.join(tr(" or ")), QDir::toNativeSeparators(soundFontFolder_));
}

QString FluidSynthMidiOut::BadSoundFontText(const QString& font) const {
    return tr("The SoundFont %1 could not be loaded.").arg(QDir::toNativeSeparators(font));
}

QString FluidSynthMidiOut::NotAFileText(const QString& font) const {
    return tr("The SoundFont %1 was not loaded: it is not a regular file.")
        .arg(QDir::toNativeSeparators(font));
}

QString FluidSynthMidiOut::NoAudioText(const QStringList& tried) const {
    if (tried.size() == 1)
        return tr("No audio output could be opened: tried the %1 driver.").arg(tried[0]);
    // "a, b and c": the list's commas and its "and" are the language's.
    QString names = tried.value(0);
    for (qsizetype i = 1; i + 1 < tried.size(); ++i)
        names = tr("%1, %2").arg(names, tried[i]);
    return tr("No audio output could be opened: tried the %1 and %2 drivers.")
        .arg(names, tried.value(tried.size() - 1));
}

int FluidSynthMidiOut::Open(std::int32_t& handle) {
    const QString font =
        chosenSoundFont_.isEmpty() ? FluidSynthEngine::FindSoundFont(soundFontFolder_) : chosenSoundFont_;
    if (font.isEmpty()) {
        failureCause_ = NoSoundFontText();
        return kNoSoundFont;
    }
    // Only a regular file is opened: a FIFO would hold the start for ever, waiting for a writer.
    const QFileInfo fontFile(font);
    if (fontFile.exists() && !fontFile.isFile()) {
        failureCause_ = NotAFileText(font);
        return kNoSoundFont;
    }
    auto connection = std::make_unique<Connection>();
    if (!connection->engine.LoadSoundFont(font)) {
        failureCause_ = BadSoundFontText(font);
        return kNoSoundFont;
    }
    connection->soundFont = AbsoluteFileName(font);
    QStringList tried;
    for (const QString& name : audioDrivers_) {
        tried << name;
        if (name == QLatin1String(kSoundServer)) {
            connection->lastTry = now_();
            auto stream = PulseAudioOutput::Open(connection->engine.Synth(), streamTuning_,
                                                 static_cast<int>(FluidSynthEngine::kSampleRate));
            // A server that has not answered yet is not given up: the stream comes up when it does.
            if (stream && (!stream->WaitUntilSettled(streamTuning_.openWaitMs) || !stream->Lost())) {
                connection->stream = std::move(stream);
                connection->soundServer = true;
                break;
            }
            // ALSA's default device leads to the same server when the sound server runs, and would wait
            // on it just as long.
            if (stream && stream->Unanswered())
                break;
            continue;
        }
        fluid_settings_setstr(connection->engine.Settings(), "audio.driver", name.toLatin1().constData());
        connection->driver =
            new_fluid_audio_driver(connection->engine.Settings(), connection->engine.Synth());
        if (connection->driver)
            break;
    }
    if (!connection->stream && !connection->driver) {
        failureCause_ = NoAudioText(tried);
        return kNoAudioDevice;
    }
    failureCause_.clear();
    handle = nextHandle_++;
    connections_[handle] = std::move(connection);
    return 0;
}

QString FluidSynthMidiOut::SoundFontPath(std::int32_t handle) const {
    const Connection* connection = Find(handle);
    return connection ? connection->soundFont : QString();
}

QList<RuntimeLibrary> FluidSynthMidiOut::Libraries() const {
    // The versions of the libraries loaded, which may be newer than the headers the program was built with.
    return {{QStringLiteral("FluidSynth"), QString::fromLatin1(fluid_version_str()),
             QStringLiteral("LGPL-2.1-or-later")},
            {tr("PulseAudio client library"), QString::fromLatin1(pa_get_library_version()),
             QStringLiteral("LGPL-2.1-or-later")}};
}

FluidSynthMidiOut::Connection* FluidSynthMidiOut::Find(std::int32_t handle) const {
    const auto it = connections_.find(handle);
    return it == connections_.end() ? nullptr : it->second.get();
}

int FluidSynthMidiOut::NoteOn(std::int32_t handle, int channel, int key, int velocity) {
    Connection* connection = Find(handle);
    if (!connection)
        return kInvalidHandle;
    connection->engine.NoteOn(channel, key, velocity);
    // The note is in the synthesizer before a sleeping stream is woken, so the first block holds it.
    if (velocity != 0 && connection->soundServer) {
        KeepStreamUp(*connection);
        if (connection->stream)
            connection->stream->Wake();
    }
    return 0;
}

int FluidSynthMidiOut::NoteOff(std::int32_t handle, int channel, int key, int /*velocity*/) {
    Connection* connection = Find(handle);
    if (!connection)
        return kInvalidHandle;
    connection->engine.NoteOff(channel, key);
    return 0;
}

int FluidSynthMidiOut::ProgramChange(std::int32_t handle, int channel, int program) {
    Connection* connection = Find(handle);
    if (!connection)
        return kInvalidHandle;
    connection->engine.ProgramChange(channel, program);
    return 0;
}

// A sound server that went away, or never took the stream, gets a new stream from the same synthesizer. The
// stream comes up in the background: meanwhile the notes go on silently, as into a disconnected device.
void FluidSynthMidiOut::KeepStreamUp(Connection& connection) {
    if (connection.stream && !connection.stream->Lost())
        return;
    // After a stream that played, the server may well be back already (it was restarted); after tries that
    // failed, each wait is twice the last.
    const bool played = connection.stream && connection.stream->Answered();
    const int failed = played ? 0 : connection.failedTries + 1;
    const auto wait =
        failed == 0
            ? std::chrono::seconds(0)
            : std::min<std::chrono::seconds>(kFirstRetry * (1 << std::min(failed - 1, 6)), kLongestRetry);
    const auto now = now_();
    if (now - connection.lastTry < wait)
        return;
    connection.failedTries = failed;
    connection.lastTry = now;
    connection.stream.reset();
    connection.stream = PulseAudioOutput::Open(connection.engine.Synth(), streamTuning_,
                                               static_cast<int>(FluidSynthEngine::kSampleRate));
}

int FluidSynthMidiOut::Together(std::int32_t handle, const std::function<void()>& send) {
    Connection* connection = Find(handle);
    if (!connection)
        return kInvalidHandle;
    std::optional<PulseAudioOutput::Hold> held;
    // Only a stream the server has taken is held: while one connects, its loop's thread may keep the lock for
    // as long as the connect call takes, and this thread never waits on the server. One that is lost is
    // replaced by the first note-on, so it is not held either; under the hold nothing can change whether it
    // is connected: that is told under the same lock.
    if (PulseAudioOutput* stream = connection->stream.get(); stream && stream->Connected()) {
        held.emplace(*stream);
        if (!stream->Connected())
            held.reset();
    }
    send();
    return 0;
}

int FluidSynthMidiOut::NotesOn(std::int32_t handle, int channel, std::span<const int> keys, int velocity) {
    return Together(handle, [&] {
        for (int key : keys)
            NoteOn(handle, channel, key, velocity);
    });
}

int FluidSynthMidiOut::NotesOff(std::int32_t handle, int channel, std::span<const int> keys, int velocity) {
    return Together(handle, [&] {
        for (int key : keys)
            NoteOff(handle, channel, key, velocity);
    });
}

int FluidSynthMidiOut::Close(std::int32_t handle) {
    return connections_.erase(handle) == 1 ? 0 : kInvalidHandle;
}

const PulseAudioOutput* FluidSynthMidiOut::SoundServerStream(std::int32_t handle) const {
    const Connection* connection = Find(handle);
    return connection ? connection->stream.get() : nullptr;
}

QString FluidSynthMidiOut::PresetName(std::int32_t handle, int program) const {
    const Connection* connection = Find(handle);
    return connection ? connection->engine.PresetName(0, program) : QString();
}
