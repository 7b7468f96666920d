#include "app/MainForm.h"

#include "app/SplashForm.h"
#include "core/Curriculum.h"
#include "core/LabelTexts.h"
#include "core/Prompts.h"
#include "custom/CustomForm.h"
#include "exercise/ChooseExForm.h"
#include "exercise/ExerciseFactory.h"
#include "midi/CPlayer.h"
#include "midi/PlaybackForm.h"
#include "options/OptionsForm.h"
#include "progress/CProgressReport.h"
#include "progress/ProgressForm.h"
#include "progress/ReportPrint.h"
#include "widgets/BgrColor.h"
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
#include <algorithm>

namespace {

constexpr int kAnswerLefts[2] = {360, 1560};
constexpr int kAnswerTops[6] = {480, 1080, 1680, 2280, 2880, 3480};
constexpr std::uint32_t kWrongRed = 0x0000FF;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect rect, Qt::Alignment align,
                  qreal points, bool bold) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect);
    label->setAlignment(align | Qt::AlignVCenter);
    QFont font = label->font();
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

QAction* Named(QAction* action, const char* name) {
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

MainForm::MainForm(AppContext context, Preferences& preferences, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      ctx_(std::move(context)), preferences_(preferences), runModal_([](QDialog& dialog) { dialog.exec(); }) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Triadix"));
    BuildControls();
    BuildMenus();
    // 7695 x 4965 twips hold the frames, the display area and the status bar; the menu bar comes on top.
    centralWidget()->setFixedSize(TwipsToPixels(7695), TwipsToPixels(4965));
    setFixedSize(sizeHint());
    // The window sees key presses before its controls.
    qApp->installEventFilter(this);
}

MainForm::~MainForm() {
    qApp->removeEventFilter(this);
}

void MainForm::BuildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    // Frames first, so the buttons placed over them stay on top.
    AnswerFrame = new QGroupBox(QStringLiteral("Answer Buttons"), client);
    AnswerFrame->setObjectName(QStringLiteral("AnswerFrame"));
    AnswerFrame->setGeometry(TwipsRect(120, 120, 2655, 4095));
    ControlFrame = new QGroupBox(QStringLiteral("Control Buttons"), client);
    ControlFrame->setObjectName(QStringLiteral("ControlFrame"));
    ControlFrame->setGeometry(TwipsRect(2880, 120, 4695, 1575));

    for (int k = 0; k < IAnswerButtons::kCount; ++k) {
        QPushButton* button = MakeButton(client, "", QString::number(k + 1),
                                         TwipsRect(kAnswerLefts[k / 6], kAnswerTops[k % 6], 975, 495));
        button->setObjectName(QStringLiteral("AnsButton%1").arg(k));
        connect(button, &QPushButton::clicked, this, [this, k] {
            AnsButtonClick(k);
            emit answerButtonClicked(k);
        });
        AnsButton[k] = button;
    }

    // The control buttons fill the frame's width, so that their captions have room in wide fonts.
    StartButton = MakeButton(client, "StartButton", QStringLiteral("Start"), TwipsRect(3000, 480, 2055, 495));
    StartButton->setDefault(true);
    StopButton = MakeButton(client, "StopButton", QStringLiteral("Stop"), TwipsRect(5400, 480, 2055, 495));
    PlayTonicButton =
        MakeButton(client, "PlayTonicButton", QStringLiteral("Play Tonic"), TwipsRect(3000, 1080, 1455, 375));
    RepeatChordButton = MakeButton(client, "RepeatChordButton", QStringLiteral("Repeat Chord"),
                                   TwipsRect(4500, 1080, 1455, 375));
    PlayAnswerButton = MakeButton(client, "PlayAnswerButton", QStringLiteral("Play My Answer"),
                                  TwipsRect(6000, 1080, 1455, 375));
    connect(StartButton, &QPushButton::clicked, this, [this] {
        if (Sounding())
            return;
        StartButtonClick();
        emit startButtonClicked();
    });
    connect(StopButton, &QPushButton::clicked, this, [this] {
        if (Sounding())
            return;
        StopButtonClick();
        emit stopButtonClicked();
    });
    connect(PlayTonicButton, &QPushButton::clicked, this, [this] {
        if (CExercise* exercise = Sounding() ? nullptr : Exercise())
            exercise->PlayTonic();
    });
    connect(RepeatChordButton, &QPushButton::clicked, this, [this] {
        if (CExercise* exercise = Sounding() ? nullptr : Exercise())
            exercise->PlayChord();
    });
    connect(PlayAnswerButton, &QPushButton::clicked, this, [this] {
        if (CExercise* exercise = Sounding() ? nullptr : Exercise())
            exercise->PlayStudentAnswer();
    });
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
    KeyLabel = MakeLabel(DisplayArea, "KeyLabel", QStringLiteral("Key of C Major"),
                         TwipsRect(0, 120, 4575, 375), center, 12, true);
    ChordLabel = MakeLabel(DisplayArea, "ChordLabel", QStringLiteral("Chord #"), TwipsRect(0, 480, 4575, 375),
                           center, 12, true);
    ScoreLabel = MakeLabel(DisplayArea, "ScoreLabel", QStringLiteral("Score: 0"),
                           TwipsRect(0, 840, 4575, 375), center, 12, true);
    // The answers share the row unevenly: "Correct Answer:" is the longer prefix.
    YourAnswerLabel = MakeLabel(DisplayArea, "YourAnswerLabel", QStringLiteral("Your Answer: "),
                                TwipsRect(120, 1320, 2115, 375), left, 9.75, false);
    CorrectAnswerLabel = MakeLabel(DisplayArea, "CorrectAnswerLabel", QStringLiteral("Correct Answer:"),
                                   TwipsRect(2250, 1320, 2325, 375), left, 9.75, false);
    RightWrongLabel = MakeLabel(DisplayArea, "RightWrongLabel", QStringLiteral("Right!"),
                                TwipsRect(0, 1680, 4575, 495), center, 18, true);

    Picture1 = new QFrame(client);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(TwipsRect(120, 4320, 7455, 495));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The chord list spans the bar under the other two.
    ChordsLabel = MakeLabel(Picture1, "ChordsLabel", QStringLiteral("I, V, V7"),
                            TwipsRect(120, 120, 7215, 255), center, kClassicDialogPoints, false);
    // Wide enough for "Chapter Fourteen Part Three"; the chord list's centred text never reaches it.
    ChapLabel = MakeLabel(Picture1, "ChapLabel", QStringLiteral("Chap. 1 Part 1"),
                          TwipsRect(120, 120, 2535, 255), left, kClassicDialogPoints, false);
    ModeLabel = MakeLabel(Picture1, "ModeLabel", QStringLiteral("Major Mode"),
                          TwipsRect(5280, 120, 1935, 255), Qt::AlignRight, kClassicDialogPoints, false);
    ChapLabel->hide();
    ChordsLabel->hide();
    ModeLabel->hide();

    ApplyDisplayColors();
}

