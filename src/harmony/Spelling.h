#pragma once
// How a note of a chord is written in a key: its letter, accidental and octave. The letter follows from the
// chord's place in the key (the Roman numeral's root and the members stacked in thirds above it, or the fixed
// degrees of the Neapolitan and the augmented sixths), never from the pitch class alone, so that the raised
// leading tone of minor reads G sharp in A minor and the German sixth in C reads A flat, C, E flat, F sharp.

#include <QString>
#include <vector>

// Letters count from C: 0 C, 1 D, 2 E, 3 F, 4 G, 5 A, 6 B.
struct SpelledNote {
    int letter = 0;
    int accidental = 0; // semitones: -2 double flat to +2 double sharp
    int octave = 4;     // scientific octave: MIDI 60 is C4

    // Steps on the staff above middle C (C4 is 0, D4 1, B3 -1).
    int DiatonicStep() const { return (octave - 4) * 7 + letter; }
    // "F#4", "Bb3", "Cx5", "Dbb2".
    QString Text() const;
    friend bool operator==(const SpelledNote&, const SpelledNote&) = default;
};

// The key of a run as it is written: its tonic's letter and accidental and the sharps (positive) or flats
// (negative) of its signature. Of two names for one key the one with fewer accidentals is taken (D flat
// major, G sharp minor); F sharp major and E flat minor, six either way, keep the name the key tables give
// first.
struct KeySpelling {
    int letter = 0;
    int accidental = 0;
    int signature = 0; // -7 to 7
};

// pitchClass 0-11 (semitones above C), mode 0 major, otherwise minor.
KeySpelling SpellKey(int pitchClass, int mode);

// The accidental the key signature gives a letter: -1, 0 or +1.
int SignatureAccidental(int signature, int letter);

// "E♭ major", "C♯ minor".
QString KeyDisplayName(int pitchClass, int mode);

// A chord name split into its symbol and figure: "V6/5" into "V" and "6/5", "It6" into "It" and "6".
struct ChordNameParts {
    QString symbol;
    QString figure;
};
ChordNameParts SplitChordName(const QString& chordName);

// The scale degrees (0 tonic to 6 leading tone) of the members of the chord named `chordName`, root (or, for
// the augmented sixths, the bass tone) first; empty for a name that is no chord of the curriculum.
std::vector<int> ChordDegrees(const QString& chordName);

// `midiNote` as a member of the chord `chordName` in the key (keyPitchClass, mode). A note that belongs to no
// member is written as the nearest degree of the key would have it.
SpelledNote SpellNote(int keyPitchClass, int mode, const QString& chordName, int midiNote);

// "C", "D" ... "B".
QChar LetterName(int letter);
// ♭ ♯ ♮ 𝄪 𝄫 for -1, 1, 0, 2, -2.
QString AccidentalSign(int accidental);
