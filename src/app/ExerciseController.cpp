/*
 * Routes the window's commands to the current exercise, which comes from the factory handed over
 * by UseExercises. Without a factory every command finds no exercise. The sound and answer
 * commands go through Idle, so they are dropped while the player sounds; Start and Stop make the
 * same check themselves. The IExerciseHost calls pass on to the factory or come out as signals
 * that the window acts on.
 */
#include "app/ExerciseController.h"

#include "core/Prompts.h"
#include "exercise/ExerciseFactory.h"
#include "midi/CPlayer.h"

#include <QWidget>

ExerciseController::ExerciseController(IPrompts& prompts, QObject* parent)
    : QObject(parent), prompts_(prompts) {}

void ExerciseController::UseExercises(ExerciseFactory& exercises) {
    exercises_ = &exercises;
}

void ExerciseController::UsePlayer(CPlayer* player) {
    player_ = player;
}

CExercise* ExerciseController::Exercise() const {
    return exercises_ ? exercises_->Current() : nullptr;
}

const ExerciseSelection& ExerciseController::Selection() const {
    // The function-local static keeps the returned reference valid even before the models exist.
    static const ExerciseSelection none;
    return exercises_ ? exercises_->Selection() : none;
}

bool ExerciseController::Sounding() const {
    // With no player, which is the case before start-up or once the program is leaving, nothing
    // counts as sounding.
    return player_ && player_->Sounding();
}

CExercise* ExerciseController::Idle() const {
    return Sounding() ? nullptr : Exercise();
}

void ExerciseController::StartOrNewChord() {
    if (Sounding())
        return;
    CExercise* exercise = Exercise();
    if (!exercise) {
        prompts_.MsgBox(tr("Make a choice from the Chapters Menu to begin."), tr("Triadix Startup"),
                        IPrompts::Buttons::Ok, IPrompts::Icon::Question);
        return;
    }
    // isExercise tells whether a run is going. The first press starts the run, and each later
    // press plays a new chord.
    if (exercise->isExercise)
        exercise->NewChord();
    else
        exercise->StartExercise();
}

void ExerciseController::Stop() {
    if (Sounding())
        return;
    CExercise* exercise = Exercise();
    // A run that ends says so itself; with none the window is cleared all the same.
    if (exercise && exercise->isExercise)
        exercise->StopExercise();
    else
        emit clearedForStart();
}

void ExerciseController::PlayTonic() {
    if (CExercise* exercise = Idle())
        exercise->PlayTonic();
}

void ExerciseController::RepeatChord() {
    if (CExercise* exercise = Idle())
        exercise->PlayChord();
}

void ExerciseController::PlayMyAnswer() {
    if (CExercise* exercise = Idle())
        exercise->PlayStudentAnswer();
}

void ExerciseController::Answer(int slot) {
    if (CExercise* exercise = Idle()) {
        // The slot is stored as the student's answer before CheckAnswer runs.
        exercise->StuAnswer(slot);
        exercise->CheckAnswer();
    }
}

void ExerciseController::PlaySampleChord(int slot) {
    if (CExercise* exercise = Idle())
        exercise->PlaySampleChord(slot);
}

bool ExerciseController::PutOffCloseWhileSounding(QWidget& window) {
    if (!Sounding())
        return false;
    // The flag keeps a second close during the same chord from queueing a second callback. It is
    // cleared when the queued close runs.
    if (!closeAfterSound_) {
        closeAfterSound_ = true;
        // Both pointers are guarded, since the controller or the window may be gone by the time
        // the sound ends. The close is queued, so it runs later from the event loop rather than
        // inside the player's callback.
        player_->AfterSound([self = QPointer<ExerciseController>(this), target = QPointer<QWidget>(&window)] {
            if (self && target)
                QMetaObject::invokeMethod(
                    target,
                    [self, target] {
                        if (self)
                            self->closeAfterSound_ = false;
                        if (target)
                            target->close();
                    },
                    Qt::QueuedConnection);
        });
    }
    return true;
}

void ExerciseController::EndExercise() {
    if (exercises_)
        exercises_->End();
}

void ExerciseController::CreateExercise(const ExerciseSelection& selection) {
    // Without a factory nothing is created and no signal goes out.
    if (exercises_)
        emit exerciseCreated(&exercises_->Create(selection));
}

void ExerciseController::ClearForStart() {
    emit clearedForStart();
}

void ExerciseController::ShowExerciseChooser(int chapter) {
    emit chooserRequested(chapter);
}
