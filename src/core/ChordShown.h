#pragma once
// Whoever shows the student the chord once it may be seen: after an answer, for a chord heard from an answer
// button's pop-up, and for the tonic at the start of a run. Nothing of a chord is shown before it is
// answered.

#include "core/Chord.h"

#include <QString>
#include <array>
#include <optional>

struct ShownChord {
    int keyPitchClass = 0;      // the run's key, 0-11 semitones above C
    int mode = 0;               // 0 major, otherwise minor
    QString name;               // the chord as played, "V6/5"
    QString answer;             // the student's answer to it; empty when it was not answered
    std::array<int, 4> notes{}; // bass, tenor, alto, soprano
    std::optional<Chord> chord; // its function and figure, for its theory page

    bool AnsweredWrong() const { return !answer.isEmpty() && answer != name; }
};

class IChordShown {
public:
    virtual ~IChordShown() = default;
    virtual void ShowChord(const ShownChord& chord) = 0;
    // A new chord is being played: nothing may hint at it.
    virtual void ClearChord() = 0;
};