void MainForm::BuildMenus() {
    QMenuBar* bar = menuBar();
    menuFile = bar->addMenu(QStringLiteral("&File"));
    menuFile->setObjectName(QStringLiteral("menuFile"));
    mnuShowReport = Named(menuFile->addAction(QStringLiteral("Show Progress &Report...")), "mnuShowReport");
    menuFile->addSeparator();
    mnuNewReport = Named(menuFile->addAction(QStringLiteral("&New Progress Report")), "mnuNewReport");
    mnuOpenReport = Named(menuFile->addAction(QStringLiteral("&Open Progress Report...")), "mnuOpenReport");
    mnuSaveReport = Named(menuFile->addAction(QStringLiteral("&Save Progress Report")), "mnuSaveReport");
    mnuSaveReportAs =
        Named(menuFile->addAction(QStringLiteral("Save Progress Report &As...")), "mnuSaveReportAs");
    menuFile->addSeparator();
    mnuPrintReport =
        Named(menuFile->addAction(QStringLiteral("&Print Progress Report...")), "mnuPrintReport");
    menuFile->addSeparator();
    mnuExit = Named(menuFile->addAction(QStringLiteral("E&xit")), "mnuExit");
    connect(menuFile, &QMenu::aboutToShow, this, &MainForm::UpdateFileMenu);
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
    UpdateFileMenu();

    mnuOptions = bar->addMenu(QStringLiteral("&Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuPlayback = Named(mnuOptions->addAction(QStringLiteral("&Playback Settings...")), "mnuPlayback");
    connect(mnuPlayback, &QAction::triggered, this, &MainForm::ShowPlaybackSettings);
    mnuCustom = Named(mnuOptions->addAction(QStringLiteral("&Custom Exercises...")), "mnuCustom");
    connect(mnuCustom, &QAction::triggered, this, &MainForm::ShowCustomForm);
    mnuOptions->addSeparator();
    mnuOptionsItem = Named(mnuOptions->addAction(QStringLiteral("&Options...")), "mnuOptionsItem");
    connect(mnuOptionsItem, &QAction::triggered, this, &MainForm::ShowOptions);
    mnuChordView = Named(mnuOptions->addAction(QStringLiteral("Chord &View")), "mnuChordView");
    mnuChordView->setCheckable(true);
    mnuChordView->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));

    mnuChapters = bar->addMenu(QStringLiteral("&Chapters"));
    mnuChapters->setObjectName(QStringLiteral("mnuChapters"));
    for (int c = 0; c < kChapters; ++c) {
        cmdChap[c] = mnuChapters->addAction(QString::fromLatin1(CurriculumChapterNumbered(c + 1).menuItem));
        cmdChap[c]->setObjectName(QStringLiteral("cmdChap%1").arg(c));
        connect(cmdChap[c], &QAction::triggered, this, [this, c] { ::ShowExerciseChooser(*this, c); });
    }

    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpContents = Named(mnuHelp->addAction(QStringLiteral("&Contents...")), "mnuHelpContents");
    mnuHelpSearch = Named(mnuHelp->addAction(QStringLiteral("&Search For Help On...")), "mnuHelpSearch");
    mnuHelpIndex = Named(mnuHelp->addAction(QStringLiteral("&Index...")), "mnuHelpIndex");
    mnuHelp->addSeparator();
    cmdHelpAbout = Named(mnuHelp->addAction(QStringLiteral("&About Triadix...")), "cmdHelpAbout");
    connect(cmdHelpAbout, &QAction::triggered, this, &MainForm::ShowAbout);

    // The answer buttons' pop-up menu; it never appears in the menu bar.
    mnuButton = new QMenu(QStringLiteral("&Button"), this);
    mnuButton->setObjectName(QStringLiteral("mnuButton"));
    mnuButtonItem[0] = Named(mnuButton->addAction(QStringLiteral("Play Chord")), "mnuButtonItem0");
    mnuButtonItem[1] = Named(mnuButton->addAction(QStringLiteral("About Chord")), "mnuButtonItem1");
    connect(mnuButtonItem[0], &QAction::triggered, this, [this] { ButtonMenuItemClick(0); });
    connect(mnuButtonItem[1], &QAction::triggered, this, [this] { ButtonMenuItemClick(1); });
}

