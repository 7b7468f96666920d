#include "midi/FluidSynthMidiOut.h"

#include "midi/FluidSynthEngine.h"

#include <fluidsynth.h>

struct FluidSynthMidiOut::Connection {
    FluidSynthEngine engine;
    fluid_audio_driver_t* driver = nullptr;
    ~Connection() {
        // The driver pulls from the synth, so it goes first.
        if (driver)
            delete_fluid_audio_driver(driver);
    }
};

FluidSynthMidiOut::FluidSynthMidiOut(QString soundFont, QStringList audioDrivers)
    : soundFont_(std::move(soundFont)), audioDrivers_(std::move(audioDrivers)) {}

FluidSynthMidiOut::~FluidSynthMidiOut() = default;

int FluidSynthMidiOut::Open(std::int32_t& handle) {
    const QString font = soundFont_.isEmpty() ? FluidSynthEngine::FindSoundFont() : soundFont_;
    if (font.isEmpty())
        return kNoSoundFont;
    auto connection = std::make_unique<Connection>();
    if (!connection->engine.LoadSoundFont(font))
        return kNoSoundFont;
    for (const QString& name : audioDrivers_) {
        fluid_settings_setstr(connection->engine.Settings(), "audio.driver", name.toLatin1().constData());
        connection->driver =
            new_fluid_audio_driver(connection->engine.Settings(), connection->engine.Synth());
        if (connection->driver)
            break;
    }
    if (!connection->driver)
        return kNoAudioDevice;
    handle = nextHandle_++;
    connections_[handle] = std::move(connection);
    return 0;
}

int FluidSynthMidiOut::ShortMsg(std::int32_t handle, std::uint32_t message) {
    const auto it = connections_.find(handle);
    if (it == connections_.end())
        return kInvalidHandle;
    it->second->engine.Send(message);
    return 0;
}

int FluidSynthMidiOut::Close(std::int32_t handle) {
    return connections_.erase(handle) == 1 ? 0 : kInvalidHandle;
}
