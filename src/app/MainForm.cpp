/*
 * The main window, made of answer and control buttons, a display area, a status bar laid out in
 * twips, and the menus. It passes button clicks and keys to the ExerciseController. It redraws
 * itself from the signals of each exercise the controller creates, from runStarted through
 * runStopped. The report commands work only after UseReport, and Playback Settings only while a
 * player is given. An event filter on every widget of this window turns F1-F12, Enter, Esc and
 * right-clicks into exercise commands while no menu, pop-up or dialog has the keys.
 */
#include "app/MainForm.h"

#include "app/AboutForm.h"
#include "app/ExerciseController.h"
#include "core/Curriculum.h"
#include "core/LabelTexts.h"
#include "core/Prompts.h"
#include "exercise/CExercise.h"
#include "exercise/ChooseExForm.h"
#include "harmony/ChordTones.h"
#include "harmony/SpokenNames.h"
#include "harmony/TheoryTopics.h"
#include "midi/CPlayer.h"
#include "midi/PlaybackForm.h"
#include "options/OptionsForm.h"
#include "progress/CProgressReport.h"
#include "progress/ProgressForm.h"
#include "progress/ReportPrint.h"
#include "widgets/Accessibility.h"
#include "widgets/BgrColor.h"
#include "widgets/HelpLink.h"
#include "widgets/TextFit.h"
#include "widgets/WindowGeometry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <algorithm>
#include <optional>

namespace {

// These are twips: the left edge of each of the two answer columns and the top of each of the six
// rows. Button k sits in column k / 6 and row k % 6, so slot 7 is at (1560, 1080).
constexpr int kAnswerLefts[2] = {360, 1560};
constexpr int kAnswerTops[6] = {480, 1080, 1680, 2280, 2880, 3480};

// A label of the display area or the status bar; without `points` it keeps the application font's size.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect rect, Qt::Alignment align,
                  std::optional<qreal> points, bool bold) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect);
    // Vertical centring is always added to the horizontal alignment given.
    label->setAlignment(align | Qt::AlignVCenter);
    QFont font = label->font();
    if (points)
        font.setPointSizeF(*points);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

QAction* Named(QAction* action, const char* name) {
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// What the Start button's tooltip says while it reads "Start".
QString StartToolTip() {
    return MainForm::tr("Enter starts the exercise; a right-click opens the Chapters menu");
}

} // namespace

// The window flags give a fixed-size window that has a title, a system menu and a close button,
// with no minimise or maximise button.
MainForm::MainForm(AppContext context, Preferences& preferences, ExerciseController& controller,
                   QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      ctx_(std::move(context)), preferences_(preferences), controller_(controller),
      runModal_([](QDialog& dialog) { dialog.exec(); }) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(tr("Triadix"));
    BuildControls();
    // There is one announcer for each kind of message: the key on runStarted, the chord number on
    // chordPlayed, and the result on scoreChanged.
    keyAnnouncement_ = new Announcement(this);
    keyAnnouncement_->setObjectName(QStringLiteral("KeyAnnouncement"));
    chordAnnouncement_ = new Announcement(this);
    chordAnnouncement_->setObjectName(QStringLiteral("ChordAnnouncement"));
    resultAnnouncement_ = new Announcement(this);
    resultAnnouncement_->setObjectName(QStringLiteral("ResultAnnouncement"));
    BuildMenus();
    // 7695 x 4965 twips hold the frames, the display area and the status bar at the classic font; the menu
    // bar comes on top. Longer texts and larger fonts widen and deepen them.
    centralWidget()->setFixedSize(TwipsToPixels(7695), TwipsToPixels(4320));
    statusBar()->setFixedSize(TwipsToPixels(7695), TwipsToPixels(4965 - 4320));
    // The later texts are declared before FitToTexts, so the sizes it gives take in the texts that
    // the labels and buttons show only later.
    DeclareLaterTexts();
    FitToTexts(*this);
    // The window sees key presses before its controls: its own, never another window's.
    WatchInput(*this);
    // This reaches only the widgets made so far; those added later are picked up on ChildPolished
    // in eventFilter.
    for (QWidget* child : findChildren<QWidget*>())
        if (child->window() == this)
            WatchInput(*child);
    // The guide gives way to the first exercise. Each exercise created gets its own connections
    // through Watch.
    connect(&controller_, &ExerciseController::exerciseCreated, this, [this](CExercise* exercise) {
        GuideLabel->hide();
        Watch(*exercise);
    });
    connect(&controller_, &ExerciseController::clearedForStart, this, &MainForm::ClearForStart);
    connect(&controller_, &ExerciseController::chooserRequested, this, &MainForm::ShowExerciseChooser);
}

MainForm::~MainForm() = default;

void MainForm::WatchInput(QWidget& widget) {
    widget.installEventFilter(this);
}

