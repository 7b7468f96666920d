#pragma once
// The composition root: builds the models (the player, the progress report, the exercise factory) and the
// windows, hands the models to the windows and owns them all. main.cpp and the tests' fixtures build the
// program through it, so both run the same wiring.

#include "app/CommandLine.h"
#include "core/AppContext.h"

#include <memory>

class CPlayer;
class CProgressReport;
class ExerciseFactory;
class MainForm;
class ProgressForm;

class AppRoot {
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
    // The models, none before start-up made them; the player is gone once the program is leaving.
    CPlayer* Player() const { return player_.get(); }
    CProgressReport* Report() const { return report_.get(); }
    ExerciseFactory* Exercises() const { return exercises_.get(); }

private:
    // The exit dialog and the report's save question; true when the program may end.
    bool ConfirmExit();

    AppContext ctx_;
    std::unique_ptr<CPlayer> player_;
    std::unique_ptr<CProgressReport> report_;
    // The report window is the main window's child; both go before the report they show.
    std::unique_ptr<MainForm> window_;
    // The current exercise draws on the window and goes first.
    std::unique_ptr<ExerciseFactory> exercises_;
};