void MainForm::UpdateFileMenu() {
    mnuSaveReport->setEnabled(report_ && report_->IsDirty());
}

void MainForm::ConnectReportCommands() {
    connect(mnuShowReport, &QAction::triggered, progressForm_, &ProgressForm::ShowReport);
    connect(mnuNewReport, &QAction::triggered, this, [this] { report_->NewReport(); });
    connect(mnuOpenReport, &QAction::triggered, this, [this] {
        if (report_->OpenReport())
            progressForm_->ShowReport();
    });
    connect(mnuSaveReport, &QAction::triggered, this, [this] { report_->SaveReport(); });
    connect(mnuPrintReport, &QAction::triggered, this, [this] { PrintReport(this); });
    connect(progressForm_, &ProgressForm::printRequested, this, [this] { PrintReport(progressForm_); });
    // Save As writes under the chosen name at once, as a user expects of it.
    connect(mnuSaveReportAs, &QAction::triggered, this, [this] {
        if (report_->SaveReportAs())
            report_->WriteReport();
    });
}

void MainForm::BeginStartup() {
    setEnabled(false);
    HideAllButtons();
    HideAllLabels();
    StartButton->hide();
    CenterOnScreen(*this);
    preferences_.backColor = kDefaultBackColor;
    preferences_.textColor = kDefaultTextColor;
    ApplyDisplayColors();
}