void MainForm::Watch(CExercise& exercise) {
    connect(&exercise, &CExercise::runStarted, this, [this](int key, int mode) {
        // The run's mode is kept, because spoken captions, answers and chord names read it until
        // the next run.
        runMode_ = mode;
        // A verdict left over from a run that ended before its score came is dropped.
        judged_.reset();
        HideAllButtons();
        HideAllLabels();
        ShowKeyLabel(key, mode);
        keyAnnouncement_->Say(SpokenKeyText(key, mode));
    });
    connect(&exercise, &CExercise::answersOffered, this, [this](const QStringList& names) {
        OfferAnswers(names);
        StartButton->setText(tr("Play New Chord"));
        StartButton->setToolTip(tr("Enter plays a new chord"));
        StopButton->show();
        PlayTonicButton->show();
    });
    connect(&exercise, &CExercise::chordPlayed, this, [this](const Chord&, int, int number) {
        // A new chord takes away the previous answer's labels and its Play My Answer button.
        HideSomeLabels();
        RepeatChordButton->show();
        PlayAnswerButton->hide();
        ShowChordLabel(number);
        chordAnnouncement_->Say(SpokenChordNumberText(number));
    });
    connect(&exercise, &CExercise::answerJudged, this,
            [this, &exercise](const Chord& played, const Chord&, bool right) {
                // The verdict is held together with the played chord, which is named in runMode_
                // when the result is said.
                judged_.emplace(right, played);
                ShowRightWrongLabel(right);
                // A right answer hides Repeat Chord and Play My Answer, while a wrong one offers
                // Play My Answer.
                if (right)
                    HideSomeButtons();
                else
                    PlayAnswerButton->show();
                ShowYourAnswerLabel(exercise.StuAnswer());
                ShowCorrectAnswerLabel(exercise.CorrectAnswer());
            });
    connect(&exercise, &CExercise::scoreChanged, this, [this](int score) {
        ShowScoreLabel(score);
        // The score comes right after the judgement: both are said in one message.
        if (judged_) {
            resultAnnouncement_->Say(
                SpokenResultText(judged_->first, SpokenChordName(judged_->second, runMode_), score));
            judged_.reset();
        }
    });
    connect(&exercise, &CExercise::runStopped, this, &MainForm::ClearForStart);
}

void MainForm::OfferAnswers(const QStringList& names) {
    // Every caption is set, and the captions past the names are emptied. With the names {"I",
    // "V"}, slots 0 and 1 get captions and the other slots are blanked.
    for (int k = 0; k < kAnswerButtons; ++k)
        SetAnsCaption(k, k < names.size() ? names[k] : QString());
    // Buttons are shown only up to the first empty name. With {"I", "", "V7"} only slot 0 shows,
    // even though slot 2 has a caption. Nothing is hidden here; runStarted hid all the buttons
    // before.
    for (int k = 0; k < kAnswerButtons && k < names.size() && !names[k].isEmpty(); ++k)
        AnsButton[static_cast<size_t>(k)]->show();
}

