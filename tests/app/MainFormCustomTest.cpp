// A custom exercise from the Options menu to a scored answer, through the whole program on fakes.

#include "core/LabelTexts.h"
#include "custom/CCustom.h"
#include "custom/CustomForm.h"
#include "support/ExerciseFixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>

namespace {

class MainFormCustomTest : public ExerciseFixture {
protected:
    QAction* mnuCustom() { return form->findChild<QAction*>(QStringLiteral("mnuCustom")); }
    // Opens the editor from the menu and lets `use` work in it while it is up.
    void InEditor(const std::function<void(CustomForm&)>& use) {
        bool shown = false;
        form->SetModalRunner([&](QDialog& dialog) {
            auto* editor = dynamic_cast<CustomForm*>(&dialog);
            ASSERT_NE(editor, nullptr);
            shown = true;
            editor->show();
            use(*editor);
        });
        mnuCustom()->trigger();
        EXPECT_TRUE(shown);
    }
    static void Add(CustomForm& editor, int func, int inversion) {
        editor.FuncCombo->setCurrentIndex(func);
        editor.InvCombo->setCurrentIndex(inversion);
        editor.MoveButton->click();
    }
    void TearDown() override {
        ExerciseFixture::TearDown();
        customChords.clear();
    }
};

TEST_F(MainFormCustomTest, AComposedExerciseRunsAndScoresLikeAChapter) {
    CustomForm* editor = nullptr;
    InEditor([&](CustomForm& e) {
        editor = &e;
        e.ModeButton[1]->click();
        Add(e, 4, 3);
        Add(e, 0, 0);
        Add(e, 3, 1);
        e.OKButton->click();
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_EQ(ExerciseSelection.chapter, -1);
    EXPECT_EQ(ExerciseSelection.part, 0);
    EXPECT_EQ(ExerciseSelection.mode, 1);
    EXPECT_FALSE(ui->ChapLabel->isVisible());
    EXPECT_EQ(ui->ChordsLabel->text(), "Custom Exercise: Untitled");
    EXPECT_EQ(ui->ModeLabel->text(), "Minor Mode");

    ui->StartButton->click();
    const QStringList captions = {"V7", "i", "iv6"};
    for (int k = 0; k < IAnswerButtons::kCount; ++k) {
        EXPECT_EQ(!ui->AnsButton[k]->isHidden(), k < 3) << k;
        if (k < 3) {
            EXPECT_EQ(ui->AnsButton[k]->text(), captions[k]);
        }
    }
    ui->StartButton->click();
    ASSERT_TRUE(captions.contains(Ex().CorrectAnswer()));
    AnswerRight();
    EXPECT_EQ(ui->RightWrongLabel->text(), RightWrongLabelText(true));
    EXPECT_EQ(ui->ScoreLabel->text(), ScoreLabelText(100));
    ui->StartButton->click();
    AnswerWrong();
    EXPECT_EQ(ui->ScoreLabel->text(), ScoreLabelText(50));
    ui->StopButton->click();
    EXPECT_TRUE(prompts.boxes.empty()) << "a custom exercise's score is never offered for recording";

    // The editor is the same window the next time, with its list; a save renames the exercise on the
    // status bar at once, even when the editor is left with Cancel.
    InEditor([&](CustomForm& e) {
        EXPECT_EQ(&e, editor);
        EXPECT_EQ(e.CustomBox->count(), 3);
        dialog.choices.push_back({true, QDir(folder.path()).filePath(QStringLiteral("Cadences"))});
        emit e.mnuExercise->aboutToShow();
        e.mnuSaveAs->trigger();
        e.CancelButton->click();
    });
    EXPECT_EQ(ui->ChordsLabel->text(), "CustomExercise: Cadences");
}

TEST_F(MainFormCustomTest, OkWithAnEmptyListLeavesTheSelectionAlone) {
    Select(3, 1, 0);
    InEditor([](CustomForm& e) { e.OKButton->click(); });
    EXPECT_EQ(ExerciseSelection.chapter, 3);
    EXPECT_EQ(ui->ChordsLabel->text(), "IV, ii");
}

} // namespace
