// The real message boxes, built but never run: whose window they belong to, and what they show.

#include "app/QtPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QStyle>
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
            prompts.MakeBox(QStringLiteral("First\nSecond"), QStringLiteral("Title"), c.buttons, c.icon);
        EXPECT_EQ(box->text(), "First\nSecond");
        EXPECT_EQ(box->windowTitle(), "Title");
        EXPECT_EQ(box->standardButtons(), c.standard);
        EXPECT_EQ(box->icon(), c.shown);
        EXPECT_FALSE(box->isVisible());
    }
}

// However short the message, the box is wide enough for its whole title in the window manager's title bar:
// the text in the title-bar font (bold, as most window managers draw it) beside an icon and three buttons.
TEST_F(QtPromptsTest, AShortMessageLeavesRoomForTheWholeTitle) {
    const struct {
        const char* text;
        const char* title;
        Buttons buttons;
        Icon icon;
    } cases[] = {
        {"Error 61\nDisk Full", "Triadix", Buttons::Ok, Icon::None},
        {"Clear all items?", "Clear Custom Exercise", Buttons::YesNo, Icon::Question},
        {"There are no items selected.", "Clear Selection", Buttons::Ok, Icon::Exclamation},
        {"Error 53\nFile Not Found", "Triadix Startup Message", Buttons::Ok, Icon::None},
    };
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    for (const auto& c : cases) {
        const std::unique_ptr<QMessageBox> box =
            prompts.MakeBox(QString::fromLatin1(c.text), QString::fromLatin1(c.title), c.buttons, c.icon);
        box->show();
        QCoreApplication::processEvents();
        const int bar = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box.get());
        EXPECT_GE(box->width(),
                  QFontMetrics(titleFont).horizontalAdvance(QString::fromLatin1(c.title)) + 4 * bar)
            << c.title;
        EXPECT_EQ(box->text(), QString::fromLatin1(c.text));
        box->hide();
    }
}

} // namespace