void MainForm::BuildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    // Frames first, so the buttons placed over them stay on top.
    AnswerFrame = new QGroupBox(tr("Answer Buttons"), client);
    AnswerFrame->setObjectName(QStringLiteral("AnswerFrame"));
    AnswerFrame->setGeometry(TwipsRect(120, 120, 2655, 4095));
    ControlFrame = new QGroupBox(tr("Control Buttons"), client);
    ControlFrame->setObjectName(QStringLiteral("ControlFrame"));
    ControlFrame->setGeometry(TwipsRect(2880, 120, 4695, 1575));

    // Slot k reads k + 1 until a run gives it a chord name, and its object name keeps the 0-based
    // slot.
    for (int k = 0; k < kAnswerButtons; ++k) {
        QPushButton* button = MakeButton(client, "", QString::number(k + 1),
                                         TwipsRect(kAnswerLefts[k / 6], kAnswerTops[k % 6], 975, 495));
        button->setObjectName(QStringLiteral("AnsButton%1").arg(k));
        // The exercise is answered first, then the signal goes out to any other listener.
        connect(button, &QPushButton::clicked, this, [this, k] {
            AnsButtonClick(k);
            emit answerButtonClicked(k);
        });
        AnsButton[k] = button;
    }

    // The control buttons fill the frame's width, so that their captions have room in wide fonts.
    StartButton = MakeButton(client, "StartButton", tr("Start"), TwipsRect(3000, 480, 2055, 495));
    // Start is the default button; HandleKey sends Enter to it when no push button of this window
    // has the focus.
    StartButton->setDefault(true);
    StopButton = MakeButton(client, "StopButton", tr("Stop"), TwipsRect(5400, 480, 2055, 495));
    PlayTonicButton =
        MakeButton(client, "PlayTonicButton", tr("Play Tonic"), TwipsRect(3000, 1080, 1455, 375));
    RepeatChordButton =
        MakeButton(client, "RepeatChordButton", tr("Repeat Chord"), TwipsRect(4500, 1080, 1455, 375));
    PlayAnswerButton =
        MakeButton(client, "PlayAnswerButton", tr("Play My Answer"), TwipsRect(6000, 1080, 1455, 375));
    // The check is repeated here so that startButtonClicked is not emitted for a press that was
    // dropped while a chord sounds.
    connect(StartButton, &QPushButton::clicked, this, [this] {
        if (controller_.Sounding())
            return;
        controller_.StartOrNewChord();
        emit startButtonClicked();
    });
    connect(StopButton, &QPushButton::clicked, this, [this] {
        if (controller_.Sounding())
            return;
        controller_.Stop();
        emit stopButtonClicked();
    });
    // These three go straight to the controller, which drops them while a chord sounds.
    connect(PlayTonicButton, &QPushButton::clicked, &controller_, &ExerciseController::PlayTonic);
    connect(RepeatChordButton, &QPushButton::clicked, &controller_, &ExerciseController::RepeatChord);
    connect(PlayAnswerButton, &QPushButton::clicked, &controller_, &ExerciseController::PlayMyAnswer);
    // Tab still reaches every button; the left press is given the focus in eventFilter.
    for (QPushButton* button : AnsButton)
        button->setFocusPolicy(Qt::TabFocus);
    for (QPushButton* button :
         {StartButton, StopButton, PlayTonicButton, RepeatChordButton, PlayAnswerButton})
        button->setFocusPolicy(Qt::TabFocus);

    DisplayArea = new QFrame(client);
    DisplayArea->setObjectName(QStringLiteral("DisplayArea"));
    DisplayArea->setGeometry(TwipsRect(2880, 1800, 4695, 2415));
    DisplayArea->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    DisplayArea->setAutoFillBackground(true);

    const Qt::Alignment center = Qt::AlignHCenter;
    const Qt::Alignment left = Qt::AlignLeft;
    KeyLabel = MakeLabel(DisplayArea, "KeyLabel", tr("Key of C Major"), TwipsRect(0, 120, 4575, 375), center,
                         12, true);
    ChordLabel =
        MakeLabel(DisplayArea, "ChordLabel", tr("Chord #"), TwipsRect(0, 480, 4575, 375), center, 12, true);
    ScoreLabel =
        MakeLabel(DisplayArea, "ScoreLabel", tr("Score: 0"), TwipsRect(0, 840, 4575, 375), center, 12, true);
    // The answers share the row unevenly: "Correct Answer:" is the longer prefix.
    YourAnswerLabel = MakeLabel(DisplayArea, "YourAnswerLabel", tr("Your Answer: "),
                                TwipsRect(120, 1320, 2115, 375), left, 9.75, false);
    CorrectAnswerLabel = MakeLabel(DisplayArea, "CorrectAnswerLabel", tr("Correct Answer:"),
                                   TwipsRect(2250, 1320, 2325, 375), left, 9.75, false);
    RightWrongLabel = MakeLabel(DisplayArea, "RightWrongLabel", tr("Right!"), TwipsRect(0, 1680, 4575, 495),
                                center, 18, true);
    // Until an exercise is chosen, the display says how to begin.
    GuideLabel =
        MakeLabel(DisplayArea, "GuideLabel", tr("Choose a chapter from the Chapters menu, then press Start."),
                  TwipsRect(240, 600, 4095, 1080), center, 12, true);
    GuideLabel->setWordWrap(true);

    // The keys each button answers to, for whoever looks or listens for them.
    for (int k = 0; k < kAnswerButtons; ++k)
        AnsButton[k]->setToolTip(
            tr("F%1 answers with this chord; a right-click or the Menu key plays it").arg(k + 1));
    StartButton->setToolTip(StartToolTip());
    StopButton->setToolTip(tr("Esc stops the exercise"));

    // The status bar under the frames stays in view when a small screen makes the rest scroll.
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar"));
    status->setSizeGripEnabled(false);
    setStatusBar(status);
    Picture1 = new QFrame(status);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(TwipsRect(120, 0, 7455, 495));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The chord list spans the bar under the other two.
    ChordsLabel = MakeLabel(Picture1, "ChordsLabel", QStringLiteral("I, V, V7"),
                            TwipsRect(120, 120, 7215, 255), center, std::nullopt, false);
    // Wide enough for "Chapter Fourteen Part Three"; the chord list's centred text never reaches it.
    ChapLabel = MakeLabel(Picture1, "ChapLabel", tr("Chap. 1 Part 1"), TwipsRect(120, 120, 2535, 255), left,
                          std::nullopt, false);
    ModeLabel = MakeLabel(Picture1, "ModeLabel", tr("Major Mode"), TwipsRect(5280, 120, 1935, 255),
                          Qt::AlignRight, std::nullopt, false);
    // These stay hidden until ClearForStart shows the selection in force.
    ChapLabel->hide();
    ChordsLabel->hide();
    ModeLabel->hide();

    // The display takes the preference colours from the start.
    ApplyDisplayColors();
}

