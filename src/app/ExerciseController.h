#pragma once
// The exercise's commands as the main window offers them: Start or Play New Chord by the state of the run,
// an answer by the slot of its button, the sounds and Stop; nothing starts while a chord sounds. It is the
// exercises' host for the Chapters menu, the chooser and the custom exercise editor. It owns no model: the
// composition root hands it the exercises and the player, and the window listens to what it announces.

#include "core/ExerciseHost.h"

#include <QObject>
#include <QPointer>
#include <functional>

class CExercise;
class CPlayer;
class ExerciseFactory;
class IPrompts;

class ExerciseController : public QObject, public IExerciseHost {
    Q_OBJECT
public:
    explicit ExerciseController(IPrompts& prompts, QObject* parent = nullptr);

    // Until they are handed over the commands do nothing (but ask for a chapter).
    void UseExercises(ExerciseFactory& exercises);
    // None once the program is leaving.
    void UsePlayer(CPlayer* player);

    CExercise* Exercise() const;
    // The selection in force, the exercise factory's; a default one before the models are made.
    const ExerciseSelection& Selection() const;
    // A chord or note is sounding: its wait runs the event loop, and nothing may start another meanwhile.
    bool Sounding() const;

    // Start when no run goes on, else Play New Chord; without an exercise, asks for a chapter.
    void StartOrNewChord();
    void Stop();
    void PlayTonic();
    void RepeatChord();
    void PlayMyAnswer();
    // The answer of the button of slot 0-11.
    void Answer(int slot);
    // The sample chord of slot 0-11, as its button's pop-up plays it.
    void PlaySampleChord(int slot);
    // While a chord sounds, a close of `window` (the window manager's close button is no input the wait
    // holds back) is put off: true, and the window is closed again once the chord has ended.
    bool PutOffCloseWhileSounding(QWidget& window);

    // IExerciseHost
    void EndExercise() override;
    void CreateExercise(const ExerciseSelection& selection) override;
    void ClearForStart() override;
    void ShowExerciseChooser(int chapter) override;

signals:
    // A new exercise is the current one: whoever shows it connects to its signals.
    void exerciseCreated(CExercise* exercise);
    // The selection in force is to be shown, ready for Start.
    void clearedForStart();
    // The chooser of `chapter`'s exercises is wanted, run modally by the window.
    void chooserRequested(int chapter);

private:
    // The current exercise when nothing sounds, else none.
    CExercise* Idle() const;

    IPrompts& prompts_;
    ExerciseFactory* exercises_ = nullptr;
    CPlayer* player_ = nullptr;
    bool closeAfterSound_ = false;
};
