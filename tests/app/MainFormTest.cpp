/*
 * Drives the main window through the fixture's fakes for prompts, MIDI output, clock and common
 * dialog. The tests check what start-up leaves visible, the menus and their access keys, keyboard
 * shortcuts that reach only shown buttons, the labels showing the chosen exercise and its figures,
 * the right/wrong colours, and the exit confirmation that releases the player. Start-up has
 * already run when each test body begins. Subclasses change the fakes in BeforeStartup, or the
 * font in SetUp, before it runs. Prompts are recorded rather than shown, so tests count and read
 * the boxes.
 */
#include "app/MainForm.h"
#include "midi/CPlayer.h"
#include "support/DesktopFont.h"
#include "support/MainFormFixture.h"
#include "support/PublishedCourse.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Fixture adding two helpers for checking widgets and menus in bulk.
class MainFormTest : public MainFormFixture {
protected:
    // Collects the answer buttons, then the start, stop and play buttons and the display labels:
    // the widgets that start-up must leave hidden.
    std::vector<QWidget*> buttonsAndLabels() const {
        std::vector<QWidget*> all(ui->AnsButton.begin(), ui->AnsButton.end());
        for (QWidget* w : std::initializer_list<QWidget*>{
                 ui->StartButton, ui->StopButton, ui->PlayTonicButton, ui->RepeatChordButton,
                 ui->PlayAnswerButton, ui->KeyLabel, ui->ChordLabel, ui->ScoreLabel, ui->YourAnswerLabel,
                 ui->CorrectAnswerLabel, ui->RightWrongLabel, ui->ChapLabel, ui->ChordsLabel, ui->ModeLabel})
            all.push_back(w);
        return all;
    }
    // Renders a menu as its action texts, with separators as "-". One list comparison then checks
    // order, separators and the ampersands of the access keys together.
    static QStringList ActionTexts(const QMenu* menu) {
        QStringList texts;
        for (const QAction* a : menu->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texts;
    }
};

// Start-up sleeps once for 1000 ms on the fake clock, leaves only the two frames showing and opens
// the MIDI output once without a box. KeyName answering "C Major" shows the name tables exist.
TEST_F(MainFormTest, StartUpShowsFramesAndMenusOnly) {
    EXPECT_EQ(clock.sleeps, std::vector<int>{1000}) << "the splash stays for one second";
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(form->windowTitle(), "Triadix");
    EXPECT_TRUE(ui->AnswerFrame->isVisible());
    EXPECT_TRUE(ui->ControlFrame->isVisible());
    for (QWidget* w : buttonsAndLabels())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(root->Settings().chordDuration, 1000);
    EXPECT_EQ(root->Exercises()->Current(), nullptr) << "no exercise before one is chosen";
    EXPECT_EQ(root->Settings().progressFolder, folder.path());
    EXPECT_EQ(root->Settings().customFolder, folder.path());
    EXPECT_EQ(KeyName(0, 0), "C Major") << "the tables are built";
    ASSERT_TRUE(root->Player());
    EXPECT_EQ(midi.opens, 1);
    EXPECT_TRUE(prompts.boxes.empty()) << "no box when the MIDI output opens";
    // Start-up writes MTemp.tdx into the folder. Its content is the same number the exit test
    // later sees passed to the MIDI close.
    QFile device(folder.filePath(QStringLiteral("MTemp.tdx")));
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    EXPECT_EQ(device.readAll(), QByteArray("96\r\n"));
}

// A newcomer is told how to begin until an exercise is chosen; the buttons say which keys they answer to.
TEST_F(MainFormTest, TheEmptyDisplayGuidesAndTheButtonsNameTheirKeys) {
    // The guide is found by object name because ui does not list it. Shifting its rectangle by the
    // display area's position puts it in the same coordinates as the area's geometry, so the
    // containment test is meaningful.
    auto* guide = form->findChild<QLabel*>(QStringLiteral("GuideLabel"));
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->text(), "Choose a chapter from the Chapters menu, then press Start.");
    EXPECT_TRUE(ui->DisplayArea->geometry().contains(guide->geometry().translated(ui->DisplayArea->pos())));
    EXPECT_EQ(guide->palette().color(guide->foregroundRole()),
              ui->KeyLabel->palette().color(QPalette::WindowText))
        << "in the display's text colour";
    EXPECT_EQ(ui->StartButton->toolTip(), "Enter starts the exercise; a right-click opens the Chapters menu");
    EXPECT_EQ(ui->StopButton->toolTip(), "Esc stops the exercise");
    EXPECT_EQ(ui->AnsButton[0]->toolTip(),
              "F1 answers with this chord; a right-click or the Menu key plays it");
    EXPECT_EQ(ui->AnsButton[11]->toolTip(),
              "F12 answers with this chord; a right-click or the Menu key plays it");

