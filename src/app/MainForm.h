#pragma once
// The program's main window: answer and control buttons, the display area, the status bar and the menus.
// Its buttons and keys go to the exercise controller; it shows what the current exercise announces. It owns
// no model: the composition root (AppRoot) hands it the report, its window and the controller.

#include "core/AppContext.h"
#include "core/Globals.h"
#include "core/Preferences.h"
#include "harmony/CGenerator.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

class CExercise;
class CPlayer;
class ExerciseController;
class PlaybackForm;
class CProgressReport;
class ProgressForm;
class QDialog;
class QAction;
class QGroupBox;
class Announcement;
class QLabel;
class QMenu;
class QPushButton;
class QFrame;

class MainForm : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kAnswerButtons = CGenerator::kSlots;

    // `preferences` are the program's own (the composition root's): the options and playback settings change
    // them, the display area is drawn in their colours. The buttons and keys drive `controller`.
    MainForm(AppContext context, Preferences& preferences, ExerciseController& controller,
             QWidget* parent = nullptr);
    ~MainForm() override;

    // Its part of start-up before the tables and the player: disabled, cleared, centred, default colours.
    void BeginStartup();
    // Enabled and focused once the splash is gone.
    void FinishStartup();
    // The report and its window the composition root built; until then the report commands do nothing.
    void UseReport(CProgressReport& report, ProgressForm& window);
    // The player the playback settings work on; none closes them (the player is going).
    void UsePlayer(CPlayer* player);
    // Asked when the window is being closed; true lets the program end.
    void SetExitGuard(std::function<bool()> guard) { exitGuard_ = std::move(guard); }

    // index 0-11 is AnsButton(index).
    void SetAnsCaption(int index, const QString& caption);
    QString AnsCaption(int index) const;

    // What the display area and the status bar show.
    void HideAllButtons();
    void HideAllLabels();
    void HideSomeButtons();
    void HideSomeLabels();
    // The selection in force on the status bar, Start alone among the control buttons.
    void ClearForStart();
    void ShowChapterLabel();
    void ShowChordsLabel();
    void ShowModeLabel();
    // `key` is the key's pitch class above C, 0-11.
    void ShowKeyLabel(int key, int mode);
    void ShowChordLabel(int number);
    void ShowScoreLabel(int score);
    void ShowYourAnswerLabel(const QString& answer);
    void ShowCorrectAnswerLabel(const QString& answer);
    void ShowRightWrongLabel(bool right);
    // The progress report window, loaded at start-up.
    ProgressForm* progressForm() const { return progressForm_; }
    // The open playback settings, none while they are closed.
    PlaybackForm* playbackForm() const;
    // How a modal dialog is run: exec() in the program, a scripted function in tests.
    using ModalRunner = std::function<void(QDialog&)>;
    void SetModalRunner(ModalRunner runner) { runModal_ = std::move(runner); }
    // The custom exercise's caption, shown in the chord-list label for a custom exercise (at once when one
    // is selected). The editor's OK hands it over with the chords; a later caption of the editor comes only
    // when the editor still holds the list that runs (saved under a new name).
    void SetCustomCaption(const QString& caption);
    // Runs `dialog` modally through the runner.
    void RunModal(QDialog& dialog) { runModal_(dialog); }
    // "Custom Exercises" in the Options menu: the editor's owner answers it.
    QAction* CustomExercisesAction() const { return mnuCustom; }

    // "Chord View" in the Options menu: checked while the chord view is open.
    QAction* ChordViewAction() const { return mnuChordView; }

    // Applies a display colour pair to the display area and its labels.
    void ApplyDisplayColors();

    // Presses answer button `number` (1-12) when it is shown, as its function key does.
    bool PressAnswerKey(int number);

