// The main window, the custom exercise editor and the report window keep their documented twips size and
// arrangement at the classic dialog font, grow with a larger desktop font, and never outgrow their screen:
// what does not fit scrolls, between the menu bar and the status bar where the window has them. Run under a
// small screen (see tests/CMakeLists.txt) the screen bound is the one the windows meet.

#include "app/CustomEditorOwner.h"
#include "chordview/ChordView.h"
#include "custom/CustomForm.h"
#include "progress/ProgressForm.h"
#include "support/DesktopFont.h"
#include "support/ExerciseFixture.h"
#include "widgets/WindowGeometry.h"

#include <QAction>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>

namespace {

QSize TwipsSize(int width, int height) {
    return QSize(TwipsToPixels(width), TwipsToPixels(height));
}

// The room a window may take: the screen's available room less the window manager's frame and title.
constexpr QSize kWindowFrame(12, 40);

class MainWindowsSizeTest : public ExerciseFixture, public testing::WithParamInterface<qreal> {
protected:
    SavedApplicationFont savedFont;

    void SetUp() override {
        UseDesktopFontOf(GetParam());
        ExerciseFixture::SetUp();
    }

    CustomForm& Editor() {
        form->SetModalRunner([](QDialog&) {}); // the editor is only created
        root->CustomEditor().Show();
        return *root->CustomEditor().Editor();
    }

    QWidget* StatusBar() const { return form->findChild<QStatusBar*>(QStringLiteral("StatusBar")); }

