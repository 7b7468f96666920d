#pragma once
// The default MIDI output as the player sees it: open, note on, note off, program change, close. Results are
// integers in the platform's manner: 0 is success, anything else a failure.

#include <QList>
#include <QString>
#include <cstdint>
#include <span>

// A library an output runs on: its name, the version loaded at run time and its licence (an SPDX id).
struct RuntimeLibrary {
    QString name;
    QString version;
    QString licence;
};

class IMidiOutPort {
public:
    virtual ~IMidiOutPort() = default;
    // Opens the default output; on success stores the connection's handle in `handle` and returns 0.
    virtual int Open(std::int32_t& handle) = 0;
    // Channels are 0-15, keys, velocities and programs 0-127.
    virtual int NoteOn(std::int32_t handle, int channel, int key, int velocity) = 0;
    virtual int NoteOff(std::int32_t handle, int channel, int key, int velocity) = 0;
    virtual int ProgramChange(std::int32_t handle, int channel, int program) = 0;
    // Notes that sound together (a chord) start, or end, at the same instant. An output that can do no more
    // sends them one after the other.
    virtual int NotesOn(std::int32_t handle, int channel, std::span<const int> keys, int velocity) {
        int result = 0;
        for (int key : keys)
            if (const int failed = NoteOn(handle, channel, key, velocity))
                result = failed;
        return result;
    }
    virtual int NotesOff(std::int32_t handle, int channel, std::span<const int> keys, int velocity) {
        int result = 0;
        for (int key : keys)
            if (const int failed = NoteOff(handle, channel, key, velocity))
                result = failed;
        return result;
    }
    // Closes the connection the handle names; 0 when it was open and is now closed.
    virtual int Close(std::int32_t handle) = 0;
    // Why the last open failed, in words a user can act on; empty when the output cannot say.
    virtual QString FailureCause() const { return QString(); }
    // The name the sound source gives program `program` (0-127) of bank 0 on the connection; empty when it
    // names none.
    virtual QString PresetName(std::int32_t handle, int program) const {
        (void)handle;
        (void)program;
        return QString();
    }
    // The SoundFont file the connection plays, as a path; empty when it plays none.
    virtual QString SoundFontPath(std::int32_t handle) const {
        (void)handle;
        return QString();
    }
    // The libraries the output runs on, with the versions in use; none when it names none.
    virtual QList<RuntimeLibrary> Libraries() const { return {}; }
};
