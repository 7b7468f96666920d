#pragma once
// One four-voice chord as MIDI note numbers. Whoever sounds it sends them on the channel in force at that
// moment.

#include <array>
#include <cstdint>

class CChord {
public:
    static constexpr int kVoices = 4; // 0 bass, 1 tenor, 2 alto, 3 soprano

    // A voice outside 0-3 throws std::out_of_range and stores nothing.
    std::uint8_t Notes(int voice) const;
    void Notes(int voice, std::uint8_t note);
    // The four notes, bass first.
    std::array<int, kVoices> AllNotes() const { return {notes_[0], notes_[1], notes_[2], notes_[3]}; }

private:
    std::array<std::uint8_t, kVoices> notes_{};
};
