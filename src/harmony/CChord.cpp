#include "harmony/CChord.h"

#include <stdexcept>
#include <string>

namespace {
void CheckVoice(int index, const char* what) {
    if (index < 0 || index >= CChord::kVoices)
        throw std::out_of_range(std::string(what) + " voice " + std::to_string(index) + " out of range");
}
} // namespace

void CChord::Clear() {
    // The messages stay: a cleared chord is never sounded before its voices are placed again.
    for (int k = 0; k < kVoices; ++k)
        Notes(k, 0);
    name_.clear();
}

void CChord::Load() {}

std::uint8_t CChord::Notes(int noteIndex) const {
    CheckVoice(noteIndex, "Notes");
    return notes_[noteIndex];
}

void CChord::Notes(int noteIndex, std::uint8_t Note) {
    CheckVoice(noteIndex, "Notes");
    notes_[noteIndex] = Note;
}

void CChord::Play() {}

void CChord::StopPlay() {}

std::int32_t CChord::MidiMessageON(int theIndex) const {
    CheckVoice(theIndex, "MidiMessageON");
    return messageOn_[theIndex];
}

void CChord::MidiMessageON(int theIndex, std::int32_t theMessage) {
    CheckVoice(theIndex, "MidiMessageON");
    messageOn_[theIndex] = theMessage;
}

std::int32_t CChord::MidiMessageOFF(int theIndex) const {
    CheckVoice(theIndex, "MidiMessageOFF");
    return messageOff_[theIndex];
}

void CChord::MidiMessageOFF(int theIndex, std::int32_t theMessage) {
    CheckVoice(theIndex, "MidiMessageOFF");
    messageOff_[theIndex] = theMessage;
}
