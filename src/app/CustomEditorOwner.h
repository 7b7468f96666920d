#pragma once
// The custom exercise editor's lifetime: made the first time it is wanted, as the main window's child, and
// afterwards only hidden; run through the main window's modal runner. It tells the main window the caption
// its status bar shows for a custom exercise.

#include "core/AppContext.h"

#include <QObject>
#include <QString>

class CustomForm;
class ExerciseController;
class MainForm;
struct Preferences;

class CustomEditorOwner : public QObject {
    Q_OBJECT
public:
    // The editor selects through `controller` and reads and changes `preferences`; `window` is its parent,
    // runs it and shows its caption.
    CustomEditorOwner(AppContext context, Preferences& preferences, ExerciseController& controller,
                      MainForm& window);

    // Options → Custom Exercises: the editor, modal.
    void Show();
    // A custom exercise file opened in the editor, which is then shown; a file that cannot be read is
    // reported and the editor stays closed.
    void Open(const QString& path);
    // None until it is first wanted.
    CustomForm* Editor() const { return editor_; }
    // The file of the custom exercise that runs, while the editor still holds it as selected; else empty.
    QString RunningFile() const;

private:
    CustomForm& Ensure();
    void Run(CustomForm& editor);
    // The editor's list is the selected custom exercise's, unchanged since the OK that selected it.
    bool HoldsSelectedExercise() const;

    AppContext ctx_;
    Preferences& preferences_;
    ExerciseController& controller_;
    MainForm& window_;
    CustomForm* editor_ = nullptr;
};
