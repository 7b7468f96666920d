// The main window's File menu, start-up choice and exit, with the progress report window behind them.

#include "progress/ProgressForm.h"
#include "support/ExerciseFixture.h"

#include <QAction>
#include <QFile>
#include <QMenu>

namespace {

// Fixture over ExerciseFixture whose helpers leave the prompt log empty after a grade and read the
// Save item's state as the File menu would show it.
class MainFormReportTest : public ExerciseFixture {
protected:
    // Records a grade through the base fixture, then clears the logged boxes, so a test counts
    // only the boxes its own actions raise, such as the two boxes at exit in the cancel test.
    void RecordOneGrade() {
        ExerciseFixture::RecordOneGrade();
        prompts.boxes.clear();
    }
    // Emits aboutToShow first, as opening the menu would, so the check sees the enabled state the
    // menu would show rather than whatever the action held before.
    bool SaveEnabled() {
        emit ui->menuFile->aboutToShow();
        return ui->mnuSaveReport->isEnabled();
    }
};

// The report window exists from start-up but stays hidden. The root's report is the very object
// that window shows, compared by address, and Show Progress Report makes the window visible.
TEST_F(MainFormReportTest, ReportWindowIsLoadedHiddenAndShowsTheOneReport) {
    ASSERT_NE(form->progressForm(), nullptr);
    EXPECT_FALSE(form->progressForm()->isVisible());
    EXPECT_EQ(root->Report(), &form->progressForm()->Report());
    ui->mnuShowReport->trigger();
    EXPECT_TRUE(form->progressForm()->isVisible());
}

// Save goes from disabled to enabled with the first grade and back to disabled once the file is
// written. The fake dialog's single choice supplies the path.
TEST_F(MainFormReportTest, SaveIsEnabledExactlyWhileTheReportHasUnsavedGrades) {
    EXPECT_FALSE(SaveEnabled());
    RecordOneGrade();
    EXPECT_TRUE(SaveEnabled());
    const QString path = folder.filePath(QStringLiteral("Anna.tdp"));
    dialog.choices = {FakeCommonDialog::Choice{true, path, 0, 1}};
    ui->mnuSaveReport->trigger();
    EXPECT_FALSE(SaveEnabled());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.size(), 20) << "one grade, one record";
}

TEST_F(MainFormReportTest, SaveAsWritesUnderTheChosenName) {
    RecordOneGrade();
    const QString path = folder.filePath(QStringLiteral("Ben.tdp"));
    dialog.choices = {FakeCommonDialog::Choice{true, path, 0, 1}};
    ui->mnuSaveReportAs->trigger();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(report->IsDirty());
}

// Closing with unsaved grades asks two questions in turn: the exit confirmation first, then the
// offer to save. Cancel on the second keeps the form open and the player alive.
TEST_F(MainFormReportTest, ExitOffersToSaveUnsavedGradesAndCancelKeepsRunning) {
    RecordOneGrade();
    prompts.answers = {IPrompts::Result::Yes, IPrompts::Result::Cancel};
    EXPECT_FALSE(form->close());
    ASSERT_EQ(prompts.boxes.size(), 2u);
    EXPECT_EQ(prompts.boxes[1].text, "Shall I save your Progress Report before exiting?");
    EXPECT_TRUE(root->Player()) << "still running";

    // Second round: Yes to exit and No to saving, so close succeeds and the player is released.
    prompts.answers = {IPrompts::Result::Yes, IPrompts::Result::No};
    EXPECT_TRUE(form->close()) << "No leaves without saving";
    EXPECT_FALSE(root->Player());
}

class MainFormStartUpChoiceTest : public MainFormFixture {
protected:
    // Before the form starts, writes one report file named Ben.tdp into the folder and queues Yes.
    // Start-up then finds exactly one report and accepts the offer to open it.
    void BeforeStartup() override {
        QFile ben(folder.filePath(QStringLiteral("Ben.tdp")));
        ASSERT_TRUE(ben.open(QIODevice::WriteOnly));
        ben.write("New\r\n");
        prompts.answers = {IPrompts::Result::Yes};
    }
};

// The name in the question and UserName are both taken from the file's name without its extension.
TEST_F(MainFormStartUpChoiceTest, OneReportInTheFolderIsOfferedAtStartUp) {
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "Shall I open your current progress report, Ben?");
    EXPECT_EQ(root->Report()->UserName(), "Ben");
    EXPECT_EQ(root->Report()->FileName(), folder.filePath(QStringLiteral("Ben.tdp")));
}

} // namespace
