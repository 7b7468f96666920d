#pragma once
// The window that owns the current exercise. SelectExercise drives it through this narrow view so that the
// global module never touches a widget.

struct ExerciseSelection;

class IExerciseHost {
public:
    virtual ~IExerciseHost() = default;
    virtual void EndExercise() = 0; // release the current exercise (runs its StopExercise)
    // Makes a new exercise of `selection` the current one.
    virtual void CreateExercise(const ExerciseSelection& selection) = 0;
    virtual void ClearForStart() = 0;
    // Opens the chooser for a chapter, modally.
    virtual void ShowExerciseChooser(int chapter) = 0;
};
