#pragma once
// The composition root: builds the models (the player, the progress report, the exercise factory) and the
// windows, hands the models to the windows and owns them all. main.cpp and the tests' fixtures build the
// program through it, so both run the same wiring.

#include "app/CommandLine.h"
#include "core/AppContext.h"
#include "core/Preferences.h"

#include <QCoreApplication>
#include <memory>

class CChordDisplay;
class ChordView;
class CPlayer;
class CustomEditorOwner;
class CProgressReport;
class ExerciseController;
class ExerciseFactory;
class AnswerHistory;
class FocusShown;
class LateAltGuard;
class ManualHelp;
class MainForm;
class ProgressForm;

class AppRoot {
    Q_DECLARE_TR_FUNCTIONS(AppRoot)

public:
    // Builds the main window; nothing else until Startup.
    explicit AppRoot(AppContext context);
    ~AppRoot();
    AppRoot(const AppRoot&) = delete;
    AppRoot& operator=(const AppRoot&) = delete;

    // The start-up sequence: splash, tables, MIDI player, the window enabled, then the report window loaded
    // hidden, which runs the start-up choice of the student, or opens the report named on the command line in
    // its place; last, the custom exercise named there is opened.
    void Startup(const CommandLine& command = CommandLine());

    // The custom exercise named on the command line, opened in the custom exercise editor.
    void OpenCustomExerciseAtStartup(const QString& path);

    MainForm& Window() const { return *window_; }
    // The exercise's commands, the window's buttons and keys go to; the host of the exercises.
    ExerciseController& Controller() const { return *controller_; }
    // The chord duration, the folders and the colours every window and model reads and the options and
    // playback settings change.
    Preferences& Settings() { return preferences_; }
    // The models, none before start-up made them; the player is gone once the program is leaving.
    CPlayer* Player() const { return player_.get(); }
    CProgressReport* Report() const { return report_.get(); }
    ExerciseFactory* Exercises() const { return exercises_.get(); }
    AnswerHistory* History() const { return history_.get(); }
    // The custom exercise editor's owner.
    CustomEditorOwner& CustomEditor() const { return *customEditor_; }
    // The chord view, a tool window of the main window, and what it shows; none before start-up.
    ChordView* ChordWindow() const { return chordView_; }
    // The manual, which every Help control opens.
    ManualHelp& Help() const { return *help_; }
    CChordDisplay* ChordDisplay() const { return chordDisplay_.get(); }

private:
    // The exit dialog and the report's save question; true when the program may end.
    bool ConfirmExit();
    // The chord view and its menu item; open again if it was open when the program last ended.
    void UseChordView();

    AppContext ctx_;
    Preferences preferences_;
    // Every window of the program shows its keyboard focus from the start.
    std::unique_ptr<FocusShown> focusShown_;
    std::unique_ptr<LateAltGuard> lateAltGuard_;
    // Loads nothing until Help is first asked for.
    std::unique_ptr<ManualHelp> help_;
    // Outlives the window, whose buttons it serves.
    std::unique_ptr<ExerciseController> controller_;
    std::unique_ptr<CPlayer> player_;
    std::unique_ptr<CProgressReport> report_;
    // Outlives the window (its chord view draws it) and the exercises (they hand it their chords).
    std::unique_ptr<CChordDisplay> chordDisplay_;
    // The report window is the main window's child; both go before the report they show.
    std::unique_ptr<MainForm> window_;
    // Goes before the window, whose child the editor is.
    std::unique_ptr<CustomEditorOwner> customEditor_;
    // Keeps the answers of every exercise; outlives them.
    std::unique_ptr<AnswerHistory> history_;
    // The current exercise, which the window listens to, goes first.
    std::unique_ptr<ExerciseFactory> exercises_;
    ChordView* chordView_ = nullptr;
};
