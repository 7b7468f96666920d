/*
 * Reads and writes single voices of the chord, checking the voice index first.
 */
#include "harmony/CChord.h"

#include <stdexcept>
#include <string>

namespace {
// Throws before any array access, so a bad voice never indexes notes_.
void CheckVoice(int voice) {
    if (voice < 0 || voice >= CChord::kVoices)
        throw std::out_of_range("voice " + std::to_string(voice) + " out of range");
}
} // namespace

std::uint8_t CChord::Notes(int voice) const {
    CheckVoice(voice);
    return notes_[static_cast<std::size_t>(voice)];
}

void CChord::Notes(int voice, std::uint8_t note) {
    CheckVoice(voice);
    notes_[static_cast<std::size_t>(voice)] = note;
}