// Each button and label is handed every text it may show later, so that FitToTexts makes room for
// the longest.
void MainForm::DeclareLaterTexts() {
    // Every name an answer can have: each function in each mode with each figure.
    QStringList names;
    for (int mode = 0; mode < kModes; ++mode)
        for (int function = 0; function < kFunctions - 1; ++function)
            for (int figure = 0; figure < kChordFigures; ++figure)
                names << ChordName(Chord(static_cast<ChordFunction>(function), static_cast<Figure>(figure)),
                                   mode);
    names.removeDuplicates();
    QStringList yourAnswers, correctAnswers;
    for (const QString& name : names) {
        yourAnswers << YourAnswerLabelText(name);
        correctAnswers << CorrectAnswerLabelText(name);
    }
    // Any button may show any name, so each one gets the whole list.
    for (QPushButton* button : AnsButton)
        AddLaterTexts(*button, names);
    AddLaterTexts(*YourAnswerLabel, yourAnswers);
    AddLaterTexts(*CorrectAnswerLabel, correctAnswers);
    AddLaterTexts(*StartButton, {tr("Start"), tr("Play New Chord")});

    QStringList keys, scores;
    for (int mode = 0; mode < kModes; ++mode)
        for (int key = 0; key < kPitchClasses; ++key)
            keys << KeyLabelText(key, mode);
    // ScoreLabel is declared for every score from 0 to 100.
    for (int score = 0; score <= 100; ++score)
        scores << ScoreLabelText(score);
    AddLaterTexts(*KeyLabel, keys);
    AddLaterTexts(*ScoreLabel, scores);
    // Five digits of chords.
    AddLaterTexts(*ChordLabel, {ChordLabelText(32767)});
    AddLaterTexts(*RightWrongLabel, {RightWrongLabelText(true), RightWrongLabelText(false)});

    // The status bar: every part's chapter and chord list, and both modes. The chord list is centred between
    // the chapter and the mode (FitChordsLabel), so it needs the wider of the two on both sides of it, each
    // with the gap that keeps the texts apart (and a space more for the labels' margins and rounding).
    const QFontMetrics statusFont(ChapLabel->font());
    QStringList chapters, chordLists;
    for (int chapter = 0; chapter < kChapters; ++chapter)
        for (int part = 0; part < kParts; ++part)
            for (int mode = 0; mode < kModes; ++mode)
                if (!PartNames(chapter, part, mode).isEmpty()) {
                    const ExerciseSelection selection{chapter, part, mode, {}};
                    const QString chapterText = ChapterLabelText(selection);
                    const QString modeText = ModeLabelText(mode);
                    // The wider of the chapter and mode texts, measured in the status font, stands
                    // on both sides. For example, a chapter text of 150 px and a mode text of 80
                    // px give 150 px plus the gap on each side of the list.
                    const QString side =
                        statusFont.horizontalAdvance(chapterText) >= statusFont.horizontalAdvance(modeText)
                            ? chapterText
                            : modeText;
                    const QString gap = QStringLiteral("   ");
                    chapters << chapterText;
                    // ChordsLabelText with no caption gives the part's chord list, and the padded
                    // string stands for the room the centred list needs.
                    chordLists << side + gap + ChordsLabelText(selection, QString()) + gap + side;
                }
    AddLaterTexts(*ChapLabel, chapters);
    AddLaterTexts(*ChordsLabel, chordLists);
    AddLaterTexts(*ModeLabel, {ModeLabelText(0), ModeLabelText(1)});
}

void MainForm::BuildMenus() {
    QMenuBar* bar = menuBar();
    menuFile = bar->addMenu(tr("&File"));
    menuFile->setObjectName(QStringLiteral("menuFile"));
    mnuShowReport = Named(menuFile->addAction(tr("Show Progress &Report...")), "mnuShowReport");
    menuFile->addSeparator();
    mnuNewReport = Named(menuFile->addAction(tr("&New Progress Report")), "mnuNewReport");
    mnuOpenReport = Named(menuFile->addAction(tr("&Open Progress Report...")), "mnuOpenReport");
    mnuSaveReport = Named(menuFile->addAction(tr("&Save Progress Report")), "mnuSaveReport");
    mnuSaveReportAs = Named(menuFile->addAction(tr("Save Progress Report &As...")), "mnuSaveReportAs");
    menuFile->addSeparator();
    mnuPrintReport = Named(menuFile->addAction(tr("&Print Progress Report...")), "mnuPrintReport");
    menuFile->addSeparator();
    mnuExit = Named(menuFile->addAction(tr("E&xit")), "mnuExit");
    // Save is enabled afresh from the report's dirty flag each time the menu opens, and it stays
    // off while no report is given.
    connect(menuFile, &QMenu::aboutToShow, this, &MainForm::UpdateFileMenu);
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
    // This is run once now, so Save starts disabled before UseReport.
    UpdateFileMenu();

    mnuOptions = bar->addMenu(tr("&Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuPlayback = Named(mnuOptions->addAction(tr("&Playback Settings...")), "mnuPlayback");
    connect(mnuPlayback, &QAction::triggered, this, &MainForm::ShowPlaybackSettings);
    mnuCustom = Named(mnuOptions->addAction(tr("&Custom Exercises...")), "mnuCustom");
    mnuOptions->addSeparator();
    mnuOptionsItem = Named(mnuOptions->addAction(tr("&Options...")), "mnuOptionsItem");
    connect(mnuOptionsItem, &QAction::triggered, this, &MainForm::ShowOptions);
    mnuChordView = Named(mnuOptions->addAction(tr("Chord &View")), "mnuChordView");
    mnuChordView->setCheckable(true);
    mnuChordView->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));

    mnuChapters = bar->addMenu(tr("&Chapters"));
    mnuChapters->setObjectName(QStringLiteral("mnuChapters"));
    for (int c = 0; c < kChapters; ++c) {
        cmdChap[c] = mnuChapters->addAction(ChapterMenuItem(c));
        cmdChap[c]->setObjectName(QStringLiteral("cmdChap%1").arg(c));
        // The global-scope call names the free ShowExerciseChooser that takes the controller, not
        // MainForm::ShowExerciseChooser.
        connect(cmdChap[c], &QAction::triggered, this, [this, c] { ::ShowExerciseChooser(controller_, c); });
        // The items are written in the major mode's symbols.
        SetSpokenName(*cmdChap[c], SpokenChordsIn(QString(ChapterMenuItem(c)).remove(QLatin1Char('&')), 0));
    }

    mnuHelp = bar->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpContents = Named(mnuHelp->addAction(tr("&Contents...")), "mnuHelpContents");
    mnuHelpSearch = Named(mnuHelp->addAction(tr("&Search For Help On...")), "mnuHelpSearch");
    mnuHelpIndex = Named(mnuHelp->addAction(tr("&Index...")), "mnuHelpIndex");
    for (auto [action, tab] :
         {std::pair{mnuHelpContents, IHelp::Tab::Contents}, std::pair{mnuHelpSearch, IHelp::Tab::Search},
          std::pair{mnuHelpIndex, IHelp::Tab::Index}})
        connect(action, &QAction::triggered, this, [tab = tab] {
            // Without a help desk these items do nothing.
            if (IHelp* help = HelpDesk())
                help->Open(tab);
        });
    mnuHelp->addSeparator();
    cmdHelpAbout = Named(mnuHelp->addAction(tr("&About Triadix...")), "cmdHelpAbout");
    connect(cmdHelpAbout, &QAction::triggered, this, &MainForm::ShowAbout);

    // The answer buttons' pop-up menu; it never appears in the menu bar.
    mnuButton = new QMenu(tr("&Button"), this);
    mnuButton->setObjectName(QStringLiteral("mnuButton"));
    mnuButtonItem[0] = Named(mnuButton->addAction(tr("Play Chord")), "mnuButtonItem0");
    mnuButtonItem[1] = Named(mnuButton->addAction(tr("About Chord")), "mnuButtonItem1");
    connect(mnuButtonItem[0], &QAction::triggered, this, [this] { ButtonMenuItemClick(0); });
    connect(mnuButtonItem[1], &QAction::triggered, this, [this] { ButtonMenuItemClick(1); });
}

