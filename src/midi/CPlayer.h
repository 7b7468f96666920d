#pragma once
// The program's only way to make sound: owns the one MIDI output connection and sends notes and program
// changes on the channel in force when they are sent.

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class IMidiOutPort;
class IPrompts;

class CPlayer {
    Q_DECLARE_TR_FUNCTIONS(CPlayer)

public:
    // Opens the output at once (with the stale-connection repair); `deviceFile` is the path of "MTemp.tdx".
    CPlayer(IMidiOutPort& port, IPrompts& prompts, QString deviceFile);
    ~CPlayer();
    CPlayer(const CPlayer&) = delete;
    CPlayer& operator=(const CPlayer&) = delete;

    int midiChannelOut = 0; // 0-15
    int midiProgram = 0;    // 0-127, the program last accepted in the playback settings; never sent by itself
    std::int32_t hMidiOut = 0;

    // Notes that were started together, and the channel they sound on.
    struct SoundingNotes {
        int channel = 0;
        std::vector<int> keys;
    };
    // Starts the notes (keys 0-127) at full velocity on the channel in force now, as one, so that they start
    // together however late this thread gets to each.
    SoundingNotes NotesOn(std::span<const int> keys);
    // Ends them on the channel they were started on, whatever the channel is by now.
    void NotesOff(const SoundingNotes& notes);
    // Sends a program change on the current channel; `midiProgram` stays as it is.
    void SendProgramChange(int program);

    void MidiOutOpenPort();
    void MidiOutClosePort();
    bool AttemptMidiOutRepair();
    void MidiOutFailure();
    void SaveMidiOutNum();

    // What the student hears as `program` (0-127): the SoundFont's own name for it where the output knows
    // one, else its General MIDI name.
    QString InstrumentName(int program) const;
    // The SoundFont the connection plays; empty when the output names none.
    QString SoundFontPath() const;

    // The failure message: what failed, then the cause the output gave (none when it gave none).
    static QString FailureText(const QString& cause);

    // True while a sound waits out its length. The wait lets the windows repaint, and with them timers and
    // posted events run: none of them may start another sound or change the exercise meanwhile.
    bool Sounding() const { return sounding_ > 0; }
    // Runs `then` once the sound in progress has ended (at once when none is).
    void AfterSound(std::function<void()> then);
    // Marks a sound in progress for its lifetime.
    class SoundingScope {
    public:
        explicit SoundingScope(CPlayer& player);
        ~SoundingScope();
        SoundingScope(const SoundingScope&) = delete;
        SoundingScope& operator=(const SoundingScope&) = delete;

    private:
        CPlayer& player_;
    };

private:
    IMidiOutPort& port_;
    IPrompts& prompts_;
    QString deviceFile_;
    int sounding_ = 0;
    std::vector<std::function<void()>> afterSound_;
};