signals:
    void answerButtonClicked(int index);
    void startButtonClicked();
    void stopButtonClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Controls, named as the rest of the program knows them; tests find them by these object names.
    QGroupBox* AnswerFrame;
    std::array<QPushButton*, kAnswerButtons> AnsButton{};
    QGroupBox* ControlFrame;
    QPushButton* StartButton;
    QPushButton* StopButton;
    QPushButton* PlayTonicButton;
    QPushButton* RepeatChordButton;
    QPushButton* PlayAnswerButton;
    QFrame* DisplayArea;
    QLabel* KeyLabel;
    QLabel* ChordLabel;
    QLabel* ScoreLabel;
    QLabel* YourAnswerLabel;
    QLabel* CorrectAnswerLabel;
    QLabel* RightWrongLabel;
    QLabel* GuideLabel;
    QFrame* Picture1;
    QLabel* ChapLabel;
    QLabel* ChordsLabel;
    QLabel* ModeLabel;

    QMenu* menuFile;
    QMenu* mnuOptions;
    QMenu* mnuChapters;
    QMenu* mnuHelp;
    QMenu* mnuButton;
    QAction* mnuShowReport;
    QAction* mnuNewReport;
    QAction* mnuOpenReport;
    QAction* mnuSaveReport;
    QAction* mnuSaveReportAs;
    QAction* mnuPrintReport;
    QAction* mnuExit;
    QAction* mnuPlayback;
    QAction* mnuCustom;
    QAction* mnuOptionsItem;
    QAction* mnuChordView;
    std::array<QAction*, kChapters> cmdChap{};
    QAction* mnuHelpContents;
    QAction* mnuHelpSearch;
    QAction* mnuHelpIndex;
    QAction* cmdHelpAbout;
    std::array<QAction*, 2> mnuButtonItem{};

    void BuildControls();
    // Tells the window's fit the widest texts each control can show, so that none is cut later.
    void DeclareLaterTexts();
    void BuildMenus();
    void UpdateFileMenu();
    void ConnectReportCommands();
    void ShowAbout();
    // Shows what `exercise` announces from now on.
    void Watch(CExercise& exercise);
    // The answer buttons captioned with `names`, those up to the first empty name shown.
    void OfferAnswers(const QStringList& names);
    void AnsButtonClick(int index);
    void AnsButtonRightRelease(int index, const QPoint& globalPos);
    void ButtonMenuItemClick(int item);
    // The chooser of `chapter`'s exercises, modal.
    void ShowExerciseChooser(int chapter);
    void ShowPlaybackSettings();
    void ShowOptions();
    // Prints the progress report; its dialogs belong to `asker`.
    void PrintReport(QWidget* asker);
    void SetLabelColor(QLabel* label, std::uint32_t bgr);
    bool HandleKey(QKeyEvent* event);
    // Key presses and clicks in `widget`, one of this window's own, go through eventFilter first.
    void WatchInput(QWidget& widget);
    bool KeysReachExercise(const QWidget* widget) const;
    // One of this window's answer or control buttons, or none.
    QPushButton* OwnButton(QObject* object) const;
    // The selection in force, the controller's.
    const ExerciseSelection& Selection() const;

    AppContext ctx_;
    Preferences& preferences_;
    ExerciseController& controller_;
    ProgressForm* progressForm_ = nullptr;
    CProgressReport* report_ = nullptr;
    CPlayer* player_ = nullptr;
    // The slot whose pop-up menu was opened last.
    int popUpSlot_ = 0;
    QPointer<PlaybackForm> playbackForm_;
    std::function<bool()> exitGuard_;
    ModalRunner runModal_;
    QString customCaption_;
    // The chord-list label's whole text; the label shows it cut when it does not fit between its neighbours.
    QString chordsText_;
    void FitChordsLabel();
    // What a screen reader says without a key press: the key at Start, each chord's number, each result.
    Announcement* keyAnnouncement_ = nullptr;
    Announcement* chordAnnouncement_ = nullptr;
    Announcement* resultAnnouncement_ = nullptr;
    // The mode of the run on show, in which its chord names are spoken.
    int runMode_ = 0;
    // The judged answer whose result is announced with the score that follows it.
    std::optional<std::pair<bool, Chord>> judged_;
};
