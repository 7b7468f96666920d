#pragma once
// What the chord generator needs of the exercise it serves: the key to voice in, and the name of the chord
// the student must identify (read to avoid repeating it, written when a new chord is chosen).

#include <QString>

class IChordExercise {
public:
    virtual ~IChordExercise() = default;
    // Semitones from C, -5 to 6.
    virtual int KeyCenter() const = 0;
    virtual QString CorrectAnswer() const = 0;
    virtual void SetCorrectAnswer(const QString& theAnswer) = 0;
};