void MainForm::UpdateFileMenu() {
    mnuSaveReport->setEnabled(report_ && report_->IsDirty());
}

// This needs report_ and progressForm_ already set, because the connected lambdas use them
// unchecked.
void MainForm::ConnectReportCommands() {
    connect(mnuShowReport, &QAction::triggered, progressForm_, &ProgressForm::ShowReport);
    connect(mnuNewReport, &QAction::triggered, this, [this] { report_->NewReport(); });
    connect(mnuOpenReport, &QAction::triggered, this, [this] {
        if (report_->OpenReport())
            progressForm_->ShowReport();
    });
    connect(mnuSaveReport, &QAction::triggered, this, [this] { report_->SaveReport(); });
    // The asker passed to ReportPrint is the window the print was started from: this window for
    // the menu item, the report window for its own request.
    connect(mnuPrintReport, &QAction::triggered, this, [this] { PrintReport(this); });
    connect(progressForm_, &ProgressForm::printRequested, this, [this] { PrintReport(progressForm_); });
    // Save As writes under the chosen name at once, as a user expects of it.
    connect(mnuSaveReportAs, &QAction::triggered, this, [this] {
        // Only a name the student confirms is written, so a cancelled Save As writes nothing.
        if (report_->SaveReportAs())
            report_->WriteReport();
    });
}

void MainForm::BeginStartup() {
    // The window stays disabled through start-up. KeysReachExercise checks isEnabled, so no key
    // reaches an exercise before the models exist.
    setEnabled(false);
    HideAllButtons();
    HideAllLabels();
    // HideAllButtons leaves Start shown, so it is hidden here until ClearForStart shows it again.
    StartButton->hide();
    CenterOnScreen(*this);
    // Start-up writes the default display colours into the preferences and then paints with them.
    preferences_.backColor = kDefaultBackColor;
    preferences_.textColor = kDefaultTextColor;
    ApplyDisplayColors();
}

void MainForm::FinishStartup() {
    setEnabled(true);
    activateWindow();
    // On a control, never the frame: the focus comes back there after each dialog and is drawn there.
    StartButton->setFocus();
}

void MainForm::UseReport(CProgressReport& report, ProgressForm& window) {
    report_ = &report;
    progressForm_ = &window;
    ConnectReportCommands();
}

void MainForm::PrintReport(QWidget* asker) {
    // A fresh ReportPrint is built for each print from the context's dialog, printer, clock and
    // prompts.
    ReportPrint(*report_, ctx_.dialog, ctx_.printer, ctx_.clock, ctx_.prompts, runModal_, asker)
        .PrintReport();
}

void MainForm::UsePlayer(CPlayer* player) {
    // A null player, as when the program is leaving, also deletes any open playback form, which
    // was built on the player.
    if (!player)
        delete playbackForm_;
    player_ = player;
}

void MainForm::ShowPlaybackSettings() {
    if (!player_)
        return;
    // One at a time: a second use brings the open one forward as it is.
    if (!playbackForm_) {
        playbackForm_ = new PlaybackForm(*player_, ctx_.clock, preferences_, this);
        // The form deletes itself when it closes.
        playbackForm_->setAttribute(Qt::WA_DeleteOnClose);
    }
    playbackForm_->show();
    playbackForm_->raise();
    playbackForm_->activateWindow();
}