void MainForm::FinishStartup() {
    setEnabled(true);
    activateWindow();
    setFocus();
}

void MainForm::UseReport(CProgressReport& report, ProgressForm& window) {
    report_ = &report;
    progressForm_ = &window;
    ConnectReportCommands();
}

void MainForm::PrintReport(QWidget* asker) {
    ReportPrint(*report_, ctx_.dialog, ctx_.printer, ctx_.clock, ctx_.prompts, runModal_, asker)
        .PrintReport();
}

void MainForm::UseExercises(ExerciseFactory& exercises) {
    exercises_ = &exercises;
}

void MainForm::UsePlayer(CPlayer* player) {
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
    const QString folderBefore = preferences_.progressFolder;
    runModal_(options);
    // The next open or save starts in the new folder; the report open now stays where it is.
    if (report_ && preferences_.progressFolder != folderBefore)
        report_->GetDefaultProgressPath();
}

const ExerciseSelection& MainForm::Selection() const {
    static const ExerciseSelection none;
    return exercises_ ? exercises_->Selection() : none;
}

CExercise* MainForm::Exercise() const {
    return exercises_ ? exercises_->Current() : nullptr;
}

void MainForm::SetAnsCaption(int index, const QString& caption) {
    AnsButton.at(static_cast<size_t>(index))->setText(caption);
}

QString MainForm::AnsCaption(int index) const {
    return AnsButton.at(static_cast<size_t>(index))->text();
}

void MainForm::HideAllButtons() {
    for (QPushButton* button : AnsButton) {
        button->setText(QString());
        button->hide();
    }
    StopButton->hide();
    PlayTonicButton->hide();
    RepeatChordButton->hide();
    PlayAnswerButton->hide();
    StartButton->setText(QStringLiteral("Start"));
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
    ShowChapterLabel();
    ShowChordsLabel();
    ShowModeLabel();
    StartButton->show();
}

void MainForm::ShowChapterLabel() {
    const ExerciseSelection& s = Selection();
    if (s.IsCustom()) {
        ChapLabel->hide();
    } else {
        ChapLabel->setText(ChapterLabelText(s));
        ChapLabel->show();
    }
    FitChordsLabel();
}

void MainForm::ShowChordsLabel() {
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
    const QRect bar = ChordsLabel->contentsRect().translated(ChordsLabel->pos());
    const int centre = bar.left() + bar.width() / 2;
    const int gap = fm.horizontalAdvance(QStringLiteral("  "));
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
    const QString shown = fm.elidedText(chordsText_, Qt::ElideRight, std::max(0, 2 * half));
    ChordsLabel->setText(shown);
    ChordsLabel->setToolTip(shown == chordsText_ ? QString() : chordsText_);
}

void MainForm::ShowKeyLabel(int keyChoose, int mode) {
    KeyLabel->setText(KeyLabelText(keyChoose, mode));
    KeyLabel->show();
    // The key must be readable while the tonic sounds and the thread blocks.
    KeyLabel->repaint();
}

void MainForm::ShowChordLabel() {
    ChordLabel->setText(ChordLabelText(readout_ ? readout_->TotalChords() : 0));
    ChordLabel->show();
    ChordLabel->repaint();
}

void MainForm::ShowScoreLabel() {
    ScoreLabel->setText(ScoreLabelText(readout_ ? readout_->Score() : 0));
    ScoreLabel->show();
}

void MainForm::ShowYourAnswerLabel() {
    YourAnswerLabel->setText(YourAnswerLabelText(readout_ ? readout_->StuAnswer() : QString()));
    YourAnswerLabel->show();
}

void MainForm::ShowCorrectAnswerLabel() {
    CorrectAnswerLabel->setText(CorrectAnswerLabelText(readout_ ? readout_->CorrectAnswer() : QString()));
    CorrectAnswerLabel->show();
}

void MainForm::ShowRightWrongLabel(bool theType) {
    if (theType) {
        SetLabelColor(RightWrongLabel, preferences_.textColor);
        RightWrongLabel->setText(RightWrongLabelText(true));
    } else {
        // Red reads well only on the default dark blue; elsewhere the label keeps its colour.
        if (preferences_.backColor == kDefaultBackColor)
            SetLabelColor(RightWrongLabel, kWrongRed);
        RightWrongLabel->setText(RightWrongLabelText(false));
    }
    RightWrongLabel->show();
}