    // Choosing an exercise hides the guide. Start then becomes Play New Chord with its own
    // tooltip. Stop restores the Start tooltip but does not bring the guide back.
    SelectExercise(*host, 0, 0, 0);
    EXPECT_FALSE(guide->isVisible()) << "gone once an exercise is chosen";
    ui->StartButton->click();
    EXPECT_EQ(ui->StartButton->text(), "Play New Chord");
    EXPECT_EQ(ui->StartButton->toolTip(), "Enter plays a new chord");
    ui->StopButton->click();
    EXPECT_EQ(ui->StartButton->toolTip(), "Enter starts the exercise; a right-click opens the Chapters menu");
    EXPECT_FALSE(guide->isVisible());
}

class MainFormMidiFailureTest : public MainFormFixture {
protected:
    // Calls the base first so its preparation stays, then makes the first MIDI open return 2. The
    // form treats that as a failure: one box with the failure title appears, and start-up still
    // ends enabled with default settings.
    void BeforeStartup() override {
        MainFormFixture::BeforeStartup();
        midi.openResults = {2};
    }
};

TEST_F(MainFormMidiFailureTest, MidiFailureBoxAppearsOnceAndStartUpGoesOn) {
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].title, "MIDI Configuration Failure");
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(root->Settings().chordDuration, 1000);
}

// The bar lists four menus. The Button menu exists only as a popup, yet its two actions are still
// checked below.
TEST_F(MainFormTest, MenusHoldEveryItemWithItsAccessKey) {
    QStringList bar;
    for (QAction* a : form->menuBar()->actions())
        bar << a->text();
    EXPECT_EQ(bar, QStringList({"&File", "&Options", "&Chapters", "&Help"})) << "the Button menu never shows";
    EXPECT_EQ(ActionTexts(ui->menuFile),
              QStringList({"Show Progress &Report...", "-", "&New Progress Report",
                           "&Open Progress Report...", "&Save Progress Report", "Save Progress Report &As...",
                           "-", "&Print Progress Report...", "-", "E&xit"}));
    EXPECT_EQ(ActionTexts(ui->mnuOptions), QStringList({"&Playback Settings...", "&Custom Exercises...", "-",
                                                        "&Options...", "Chord &View"}));
    // The published course's menu items, one per chapter.
    QStringList chapterItems;
    // The Chapters menu holds one action per published chapter, in table order, with no
    // separators.
    for (const PublishedChapter& chapter : kPublished)
        chapterItems << QString::fromLatin1(chapter.menuItem);
    EXPECT_EQ(ActionTexts(ui->mnuChapters), chapterItems);
    EXPECT_EQ(ActionTexts(ui->mnuHelp),
              QStringList({"&Contents...", "&Search For Help On...", "&Index...", "-", "&About Triadix..."}));
    EXPECT_EQ(ActionTexts(ui->mnuButton), QStringList({"Play Chord", "About Chord"}));
}