PlaybackForm* MainForm::playbackForm() const {
    return playbackForm_;
}

void MainForm::ShowOptions() {
    OptionsForm options(
        ctx_.dialog, runModal_, preferences_, [this] { ApplyDisplayColors(); }, this);
    CenterOnScreen(options);
    // The folder is kept to tell whether the dialog changed it.
    const QString folderBefore = preferences_.progressFolder;
    runModal_(options);
    // The next open or save starts in the new folder; the report open now stays where it is.
    if (report_ && preferences_.progressFolder != folderBefore)
        report_->GetDefaultProgressPath();
}

const ExerciseSelection& MainForm::Selection() const {
    return controller_.Selection();
}

void MainForm::SetAnsCaption(int index, const QString& caption) {
    // at() throws for an index outside the buttons rather than reading past the array.
    QPushButton* button = AnsButton.at(static_cast<size_t>(index));
    button->setText(caption);
    // The spoken name reads the caption's symbols in the current run's mode.
    button->setAccessibleName(SpokenChordsIn(caption, runMode_));
}

QString MainForm::AnsCaption(int index) const {
    return AnsButton.at(static_cast<size_t>(index))->text();
}

void MainForm::HideAllButtons() {
    for (QPushButton* button : AnsButton) {
        // The captions are emptied too, so a button shown again carries no name from the run
        // before.
        button->setText(QString());
        button->hide();
    }
    StopButton->hide();
    PlayTonicButton->hide();
    RepeatChordButton->hide();
    PlayAnswerButton->hide();
    // Start goes back to its first caption and tooltip.
    StartButton->setText(tr("Start"));
    StartButton->setToolTip(StartToolTip());
}

void MainForm::HideAllLabels() {
    RightWrongLabel->hide();
    YourAnswerLabel->hide();
    CorrectAnswerLabel->hide();
    ScoreLabel->hide();
    KeyLabel->hide();
    ChordLabel->hide();
}

void MainForm::HideSomeButtons() {
    RepeatChordButton->hide();
    PlayAnswerButton->hide();
}

void MainForm::HideSomeLabels() {
    YourAnswerLabel->hide();
    CorrectAnswerLabel->hide();
    RightWrongLabel->hide();
}

void MainForm::ClearForStart() {
    HideAllButtons();
    HideAllLabels();
    // The status bar shows the selection in force. Each Show method refits the chord list, because
    // each one changes the room the list has.
    ShowChapterLabel();
    ShowChordsLabel();
    ShowModeLabel();
    StartButton->show();
}

void MainForm::ShowChapterLabel() {
    const ExerciseSelection& s = Selection();
    // A custom exercise has no chapter label. With it hidden, the chord list is bounded only by
    // the bar and the mode.
    if (s.IsCustom()) {
        ChapLabel->hide();
    } else {
        ChapLabel->setText(ChapterLabelText(s));
        ChapLabel->show();
    }
    FitChordsLabel();
}

void MainForm::ShowChordsLabel() {
    // chordsText_ keeps the whole text, while the label may show it cut.
    chordsText_ = ChordsLabelText(Selection(), customCaption_);
    ChordsLabel->show();
    FitChordsLabel();
}

void MainForm::ShowModeLabel() {
    ModeLabel->setText(ModeLabelText(Selection().mode));
    ModeLabel->show();
    FitChordsLabel();
}

void MainForm::FitChordsLabel() {
    // The chord list is centred across the bar, between the chapter and the mode: a text longer than the
    // room their texts leave (a custom exercise's title) is cut with an ellipsis and shown whole in the
    // tooltip, so it is never drawn over either.
    const QFontMetrics fm(ChordsLabel->font());
    // Each rectangle is moved into Picture1's coordinates, so the three labels can be compared.
    const QRect bar = ChordsLabel->contentsRect().translated(ChordsLabel->pos());
    const int centre = bar.left() + bar.width() / 2;
    const int gap = fm.horizontalAdvance(QStringLiteral("  "));
    // half is how far the text may reach on either side of the centre, and the tighter of the
    // chapter and mode limits wins. With the centre at 300, a chapter text ending at 140 and a gap
    // of 8, half is at most 152, so at most 304 px are shown.
    int half = bar.width() / 2;
    if (!ChapLabel->isHidden()) {
        const QRect chap = ChapLabel->contentsRect().translated(ChapLabel->pos());
        const int chapEnd =
            chap.left() + QFontMetrics(ChapLabel->font()).horizontalAdvance(ChapLabel->text());
        half = std::min(half, centre - chapEnd - gap);
    }
    if (!ModeLabel->isHidden()) {
        const QRect mode = ModeLabel->contentsRect().translated(ModeLabel->pos());
        const int modeStart =
            mode.right() + 1 - QFontMetrics(ModeLabel->font()).horizontalAdvance(ModeLabel->text());
        half = std::min(half, modeStart - gap - centre);
    }
    // A negative room, where the neighbours reach past the centre, is clamped to a width of zero.
    const QString shown = fm.elidedText(chordsText_, Qt::ElideRight, std::max(0, 2 * half));
    ChordsLabel->setText(shown);
    // A tooltip is set only when something was cut off.
    ChordsLabel->setToolTip(shown == chordsText_ ? QString() : chordsText_);
    // A custom exercise's caption is a file name, not a chord list.
    ChordsLabel->setAccessibleName(Selection().IsCustom() ? chordsText_
                                                          : SpokenChordsIn(chordsText_, Selection().mode));
}

