// The real message boxes, built but never run: whose window they belong to, and what they show.

#include "app/QtPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Buttons = IPrompts::Buttons;
using Icon = IPrompts::Icon;

class QtPromptsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A second window of the program, a top-level child of the main window as the report window is.
        reportWindow = new QWidget(&mainWindow, Qt::Window);
        mainWindow.resize(300, 200);
        reportWindow->resize(200, 100);
    }

    // Shows both windows and brings `front` to the front, as a click on it would.
    void Activate(QWidget* front) {
        mainWindow.show();
        reportWindow->show();
        front->activateWindow();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), front);
    }

    QWidget mainWindow;
    QWidget* reportWindow = nullptr;
    QtPrompts prompts{&mainWindow};
};

TEST_F(QtPromptsTest, ABoxBelongsToTheWindowThatAsks) {
    Activate(reportWindow);
    const std::unique_ptr<QMessageBox> box =
        prompts.MakeBox(QStringLiteral("Delete this selected item?"), QStringLiteral("Delete Selection"),
                        Buttons::YesNo, Icon::Question);
    EXPECT_EQ(box->parentWidget(), reportWindow);
    EXPECT_EQ(prompts.BoxParent(), reportWindow);

    Activate(&mainWindow);
    EXPECT_EQ(prompts.BoxParent(), &mainWindow);
}

TEST_F(QtPromptsTest, ABoxAskedFromADialogBelongsToTheDialog) {
    Activate(reportWindow);
    QDialog dialog(reportWindow);
    dialog.setModal(true);
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.BoxParent(), &dialog);
}

TEST_F(QtPromptsTest, WithNoWindowOfTheProgramActiveABoxBelongsToTheMainWindow) {
    Activate(reportWindow);
    reportWindow->hide();
    mainWindow.hide();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    EXPECT_EQ(prompts.MakeBox(QStringLiteral("Text"), QStringLiteral("Title"), Buttons::Ok, Icon::None)
                  ->parentWidget(),
              &mainWindow);
}

TEST_F(QtPromptsTest, TheBoxShowsTextTitleIconAndButtons) {
    struct Case {
        Buttons buttons;
        Icon icon;
        QMessageBox::StandardButtons standard;
        QMessageBox::Icon shown;
    } cases[] = {
        {Buttons::Ok, Icon::Exclamation, QMessageBox::Ok, QMessageBox::Warning},
        {Buttons::OkCancel, Icon::Critical, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Critical},
        {Buttons::YesNo, Icon::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question},
        {Buttons::YesNoCancel, Icon::Information, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         QMessageBox::Information},
        {Buttons::Ok, Icon::None, QMessageBox::Ok, QMessageBox::NoIcon},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<QMessageBox> box =
            prompts.MakeBox(QStringLiteral("First\rSecond"), QStringLiteral("Title"), c.buttons, c.icon);
        EXPECT_EQ(box->text(), "First\nSecond");
        EXPECT_EQ(box->windowTitle(), "Title");
        EXPECT_EQ(box->standardButtons(), c.standard);
        EXPECT_EQ(box->icon(), c.shown);
        EXPECT_FALSE(box->isVisible());
    }
}

} // namespace
