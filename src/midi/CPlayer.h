#pragma once
// The program's only way to make sound: owns the one MIDI output connection, packs note messages and sends
// them.

#include <QString>
#include <cstdint>

class IMidiOutPort;
class IPrompts;

class CPlayer {
public:
    // Opens the output at once (with the stale-connection repair); `deviceFile` is the path of "MTemp.tdx".
    CPlayer(IMidiOutPort& port, IPrompts& prompts, QString deviceFile);
    ~CPlayer();
    CPlayer(const CPlayer&) = delete;
    CPlayer& operator=(const CPlayer&) = delete;

    int midiChannelOut = 0; // 0-15
    std::int32_t hMidiOut = 0;

    std::uint32_t CreateMidiMessageOFF(int theNote) const;
    void MidiOutOpenPort();
    void SendMidiOut(std::uint32_t theMessage);
    void MidiOutClosePort();
    std::uint32_t CreateMidiMessageON(int theNote) const;
    bool AttemptMidiOutRepair();
    void MidiOutFailure();
    void SaveMidiOutNum();

    // The failure message: what failed, then the cause the output gave (none when it gave none).
    static QString FailureText(const QString& cause);

private:
    IMidiOutPort& port_;
    IPrompts& prompts_;
    QString deviceFile_;
};
