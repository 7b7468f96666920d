#include "harmony/ExerciseChords.h"

#include "harmony/CChord.h"
#include "harmony/CGenerator.h"
#include "midi/CPlayer.h"

void MakeTonicChord(CChord& tonic, int mode, int keyCenter, const CPlayer& player) {
    const int base[CChord::kVoices] = {48, 55, mode == 0 ? 64 : 63, 72};
    for (int k = 0; k < CChord::kVoices; ++k) {
        const int note = base[k] + keyCenter;
        tonic.Notes(k, static_cast<std::uint8_t>(note));
        tonic.MidiMessageON(k, static_cast<std::int32_t>(player.CreateMidiMessageON(note)));
        tonic.MidiMessageOFF(k, static_cast<std::int32_t>(player.CreateMidiMessageOFF(note)));
    }
}

NewChordResult VoiceNewChord(CGenerator& generator) {
    NewChordResult result;
    while (result.attempts < kNewChordAttempts && !result.voiced) {
        ++result.attempts;
        result.voiced = generator.GetExerciseChord();
    }
    return result;
}
