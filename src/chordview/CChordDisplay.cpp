#include "chordview/CChordDisplay.h"

#include "core/Clock.h"
#include "core/Globals.h"
#include "core/Preferences.h"
#include "midi/CPlayer.h"

#include <array>
#include <cstdint>

CChordDisplay::CChordDisplay(CPlayer& player, IClock& clock, const Preferences& preferences)
    : player_(player), clock_(clock), preferences_(preferences) {}

void CChordDisplay::ShowChord(const ShownChord& chord) {
    current_ = chord;
    if (onChange_)
        onChange_();
}

void CChordDisplay::ClearChord() {
    current_.reset();
    if (onChange_)
        onChange_();
}

void CChordDisplay::PlayVoice(int voice, int milliseconds) {
    // Packed on the channel in force now, the note-off with the note-on: it must end this note, whatever the
    // channel or the chord shown when it is sent.
    const int note = current_->notes[static_cast<size_t>(voice)];
    const std::uint32_t off = player_.CreateMidiMessageOFF(note);
    player_.SendMidiOut(player_.CreateMidiMessageON(note));
    clock_.Sleep(milliseconds);
    player_.SendMidiOut(off);
}

void CChordDisplay::PlayArpeggio() {
    if (!current_ || player_.Sounding())
        return;
    const CPlayer::SoundingScope sounding(player_);
    for (int v = 0; v < 4 && current_; ++v)
        PlayVoice(v, kArpeggioNoteMs);
    if (!current_)
        return;
    std::array<std::uint32_t, 4> ons{}, offs{};
    for (size_t v = 0; v < ons.size(); ++v) {
        ons[v] = player_.CreateMidiMessageON(current_->notes[v]);
        offs[v] = player_.CreateMidiMessageOFF(current_->notes[v]);
    }
    player_.SendMidiOut(ons);
    clock_.Sleep(preferences_.chordDuration);
    player_.SendMidiOut(offs);
}

void CChordDisplay::PlayBass() {
    if (current_ && !player_.Sounding()) {
        const CPlayer::SoundingScope sounding(player_);
        PlayVoice(0, preferences_.chordDuration);
    }
}

void CChordDisplay::PlaySoprano() {
    if (current_ && !player_.Sounding()) {
        const CPlayer::SoundingScope sounding(player_);
        PlayVoice(3, preferences_.chordDuration);
    }
}
