#pragma once
// What a screen reader is given to say for the chord names, keys and results the windows show in symbols. A
// speech engine reads "I" and "i" alike ("eye") and "ii6/5" as letters, so every numeral is spelled out in
// words that tell the chords apart: "one major", "one minor", "five seven", "two six five", "seven
// diminished seven", "Neapolitan sixth". The words are translated in the "SpokenNames" context.

#include "core/Chord.h"

#include <QString>

// The chord's quality is worked out from its tones in `mode` (0 major, 1 minor). A triad always says its
// quality; a seventh chord says it only where the numeral alone would not ("four major seven", "seven half
// diminished seven"), the dominant and minor sevenths being said as musicians say them ("five seven").
QString SpokenChordName(const Chord& chord, int mode);

// "A flat major", "E flat or D sharp minor" for the key `pitchClass` semitones above C.
QString SpokenKeyName(int pitchClass, int mode);

// `text` with every chord symbol in it ("I", "V6/5", "It6", "N6", as the buttons and lists write them in
// `mode`) replaced by its spoken name; whatever is no chord symbol stays as it is.
// "Part 2: IV, ii" → "Part 2: four major, two minor".
QString SpokenChordsIn(const QString& text, int mode);

// What the screen reader announces during a run.
QString SpokenKeyText(int pitchClass, int mode); // "Key of A flat major"
QString SpokenChordNumberText(int number);       // "Chord 6"
QString SpokenScoreText(int score);              // "Score 80 percent"
QString SpokenResultText(bool right, const QString& spokenPlayed, int score);
// "Right. Score 80 percent." / "Wrong. It was five seven. Score 60 percent."