void MainForm::ShowKeyLabel(int key, int mode) {
    KeyLabel->setText(KeyLabelText(key, mode));
    KeyLabel->setAccessibleName(SpokenKeyText(key, mode));
    KeyLabel->show();
    // The key must be readable while the tonic sounds and the thread blocks.
    KeyLabel->repaint();
}

void MainForm::ShowChordLabel(int number) {
    ChordLabel->setText(ChordLabelText(number));
    ChordLabel->setAccessibleName(SpokenChordNumberText(number));
    ChordLabel->show();
    // The chord's number must be readable while it sounds and the thread blocks.
    ChordLabel->repaint();
}

void MainForm::ShowScoreLabel(int score) {
    ScoreLabel->setText(ScoreLabelText(score));
    ScoreLabel->setAccessibleName(SpokenScoreText(score));
    ScoreLabel->show();
}

void MainForm::ShowYourAnswerLabel(const QString& answer) {
    YourAnswerLabel->setText(YourAnswerLabelText(answer));
    YourAnswerLabel->setAccessibleName(YourAnswerLabelText(SpokenChordsIn(answer, runMode_)));
    YourAnswerLabel->show();
}

void MainForm::ShowCorrectAnswerLabel(const QString& answer) {
    CorrectAnswerLabel->setText(CorrectAnswerLabelText(answer));
    CorrectAnswerLabel->setAccessibleName(CorrectAnswerLabelText(SpokenChordsIn(answer, runMode_)));
    CorrectAnswerLabel->show();
}

void MainForm::ShowRightWrongLabel(bool right) {
    if (right) {
        // A right answer is drawn in the text colour and a wrong one in the wrong colour. The
        // colour stays until the next verdict or until ApplyDisplayColors.
        SetLabelColor(RightWrongLabel, DisplayColorsOf(preferences_).text);
        RightWrongLabel->setText(RightWrongLabelText(true));
    } else {
        SetLabelColor(RightWrongLabel, DisplayColorsOf(preferences_).wrong);
        RightWrongLabel->setText(RightWrongLabelText(false));
    }
    RightWrongLabel->show();
}

void MainForm::AnsButtonClick(int index) {
    // The check comes before the focus moves, so a dropped click leaves the focus where it was.
    if (controller_.Sounding() || !controller_.Exercise())
        return;
    // So that Enter plays the next chord after an answer.
    StartButton->setFocus();
    controller_.Answer(index);
}

void MainForm::AnsButtonRightRelease(int index, const QPoint& globalPos) {
    // The slot is remembered for the menu's items, which run after the non-blocking pop-up closes.
    popUpSlot_ = index;
    const QString caption = AnsCaption(index);
    // %1 is the button's caption, so a V7 button reads "Play a V7 Chord".
    mnuButtonItem[0]->setText(tr("Play a %1 Chord").arg(caption));
    mnuButtonItem[1]->setText(tr("About the %1 Chord").arg(caption));
    const QString spoken = SpokenChordsIn(caption, runMode_);
    SetSpokenName(*mnuButtonItem[0], tr("Play a %1 Chord").arg(spoken));
    SetSpokenName(*mnuButtonItem[1], tr("About the %1 Chord").arg(spoken));
    mnuButton->popup(globalPos);
}

void MainForm::ButtonMenuItemClick(int item) {
    if (controller_.Sounding())
        return;
    if (item == 0) {
        controller_.PlaySampleChord(popUpSlot_);
        return;
    }
    // The theory page of the chord the button answers with.
    const CExercise* exercise = controller_.Exercise();
    // With no exercise, or no chord in the slot, nothing opens.
    const std::optional<Chord> chord = exercise ? exercise->generator.SlotChord(popUpSlot_) : std::nullopt;
    if (chord && HelpDesk())
        HelpDesk()->ShowTopic(TheoryTopic(*chord, runMode_));
}

void MainForm::ShowExerciseChooser(int chapter) {
    // The chooser lives on the stack only while runModal_ runs it.
    ChooseExForm chooser(chapter, controller_, this);
    runModal_(chooser);
}

void MainForm::SetCustomCaption(const QString& caption) {
    // The caption is kept even while the selection is not custom. The label is redrawn only while
    // a custom selection is shown in it.
    customCaption_ = caption;
    if (Selection().IsCustom() && !ChordsLabel->isHidden())
        ShowChordsLabel();
}

void MainForm::SetLabelColor(QLabel* label, std::uint32_t bgr) {
    QPalette palette = label->palette();
    // The colours are stored as BGR numbers and converted for the palette.
    palette.setColor(QPalette::WindowText, ColorFromBgr(bgr));
    label->setPalette(palette);
}

void MainForm::ApplyDisplayColors() {
    const DisplayColors colors = DisplayColorsOf(preferences_);
    QPalette palette = DisplayArea->palette();
    palette.setColor(QPalette::Window, ColorFromBgr(colors.back));
    DisplayArea->setPalette(palette);
    // The status bar's labels are left out, so they keep their own palette.
    for (QLabel* label :
         {KeyLabel, ChordLabel, ScoreLabel, YourAnswerLabel, CorrectAnswerLabel, RightWrongLabel, GuideLabel})
        SetLabelColor(label, colors.text);
}

