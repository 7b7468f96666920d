/*
 * Google Test cases drive the progress report window, a ProgressForm over a CProgressReport, with
 * fake prompts, clock, dialogs, MIDI and printer, and check what the user sees and what the report
 * holds. The fixture builds the report before the window and hands it the report by reference. Add
 * records grades straight into the report, as the main window does at the end of an exercise. The
 * tests then click rows and buttons through QTest and compare the report's scores, the message
 * boxes the fake prompts logged, and the list's rows. Several cases change the report between
 * selecting rows and pressing a button, and require that nothing is deleted. Others check the
 * saved file, the printout and the column widths (measured with font metrics) against the rows
 * shown.
 */
#include "progress/ProgressForm.h"
#include "core/Preferences.h"
#include "progress/PrintForm.h"
#include "progress/ReportPrint.h"

#include "ProgressFixture.h"
#include "support/DesktopFont.h"
#include "support/ExerciseFixture.h"
#include "support/FakeMidiOut.h"
#include "support/FakeRandom.h"
#include "support/ListRows.h"
#include "support/PublishedCourse.h"
#include "support/RecordingPrinter.h"
#include "widgets/WindowGeometry.h"

#include <QAccessible>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <limits>
#include <random>
#include <utility>

namespace {

using Result = IPrompts::Result;

// Lets a test change the report while a question is open, as the main window can.
class AskingPrompts : public FakePrompts {
public:
    // A one-shot hook run at the start of the next MsgBox, before the fake logs the box and hands
    // back its queued answer. std::exchange clears it before the call, so it runs at most once,
    // even if the hook itself leads to another box.
    std::function<void()> whileAsking;
    Result MsgBox(const QString& text, const QString& title, Buttons buttons, Icon icon) override {
        if (whileAsking)
            std::exchange(whileAsking, nullptr)();
        return FakePrompts::MsgBox(text, title, buttons, icon);
    }
};

// Each test gets a fresh report, window and set of fakes. The window's helpers reach the report
// through form->Report(), so every check reads the same object the window shows.
class ProgressFormTest : public ::testing::Test {
protected:
    // The order matters: preferences must point into the temporary folder before the report is
    // built on them, and the report must exist before the window takes it by reference. The locale
    // is fixed to English (United States), so dates read like "12/14/2004" and times use AM/PM in
    // the expected row texts.
    void SetUp() override {
        // The window as laid out at the classic dialog font.
        UseDesktopFontOf(kClassicDialogPoints);
        preferences.progressFolder = folder.path();
        reportModel = std::make_unique<CProgressReport>(prompts, dialog, clock, preferences);
        form = std::make_unique<ProgressForm>(
            AppContext{prompts, clock, random, dialog, midiOut, printer, folder.path()}, *reportModel);
        form->Report().SetLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        form->SetUserChooser(&chooser);
    }
    // Destroys the window first, while the report and every fake handed to it still exist.
    void TearDown() override { form.reset(); }

    // Declared ahead of every other member, so it is destroyed after the window that was laid out
    // with the font set in SetUp.
    SavedApplicationFont savedFont;

    CProgressReport& report() { return form->Report(); }

    // Chapter and part are zero-based indexes: Add(5, 1, 80) is the entry "Ch6" in the combo and
    // shows as "part 2". Each grade gets 10 chords and the given day with no time of day.
    // Recording goes through RecordScore, so the report may switch the chapter it shows to this
    // grade's chapter.
    void Add(int chapter, int part, int score, QDate date = QDate(2004, 12, 14)) {
        auto grade = std::make_shared<CGrade>(clock);
        grade->GradeDate(ToOleDate(date));
        grade->Exercise(0, chapter);
        grade->Exercise(1, part);
        grade->Score(score);
        grade->TotChords(10);
        report().RecordScore(grade);
    }
    // Shows chapter `chapter` holding grades of scores 1..count (part = score - 1), none of them unsaved.
    void ShowChapter(int chapter, int count) {
        for (int s = 1; s <= count; ++s)
            Add(chapter, s - 1, s);
        report().SetDirty(false);
        form->show();
        form->RepaintReport();
    }
    // Reads the report model, not the list widget, so a check made with it proves what was really
    // kept or deleted.
    std::vector<int> ScoresOf(int chapter) const {
        std::vector<int> scores;
        for (const auto& g : form->Report().Scores(chapter))
            scores.push_back(g->Score());
        return scores;
    }
    std::vector<int> RowScores() const { return ScoresOf(form->Report().ChapterOnShow()); }
    // Clicks the centre of the row in the list's viewport. With ExtendedSelection, Ctrl toggles
    // one row and Shift extends from the row last clicked.
    void ClickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QListView* list = form->ScoresList;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, RowCentre(list, row));
    }

    // A fresh temporary directory serves both as the preferences' progress folder and as the
    // folder in the window's context, so reports written by Load or Save land here.
    QTemporaryDir folder;
    AskingPrompts prompts;
    FakeClock clock;
    FakeRandom random;
    FakeCommonDialog dialog;
    FakeMidiOut midiOut;
    RecordingPrinter printer;
    FakeUserChooser chooser;
    // The window shows a report it does not own; the report outlives it.
    Preferences preferences;
    // Held apart from the window, so a test can check that closing the window leaves this same
    // object in place.
    std::unique_ptr<CProgressReport> reportModel;
    std::unique_ptr<ProgressForm> form;
};