// An F key presses an answer button only while that button is shown; F1 maps to button 0 and F2 to
// button 1.
TEST_F(MainFormTest, FunctionKeysPressOnlyShownAnswerButtons) {
    QSignalSpy clicks(form, &MainForm::answerButtonClicked);
    QTest::keyClick(form, Qt::Key_F1);
    EXPECT_EQ(clicks.count(), 0) << "just after start-up F1 does nothing";

    form->SetAnsCaption(0, QStringLiteral("I"));
    form->SetAnsCaption(1, QStringLiteral("V"));
    ui->AnsButton[0]->show();
    ui->AnsButton[1]->show();
    // Shift+F2 sent to a hidden answer button still counts as a press of button 1, so neither the
    // modifier nor the receiving widget matters. F3 to F12 press nothing while their buttons are
    // hidden, and F13 lies beyond the twelve.
    QTest::keyClick(ui->AnsButton[5], Qt::Key_F2, Qt::ShiftModifier);
    QTest::keyClick(form, Qt::Key_F1);
    for (int key = Qt::Key_F3; key <= Qt::Key_F12; ++key)
        QTest::keyClick(form, static_cast<Qt::Key>(key));
    QTest::keyClick(form, Qt::Key_F13);
    ASSERT_EQ(clicks.count(), 2);
    // The spy records presses in order, and the signal's first argument is the button index: 1
    // from F2, then 0 from F1.
    EXPECT_EQ(clicks[0][0].toInt(), 1);
    EXPECT_EQ(clicks[1][0].toInt(), 0);
}

// Return and Escape reach Start and Stop only while those buttons are shown, so start-up's hidden
// buttons swallow both keys.
TEST_F(MainFormTest, EnterPressesStartAndEscapePressesStop) {
    QSignalSpy starts(form, &MainForm::startButtonClicked);
    QSignalSpy stops(form, &MainForm::stopButtonClicked);
    QTest::keyClick(form, Qt::Key_Return);
    QTest::keyClick(form, Qt::Key_Escape);
    EXPECT_EQ(starts.count(), 0) << "hidden buttons take no keys";
    EXPECT_EQ(stops.count(), 0);
    ui->StartButton->show();
    ui->StopButton->show();
    QTest::keyClick(form, Qt::Key_Return);
    QTest::keyClick(form, Qt::Key_Escape);
    EXPECT_EQ(starts.count(), 1);
    EXPECT_EQ(stops.count(), 1);
}

// A right-click pops up the Chapters menu at the button without counting as Start. The test then
// closes the popup it opened.
TEST_F(MainFormTest, RightClickOnStartPopsUpTheChaptersMenu) {
    ui->StartButton->show();
    QTest::mouseClick(ui->StartButton, Qt::RightButton);
    EXPECT_TRUE(ui->mnuChapters->isVisible());
    EXPECT_TRUE(prompts.boxes.empty()) << "a right click is no Start";
    ui->mnuChapters->hide();
}

// Start with no exercise chosen does not start anything. It raises one OK-only question box titled
// Triadix Startup.
TEST_F(MainFormTest, StartWithoutAChosenExerciseAsksForAChapter) {
    ui->StartButton->show();
    ui->StartButton->click();
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "Make a choice from the Chapters Menu to begin.");
    EXPECT_EQ(prompts.boxes[0].title, "Triadix Startup");
    EXPECT_EQ(prompts.boxes[0].buttons, IPrompts::Buttons::Ok);
    EXPECT_EQ(prompts.boxes[0].icon, IPrompts::Icon::Question);
}

