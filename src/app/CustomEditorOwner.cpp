#include "app/CustomEditorOwner.h"

#include "app/ExerciseController.h"
#include "app/MainForm.h"
#include "custom/CCustom.h"
#include "custom/CustomForm.h"
#include "exercise/CExercise.h"

CustomEditorOwner::CustomEditorOwner(AppContext context, Preferences& preferences,
                                     ExerciseController& controller, MainForm& window)
    : ctx_(std::move(context)), preferences_(preferences), controller_(controller), window_(window) {
    // The editor's OK selects a custom exercise: it takes the editor's caption along with its chords.
    connect(&controller_, &ExerciseController::exerciseCreated, this, [this](CExercise* exercise) {
        if (exercise->Selection().IsCustom() && editor_)
            window_.SetCustomCaption(editor_->File().Caption());
    });
}

CustomForm& CustomEditorOwner::Ensure() {
    if (!editor_) {
        editor_ = new CustomForm(ctx_, preferences_, controller_, &window_);
        window_.SetCustomCaption(editor_->windowTitle());
        connect(editor_, &CustomForm::captionChanged, this, [this](const QString& caption) {
            // Only the list that runs, saved under a new name, renames what the status bar shows; any other
            // list in the editor waits for its OK.
            if (HoldsSelectedExercise())
                window_.SetCustomCaption(caption);
        });
    }
    return *editor_;
}

bool CustomEditorOwner::HoldsSelectedExercise() const {
    const CExercise* exercise = controller_.Exercise();
    return editor_ && exercise && exercise->Selection().IsCustom() &&
           editor_->File().curMode == exercise->Selection().mode &&
           ChordsOf(editor_->File().Chords()) == exercise->Selection().customChords;
}

QString CustomEditorOwner::RunningFile() const {
    return HoldsSelectedExercise() ? editor_->File().fileName : QString();
}

void CustomEditorOwner::Show() {
    Run(Ensure());
}

void CustomEditorOwner::Run(CustomForm& editor) {
    // Printing hides the editor, which ends its modal run; it comes back, modal again, when the job is out.
    do
        window_.RunModal(editor);
    while (editor.TakeReturnAfterPrint());
}

void CustomEditorOwner::Open(const QString& path) {
    CustomForm& editor = Ensure();
    if (editor.File().OpenFile(path))
        Run(editor);
}
