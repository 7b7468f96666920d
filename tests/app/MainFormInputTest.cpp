#include "app/CustomEditorOwner.h"
#include "chordview/ChordView.h"
#include "custom/CustomForm.h"
#include "progress/ProgressForm.h"
#include "support/ExerciseFixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

class MainFormInputTest : public ExerciseFixture {
protected:
    // The keys of the window system reach the active window only.
    void SetUp() override {
        ExerciseFixture::SetUp();
        form->activateWindow();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), form);
    }
    // Starts chapter 1 part 2 (I, V, V7) and presents its first chord.
    void PresentAChord() {
        Select(0, 1, 0);
        ui->StartButton->click();
        ui->StartButton->click();
        prompts.boxes.clear();
    }
    // A key goes where the window system sends it: to the open pop-up, else to the focus.
    static void Press(Qt::Key key) {
        QWidget* target = QApplication::activePopupWidget();
        QTest::keyClick(target ? target : QApplication::focusWidget(), key);
    }
};

TEST_F(MainFormInputTest, KeysOnTheMenuBarWorkTheMenusNotTheExercise) {
    PresentAChord();
    auto untouched = [&](const char* key) {
        EXPECT_TRUE(Ex().isExercise) << key << " stopped the exercise";
        EXPECT_EQ(Ex().TotalChords(), 1) << key;
        EXPECT_EQ(Ex().grade->TotChords(), 0) << key << " answered";
        EXPECT_TRUE(prompts.boxes.empty()) << key << " pressed Play New Chord";
    };
    Press(Qt::Key_Alt);
    ASSERT_EQ(form->menuBar()->activeAction(), ui->menuFile->menuAction()) << "Alt highlights File";
    for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F12})
        Press(key);
    untouched("a function key");
    Press(Qt::Key_Return);
    EXPECT_TRUE(ui->menuFile->isVisible()) << "Enter opens the highlighted menu";
    untouched("Enter");
    Press(Qt::Key_Escape);
    EXPECT_FALSE(ui->menuFile->isVisible());
    Press(Qt::Key_Escape);
    EXPECT_EQ(form->menuBar()->activeAction(), nullptr) << "the second Esc leaves the menu bar";
    untouched("Esc");

    // Back from the menus the keys work the exercise again.
    Press(Qt::Key_F1);
    EXPECT_EQ(Ex().grade->TotChords(), 1);
    Press(Qt::Key_Return);
    EXPECT_EQ(Ex().TotalChords(), 2);
    prompts.answers = {IPrompts::Result::No};
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Ex().isExercise);
}

