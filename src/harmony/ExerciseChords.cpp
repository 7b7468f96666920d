/*
 * Builds a run's tonic chord and asks the generator again and again until a chord is fully voiced.
 */
#include "harmony/ExerciseChords.h"

#include "harmony/CChord.h"
#include "harmony/CGenerator.h"

CChord MakeTonicChord(int mode, int keyCenter) {
    // In D major (keyCenter 2) the notes are 50, 57, 66, 74; minor lowers only the third.
    const int base[CChord::kVoices] = {48, 55, mode == 0 ? 64 : 63, 72};
    CChord tonic;
    for (int k = 0; k < CChord::kVoices; ++k)
        tonic.Notes(k, static_cast<std::uint8_t>(base[k] + keyCenter));
    return tonic;
}

NewChordResult VoiceNewChord(CGenerator& generator) {
    NewChordResult result;
    while (result.attempts < kNewChordAttempts && !result.voiced) {
        ++result.attempts;
        result.voiced = generator.GetExerciseChord();
    }
    return result;
}
