#pragma once
// The window that owns the current exercise. SelectExercise drives it through this narrow view so that the
// global module never touches a widget.
class IExerciseHost {
public:
    virtual ~IExerciseHost() = default;
    virtual void EndExercise() = 0;    // release the current exercise (runs its StopExercise)
    virtual void CreateExercise() = 0; // make a new exercise the current one
    virtual void ClearForStart() = 0;
    // Opens the chooser for a chapter, modally.
    virtual void ShowExerciseChooser(int chapter) = 0;
};
