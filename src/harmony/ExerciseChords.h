#pragma once
// The two chord routines of an exercise run that sit outside the generator: the tonic of the run's key, and
// the attempt loop behind "Play New Chord".

#include "harmony/CChord.h"

class CGenerator;

// Root-position tonic triad with doubled root (C3 G3 E4/Eb4 C5 in C), moved by keyCenter (-5 to 6) semitones.
// mode 0 major, otherwise minor.
CChord MakeTonicChord(int mode, int keyCenter);

struct NewChordResult {
    bool voiced = false; // the generator's CurrentChord is complete and may be sounded
    int attempts = 0;    // GetExerciseChord calls made, 1 to kNewChordAttempts
};

inline constexpr int kNewChordAttempts = 11;

// Asks the generator for a new chord until one is voiced, at most kNewChordAttempts times. Each attempt picks
// its chord anew (and, outside Chapter One, never the name of the attempt before).
NewChordResult VoiceNewChord(CGenerator& generator);