    // The window is within its screen's room, and every control of it lies whole inside its parent: inside
    // the scrolled contents where the window scrolls, so that scrolling reaches it.
    static void ExpectWithinTheScreenAndWhole(QWidget& window) {
        SCOPED_TRACE(window.objectName().toStdString());
        window.show();
        const QSize room = window.screen()->availableGeometry().size() - kWindowFrame;
        EXPECT_LE(window.width(), room.width());
        EXPECT_LE(window.height(), room.height());
        for (QWidget* control : window.findChildren<QWidget*>()) {
            // A scroll area's own parts, and the contents it scrolls, are placed by the scroll area.
            if (control->isWindow() || !control->isVisible() ||
                control->parentWidget()->objectName().startsWith(QLatin1String("qt_scrollarea")) ||
                qobject_cast<QScrollArea*>(control->parentWidget()))
                continue;
            const QRect inside(QPoint(0, 0), control->parentWidget()->size());
            EXPECT_TRUE(inside.contains(control->geometry()))
                << control->objectName().toStdString() << " at " << control->x() << "," << control->y() << " "
                << control->width() << "x" << control->height() << " in " << inside.width() << "x"
                << inside.height();
        }
    }
};

using ClassicFontSizeTest = MainWindowsSizeTest;

TEST_P(ClassicFontSizeTest, TheMainWindowKeepsItsDocumentedSizeAndArrangement) {
    // Frames, buttons and display above, the status bar under them, the menu bar on top.
    EXPECT_EQ(form->centralWidget()->size(), TwipsSize(7695, 4320));
    ASSERT_NE(StatusBar(), nullptr);
    EXPECT_EQ(StatusBar()->size(), TwipsSize(7695, 4965 - 4320));
    EXPECT_EQ(form->size(), TwipsSize(7695, 4965) + QSize(0, form->menuBar()->sizeHint().height()));
    EXPECT_EQ(form->findChild<QScrollArea*>(), nullptr);
    EXPECT_EQ(ui->AnsButton[7]->geometry(), TwipsRect(1560, 1080, 975, 495));
    EXPECT_EQ(ui->PlayAnswerButton->geometry(), TwipsRect(6000, 1080, 1455, 375));
    EXPECT_EQ(ui->DisplayArea->geometry(), TwipsRect(2880, 1800, 4695, 2415));
    EXPECT_EQ(ui->CorrectAnswerLabel->geometry(), TwipsRect(2250, 1320, 2325, 375));
    EXPECT_EQ(ui->ModeLabel->geometry(), TwipsRect(5280, 120, 1935, 255));
    form->show();
    EXPECT_EQ(StatusBar()->geometry().top(), form->menuBar()->sizeHint().height() + TwipsToPixels(4320));
    EXPECT_EQ(ui->ModeLabel->parentWidget()->mapTo(form, QPoint(0, 0)).y(),
              form->menuBar()->sizeHint().height() + TwipsToPixels(4320));
}

TEST_P(ClassicFontSizeTest, TheEditorAndTheReportWindowKeepTheirDocumentedSizes) {
    CustomForm& editor = Editor();
    const int menuHeight = editor.MenuBar->sizeHint().height();
    EXPECT_EQ(editor.size(), TwipsSize(7935, 3135) + QSize(0, menuHeight));
    EXPECT_EQ(editor.MenuBar->geometry(), QRect(0, 0, TwipsToPixels(7935), menuHeight));
    EXPECT_EQ(editor.OKButton->geometry(), TwipsRect(6720, 600, 1095, 375));
    EXPECT_EQ(editor.OKButton->mapTo(&editor, QPoint(0, 0)).y(), menuHeight + TwipsToPixels(600));
    EXPECT_EQ(editor.CustomBox->geometry(), TwipsRect(2880, 600, 3615, 1815));
    EXPECT_EQ(editor.findChild<QScrollArea*>(), nullptr);

    ProgressForm& report = *form->progressForm();
    EXPECT_EQ(report.size(), TwipsSize(7245, 4620));
    EXPECT_EQ(report.CloseBtn->geometry(), TwipsRect(5280, 3720, 1695, 735));
    EXPECT_EQ(report.DateLabel->geometry(), TwipsRect(3480, 120, 3495, 375));
}

INSTANTIATE_TEST_SUITE_P(Fonts, ClassicFontSizeTest, testing::Values(kClassicDialogPoints));

using LargeFontSizeTest = MainWindowsSizeTest;

TEST_P(LargeFontSizeTest, TheMainWindowGrowsWithTheFont) {
    EXPECT_GT(form->width(), TwipsToPixels(7695));
    EXPECT_GT(form->height(), TwipsToPixels(4965) + form->menuBar()->sizeHint().height());
    // The status bar grows down with the rest and spans the window.
    ASSERT_NE(StatusBar(), nullptr);
    EXPECT_GT(StatusBar()->height(), TwipsToPixels(4965 - 4320));
    EXPECT_EQ(StatusBar()->width(), form->width());
    EXPECT_EQ(ui->ChapLabel->font().pointSizeF(), GetParam());
}

TEST_P(LargeFontSizeTest, TheEditorAndTheReportWindowTakeTheDesktopsFontAndGrow) {
    CustomForm& editor = Editor();
    EXPECT_EQ(editor.OKButton->font().pointSizeF(), GetParam());
    EXPECT_GT(editor.width(), TwipsToPixels(7935));
    ProgressForm& report = *form->progressForm();
    EXPECT_EQ(report.CloseBtn->font().pointSizeF(), GetParam());
    EXPECT_GT(report.height(), TwipsToPixels(4620));
}

INSTANTIATE_TEST_SUITE_P(Fonts, LargeFontSizeTest, testing::Values(12.0, 16.0));

// Run on the offscreen platform's own screen and, through tests/CMakeLists.txt, on a 1024x768 screen at
// scale 2, where even the classic font's main window is wider than the room.
using ScreenBoundTest = MainWindowsSizeTest;

TEST_P(ScreenBoundTest, TheMainWindowStaysWithinTheScreenWithItsBarsOutOfTheScrolling) {
    ExpectWithinTheScreenAndWhole(*form);
    form->show();
    ASSERT_NE(StatusBar(), nullptr);
    EXPECT_EQ(StatusBar()->width(), form->width());
    EXPECT_EQ(StatusBar()->geometry().bottom(), form->height() - 1);
    if (auto* scroll = form->findChild<QScrollArea*>()) {
        EXPECT_FALSE(scroll->isAncestorOf(form->menuBar()));
        EXPECT_FALSE(scroll->isAncestorOf(StatusBar()));
        EXPECT_TRUE(scroll->widget()->isAncestorOf(ui->StartButton));
        // The status bar's texts stay in view.
        for (const QLabel* label : {ui->ChapLabel, ui->ModeLabel})
            EXPECT_LE(label->mapTo(StatusBar(), QPoint(label->width(), 0)).x(), StatusBar()->width());
    }
}

TEST_P(ScreenBoundTest, TheEditorStaysWithinTheScreenWithItsButtonsWithinReach) {
    CustomForm& editor = Editor();
    ExpectWithinTheScreenAndWhole(editor);
    const int menuHeight = editor.MenuBar->sizeHint().height();
    EXPECT_EQ(editor.MenuBar->geometry(), QRect(0, 0, editor.width(), menuHeight));
    auto* scroll = editor.findChild<QScrollArea*>();
    for (const QPushButton* button : {editor.OKButton, editor.CancelButton, editor.HelpButton}) {
        if (scroll) {
            // Reached by scrolling: whole within the scrolled contents.
            EXPECT_TRUE(scroll->widget()->isAncestorOf(button));
            EXPECT_TRUE(QRect(QPoint(0, 0), scroll->widget()->size())
                            .contains(QRect(button->mapTo(scroll->widget(), QPoint(0, 0)), button->size())));
        } else {
            EXPECT_TRUE(editor.rect().contains(QRect(button->mapTo(&editor, QPoint(0, 0)), button->size())))
                << button->objectName().toStdString();
        }
    }
    if (scroll) {
        EXPECT_FALSE(scroll->isAncestorOf(editor.MenuBar));
    }
}

TEST_P(ScreenBoundTest, TheReportWindowAndTheChordViewStayWithinTheScreen) {
    ExpectWithinTheScreenAndWhole(*form->progressForm());
    form->show();
    form->ChordViewAction()->trigger();
    QWidget& view = *root->ChordWindow();
    ASSERT_TRUE(view.isVisible());
    const QSize room = view.screen()->availableGeometry().size() - kWindowFrame;
    EXPECT_LE(view.width(), room.width());
    EXPECT_LE(view.height(), room.height());
    EXPECT_LE(view.minimumSizeHint().width(), room.width());
    EXPECT_LE(view.minimumSizeHint().height(), room.height());
}

INSTANTIATE_TEST_SUITE_P(Fonts, ScreenBoundTest, testing::Values(kClassicDialogPoints, 12.0, 16.0));

} // namespace