// The exercise's keys belong to the main window: typed in another of the program's windows they are that
// window's, and the run goes on untouched.
TEST_F(MainFormInputTest, KeysTypedInAnotherWindowNeverReachTheExercise) {
    form->SetModalRunner([](QDialog&) {});
    root->CustomEditor().Show();
    ASSERT_NE(root->CustomEditor().Editor(), nullptr);
    PresentAChord();
    const struct {
        const char* name;
        QWidget* window;
    } windows[] = {
        {"the report window", form->progressForm()},
        {"the custom exercise editor", root->CustomEditor().Editor()},
        {"the chord view", root->ChordWindow()},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        ASSERT_NE(w.window, nullptr);
        w.window->show();
        w.window->activateWindow();
        QCoreApplication::processEvents();
        QWidget* target = w.window->focusWidget() ? w.window->focusWidget() : w.window;
        for (Qt::Key key :
             {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(target, key);
            EXPECT_TRUE(Ex().isExercise) << "stopped by key " << key;
            EXPECT_EQ(Ex().TotalChords(), 1) << "a new chord by key " << key;
            EXPECT_EQ(Ex().grade->TotChords(), 0) << "answered by key " << key;
        }
        w.window->hide();
    }
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(MainFormInputTest, RightClickOnAnAnswerLeavesTheFocusSoEnterDoesNotAnswerWithIt) {
    PresentAChord();
    ui->StartButton->setFocus();
    QTest::mouseClick(ui->AnsButton[2], Qt::RightButton);
    ASSERT_TRUE(ui->mnuButton->isVisible());
    ui->mnuButtonItem[0]->trigger(); // the student listens to "Play a V7 Chord"
    ui->mnuButton->hide();
    EXPECT_EQ(form->focusWidget(), ui->StartButton);
    Press(Qt::Key_Return);
    EXPECT_EQ(Ex().grade->TotChords(), 0) << "a chord only listened to is no answer";
    ASSERT_EQ(prompts.boxes.size(), 1u) << "Enter asks for a new chord, which waits for the answer";
    EXPECT_EQ(prompts.boxes[0].text, CExercise::RefuseNewChordText());

    // Once answered, Enter after a look at another answer plays the next chord.
    AnswerWrong();
    const QString answer = Ex().StuAnswer();
    QTest::mouseClick(ButtonCaptioned(Ex().CorrectAnswer()), Qt::RightButton);
    ui->mnuButton->hide();
    Press(Qt::Key_Return);
    EXPECT_EQ(Ex().TotalChords(), 2);
    EXPECT_EQ(Ex().grade->TotChords(), 1);
    EXPECT_EQ(Ex().StuAnswer(), answer) << "the answer given stays the one Play My Answer plays";
}

TEST_F(MainFormInputTest, LeftClickAndTabStillMoveTheFocus) {
    PresentAChord();
    ui->StartButton->setFocus();
    QTest::mouseClick(ui->PlayTonicButton, Qt::LeftButton);
    EXPECT_EQ(form->focusWidget(), ui->PlayTonicButton);
    QTest::mouseClick(ui->RepeatChordButton, Qt::RightButton);
    EXPECT_EQ(form->focusWidget(), ui->PlayTonicButton) << "no button takes the focus from a right click";
    ui->AnsButton[0]->setFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(form->focusWidget(), ui->AnsButton[1]);
}

// The keyboard's right click: the Menu key, or Shift+F10, on a focused answer button opens the pop-up a right
// click opens, its first item plays the same chord, and the focus stays on the button.
TEST_F(MainFormInputTest, TheMenuKeyAndShiftF10OnAnAnswerOpenItsPopUp) {
    PresentAChord();
    QPushButton* button = ui->AnsButton[2];
    const QString played = QStringLiteral("Play a ") + button->text() + QStringLiteral(" Chord");
    QTest::mouseClick(button, Qt::RightButton);
    ASSERT_TRUE(ui->mnuButton->isVisible());
    midi.sent.clear();
    ui->mnuButtonItem[0]->trigger();
    ui->mnuButton->hide();
    const std::vector<std::uint32_t> chord = midi.Messages();
    ASSERT_FALSE(chord.empty());

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    } keys[] = {{Qt::Key_Menu, Qt::NoModifier, "Menu"}, {Qt::Key_F10, Qt::ShiftModifier, "Shift+F10"}};
    for (const auto& k : keys) {
        button->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(form->focusWidget(), button) << k.name;
        QTest::keyClick(button, k.key, k.modifiers);
        ASSERT_TRUE(ui->mnuButton->isVisible()) << k.name;
        EXPECT_EQ(QApplication::activePopupWidget(), ui->mnuButton) << k.name;
        EXPECT_EQ(ui->mnuButtonItem[0]->text(), played) << k.name;
        midi.sent.clear();
        Press(Qt::Key_Down);
        Press(Qt::Key_Return);
        EXPECT_FALSE(ui->mnuButton->isVisible()) << k.name;
        EXPECT_EQ(midi.Messages(), chord) << k.name;
        EXPECT_EQ(form->focusWidget(), button) << k.name;
        EXPECT_EQ(Ex().grade->TotChords(), 0) << k.name << " answered";
    }

    // Away from the answer buttons the keys do what they did.
    ui->StartButton->setFocus();
    QTest::keyClick(ui->StartButton, Qt::Key_Menu);
    EXPECT_FALSE(ui->mnuButton->isVisible());
}

} // namespace
