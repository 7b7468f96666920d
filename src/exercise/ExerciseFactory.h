#pragma once
// Builds each exercise run from the player, the ports and the report, and keeps the current one alive, so
// that the windows that listen to the exercise own no model.

#include "exercise/CExercise.h"

#include <memory>

class ExerciseFactory {
public:
    // `report` receives recorded grades; without one nothing is offered for recording.
    ExerciseFactory(CPlayer& player, IRandom& random, IClock& clock, const Preferences& preferences,
                    IPrompts& prompts, CProgressReport* report);

    // Replaces the current exercise by a new one of `selection`; `selection` stays the one in force.
    CExercise& Create(const ExerciseSelection& selection);
    // Stops the current exercise, which may offer its score for recording, and releases it.
    void End();
    CExercise* Current() const { return current_.get(); }
    // The selection in force: the last one an exercise was made of (a default one before the first).
    const ExerciseSelection& Selection() const { return selection_; }
    // Where every exercise from now on shows its chords.
    void SetChordShown(IChordShown* shown);

private:
    CPlayer& player_;
    IRandom& random_;
    IClock& clock_;
    const Preferences& preferences_;
    IPrompts& prompts_;
    CProgressReport* report_;
    IChordShown* chordShown_ = nullptr;
    ExerciseSelection selection_;
    std::unique_ptr<CExercise> current_;
};
