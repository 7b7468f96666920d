/*
 * Tests the exercise chooser dialog inside the shared exercise fixture. Each test builds a
 * ChooseExForm for a zero-based chapter index; index 8 is titled "Chapter Nine". It drives the
 * mode buttons, the list, OK, Cancel or a double click, then checks the list text, the selected
 * row, the global selection read through Selected(), the main window's labels and the running
 * exercise. The menu test installs a modal runner, so the dialog is driven inside the call that
 * opens it.
 */
#include "exercise/ChooseExForm.h"
#include "support/ExerciseFixture.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

namespace {

class ChooseExFormTest : public ExerciseFixture {
protected:
    // Reads every item's text in row order, so a whole list compares against one QStringList.
    static QStringList Lines(const ChooseExForm& chooser) {
        QStringList lines;
        for (int i = 0; i < chooser.ExerciseList->count(); ++i)
            lines << chooser.ExerciseList->item(i)->text();
        return lines;
    }
    // Gives -1 when nothing is selected, so an empty selection is not mistaken for row 0.
    static int SelectedRow(const ChooseExForm& chooser) {
        const auto selected = chooser.ExerciseList->selectedItems();
        return selected.isEmpty() ? -1 : chooser.ExerciseList->row(selected.first());
    }
};

// A new chooser opens in major mode with row 0 selected; clicking minor rebuilds the same part's
// line with the minor chord names.
TEST_F(ChooseExFormTest, ListsTheChaptersPartsInTheChosenMode) {
    ChooseExForm chooser(8, *host, form);
    EXPECT_EQ(chooser.windowTitle(), "Chapter Nine");
    EXPECT_TRUE(chooser.MajorButton->isChecked());
    EXPECT_EQ(Lines(chooser), QStringList({"Part 1: iii"}));
    EXPECT_EQ(SelectedRow(chooser), 0);
    chooser.MinorButton->click();
    EXPECT_EQ(Lines(chooser), QStringList({"Part 1: III"}));

    // Chapter index 0 has two parts, and the second adds V7 to the first part's list.
    ChooseExForm first(0, *host, form);
    first.MinorButton->click();
    EXPECT_EQ(Lines(first), QStringList({"Part 1: i, V", "Part 2: i, V, V7"}));
}

// Row 2 must stay selected across a switch in each direction, not fall back to the first row.
TEST_F(ChooseExFormTest, SwitchingModeKeepsTheSelectedPart) {
    ChooseExForm chooser(5, *host, form);
    chooser.ExerciseList->setCurrentRow(2);
    chooser.MinorButton->click();
    EXPECT_EQ(SelectedRow(chooser), 2);
    EXPECT_EQ(chooser.ExerciseList->item(2)->text(), "Part 3: ii7, ii6/5, ii4/3");
    chooser.MajorButton->click();
    EXPECT_EQ(SelectedRow(chooser), 2);
}

TEST_F(ChooseExFormTest, ModeChangedWithoutAClickRefillsTheList) {
    // Keyboard and assistive technology change the mode without a mouse click.
    ChooseExForm chooser(3, *host, form);
    chooser.ExerciseList->setCurrentRow(2);
    // setChecked changes the checked button without emitting clicked, so the list must follow the
    // check state itself.
    chooser.MinorButton->setChecked(true);
    EXPECT_EQ(Lines(chooser), QStringList({"Part 1: iv", "Part 2: iv, ii", "Part 3: iv, ii, ii6"}));
    EXPECT_EQ(SelectedRow(chooser), 2);
    chooser.MajorButton->setChecked(true);
    EXPECT_EQ(Lines(chooser), QStringList({"Part 1: IV", "Part 2: IV, ii", "Part 3: IV, ii, ii6"}));
    EXPECT_EQ(SelectedRow(chooser), 2);
}

TEST_F(ChooseExFormTest, DoubleClickSelectsTheExerciseAndCloses) {
    ChooseExForm chooser(0, *host, form);
    chooser.show();
    QListWidget* list = chooser.ExerciseList;
    const QRect line = list->visualItemRect(list->item(1));
    // A single click selects row 1 first, so the double click acts on a selected item; row 1 of
    // chapter 0 is part index 1, shown as "Part Two".
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line.center());
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(Selected().chapter, 0);
    EXPECT_EQ(Selected().part, 1);
    EXPECT_EQ(Selected().mode, 0);
    EXPECT_EQ(ui->ChapLabel->text(), "Chapter One Part Two");
    EXPECT_FALSE(ui->StartButton->isHidden());
    ASSERT_TRUE(root->Exercises()->Current());
}

TEST_F(ChooseExFormTest, CancelLeavesTheSelectionAndTheRunningExercise) {
    // Starts an exercise and keeps its pointer, so the test can show that Cancel neither replaces
    // it nor takes the dialog's minor mode into the selection.
    Select(3, 1, 0);
    ui->StartButton->click();
    CExercise* running = root->Exercises()->Current();
    ChooseExForm chooser(6, *host, form);
    chooser.MinorButton->click();
    chooser.CancelButton->click();
    EXPECT_EQ(chooser.result(), QDialog::Rejected);
    EXPECT_EQ(Selected().chapter, 3);
    EXPECT_EQ(Selected().part, 1);
    EXPECT_EQ(Selected().mode, 0);
    EXPECT_EQ(root->Exercises()->Current(), running);
    EXPECT_TRUE(running->isExercise);
}

TEST_F(ChooseExFormTest, ChaptersMenuOpensTheChooserForItsChapterAndOkSelects) {
    int seenChapter = -1;
    QString seenTitle;
    // The runner replaces blocking execution: trigger() calls it with the dialog, which picks row
    // 2, switches to minor and presses OK before trigger() returns.
    form->SetModalRunner([&](QDialog& dialog) {
        auto& chooser = dynamic_cast<ChooseExForm&>(dialog);
        seenChapter = chooser.Chapter();
        seenTitle = chooser.windowTitle();
        chooser.ExerciseList->setCurrentRow(2);
        chooser.MinorButton->click();
        chooser.OKButton->click();
    });
    // Menu entry 15 opens chapter index 15; with row 2 and minor, the selection becomes chapter
    // 15, part 2, mode 1.
    ui->cmdChap[15]->trigger();
    EXPECT_EQ(seenChapter, 15);
    EXPECT_EQ(seenTitle, "Chapter Sixteen");
    EXPECT_EQ(Selected().chapter, 15);
    EXPECT_EQ(Selected().part, 2);
    EXPECT_EQ(Selected().mode, 1);
    EXPECT_EQ(ui->ChordsLabel->text(), "French Augmented Sixth");
    EXPECT_EQ(ui->ModeLabel->text(), "Minor Mode");
    ASSERT_TRUE(root->Exercises()->Current());
    EXPECT_EQ(root->Exercises()->Current()->Selection(), Selected()) << "the new exercise runs the selection";
}

TEST_F(ChooseExFormTest, OpensCentredOnTheMainWindow) {
    // The main window is moved away from its default position first; one pixel of difference is
    // allowed for rounding when halving sizes.
    form->move(100, 80);
    ChooseExForm chooser(0, *host, form);
    const QPoint mainCentre = form->frameGeometry().center();
    const QPoint ownCentre = chooser.frameGeometry().center();
    EXPECT_LE(std::abs(mainCentre.x() - ownCentre.x()), 1);
    EXPECT_LE(std::abs(mainCentre.y() - ownCentre.y()), 1);
}

} // namespace
