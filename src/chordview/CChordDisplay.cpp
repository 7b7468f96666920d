/*
 * Holds the chord the exercise last showed, tells the view through the change callback, and
 * replays it through the shared player; each playback first checks that a chord is shown and
 * nothing else sounds, holds a SoundingScope while it plays, and waits on the clock between
 * note-on and note-off.
 */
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
    // The note-off goes to the channel the note started on: it must end this note, whatever the channel or
    // the chord shown by then.
    const int note = current_->notes[static_cast<size_t>(voice)];
    const CPlayer::SoundingNotes sounding = player_.NotesOn(std::span(&note, 1));
    clock_.Sleep(milliseconds);
    player_.NotesOff(sounding);
}

void CChordDisplay::PlayArpeggio() {
    if (!current_ || player_.Sounding())
        return;
    const CPlayer::SoundingScope sounding(player_);
    // Each wait may let other code clear the chord, so both the loop and the check after it stop
    // then.
    for (int v = 0; v < 4 && current_; ++v)
        PlayVoice(v, kArpeggioNoteMs);
    if (!current_)
        return;
    const CPlayer::SoundingNotes chord = player_.NotesOn(current_->notes);
    clock_.Sleep(preferences_.chordDuration);
    player_.NotesOff(chord);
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
