#pragma once
// A MIDI output that opens and takes every note and program change without a sound, for the measuring and
// picture-taking programs, which run the real models but must stay quiet. It names the SoundFont and the
// libraries a program that sounds would play with, when told them.

#include "core/MidiOutPort.h"

class SilentMidiOut : public IMidiOutPort {
public:
    int Open(std::int32_t& handle) override {
        handle = 1;
        return 0;
    }
    int NoteOn(std::int32_t, int, int, int) override { return 0; }
    int NoteOff(std::int32_t, int, int, int) override { return 0; }
    int ProgramChange(std::int32_t, int, int) override { return 0; }
    int Close(std::int32_t) override { return 0; }
    QString SoundFontPath(std::int32_t handle) const override { return handle == 1 ? soundFont : QString(); }
    QList<RuntimeLibrary> Libraries() const override { return libraries; }

    QString soundFont;
    QList<RuntimeLibrary> libraries;
};
