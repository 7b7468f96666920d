/*
 * Creates exercises from the stored dependencies, keeps only the latest one alive, and passes the
 * chord view to it and to every later one.
 */
#include "exercise/ExerciseFactory.h"

ExerciseFactory::ExerciseFactory(CPlayer& player, IRandom& random, IClock& clock,
                                 const Preferences& preferences, IPrompts& prompts, CProgressReport* report)
    : player_(player), random_(random), clock_(clock), preferences_(preferences), prompts_(prompts),
      report_(report) {}

CExercise& ExerciseFactory::Create(const ExerciseSelection& selection) {
    selection_ = selection;
    current_ =
        std::make_unique<CExercise>(selection_, player_, random_, clock_, preferences_, prompts_, report_);
    // A view set before Create reaches the new exercise here.
    current_->SetChordShown(chordShown_);
    return *current_;
}

void ExerciseFactory::SetChordShown(IChordShown* shown) {
    chordShown_ = shown;
    if (current_)
        current_->SetChordShown(shown);
}

void ExerciseFactory::End() {
    if (current_) {
        // Its score may be offered for recording under the selection it was earned in.
        current_->StopExercise();
        // The exercise is stopped before it is released, so it still exists while it offers its
        // score; End with no current exercise does nothing.
        current_.reset();
    }
}
