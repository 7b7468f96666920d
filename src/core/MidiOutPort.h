#pragma once
// The default MIDI output as the player sees it: open, send a three-byte short message, close. Results are
// integers in the platform's manner: 0 is success, anything else a failure.

#include <QString>
#include <cstdint>
#include <span>

class IMidiOutPort {
public:
    virtual ~IMidiOutPort() = default;
    // Opens the default output; on success stores the connection's handle in `handle` and returns 0.
    virtual int Open(std::int32_t& handle) = 0;
    // Sends a packed message (status in bits 0-7, data bytes in 8-15 and 16-23) at once.
    virtual int ShortMsg(std::int32_t handle, std::uint32_t message) = 0;
    // Sends messages that sound together (a chord's note-ons) so that they start at the same instant. An
    // output that can do no more sends them one after the other.
    virtual int ShortMsgs(std::int32_t handle, std::span<const std::uint32_t> messages) {
        int result = 0;
        for (std::uint32_t message : messages)
            if (const int failed = ShortMsg(handle, message))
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
};