TEST_F(MainFormTest, ClearForStartShowsTheSelection) {
    struct Case {
        int chapter, part, mode;
        const char *chap, *chords, *mode_;
    };
    // Indexes are zero-based: chapter 0, part 1, mode 0 reads "Chapter One Part Two" in Major
    // Mode, and chapter 15, part 2, mode 1 reads "Chapter Sixteen Part Three" in Minor Mode.
    const Case cases[] = {
        {0, 1, 0, "Chapter One Part Two", "I, V, V7", "Major Mode"},
        {15, 2, 1, "Chapter Sixteen Part Three", "French Augmented Sixth", "Minor Mode"},
        {4, 1, 1, "Chapter Five Part Two", "VI, iv6", "Minor Mode"},
    };
    for (const Case& c : cases) {
        SelectExercise(*host, c.chapter, c.part, c.mode);
        // Start is hidden first, so ClearForStart is seen to show it again, titled Start, while it
        // hides Stop.
        ui->StartButton->hide();
        form->ClearForStart();
        EXPECT_EQ(ui->ChapLabel->text(), c.chap);
        EXPECT_EQ(ui->ChordsLabel->text(), c.chords);
        EXPECT_EQ(ui->ModeLabel->text(), c.mode_);
        EXPECT_TRUE(ui->ChapLabel->isVisible());
        EXPECT_TRUE(ui->StartButton->isVisible());
        EXPECT_EQ(ui->StartButton->text(), "Start");
        EXPECT_FALSE(ui->StopButton->isVisible());
    }
    // For a custom exercise, the caption set on the form fills the chords label and the chapter
    // label is hidden.
    SelectCustomExercise(*host, 0, {});
    form->SetCustomCaption(QStringLiteral("My Exercise"));
    form->ClearForStart();
    EXPECT_FALSE(ui->ChapLabel->isVisible()) << "a custom exercise has no chapter";
    EXPECT_EQ(ui->ChordsLabel->text(), "My Exercise");
}

TEST_F(MainFormTest, DisplayLabelsShowTheExerciseFigures) {
    SelectExercise(*host, 0, 0, 1);
    // Traced: key 3 with mode 1 reads "Key Of Eb/D# Minor", and key 11 with mode 0 reads "Key Of
    // B/Cb Major". The exercise is reselected between them so the mode matches the selection.
    form->ShowKeyLabel(3, 1);
    EXPECT_EQ(ui->KeyLabel->text(), "Key Of Eb/D# Minor");
    SelectExercise(*host, 0, 0, 0);
    form->ShowKeyLabel(11, 0);
    EXPECT_EQ(ui->KeyLabel->text(), "Key Of B/Cb Major");
    form->ShowChordLabel(7);
    EXPECT_EQ(ui->ChordLabel->text(), "Chord #7");
    form->ShowScoreLabel(66);
    // Figures follow their captions after a colon and two spaces.
    EXPECT_EQ(ui->ScoreLabel->text(), "Score:  66%");
    form->ShowYourAnswerLabel(QStringLiteral("V7"));
    EXPECT_EQ(ui->YourAnswerLabel->text(), "Your Answer:  V7");
    form->ShowCorrectAnswerLabel(QStringLiteral("I"));
    EXPECT_EQ(ui->CorrectAnswerLabel->text(), "Correct Answer:  I");
    for (QLabel* l :
         {ui->KeyLabel, ui->ChordLabel, ui->ScoreLabel, ui->YourAnswerLabel, ui->CorrectAnswerLabel})
        EXPECT_TRUE(l->isVisible());
    // HideSomeLabels hides the answer labels and keeps the score. HideAllLabels also hides the key
    // label.
    form->HideSomeLabels();
    EXPECT_FALSE(ui->YourAnswerLabel->isVisible());
    EXPECT_TRUE(ui->ScoreLabel->isVisible());
    form->HideAllLabels();
    EXPECT_FALSE(ui->KeyLabel->isVisible());
}

TEST_F(MainFormTest, WrongIsRedOnlyOnTheDefaultBackground) {
    auto color = [&] { return ui->RightWrongLabel->palette().color(QPalette::WindowText); };
    // On the default display Wrong is pure red and Right! is pale cyan. Once settings give a black
    // background with white text, ApplyDisplayColors makes Wrong use the text colour instead of
    // red.
    form->ShowRightWrongLabel(false);
    EXPECT_EQ(ui->RightWrongLabel->text(), "Wrong");
    EXPECT_EQ(color(), QColor(255, 0, 0));
    form->ShowRightWrongLabel(true);
    EXPECT_EQ(ui->RightWrongLabel->text(), "Right!");
    EXPECT_EQ(color(), QColor(192, 255, 255));

    // A black background with white text, as the options would set it.
    root->Settings().backColor = 0x000000;
    root->Settings().textColor = 0xFFFFFF;
    form->ApplyDisplayColors();
    form->ShowRightWrongLabel(false);
    EXPECT_EQ(color(), QColor(255, 255, 255));
}

