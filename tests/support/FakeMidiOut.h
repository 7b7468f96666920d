#pragma once
// A MIDI output that records what it is asked and answers opens and closes from a script. Each call is
// recorded as the message it is on a MIDI cable (status in bits 0-7, data bytes in 8-15 and 16-23), so a test
// reads channels, keys and velocities as the standard writes them.

#include "core/MidiOutPort.h"

#include <deque>
#include <map>
#include <vector>

class FakeMidiOut : public IMidiOutPort {
public:
    struct Sent {
        std::int32_t handle;
        std::uint32_t message;
    };

    std::deque<int> openResults;        // results of successive opens; 0 when empty
    std::int32_t nextHandle = 96;       // handle given by a successful open
    std::vector<std::int32_t> closable; // handles a close succeeds on
    std::map<int, QString> causes;      // what FailureCause says after an open failed with that result
    int opens = 0;
    std::vector<std::int32_t> closes;
    std::vector<Sent> sent;
    // The SoundFont a connection opened with `nextHandle` plays: none unless a test names one.
    QString soundFont;
    // The libraries it says it runs on.
    QList<RuntimeLibrary> libraries;

    int Open(std::int32_t& handle) override {
        ++opens;
        int result = 0;
        if (!openResults.empty()) {
            result = openResults.front();
            openResults.pop_front();
        }
        if (result == 0)
            handle = nextHandle;
        lastCause_ = result == 0 ? QString() : causes[result];
        return result;
    }
    int NoteOn(std::int32_t handle, int channel, int key, int velocity) override {
        return Record(handle, 0x90, channel, key, velocity);
    }
    int NoteOff(std::int32_t handle, int channel, int key, int velocity) override {
        return Record(handle, 0x80, channel, key, velocity);
    }
    int ProgramChange(std::int32_t handle, int channel, int program) override {
        return Record(handle, 0xC0, channel, program, 0);
    }
    int Close(std::int32_t handle) override {
        closes.push_back(handle);
        for (std::int32_t h : closable)
            if (h == handle)
                return 0;
        return 5;
    }
    QString FailureCause() const override { return lastCause_; }
    QString SoundFontPath(std::int32_t handle) const override {
        return handle == nextHandle && opens > 0 ? soundFont : QString();
    }
    QList<RuntimeLibrary> Libraries() const override { return libraries; }
    std::vector<std::uint32_t> Messages() const {
        std::vector<std::uint32_t> out;
        for (const Sent& s : sent)
            out.push_back(s.message);
        return out;
    }

protected:
    // Every call comes here, so a test's output can watch them all in one place.
    virtual int Record(std::int32_t handle, int status, int channel, int data1, int data2) {
        sent.push_back({handle, static_cast<std::uint32_t>(status | channel) |
                                    static_cast<std::uint32_t>(data1) << 8 |
                                    static_cast<std::uint32_t>(data2) << 16});
        return 0;
    }

private:
    QString lastCause_;
};
