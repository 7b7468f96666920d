/*
 * Owns the application's long-lived objects and starts them in a fixed order. The constructor
 * builds help, the exercise controller, the main window and the custom editor, then installs the
 * help desk and the exit guard. Startup shows the splash, then the main window, then the player,
 * then the progress report with the exercises, report window, answer history and chord view that
 * use it, and finally loads the report file and queues a custom exercise if one was named.
 * ConfirmExit asks the student, lets the report offer its save, and detaches the player from the
 * window and controller before destroying it.
 */
#include "app/AppRoot.h"

#include "app/CustomEditorOwner.h"
#include "app/ExerciseController.h"
#include "app/MainForm.h"
#include "app/SplashForm.h"
#include "chordview/CChordDisplay.h"
#include "chordview/ChordView.h"
#include "core/Clock.h"
#include "core/Globals.h"
#include "core/Prompts.h"
#include "exercise/ExerciseFactory.h"
#include "help/ManualHelp.h"
#include "history/AnswerHistory.h"
#include "midi/CPlayer.h"
#include "progress/CProgressReport.h"
#include "progress/ProgressForm.h"
#include "widgets/Accessibility.h"
#include "widgets/FocusShown.h"
#include "widgets/HelpLink.h"
#include "widgets/WindowGeometry.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QTimer>

namespace {

constexpr int kSplashShowLimitMs = 2000;
constexpr int kSplashMs = 1000;

} // namespace

// The controller and window are passed by reference to the objects built after them. Members
// initialise in declaration order, so that order must match this list.
AppRoot::AppRoot(AppContext context)
    : ctx_(std::move(context)), focusShown_(std::make_unique<FocusShown>()),
      lateAltGuard_(std::make_unique<LateAltGuard>()), help_(std::make_unique<ManualHelp>(ctx_.prompts)),
      controller_(std::make_unique<ExerciseController>(ctx_.prompts)),
      window_(std::make_unique<MainForm>(ctx_, preferences_, *controller_)),
      customEditor_(std::make_unique<CustomEditorOwner>(ctx_, preferences_, *controller_, *window_)) {
    SetHelpDesk(help_.get());
    window_->SetExitGuard([this] { return ConfirmExit(); });
    QObject::connect(window_->CustomExercisesAction(), &QAction::triggered, customEditor_.get(),
                     &CustomEditorOwner::Show);
}

// The desk is cleared only if it is still this object's, so a desk installed later by other code
// is left in place.
AppRoot::~AppRoot() {
    if (HelpDesk() == help_.get())
        SetHelpDesk(nullptr);
}

void AppRoot::Startup(const CommandLine& command) {
    auto splash = std::make_unique<SplashForm>(nullptr);
    CenterOnScreen(*splash);
    splash->setEnabled(true);
    splash->show();
    // A window manager maps and exposes the splash a while after show(); the blocking second must not start
    // before the picture is on screen, nor wait forever on a display that never shows it.
    splash->WaitUntilOnScreen(kSplashShowLimitMs);
    // The repaint draws the picture now, because the Sleep that follows blocks the event loop for
    // a second.
    splash->SplashPic->repaint();
    ctx_.clock.Sleep(kSplashMs);

    window_->BeginStartup();
    preferences_.progressFolder = ctx_.programFolder;
    preferences_.customFolder = ctx_.programFolder;
    window_->show();
    // The player is created only after the main window is shown. Its temporary file lives in the
    // program folder.
    player_ = std::make_unique<CPlayer>(ctx_.midiOut, ctx_.prompts,
                                        QDir(ctx_.programFolder).filePath(QStringLiteral("MTemp.tdx")));
    window_->UsePlayer(player_.get());
    controller_->UsePlayer(player_.get());
    preferences_.chordDuration = kDefaultChordDuration;
    splash->close();
    splash.reset();
    window_->FinishStartup();

    // The exercise factory receives the report pointer, so the report must outlive it.
    report_ = std::make_unique<CProgressReport>(ctx_.prompts, ctx_.dialog, ctx_.clock, preferences_);
    exercises_ = std::make_unique<ExerciseFactory>(*player_, ctx_.random, ctx_.clock, preferences_,
                                                   ctx_.prompts, report_.get());
    // The report window takes the main window as its Qt parent, which owns it.
    auto* reportWindow = new ProgressForm(ctx_, *report_, window_.get());
    window_->UseReport(*report_, *reportWindow);
    controller_->UseExercises(*exercises_);
    history_ = std::make_unique<AnswerHistory>(ctx_.prompts, ctx_.clock, preferences_,
                                               [report = report_.get()] { return report->UserName(); });
    QObject::connect(
        controller_.get(), &ExerciseController::exerciseCreated, history_.get(),
        [this](CExercise* exercise) { history_->Follow(*exercise, customEditor_->RunningFile()); });
    UseChordView();
    reportWindow->Load(command.reportFile);
    if (!command.exerciseFile.isEmpty())
        OpenCustomExerciseAtStartup(command.exerciseFile);
}

void AppRoot::OpenCustomExerciseAtStartup(const QString& path) {
    // Once the event loop runs, so the editor opens over a main window that is already on the screen.
    QTimer::singleShot(0, customEditor_.get(), [editor = customEditor_.get(), path] { editor->Open(path); });
}

void AppRoot::UseChordView() {
    chordDisplay_ = std::make_unique<CChordDisplay>(*player_, ctx_.clock, preferences_);
    exercises_->SetChordShown(chordDisplay_.get());
    chordView_ = new ChordView(*chordDisplay_, window_.get());
    QAction* toggle = window_->ChordViewAction();
    // The action and the view mirror each other. Toggling the action opens or closes the view, and
    // the view's own close or open requests set the action's check.
    QObject::connect(toggle, &QAction::toggled, chordView_,
                     [view = chordView_](bool on) { view->SetOpen(on); });
    QObject::connect(chordView_, &ChordView::closedByUser, toggle, [toggle] { toggle->setChecked(false); });
    QObject::connect(chordView_, &ChordView::openRequested, toggle, [toggle] { toggle->setChecked(true); });
    // Setting the check last opens the view through the `toggled` connection when it was open
    // before. An unchanged check emits no `toggled`.
    toggle->setChecked(ChordView::WasOpen());
}

bool AppRoot::ConfirmExit() {
    const auto answer = ctx_.prompts.MsgBox(tr("Are you sure you want to exit?"), tr("Exit Triadix"),
                                            IPrompts::Buttons::YesNo, IPrompts::Icon::Question);
    // The report is asked only after a Yes. If it declines to let the program exit, the exit is
    // cancelled and nothing below runs.
    if (answer != IPrompts::Result::Yes || (report_ && !report_->ConfirmSaveReport()))
        return false;
    // A running exercise is not stopped: its unrecorded score is not offered at exit.
    if (chordView_)
        chordView_->SaveSettings();
    // The window and controller drop their pointer to the player before it is destroyed, so
    // neither holds a dangling player.
    window_->UsePlayer(nullptr);
    controller_->UsePlayer(nullptr);
    player_.reset();
    return true;
}
