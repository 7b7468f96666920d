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
    Send(current_->messageOn[static_cast<size_t>(voice)]);
    clock_.Sleep(milliseconds);
    Send(current_->messageOff[static_cast<size_t>(voice)]);
}

void CChordDisplay::PlayArpeggio() {
    if (!current_)
        return;
    for (int v = 0; v < 4; ++v)
        PlayVoice(v, kArpeggioNoteMs);
    for (std::int32_t on : current_->messageOn)
        Send(on);
    clock_.Sleep(chordDuration);
    for (std::int32_t off : current_->messageOff)
        Send(off);
}

void CChordDisplay::PlayBass() {
    if (current_)
        PlayVoice(0, chordDuration);
}

void CChordDisplay::PlaySoprano() {
    if (current_)
        PlayVoice(3, chordDuration);
}