void MainForm::SetButtonVisible(Button button, bool visible) {
    // In the order of IMainView::Button.
    QPushButton* const buttons[] = {StartButton, StopButton, PlayTonicButton, RepeatChordButton,
                                    PlayAnswerButton};
    buttons[static_cast<int>(button)]->setVisible(visible);
}

void MainForm::SetStartCaption(const QString& caption) {
    StartButton->setText(caption);
}

void MainForm::ShowAnsButton(int index) {
    AnsButton.at(static_cast<size_t>(index))->show();
}

void MainForm::StopExercise() {
    ClearForStart();
    if (CExercise* exercise = Exercise())
        exercise->StopExercise();
}

void MainForm::StartButtonAsStart() {
    if (!Exercise()) {
        ctx_.prompts.MsgBox(QStringLiteral("Make a choice from the Chapters Menu to begin."),
                            QStringLiteral("Triadix Startup"), IPrompts::Buttons::Ok,
                            IPrompts::Icon::Question);
        return;
    }
    Exercise()->StartExercise();
}

void MainForm::StartButtonClick() {
    if (StartButton->text() == QLatin1String("Start"))
        StartButtonAsStart();
    else if (CExercise* exercise = Exercise())
        exercise->NewChord();
}

void MainForm::StopButtonClick() {
    StopExercise();
}

void MainForm::AnsButtonClick(int index) {
    CExercise* exercise = Sounding() ? nullptr : Exercise();
    if (!exercise)
        return;
    stuAnsButton = index + 1;
    exercise->StuAnswer(index);
    // So that Enter plays the next chord after an answer.
    StartButton->setFocus();
    exercise->CheckAnswer();
}

void MainForm::AnsButtonRightRelease(int index, const QPoint& globalPos) {
    whichAnsButton = index + 1;
    const QString caption = AnsCaption(index);
    mnuButtonItem[0]->setText(QStringLiteral("Play a ") + caption + QStringLiteral(" Chord"));
    mnuButtonItem[1]->setText(QStringLiteral("About the ") + caption + QStringLiteral(" Chord"));
    mnuButton->popup(globalPos);
}

void MainForm::ButtonMenuItemClick(int item) {
    if (Sounding())
        return;
    if (item == 0) {
        if (CExercise* exercise = Exercise())
            exercise->PlayAnswerButton();
        return;
    }
    ctx_.prompts.MsgBox(QStringLiteral("This has not yet been implemented."),
                        QStringLiteral("Triadix Information"), IPrompts::Buttons::OkCancel,
                        IPrompts::Icon::None);
}

void MainForm::EndExercise() {
    if (exercises_)
        exercises_->End();
    readout_ = nullptr;
}

void MainForm::CreateExercise(const ExerciseSelection& selection) {
    if (exercises_)
        readout_ = &exercises_->Create(*this, selection);
    // The editor's OK selects a custom exercise: it takes the editor's caption along with its chords.
    if (selection.IsCustom() && customForm_)
        customCaption_ = customForm_->File().Caption();
}

void MainForm::ShowExerciseChooser(int chapter) {
    ChooseExForm chooser(chapter, *this, this);
    runModal_(chooser);
}

void MainForm::SetCustomCaption(const QString& caption) {
    customCaption_ = caption;
    if (Selection().IsCustom() && !ChordsLabel->isHidden())
        ShowChordsLabel();
}

CustomForm& MainForm::EnsureCustomForm() {
    if (!customForm_) {
        customForm_ = new CustomForm(ctx_, preferences_, *this, this);
        SetCustomCaption(customForm_->windowTitle());
        connect(customForm_, &CustomForm::captionChanged, this, [this](const QString& caption) {
            // Only the list that runs, saved under a new name, renames what the status bar shows; any other
            // list in the editor waits for its OK.
            if (EditorHoldsSelectedExercise())
                SetCustomCaption(caption);
        });
    }
    return *customForm_;
}

bool MainForm::EditorHoldsSelectedExercise() const {
    const CExercise* exercise = Exercise();
    return customForm_ && exercise && exercise->Selection().IsCustom() &&
           customForm_->File().curMode == exercise->Selection().mode &&
           ChordsOf(customChords) == exercise->Selection().customChords;
}

