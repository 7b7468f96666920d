// Keyboard use of the program's windows: each opens with a control focused and that focus drawn, and when a
// dialog closes the window below has a control focused, not its frame.

#include "app/QtPrompts.h"
#include "midi/PlaybackForm.h"
#include "options/OptionsForm.h"
#include "progress/GetUserForm.h"
#include "progress/PrintForm.h"
#include "progress/ProgressForm.h"
#include "support/ExerciseFixture.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QStyleOption>
#include <QTest>
#include <functional>
#include <memory>

namespace {

class KeyboardFocusTest : public ExerciseFixture {
protected:
    // The names of the windows that were checked while open.
    QStringList checked;

    // Every dialog the main window runs is shown, checked and closed again, as a student would.
    void SetUp() override {
        ExerciseFixture::SetUp();
        form->SetModalRunner([this](QDialog& dialog) {
            dialog.show();
            ExpectFocusShownIn(dialog);
            if (dialog.isVisible())
                dialog.reject();
            QCoreApplication::processEvents();
        });
    }

    // The window is active with one of its controls focused, and the style is told to draw that focus.
    void ExpectFocusShownIn(QWidget& window) {
        QCoreApplication::processEvents();
        const QString name = window.objectName().isEmpty()
                                 ? QString::fromLatin1(window.metaObject()->className())
                                 : window.objectName();
        checked << name;
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(QApplication::activeWindow(), &window);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_NE(focus, &window) << "the frame has the focus";
        EXPECT_EQ(focus->window(), &window);
        EXPECT_NE(focus->focusPolicy(), Qt::NoFocus);
        QStyleOption option;
        option.initFrom(focus);
        EXPECT_TRUE(option.state & QStyle::State_HasFocus);
        EXPECT_TRUE(option.state & QStyle::State_KeyboardFocusChange)
            << focus->metaObject()->className() << " " << focus->objectName().toStdString()
            << ": the focus is not drawn until a key moves it";
    }

    // The main window has the focus again, on one of its controls, and shows it.
    void ExpectFocusOnAControlOfTheMainWindow() {
        form->activateWindow();
        ExpectFocusShownIn(*form);
        EXPECT_TRUE(QApplication::focusWidget()->isVisible());
    }
};

TEST_F(KeyboardFocusTest, BeforeAnExerciseIsChosenTheMainWindowGivesTheFocusToStartWhenItAppears) {
    form->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), form);
    ASSERT_TRUE(ui->StartButton->isHidden());
    Select(0, 0, 0);
    EXPECT_EQ(QApplication::focusWidget(), ui->StartButton);
    ExpectFocusShownIn(*form);
}

TEST_F(KeyboardFocusTest, EveryDialogOfTheMainWindowOpensWithItsFocusShownAndGivesItBackToAControl) {
    struct Case {
        const char* window;
        std::function<void()> open;
    } cases[] = {
        {"ChooseExForm", [this] { ui->cmdChap[2]->trigger(); }},
        {"OptionsForm", [this] { ui->mnuOptionsItem->trigger(); }},
        {"CustomForm", [this] { form->CustomExercisesAction()->trigger(); }},
        {"AboutForm", [this] { ui->cmdHelpAbout->trigger(); }},
    };
    // With an exercise chosen, as the chooser leaves it: Start is on show.
    Select(0, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        checked.clear();
        c.open();
        EXPECT_TRUE(checked.contains(QString::fromLatin1(c.window))) << checked.join(u' ').toStdString();
        ExpectFocusOnAControlOfTheMainWindow();
    }
}

TEST_F(KeyboardFocusTest, TheFolderBrowserOpensWithItsFocusShown) {
    OptionsForm options(
        dialog,
        [this](QDialog& browser) {
            browser.show();
            ExpectFocusShownIn(browser);
            browser.reject();
        },
        root->Settings(), [] {}, form);
    options.show();
    ExpectFocusShownIn(options);
    options.ProgressLocBrowse->click();
    EXPECT_TRUE(checked.contains(QStringLiteral("BrowseForm")));
}

TEST_F(KeyboardFocusTest, TheOtherWindowsOpenWithTheirFocusShown) {
    struct Case {
        const char* window;
        std::function<QWidget*()> open;
    } cases[] = {
        {"PlaybackForm",
         [this]() -> QWidget* {
             ui->mnuPlayback->trigger();
             return form->playbackForm();
         }},
        {"ProgressForm",
         [this]() -> QWidget* {
             ui->mnuShowReport->trigger();
             return form->findChild<ProgressForm*>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        QWidget* window = c.open();
        ASSERT_NE(window, nullptr);
        ExpectFocusShownIn(*window);
        window->close();
    }
    RecordOneGrade();
    PrintForm print(*report);
    print.show();
    ExpectFocusShownIn(print);
    print.close();
    GetUserForm students(QStringList{QStringLiteral("Ann"), QStringLiteral("Bob")});
    students.show();
    ExpectFocusShownIn(students);
    students.close();
    QtPrompts boxes(form);
    const std::unique_ptr<QMessageBox> box =
        boxes.MakeBox(QStringLiteral("Delete this selected item?"), QStringLiteral("Delete Selection"),
                      IPrompts::Buttons::YesNo, IPrompts::Icon::Question);
    box->show();
    ExpectFocusShownIn(*box);
}

} // namespace