bool MainForm::PressAnswerKey(int number) {
    // number is 1-based, so F3 presses AnsButton[2]. A hidden button ignores its key.
    if (number < 1 || number > kAnswerButtons)
        return false;
    QPushButton* button = AnsButton[static_cast<size_t>(number - 1)];
    if (button->isHidden())
        return false;
    // click() emits clicked, so a key takes the same path as a mouse click, answerButtonClicked
    // included.
    button->click();
    return true;
}

bool MainForm::HandleKey(QKeyEvent* event) {
    const int key = event->key();
    // The keyboard's right click: on a focused answer button, its pop-up (the focus stays on the button).
    if (key == Qt::Key_Menu || (key == Qt::Key_F10 && (event->modifiers() & Qt::ShiftModifier))) {
        for (int k = 0; k < kAnswerButtons; ++k) {
            QPushButton* button = AnsButton[k];
            if (button->hasFocus()) {
                AnsButtonRightRelease(k, button->mapToGlobal(button->rect().bottomLeft()));
                return true;
            }
        }
    }
    // Every F-key is consumed, even one whose button is hidden.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        PressAnswerKey(key - Qt::Key_F1 + 1);
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // As in a dialog: a focused button takes Enter, otherwise the default button does.
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        // Only a push button of this window counts. Any other focus, the menu bar included, lets
        // Start take Enter.
        QPushButton* target = (focused && focused->window() == this) ? focused : StartButton;
        if (!target->isHidden() && target->isEnabled())
            target->click();
        // Enter is consumed even when its target is hidden or disabled.
        return true;
    }
    if (key == Qt::Key_Escape) {
        // Esc stops the exercise only while Stop is shown; otherwise it is just swallowed.
        if (!StopButton->isHidden() && StopButton->isEnabled())
            StopButton->click();
        return true;
    }
    return false;
}

bool MainForm::KeysReachExercise(const QWidget* widget) const {
    // Only while no menu, pop-up, dialog or other window has the keys. The menu bar in keyboard navigation
    // (after Alt) holds this window's focus with a title highlighted.
    const bool menuBarHasKeys = focusWidget() == menuBar() && menuBar()->activeAction();
    // A key in a child window, such as the report window or the editor, fails the window() test
    // and keeps its own meaning.
    return widget && widget->window() == this && isEnabled() && !QApplication::activePopupWidget() &&
           !QApplication::activeModalWidget() && !menuBarHasKeys;
}

// Only the answer and control buttons count; any other object gives null.
QPushButton* MainForm::OwnButton(QObject* object) const {
    for (QPushButton* button : AnsButton)
        if (object == button)
            return button;
    for (QPushButton* button :
         {StartButton, StopButton, PlayTonicButton, RepeatChordButton, PlayAnswerButton})
        if (object == button)
            return button;
    return nullptr;
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
    // A control added later is watched once it is polished, when its window flags are final: the child
    // windows (the report window, the editor, the chord view, the menus) keep their keys.
    if (event->type() == QEvent::ChildPolished) {
        // Qt sends ChildPolished to the parent. Because the new child is watched as well, its own
        // children's ChildPolished events arrive here in turn.
        auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
        if (child && child->window() == this)
            WatchInput(*child);
    }
    if (event->type() == QEvent::KeyPress) {
        if (KeysReachExercise(qobject_cast<QWidget*>(watched)))
            return HandleKey(static_cast<QKeyEvent*>(event));
    }
    // The buttons take no focus from the mouse by themselves (a right click must leave it where it is, or the
    // next Enter would answer with the button only looked at); a left press gives it as usual.
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The press is not consumed, so the button still clicks as usual. A disabled button never
        // takes the focus.
        if (QPushButton* button = OwnButton(watched); button && button->isEnabled())
            button->setFocus(Qt::MouseFocusReason);
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        // The right release on Start opens the Chapters menu at the pointer and is consumed, so
        // the button never sees it.
        if (watched == StartButton) {
            mnuChapters->popup(at);
            return true;
        }
        for (int k = 0; k < kAnswerButtons; ++k) {
            if (watched == AnsButton[k]) {
                AnsButtonRightRelease(k, at);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainForm::closeEvent(QCloseEvent* event) {
    // While a chord sounds, the close is ignored now and is repeated by the controller once the
    // chord ends.
    if (controller_.PutOffCloseWhileSounding(*this)) {
        event->ignore();
        return;
    }
    // Without an exit guard the window closes without asking, while a guard that returns false
    // keeps it open.
    if (exitGuard_ && !exitGuard_()) {
        event->ignore();
        return;
    }
    event->accept();
    // Closing the main window ends the event loop, whatever other windows are still open.
    QCoreApplication::quit();
}

void MainForm::ShowAbout() {
    // Without a player the About box gets an empty SoundFont path.
    AboutForm about(player_ ? player_->SoundFontPath() : QString(), ctx_.midiOut.Libraries(), this);
    CenterOnScreen(about);
    runModal_(about);
}