void MainForm::ShowCustomForm() {
    RunCustomForm(EnsureCustomForm());
}

void MainForm::RunCustomForm(CustomForm& editor) {
    // Printing hides the editor, which ends its modal run; it comes back, modal again, when the job is out.
    do
        runModal_(editor);
    while (editor.TakeReturnAfterPrint());
}

void MainForm::OpenCustomExercise(const QString& path) {
    CustomForm& editor = EnsureCustomForm();
    if (editor.File().OpenFile(path))
        RunCustomForm(editor);
}

void MainForm::SetLabelColor(QLabel* label, std::uint32_t bgr) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ColorFromBgr(bgr));
    label->setPalette(palette);
}

void MainForm::ApplyDisplayColors() {
    QPalette palette = DisplayArea->palette();
    palette.setColor(QPalette::Window, ColorFromBgr(preferences_.backColor));
    DisplayArea->setPalette(palette);
    for (QLabel* label :
         {KeyLabel, ChordLabel, ScoreLabel, YourAnswerLabel, CorrectAnswerLabel, RightWrongLabel})
        SetLabelColor(label, preferences_.textColor);
}

bool MainForm::PressAnswerKey(int number) {
    if (number < 1 || number > IAnswerButtons::kCount)
        return false;
    QPushButton* button = AnsButton[static_cast<size_t>(number - 1)];
    if (button->isHidden())
        return false;
    button->click();
    return true;
}

bool MainForm::HandleKey(QKeyEvent* event) {
    const int key = event->key();
    // The keyboard's right click: on a focused answer button, its pop-up (the focus stays on the button).
    if (key == Qt::Key_Menu || (key == Qt::Key_F10 && (event->modifiers() & Qt::ShiftModifier))) {
        for (int k = 0; k < IAnswerButtons::kCount; ++k) {
            QPushButton* button = AnsButton[k];
            if (button->hasFocus()) {
                AnsButtonRightRelease(k, button->mapToGlobal(button->rect().bottomLeft()));
                return true;
            }
        }
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        PressAnswerKey(key - Qt::Key_F1 + 1);
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // As in a dialog: a focused button takes Enter, otherwise the default button does.
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        QPushButton* target = (focused && focused->window() == this) ? focused : StartButton;
        if (!target->isHidden() && target->isEnabled())
            target->click();
        return true;
    }
    if (key == Qt::Key_Escape) {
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
    return widget && widget->window() == this && isEnabled() && !QApplication::activePopupWidget() &&
           !QApplication::activeModalWidget() && !menuBarHasKeys;
}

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
    if (event->type() == QEvent::KeyPress) {
        if (KeysReachExercise(qobject_cast<QWidget*>(watched)))
            return HandleKey(static_cast<QKeyEvent*>(event));
    }
    // The buttons take no focus from the mouse by themselves (a right click must leave it where it is, or the
    // next Enter would answer with the button only looked at); a left press gives it as usual.
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (QPushButton* button = OwnButton(watched); button && button->isEnabled())
            button->setFocus(Qt::MouseFocusReason);
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (watched == StartButton) {
            mnuChapters->popup(at);
            return true;
        }
        for (int k = 0; k < IAnswerButtons::kCount; ++k) {
            if (watched == AnsButton[k]) {
                AnsButtonRightRelease(k, at);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainForm::Sounding() const {
    return player_ && player_->Sounding();
}

void MainForm::closeEvent(QCloseEvent* event) {
    // A close that arrives while a chord sounds (the window manager's close button is no input the wait
    // holds back) is answered once the chord has ended.
    if (Sounding()) {
        event->ignore();
        if (!closeAfterSound_) {
            closeAfterSound_ = true;
            player_->AfterSound([self = QPointer<MainForm>(this)] {
                if (self)
                    QMetaObject::invokeMethod(
                        self,
                        [self] {
                            self->closeAfterSound_ = false;
                            self->close();
                        },
                        Qt::QueuedConnection);
            });
        }
        return;
    }
    if (exitGuard_ && !exitGuard_()) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

void MainForm::ShowAbout() {
    SplashForm about(this);
    CenterOnScreen(about);
    runModal_(about);
}
