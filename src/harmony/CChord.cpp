#include "harmony/CChord.h"

#include <stdexcept>
#include <string>

namespace {
// The entry of one voice in one of the chord's arrays; a voice outside 0-3 throws.
template <typename Values> auto& Voice(Values& values, int index, const char* what) {
    if (index < 0 || index >= CChord::kVoices)
        throw std::out_of_range(std::string(what) + " voice " + std::to_string(index) + " out of range");
    return values[index];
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
    return Voice(notes_, noteIndex, "Notes");
}

void CChord::Notes(int noteIndex, std::uint8_t Note) {
    Voice(notes_, noteIndex, "Notes") = Note;
}

void CChord::Play() {}

void CChord::StopPlay() {}

std::int32_t CChord::MidiMessageON(int theIndex) const {
    return Voice(messageOn_, theIndex, "MidiMessageON");
}

void CChord::MidiMessageON(int theIndex, std::int32_t theMessage) {
    Voice(messageOn_, theIndex, "MidiMessageON") = theMessage;
}

std::int32_t CChord::MidiMessageOFF(int theIndex) const {
    return Voice(messageOff_, theIndex, "MidiMessageOFF");
}

void CChord::MidiMessageOFF(int theIndex, std::int32_t theMessage) {
    Voice(messageOff_, theIndex, "MidiMessageOFF") = theMessage;
}