// HideSomeButtons hides Repeat Chord. HideAllButtons empties all twelve captions, hides every
// answer button and sets Start back to "Start" without hiding it.
TEST_F(MainFormTest, HideAllButtonsEmptiesAnswerCaptionsAndResetsStart) {
    for (int k = 0; k < 12; ++k) {
        form->SetAnsCaption(k, QStringLiteral("x%1").arg(k));
        ui->AnsButton[k]->show();
    }
    ui->StartButton->setText(QStringLiteral("Play New Chord"));
    ui->StartButton->show();
    ui->RepeatChordButton->show();
    form->HideSomeButtons();
    EXPECT_FALSE(ui->RepeatChordButton->isVisible());
    form->HideAllButtons();
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(form->AnsCaption(k), "");
        EXPECT_FALSE(ui->AnsButton[k]->isVisible());
    }
    EXPECT_EQ(ui->StartButton->text(), "Start");
    EXPECT_TRUE(ui->StartButton->isVisible()) << "Start keeps its visibility";
}

// No on the exit box leaves the window visible, the player alive and the MIDI output unclosed. Yes
// then closes the form, releases the player and closes the output once with the same number
// start-up wrote to MTemp.tdx.
TEST_F(MainFormTest, ExitAsksFirstAndNoKeepsTheProgramRunning) {
    prompts.answers = {IPrompts::Result::No};
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "Are you sure you want to exit?");
    EXPECT_EQ(prompts.boxes[0].title, "Exit Triadix");
    EXPECT_EQ(prompts.boxes[0].buttons, IPrompts::Buttons::YesNo);
    EXPECT_EQ(prompts.boxes[0].icon, IPrompts::Icon::Question);
    EXPECT_TRUE(root->Player());
    EXPECT_TRUE(midi.closes.empty());

    prompts.answers = {IPrompts::Result::Yes};
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(root->Player()) << "leaving releases the player";
    EXPECT_EQ(midi.closes, std::vector<std::int32_t>{96});
}

// The twips layout is that of the classic dialog font.
class MainFormClassicFontTest : public MainFormTest {
protected:
    // Held for the whole test, around the change of application font that SetUp makes.
    SavedApplicationFont savedFont;
    // Sets the desktop font before the base SetUp builds the form, so the geometry checked below
    // is laid out under that font.
    void SetUp() override {
        UseDesktopFontOf(kClassicDialogPoints);
        MainFormTest::SetUp();
    }
};

TEST_F(MainFormClassicFontTest, LayoutFollowsTheTwipsGrid) {
    // Pixel rectangles under the classic font. Start is also the default button, which is how
    // Return reaches it.
    EXPECT_EQ(ui->StartButton->geometry(), QRect(200, 32, 137, 33));
    EXPECT_EQ(ui->AnsButton[6]->geometry(), QRect(104, 32, 65, 33));
    EXPECT_EQ(ui->AnsButton[5]->geometry().top(), 232);
    EXPECT_EQ(ui->KeyLabel->font().pointSizeF(), 12);
    EXPECT_TRUE(ui->KeyLabel->font().bold());
    EXPECT_EQ(ui->YourAnswerLabel->font().pointSizeF(), 9.75);
    EXPECT_FALSE(ui->YourAnswerLabel->font().bold());
    EXPECT_EQ(ui->RightWrongLabel->font().pointSizeF(), 18);
    EXPECT_EQ(ui->DisplayArea->palette().color(QPalette::Window), QColor(0, 0, 192));
    EXPECT_TRUE(ui->StartButton->isDefault());
}

} // namespace
