// The sample chords behind the answer buttons.

#include "harmony/CGenerator.h"

bool CGenerator::MakeAnswerChords() {
    answerChords.clear();
    answerChordVoiced.clear();
    int failures = 0;
    for (int s = 0; s < numChords; ++s) {
        CChord chord;
        bool voiced = false;
        // Octave draws alone cannot rescue some bass, doubling and order combinations (no octave of an upper
        // voice fits at all), so a sample that exhausts its octave tries starts over from the bass.
        for (int round = 0; round <= sampleRestarts && !voiced; ++round)
            voiced = VoiceChord(s, chord, kOctaveTries);
        if (!voiced)
            ++failures;
        answerChords.push_back(chord);
        answerChordVoiced.push_back(voiced);
    }
    return failures == 0;
}
