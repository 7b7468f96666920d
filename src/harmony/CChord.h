#pragma once
// One four-voice chord on its way to the MIDI player: the note of each voice with the note-on and note-off
// messages packed when the chord was made. The record only stores. A chord is sounded from its notes, packed
// again on the channel in force when it sounds, so the stored messages keep the channel of its making.

#include <QString>
#include <array>
#include <cstdint>

class CChord {
public:
    static constexpr int kVoices = 4; // 0 bass, 1 tenor, 2 alto, 3 soprano

    void Clear();
    void Load();

    const QString& Name() const { return name_; }
    void Name(const QString& theName) { name_ = theName; }

    // An index outside 0-3 throws std::out_of_range and stores nothing.
    std::uint8_t Notes(int noteIndex) const;
    void Notes(int noteIndex, std::uint8_t Note);

    void Play();
    void StopPlay();

    std::int32_t MidiMessageON(int theIndex) const;
    void MidiMessageON(int theIndex, std::int32_t theMessage);
    std::int32_t MidiMessageOFF(int theIndex) const;
    void MidiMessageOFF(int theIndex, std::int32_t theMessage);

private:
    QString name_;
    std::array<std::uint8_t, kVoices> notes_{};
    std::array<std::int32_t, kVoices> messageOn_{};
    std::array<std::int32_t, kVoices> messageOff_{};
};
