#include "chordview/CChordDisplay.h"

#include "core/Clock.h"
#include "core/Globals.h"
#include "midi/CPlayer.h"

CChordDisplay::CChordDisplay(CPlayer& player, IClock& clock) : player_(player), clock_(clock) {}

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

void CChordDisplay::Send(std::int32_t message) {
    player_.SendMidiOut(static_cast<std::uint32_t>(message));
}

void CChordDisplay::PlayVoice(int voice, int milliseconds) {
    // The note's own messages, kept: the chord shown may change while the note sounds.
    const std::int32_t off = current_->messageOff[static_cast<size_t>(voice)];
    Send(current_->messageOn[static_cast<size_t>(voice)]);
    clock_.Sleep(milliseconds);
    Send(off);
}

void CChordDisplay::PlayArpeggio() {
    if (!current_ || player_.Sounding())
        return;
    const CPlayer::SoundingScope sounding(player_);
    const auto offs = current_->messageOff;
    for (int v = 0; v < 4 && current_; ++v)
        PlayVoice(v, kArpeggioNoteMs);
    if (!current_)
        return;
    for (std::int32_t on : current_->messageOn)
        Send(on);
    clock_.Sleep(chordDuration);
    for (std::int32_t off : offs)
        Send(off);
}

void CChordDisplay::PlayBass() {
    if (current_ && !player_.Sounding()) {
        const CPlayer::SoundingScope sounding(player_);
        PlayVoice(0, chordDuration);
    }
}

void CChordDisplay::PlaySoprano() {
    if (current_ && !player_.Sounding()) {
        const CPlayer::SoundingScope sounding(player_);
        PlayVoice(3, chordDuration);
    }
}