// Sizes and positions are given in twips and converted with TwipsToPixels at the classic dialog
// font chosen in SetUp. A different desktop font would change every expected rectangle.
TEST_F(ProgressFormTest, LayoutInTwips) {
    EXPECT_EQ(form->windowTitle(), "Progress Report");
    EXPECT_EQ(form->size(), QSize(TwipsToPixels(7245), TwipsToPixels(4620)));
    struct Place {
        QWidget* control;
        QRect rect;
        const char* text;
    } places[] = {
        {form->NameLabel, TwipsRect(240, 120, 3135, 375), nullptr},
        {form->DateLabel, TwipsRect(3480, 120, 3495, 375), nullptr},
        {form->ChapCombo, TwipsRect(240, 600, 3135, 315), nullptr},
        {form->ScoresList, TwipsRect(240, 960, 6735, 2595), nullptr},
        {form->ByDateBtn, TwipsRect(240, 3720, 1215, 375), "Sort by Date"},
        {form->ByTypeBtn, TwipsRect(240, 4080, 1215, 375), "Sort by Part"},
        {form->ClearAllBtn, TwipsRect(1560, 3720, 1575, 375), "Delete All"},
        {form->ClearSelButton, TwipsRect(1560, 4080, 1575, 375), "Delete Selection"},
        {form->SaveBtn, TwipsRect(3240, 3720, 1575, 375), "Save"},
        {form->PrintBtn, TwipsRect(3240, 4080, 1575, 375), "Print"},
        {form->CloseBtn, TwipsRect(5280, 3720, 1695, 735), "Close"},
    };
    for (const Place& p : places) {
        EXPECT_EQ(p.control->geometry(), p.rect) << p.control->objectName().toStdString();
        if (p.text) {
            // Only the entries with text are buttons, so the cast is reached only for them.
            EXPECT_EQ(static_cast<QPushButton*>(p.control)->text(), p.text);
        }
    }
    // Extended selection is what lets the Ctrl and Shift clicks in later tests pick several rows.
    // Top-to-bottom flow with wrapping lays the rows out in columns whose width is the grid width
    // checked further down.
    EXPECT_EQ(form->ScoresList->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(form->ScoresList->flow(), QListView::TopToBottom);
    EXPECT_TRUE(form->ScoresList->isWrapping());
}

TEST_F(ProgressFormTest, AssistiveTechnologySeesAWindow) {
    form->show();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Progress Report");
    EXPECT_EQ(window->object(), form.get());
}

// One entry per chapter of the published course, in its order.
TEST_F(ProgressFormTest, EveryChapterHasItsEntry) {
    // The combo must hold exactly one entry per published chapter, so a combo index doubles as a
    // chapter index everywhere else.
    ASSERT_EQ(form->ChapCombo->count(), static_cast<int>(std::size(kPublished)));
    for (int c = 0; c < form->ChapCombo->count(); ++c)
        EXPECT_EQ(form->ChapCombo->itemText(c), kPublished[c].reportEntry) << c;
}

// A screen reader reads a score line's parts apart and the chapter list's chords in words; the lines and
// entries shown stay as they are.
TEST_F(ProgressFormTest, ScoreLinesAndChapterEntriesReadInWords) {
    // Part index 1 is read out as "part 2". Add supplies the 10 chords, and the mode is left at
    // its default, which is read as Major.
    Add(5, 1, 80);
    form->ChapCombo->setCurrentIndex(5);
    form->show();
    form->RepaintReport();
    // The accessible text comes from the model's AccessibleTextRole, while DisplayRole keeps the
    // compact "80%" form seen on screen.
    const QModelIndex row = form->ScoresList->model()->index(0, 0);
    const QString spoken = row.data(Qt::AccessibleTextRole).toString();
    EXPECT_TRUE(spoken.endsWith(QStringLiteral(", part 2, Major, 10 chords, score 80 percent")))
        << spoken.toStdString();
    EXPECT_TRUE(spoken.startsWith(report().ScoreDay(QDate(2004, 12, 14)))) << spoken.toStdString();
    EXPECT_TRUE(row.data(Qt::DisplayRole).toString().endsWith(QStringLiteral("80%")));
    EXPECT_EQ(form->ChapCombo->itemData(5, Qt::AccessibleTextRole).toString(),
              QStringLiteral("Ch6: two seven"));
    EXPECT_EQ(form->ChapCombo->itemText(5), QStringLiteral("Ch6: ii7"));
}

// Each row of the table gives the grade count, whether row 0 is clicked, and the dirty flag,
// followed by the expected enablement. For example, one clean, unselected row enables Delete All
// and Print only: sorting needs at least two rows, Delete Selection needs a selection, and Save
// needs unsaved changes.
TEST_F(ProgressFormTest, ButtonsFollowRowsSelectionAndUnsavedChanges) {
    struct Case {
        int rows;
        bool select, dirty;
        bool deleteAll, sort, deleteSel, save;
    } cases[] = {
        {0, false, false, false, false, false, false}, {1, false, false, true, false, false, false},
        {1, true, false, true, false, true, false},    {2, false, true, true, true, false, true},
        {3, true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        // ShowChapter clears the dirty flag, so the case's own flag is set only after it.
        report().ClearReport();
        ShowChapter(0, c.rows);
        report().SetDirty(c.dirty);
        if (c.select)
            ClickRow(0);
        const std::string what =
            std::to_string(c.rows) + (c.select ? " selected" : "") + (c.dirty ? " dirty" : "");
        EXPECT_EQ(form->ClearAllBtn->isEnabled(), c.deleteAll) << what;
        // Print is expected to be enabled exactly when Delete All is, that is whenever the chapter
        // has rows.
        EXPECT_EQ(form->PrintBtn->isEnabled(), c.deleteAll) << what;
        EXPECT_EQ(form->ByDateBtn->isEnabled(), c.sort) << what;
        EXPECT_EQ(form->ByTypeBtn->isEnabled(), c.sort) << what;
        EXPECT_EQ(form->ClearSelButton->isEnabled(), c.deleteSel) << what;
        EXPECT_EQ(form->SaveBtn->isEnabled(), c.save) << what;
        EXPECT_TRUE(form->CloseBtn->isEnabled()) << what;
    }
}

// Click then Ctrl-click selects rows 0 and 1, which hold scores 1 and 2. Answering Yes deletes
// them and leaves 3 and 4. The deletion makes the report dirty again, so Save turns on, and no
// selection survives the rebuild.
TEST_F(ProgressFormTest, DeletingRowsOneAndTwoOfFourLeavesTheOtherTwo) {
    ShowChapter(5, 4);
    ClickRow(0);
    ClickRow(1, Qt::ControlModifier);
    prompts.answers = {Result::Yes};
    QTest::mouseClick(form->ClearSelButton, Qt::LeftButton);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "Delete these 2 selected items?");
    EXPECT_EQ(prompts.boxes[0].title, "Delete Selection");
    EXPECT_EQ(prompts.boxes[0].buttons, IPrompts::Buttons::YesNo);
    EXPECT_EQ(prompts.boxes[0].icon, IPrompts::Icon::Question);
    EXPECT_EQ(RowScores(), (std::vector<int>{3, 4}));
    EXPECT_EQ(RowCount(form->ScoresList), 2);
    EXPECT_EQ(SelectedRowCount(form->ScoresList), 0);
    EXPECT_TRUE(form->SaveBtn->isEnabled());
}

// The Shift-click extends from row 1 to row 2, so scores 2 and 3 go and only 1 is left. Clicking
// the button directly skips the mouse, but the same slot runs.
TEST_F(ProgressFormTest, DeletingTheLastTwoOfThreeLeavesTheFirst) {
    ShowChapter(5, 3);
    ClickRow(1);
    ClickRow(2, Qt::ShiftModifier);
    prompts.answers = {Result::Yes};
    form->ClearSelButton->click();
    EXPECT_EQ(RowScores(), (std::vector<int>{1}));
}

// Rows 0 to 2 make three selected rows and the plural wording. Answering No deletes nothing. A
// plain click on row 3 then replaces the selection with one row, which switches to the singular
// wording, and the report stays clean because nothing was removed.
TEST_F(ProgressFormTest, TheDeletionQuestionCountsTheSelectedRows) {
    ShowChapter(0, 4);
    ClickRow(0);
    ClickRow(2, Qt::ShiftModifier);
    prompts.answers = {Result::No};
    form->ClearSelButton->click();
    EXPECT_EQ(prompts.boxes.back().text, "Delete these 3 selected items?");
    EXPECT_EQ(RowScores(), (std::vector<int>{1, 2, 3, 4}));

    ClickRow(3);
    prompts.answers = {Result::No};
    form->ClearSelButton->click();
    EXPECT_EQ(prompts.boxes.back().text, "Delete this selected item?");
    EXPECT_FALSE(report().IsDirty());
}

// In every case, rows 1 and 2 (scores 2 and 3) of chapter index 5 are selected. A score of 99 is
// then recorded in chapter index 2, which also becomes the chapter on show.
TEST_F(ProgressFormTest, AScoreRecordedElsewhereIsNeverDeletedWithRowsDrawnBeforeIt) {
    // Rows 2-3 of chapter 6 are selected (or all of it for Delete All); then the main window records a
    // score of chapter 3, which makes chapter 3 the report's chapter.
    enum class When { BeforeThePress, BeforeThePressWindowCaughtUp, WhileTheQuestionIsOpen };
    struct Case {
        const char* name;
        bool deleteAll;
        int gradesInChapterThree;
        When when;
    } cases[] = {
        {"Delete Selection, rows beyond the new chapter's list", false, 0, When::BeforeThePress},
        {"Delete Selection, rows that exist in the new chapter", false, 3, When::BeforeThePress},
        {"Delete Selection after the window caught up", false, 0, When::BeforeThePressWindowCaughtUp},
        {"Delete Selection, recorded while asking", false, 3, When::WhileTheQuestionIsOpen},
        {"Delete All, rows that exist in the new chapter", true, 3, When::BeforeThePress},
        {"Delete All, recorded while asking", true, 3, When::WhileTheQuestionIsOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a hidden window, an empty report and an empty log of prompts.
        form->hide();
        report().ClearReport();
        prompts.boxes.clear();
        std::vector<int> chapterThree;
        // With three grades (scores 31, 32 and 33), chapter index 2 also has rows 1 and 2, so
        // stale row numbers would hit real grades there. With none, those rows lie beyond its
        // list.
        for (int s = 1; s <= c.gradesInChapterThree; ++s) {
            Add(2, 0, 30 + s);
            chapterThree.push_back(30 + s);
        }
        ShowChapter(5, 4);
        ClickRow(1);
        ClickRow(2, Qt::ShiftModifier);
        auto recordElsewhere = [&] { Add(2, 1, 99); };
        if (c.when == When::WhileTheQuestionIsOpen)
            prompts.whileAsking = recordElsewhere;
        else
            recordElsewhere();
        // Lets the window react to the report's change before the button is pressed.
        if (c.when == When::BeforeThePressWindowCaughtUp)
            QCoreApplication::processEvents();
        prompts.answers = {Result::Yes};

        EXPECT_NO_THROW(
            QTest::mouseClick(c.deleteAll ? form->ClearAllBtn : form->ClearSelButton, Qt::LeftButton));

        // The expected chapter-three list is the earlier grades plus the new one, for example {31,
        // 32, 33, 99}.
        chapterThree.push_back(99);
        EXPECT_EQ(ScoresOf(5), (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(ScoresOf(2), chapterThree);
        EXPECT_TRUE(report().IsDirty());
        // A box appears only when the change happens while the question is already open. A change
        // made before the press leaves nothing to ask about.
        EXPECT_EQ(prompts.boxes.size(), c.when == When::WhileTheQuestionIsOpen ? 1u : 0u);
        // The window now shows the report as it is, with nothing selected.
        EXPECT_EQ(form->ChapCombo->currentIndex(), 2);
        EXPECT_EQ(RowCount(form->ScoresList), static_cast<int>(chapterThree.size()));
        EXPECT_EQ(SelectedRowCount(form->ScoresList), 0);
        EXPECT_FALSE(form->ClearSelButton->isEnabled());
    }
}

// The report window beside the real main window, which records a score when an exercise stops.
class ProgressFormBesideMainWindowTest : public ExerciseFixture {};

// The main window's fixture supplies report, ui, form, prompts and RecordOneGrade. The four grades
// go into chapter index 5 before the report window is opened from the menu.
TEST_F(ProgressFormBesideMainWindowTest, DeleteSelectionAfterAScoreRecordedInAnotherChapterDeletesNothing) {
    for (int score = 1; score <= 4; ++score) {
        auto grade = std::make_shared<CGrade>(clock);
        grade->Exercise(0, 5);
        grade->Score(score);
        grade->TotChords(10);
        report->RecordScore(grade);
    }
    ui->mnuShowReport->trigger();
    ProgressForm* window = form->progressForm();
    QListView* list = window->ScoresList;
    ASSERT_EQ(RowCount(list), 4);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(list, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier, RowCentre(list, 2));
    ASSERT_EQ(SelectedRowCount(list), 2);

    // The assertions that follow show that this leaves exactly one grade, scored 100, in chapter
    // index 0.
    RecordOneGrade();
    ASSERT_EQ(report->Scores(0).size(), 1u);
    const std::shared_ptr<CGrade> recorded = report->Scores(0).front();

    prompts.boxes.clear();
    prompts.answers = {IPrompts::Result::Yes};
    // The window's rows 1 and 2 now stand for chapter index 5 while the report has moved to
    // chapter 0, so the press must neither ask nor delete.
    EXPECT_NO_THROW(QTest::mouseClick(window->ClearSelButton, Qt::LeftButton));
    EXPECT_TRUE(prompts.boxes.empty()) << "nothing is asked about rows that no longer stand for the report";
    EXPECT_EQ(report->Scores(5).size(), 4u);
    ASSERT_EQ(report->Scores(0).size(), 1u);
    EXPECT_EQ(report->Scores(0).front(), recorded);
    EXPECT_EQ(report->Scores(0).front()->Score(), 100);
    EXPECT_TRUE(report->IsDirty());
    EXPECT_EQ(window->ChapCombo->currentIndex(), 0);
}

// The first processEvents lets the events that showing the window brings run before the selection
// is checked. The second lets the window react to the grade recorded in chapter index 2: it
// switches its combo there, rebuilds its rows and drops the old selection.
TEST_F(ProgressFormTest, AnOpenWindowFollowsGradesRecordedElsewhere) {
    ShowChapter(5, 2);
    ClickRow(0);
    // Whatever showing the window brings (its activation among them) has run: the window is in front.
    QCoreApplication::processEvents();
    ASSERT_EQ(SelectedRowCount(form->ScoresList), 1);
    Add(2, 0, 77);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->ChapCombo->currentIndex(), 2);
    ASSERT_EQ(RowCount(form->ScoresList), 1);
    EXPECT_TRUE(RowText(form->ScoresList, 0).endsWith("77%"));
    EXPECT_TRUE(form->SaveBtn->isEnabled());
    EXPECT_FALSE(form->ClearSelButton->isEnabled());
}

// The slot is invoked by name because, with nothing selected, the Delete Selection button is
// disabled and a click would do nothing.
TEST_F(ProgressFormTest, DeleteSelectionWithNothingSelectedSaysSo) {
    ShowChapter(0, 2);
    QMetaObject::invokeMethod(form.get(), "ClearSelButton_Click");
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "There are no items selected.");
    EXPECT_EQ(prompts.boxes[0].title, "Clear Selection");
    EXPECT_EQ(prompts.boxes[0].buttons, IPrompts::Buttons::Ok);
    EXPECT_EQ(prompts.boxes[0].icon, IPrompts::Icon::Exclamation);
    EXPECT_EQ(RowScores().size(), 2u);
}

// ShowChapter records chapter 3 last, so that chapter is on show, while the earlier grade in
// chapter 9 must survive Delete All.
TEST_F(ProgressFormTest, DeleteAllAsksAndEmptiesOnlyThisChapter) {
    Add(9, 0, 50);
    ShowChapter(3, 3);
    prompts.answers = {Result::No};
    form->ClearAllBtn->click();
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "Delete all the scores for this Chapter?");
    EXPECT_EQ(prompts.boxes[0].title, "Delete All");
    EXPECT_EQ(prompts.boxes[0].buttons, IPrompts::Buttons::YesNo);
    EXPECT_EQ(prompts.boxes[0].icon, IPrompts::Icon::Question);
    EXPECT_EQ(RowCount(form->ScoresList), 3);

    prompts.answers = {Result::Yes};
    form->ClearAllBtn->click();
    EXPECT_EQ(RowCount(form->ScoresList), 0);
    EXPECT_TRUE(report().Scores(3).empty());
    EXPECT_EQ(report().Scores(9).size(), 1u);
    EXPECT_FALSE(form->ClearAllBtn->isEnabled());
    EXPECT_TRUE(form->SaveBtn->isEnabled());
}

// Parts 2, 0, 3, 1 get scores 20, 0, 30, 10, so the scores show the row order directly. Sorting by
// part puts them in order 0, 10, 20, 30, and sorting also makes the report dirty, which enables
// Save.
TEST_F(ProgressFormTest, SortButtonsOrderTheRowsAndEnableSave) {
    for (int part : {2, 0, 3, 1})
        Add(1, part, 10 * part);
    report().SetDirty(false);
    form->show();
    form->RepaintReport();
    form->ByTypeBtn->click();
    EXPECT_EQ(RowScores(), (std::vector<int>{0, 10, 20, 30}));
    // Part index 0 is printed as "Part 1", and the fixed spacing between the fields is part of the
    // expected text.
    EXPECT_EQ(RowText(form->ScoresList, 0), "12/14/2004 Part 1  Major    10 chords 0%");
    EXPECT_EQ(RowText(form->ScoresList, 3), "12/14/2004 Part 4  Major    10 chords 30%");
    EXPECT_TRUE(form->SaveBtn->isEnabled());

    report().ClearReport();
    // Recorded in the order March 3, 1 and 2 (scores 3, 1, 2), so only sorting by date can produce
    // 1, 2, 3.
    Add(1, 0, 3, QDate(2005, 3, 3));
    Add(1, 0, 1, QDate(2005, 3, 1));
    Add(1, 0, 2, QDate(2005, 3, 2));
    form->RepaintReport();
    form->ByDateBtn->click();
    EXPECT_EQ(RowScores(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(RowText(form->ScoresList, 0).startsWith("3/1/2005 "));
}

// Escape is pressed in the list, yet the report is written to the named file in the temporary
// folder and its dirty flag cleared. The expected size is that of the file written for these two
// grades.
TEST_F(ProgressFormTest, EscapePressesSave) {
    ShowChapter(0, 2);
    report().SetFileName(QDir(folder.path()).filePath(QStringLiteral("Esc.tdp")));
    report().SetDirty(true);
    form->ScoresList->setFocus();
    QTest::keyClick(form->ScoresList, Qt::Key_Escape);
    EXPECT_FALSE(report().IsDirty());
    EXPECT_EQ(QFileInfo(report().FileName()).size(), 40);
}

// The chapter-0 grade is recorded last, so the window opens on index 0. Choosing an entry in the
// combo moves the report's chapter on show, and a later recording moves it again, which
// RepaintReport must follow.
TEST_F(ProgressFormTest, TheComboShowsTheChosenChapterAndRepaintFollowsTheReport) {
    Add(8, 0, 88);
    Add(0, 0, 11);
    form->show();
    form->RepaintReport();
    EXPECT_EQ(form->ChapCombo->currentIndex(), 0);
    form->ChapCombo->setCurrentIndex(8); // "Ch9: iii"
    EXPECT_EQ(report().ChapterOnShow(), 8);
    ASSERT_EQ(RowCount(form->ScoresList), 1);
    EXPECT_TRUE(RowText(form->ScoresList, 0).endsWith("88%"));

    Add(2, 0, 22); // recorded elsewhere, e.g. at the end of an exercise
    form->RepaintReport();
    EXPECT_EQ(form->ChapCombo->currentText(), "Ch3: Inversions of V7");
    ASSERT_EQ(RowCount(form->ScoresList), 1);
    EXPECT_TRUE(RowText(form->ScoresList, 0).endsWith("22%"));
}

// Showing the window alone fills the labels and rows; no repaint call is needed. The combo lands
// on index 4, the chapter of the only grade.
TEST_F(ProgressFormTest, ShowingTheWindowFillsNameDateAndList) {
    Add(4, 0, 44);
    report().UserName(QStringLiteral("Anna"));
    form->show();
    EXPECT_EQ(form->NameLabel->text(), "Anna");
    EXPECT_EQ(form->DateLabel->text(), "Tuesday, December 14, 2004");
    EXPECT_EQ(form->ChapCombo->currentIndex(), 4);
    EXPECT_EQ(RowCount(form->ScoresList), 1);
}

// ShowReport opens the window even over an empty report. Called again on an open window, it
// refreshes the combo, the rows and the name.
TEST_F(ProgressFormTest, ShowReportBringsAnOpenWindowUpToDate) {
    form->ShowReport();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(RowCount(form->ScoresList), 0);
    Add(6, 0, 66);
    report().UserName(QStringLiteral("Ben"));
    form->ShowReport();
    EXPECT_EQ(form->ChapCombo->currentIndex(), 6);
    EXPECT_EQ(RowCount(form->ScoresList), 1);
    EXPECT_EQ(form->NameLabel->text(), "Ben");
}

// A WindowActivate event is sent directly. With no change to the report, the activation keeps the
// selected row. After a grade is recorded, the activation rebuilds the list to four rows and
// clears the selection.
TEST_F(ProgressFormTest, ComingToTheFrontShowsChangesButKeepsASelectionWhenNothingChanged) {
    ShowChapter(0, 3);
    ClickRow(1);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(form.get(), &activate);
    EXPECT_EQ(SelectedRowCount(form->ScoresList), 1);

    Add(0, 0, 99); // recorded while the window was behind the main window
    QCoreApplication::sendEvent(form.get(), &activate);
    EXPECT_EQ(RowCount(form->ScoresList), 4);
    EXPECT_EQ(SelectedRowCount(form->ScoresList), 0);
}

// The Close button and the close box must only hide the window. The same report object, its score
// and its unsaved flag must all remain.
TEST_F(ProgressFormTest, CloseAndTheCloseBoxOnlyHideTheWindow) {
    ShowChapter(0, 1);
    report().SetDirty(true);
    CProgressReport* before = &report();
    form->CloseBtn->click();
    EXPECT_FALSE(form->isVisible());
    form->show();
    EXPECT_TRUE(form->isVisible());
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(&report(), before);
    EXPECT_EQ(report().Scores(0).size(), 1u);
    EXPECT_TRUE(report().IsDirty());
}

// Two names are queued but only one input may be taken, so a second Load must not ask again. The
// first creates Anna.tdp in the temporary folder.
TEST_F(ProgressFormTest, LoadRunsTheStartupChoiceOnceWithoutShowingTheWindow) {
    prompts.typed = {QStringLiteral("Anna"), QStringLiteral("Again")};
    form->Load();
    form->Load();
    EXPECT_EQ(prompts.inputs.size(), 1u);
    EXPECT_EQ(report().UserName(), "Anna");
    EXPECT_TRUE(QFileInfo::exists(QDir(folder.path()).filePath(QStringLiteral("Anna.tdp"))));
    EXPECT_FALSE(form->isVisible());
}

// The window does not print by itself; it emits printRequested once per press for whoever is
// connected.
TEST_F(ProgressFormTest, PrintIsHandedToWhoeverPrints) {
    ShowChapter(0, 1);
    int requests = 0;
    QObject::connect(form.get(), &ProgressForm::printRequested, [&] { ++requests; });
    form->PrintBtn->click();
    EXPECT_EQ(requests, 1);
}

// kPerPart is 12500. The part index runs 7 - i % 8, so grade 0 shows "Part 8" with score 0. Grade
// 99999 has 99999 % 8 = 7, which gives "Part 1", score 99, and a date 999 days after Jan 1, 2004,
// that is 9/26/2006.
TEST_F(ProgressFormTest, AHundredThousandGradesShowTheRightRowsAfterSortAndDelete) {
    constexpr int kGrades = 100000;
    constexpr int kPerPart = kGrades / 8;
    const QDate first(2004, 1, 1);
    for (int i = 0; i < kGrades; ++i) {
        auto grade = std::make_shared<CGrade>(clock);
        grade->GradeDate(ToOleDate(first.addDays(i % 1000)));
        grade->Exercise(0, 2);
        grade->Exercise(1, 7 - i % 8);
        grade->Score(i % 100);
        grade->TotChords(10);
        report().RecordScore(grade);
    }
    form->show();
    QListView* list = form->ScoresList;
    ASSERT_EQ(RowCount(list), kGrades);
    EXPECT_EQ(RowText(list, 0), "1/1/2004 Part 8  Major    10 chords 0%");
    EXPECT_EQ(RowText(list, kGrades - 1), "9/26/2006 Part 1  Major    10 chords 99%");

    // After sorting by part, part p fills rows (p - 1) * 12500 to p * 12500 - 1, so the first and
    // last row of each block must carry that part.
    form->ByTypeBtn->click();
    ASSERT_EQ(RowCount(list), kGrades);
    for (int part = 1; part <= 8; ++part) {
        const QString word = QStringLiteral(" Part ") + QString::number(part) + QStringLiteral(" ");
        EXPECT_TRUE(RowText(list, (part - 1) * kPerPart).contains(word)) << part;
        EXPECT_TRUE(RowText(list, part * kPerPart - 1).contains(word)) << part;
    }

    // Rows 2-3 of each part but the first, and the whole first part.
    QItemSelection chosen(list->model()->index(0, 0), list->model()->index(kPerPart - 1, 0));
    for (int part = 1; part < 8; ++part)
        chosen.select(list->model()->index(part * kPerPart + 1, 0),
                      list->model()->index(part * kPerPart + 2, 0));
    // The selection is set through the selection model rather than by clicks. It covers all 12500
    // rows of part 1 plus two rows in each of the other seven parts: 12500 + 14 = 12514.
    list->selectionModel()->select(chosen, QItemSelectionModel::Select);
    prompts.answers = {Result::Yes};
    form->ClearSelButton->click();
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "Delete these 12514 selected items?");

    constexpr int kLeftPerPart = kPerPart - 2;
    // Each remaining part keeps 12498 rows, and part 2 now starts at row 0.
    ASSERT_EQ(RowCount(list), 7 * kLeftPerPart);
    EXPECT_EQ(SelectedRowCount(list), 0);
    const CProgressReport::GradeList& left = report().Scores(2);
    ASSERT_EQ(left.size(), std::size_t{7 * kLeftPerPart});
    for (int part = 2; part <= 8; ++part) {
        const int top = (part - 2) * kLeftPerPart;
        const QString word = QStringLiteral(" Part ") + QString::number(part) + QStringLiteral(" ");
        EXPECT_TRUE(RowText(list, top).contains(word)) << part;
        EXPECT_TRUE(RowText(list, top + kLeftPerPart - 1).contains(word)) << part;
        // The list row at each index must match the report's grade at the same index, so the rows
        // and the model agree in order after the deletion.
        EXPECT_EQ(RowText(list, top + 1), report().MakeScoreString(*left[static_cast<std::size_t>(top + 1)]));
    }
    // The report's own list must still be ordered by part after the deletion.
    EXPECT_TRUE(std::is_sorted(left.begin(), left.end(),
                               [](const auto& a, const auto& b) { return a->Exercise(1) < b->Exercise(1); }));
}

TEST_F(ProgressFormTest, AScoreLineWiderThanHalfTheListWidensTheColumns) {
    auto grade = std::make_shared<CGrade>(clock);
    // The fraction 1439 / 1440 of a day is 23:59, which the English (United States) locale prints
    // as 11:59 PM. This, together with 32767 chords, makes the line long.
    grade->GradeDate(ToOleDate(QDate(2004, 12, 14)) + (23 * 60 + 59) / 1440.0);
    grade->Exercise(0, 0);
    grade->Exercise(1, 7);
    grade->Exercise(2, 1);
    grade->Score(100);
    grade->TotChords(32767);
    report().RecordScore(grade);
    form->show();
    const QString line = RowText(form->ScoresList, 0);
    ASSERT_TRUE(line.contains(QStringLiteral("11:59"))) << line.toStdString();
    // The expected column is the line's advance plus a 12-pixel margin. It is used only once it
    // exceeds half the viewport, which the next assertion makes sure of.
    const int needed = form->ScoresList->fontMetrics().horizontalAdvance(line) + 12;
    ASSERT_GT(needed, form->ScoresList->viewport()->width() / 2);
    EXPECT_EQ(form->ScoresList->gridSize().width(), needed);
}

// The column width as the window has always defined it: half the list, or the widest line (each piece of it
// measured as drawn) and a margin.
int ColumnFor(ProgressForm& form, const CProgressReport::GradeList& grades) {
    const CProgressReport& report = form.Report();
    const QFontMetrics metrics(form.ScoresList->font());
    // Each piece is measured on its own and the widths are summed; this can differ from measuring
    // the joined line.
    int widest = 0;
    for (const auto& g : grades)
        widest = std::max(widest, metrics.horizontalAdvance(report.ScoreDate(*g)) +
                                      metrics.horizontalAdvance(CProgressReport::ScorePart(*g)) +
                                      metrics.horizontalAdvance(CProgressReport::ScoreChords(*g)) +
                                      metrics.horizontalAdvance(CProgressReport::ScoreResult(*g)));
    // This is the list's inner width (its width minus the frame on both sides) halved. For
    // example, a width of 449 with a 1-pixel frame gives (449 - 2) / 2 = 223.
    const int half = (form.ScoresList->width() - 2 * form.ScoresList->frameWidth()) / 2;
    // An empty list falls back to the half width alone.
    return std::max(half, grades.empty() ? 0 : widest + 12);
}

TEST_F(ProgressFormTest, TheColumnsHoldTheWidestLineOfGradesWithTimesOfDay) {
    // Grades of many years, nearly each with its own time of day, in locales that write the time with and
    // without seconds, with AM and PM, in other digits; in fonts of several kinds.
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> day(0, 365 * 30), second(0, 86399), part(0, 7), mode(0, 1),
        score(0, 100), chords(0, 3000), kind(0, 19);
    auto randomGrade = [&] {
        auto grade = std::make_shared<CGrade>(clock);
        double date = ToOleDate(QDate(1990, 1, 1).addDays(day(rng)));
        switch (kind(rng)) {
        case 0: // no time of day
            break;
        case 1: // the first seconds after midnight
            date += 30 / 86400.0;
            break;
        case 2:
            // A date that is not a number still has to be drawn and measured without upsetting the
            // column.
            date = std::numeric_limits<double>::quiet_NaN();
            break;
        default:
            date += second(rng) / 86400.0;
        }
        grade->GradeDate(date);
        grade->Exercise(1, part(rng));
        grade->Exercise(2, mode(rng));
        grade->Score(score(rng));
        grade->TotChords(chords(rng));
        return grade;
    };
    // A day whose date and times are as wide as they come, at midnight (no time) and half a minute later
    // ("12:00 AM"), among grades whose dates and times are all short: only the second is the widest line.
    auto widestAfterMidnight = [&] {
        std::vector<std::shared_ptr<CGrade>> grades;
        for (int i = 0; i < 50; ++i) {
            auto grade = std::make_shared<CGrade>(clock);
            // Days 1 to 9 of January 2001, at 01:00:00 plus i seconds.
            grade->GradeDate(ToOleDate(QDate(2001, 1, 1 + i % 9)) + (3600 + i) / 86400.0);
            grades.push_back(grade);
        }
        for (double after : {0.0, 30.0}) {
            auto grade = std::make_shared<CGrade>(clock);
            grade->GradeDate(ToOleDate(QDate(2008, 12, 28)) + after / 86400.0);
            grades.push_back(grade);
        }
        return grades;
    };

    // The locales cover an AM/PM format, the C locale, a format without AM/PM, and Arabic digits.
    const QLocale locales[] = {QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c(),
                               QLocale(QLocale::German), QLocale(QLocale::Arabic, QLocale::Egypt)};
    QList<QFont> fonts = {form->ScoresList->font(), QFont(QStringLiteral("DejaVu Serif"), 13),
                          QFont(QStringLiteral("DejaVu Sans Mono"), 7)};
    // A font whose digits differ in width, where one is installed.
    for (const QString& family : QFontDatabase::families()) {
        const QFontMetricsF metrics{QFont(family, 9)};
        if (metrics.horizontalAdvance(QStringLiteral("1")) !=
            metrics.horizontalAdvance(QStringLiteral("0"))) {
            fonts.append(QFont(family, 9));
            break;
        }
    }
    // std::as_const keeps the range-for from detaching the QList.
    for (const QFont& font : std::as_const(fonts)) {
        for (const QLocale& locale : locales) {
            SCOPED_TRACE(font.family().toStdString() + " " + locale.name().toStdString());
            form->ScoresList->setFont(font);
            report().SetLocale(locale);
            for (bool random : {true, false}) {
                form->hide();
                report().ClearReport();
                std::vector<std::shared_ptr<CGrade>> grades;
                if (random)
                    for (int i = 0; i < 1500; ++i)
                        grades.push_back(randomGrade());
                else
                    grades = widestAfterMidnight();
                for (const auto& grade : grades)
                    report().RecordScore(grade);
                form->show();
                // The column the window chose is read back as the list's grid width.
                const int column = form->ScoresList->gridSize().width();
                ASSERT_EQ(column, ColumnFor(*form, report().Scores(0)))
                    << (random ? "random" : "after midnight");
                const QFontMetrics metrics(font);
                // Besides matching the formula, every full line must fit inside the column.
                for (const auto& grade : grades)
                    ASSERT_LE(metrics.horizontalAdvance(report().MakeScoreString(*grade)), column);
                // Sorting reorders the same lines; a grade recorded afterwards is measured with them.
                form->ByDateBtn->click();
                EXPECT_EQ(form->ScoresList->gridSize().width(), column);
                auto wider = std::make_shared<CGrade>(*grades.back());
                wider->TotChords(32767);
                wider->GradeDate(ToOleDate(QDate(2008, 12, 28)) + 86399 / 86400.0);
                report().RecordScore(wider);
                form->RepaintReport();
                ASSERT_EQ(form->ScoresList->gridSize().width(), ColumnFor(*form, report().Scores(0)));
            }
        }
    }
}

// The report's own sort decides the order that is saved and printed; the window's rows must show that order,
// equal keys included, after every sort.
TEST_F(ProgressFormTest, RowsSavedFileAndPrintoutListTheGradesInOneOrderAfterEverySort) {
    // Parts and days with many equal keys; the scores tell the grades apart.
    const struct {
        int part;
        int day;
    } grades[] = {{2, 3}, {0, 1}, {2, 1}, {1, 3}, {0, 2}, {2, 2}, {1, 1}, {0, 3}, {2, 3}, {1, 2}, {0, 1}};
    // The scores 1 to 11 tell the grades apart. The pairs {2, 3} and {0, 1} each occur twice, so
    // an unstable sort would show up as swapped rows.
    int score = 0;
    for (const auto& g : grades)
        Add(7, g.part, ++score, QDate(2005, 3, g.day));
    Add(3, 0, 99); // another chapter, which the rows must leave out
    // Chapter index 7 is put on show before the window opens, so the rows cover only these eleven
    // grades.
    report().ShowChapter(7);
    form->show();
    const QString file = QDir(folder.path()).filePath(QStringLiteral("Order.tdp"));
    report().SetFileName(file);

    const auto shownRows = [this] {
        QStringList rows;
        for (int r = 0; r < RowCount(form->ScoresList); ++r)
            rows.append(RowText(form->ScoresList, r));
        return rows;
    };
    // Reads the file back into a second report with the same locale and formats chapter 7's
    // grades, so the result reflects what was written, not the live report.
    const auto savedLines = [&] {
        CProgressReport saved(prompts, dialog, clock, preferences);
        saved.SetLocale(report().Locale());
        saved.SetFileName(file);
        EXPECT_TRUE(saved.ReadReport());
        QStringList lines;
        for (const auto& grade : saved.Scores(7))
            lines.append(saved.MakeScoreString(*grade));
        return lines;
    };
    // Prints chapter 7 alone through the print dialog, chosen in the callback, onto a recording
    // printer. It keeps only lines indented by five spaces, minus the indent. Anything other than
    // exactly one job yields no lines and fails the comparison.
    const auto printedLines = [&] {
        RecordingPrinter paper;
        dialog.choices.push_back({true, {}, 0, 1});
        ReportPrint(
            report(), dialog, paper, clock, prompts,
            [](QDialog& d) {
                auto& print = dynamic_cast<PrintForm&>(d);
                print.PartialOption->setChecked(true);
                print.ChapCombo->setCurrentIndex(7);
                print.OKBtn->click();
            },
            nullptr)
            .PrintReport();
        QStringList lines;
        if (paper.jobs.size() != 1)
            return lines;
        for (const RecordingPrinter::Line& line : paper.jobs.front())
            if (line.text.startsWith(QStringLiteral("     ")))
                lines.append(line.text.mid(5));
        return lines;
    };

    // Sorting by part three times, once after a date sort, checks that repeating a sort keeps
    // equal keys in a stable order. Each sort must mark the report dirty so Save can be pressed
    // before the rows are compared with the file, the printout and the report.
    for (QPushButton* sort : {form->ByTypeBtn, form->ByDateBtn, form->ByTypeBtn, form->ByTypeBtn}) {
        const QString what = sort->text();
        sort->click();
        ASSERT_TRUE(form->SaveBtn->isEnabled()) << what.toStdString();
        form->SaveBtn->click();
        const QStringList rows = shownRows();
        ASSERT_EQ(rows.size(), static_cast<int>(std::size(grades))) << what.toStdString();
        EXPECT_EQ(savedLines(), rows) << what.toStdString();
        EXPECT_EQ(printedLines(), rows) << what.toStdString();
        QStringList inReport;
        for (const auto& grade : report().Scores(7))
            inReport.append(report().MakeScoreString(*grade));
        EXPECT_EQ(rows, inReport) << what.toStdString();
    }
}

} // namespace
