// A window laid out in pixels grows with its texts, by one factor across and one down, from its base.

#include "widgets/TextFit.h"
#include "support/DesktopFont.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

// A small dialog: a prompt, a framed pair of options and a button, as a twips layout places them.
struct Fixture {
    // The window is declared first, so it exists before the controls that take its address as
    // parent. It is destroyed last, and as their Qt parent it deletes them. The radio buttons are
    // children of the frame, so their rectangles are in frame coordinates.
    QDialog window;
    QLabel* prompt = new QLabel(QStringLiteral("Pick one:"), &window);
    QGroupBox* frame = new QGroupBox(QStringLiteral("Mode"), &window);
    QRadioButton* first = new QRadioButton(QStringLiteral("First"), frame);
    QRadioButton* second = new QRadioButton(QStringLiteral("Second"), frame);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &window);

    // The base pixel layout every test compares against. For example, OK's right edge is 160 + 70
    // - 1 = 229, inside the 240-pixel width, and the second option ends at 44 + 17 = 61, inside
    // the 80-pixel frame.
    static constexpr QSize kBase{240, 130};
    static inline const QRect kPrompt{10, 8, 150, 17};
    static inline const QRect kFrame{10, 32, 120, 80};
    static inline const QRect kFirst{20, 16, 90, 17};
    static inline const QRect kSecond{20, 44, 90, 17};
    static inline const QRect kOk{160, 85, 70, 25};

    // Places every control at its base rectangle, so each test starts from the unfitted layout.
    Fixture() {
        window.setFixedSize(kBase);
        prompt->setGeometry(kPrompt);
        frame->setGeometry(kFrame);
        first->setGeometry(kFirst);
        second->setGeometry(kSecond);
        ok->setGeometry(kOk);
    }
    // Pairs each control with its base rectangle in its own parent's coordinates, so geometry()
    // can be compared directly.
    std::vector<std::pair<QWidget*, QRect>> Controls() const {
        return {{prompt, kPrompt}, {frame, kFrame}, {first, kFirst}, {second, kSecond}, {ok, kOk}};
    }
};

// Wide enough for every text of the fixture at 8.25 and 9 pt, far from the fit's screen bound.
constexpr QSize kLargeScreen{1920, 1080};

// The width the control's own font needs for the text, with no margins. The tests require at least
// this much, so equal means the text just fits.
int TextWidth(const QWidget* control, const QString& text) {
    return QFontMetrics(control->font()).horizontalAdvance(text);
}

class TextFitTest : public testing::Test {
protected:
    SavedApplicationFont savedFont;
    // Every test starts at the classic dialog size. A test that needs another size sets it before
    // building its windows.
    void SetUp() override { UseDesktopFontOf(kClassicDialogPoints); }
};

TEST_F(TextFitTest, TextsThatFitKeepTheWindowAndEveryControlToThePixel) {
    // At both sizes the base layout already holds every text, so the fit must change nothing and
    // add no scroll area.
    for (qreal points : {kClassicDialogPoints, 9.0}) {
        UseDesktopFontOf(points);
        Fixture f;
        FitToTexts(f.window, kLargeScreen);
        EXPECT_EQ(f.window.size(), Fixture::kBase) << points << " pt";
        for (const auto& [control, rect] : f.Controls())
            EXPECT_EQ(control->geometry(), rect)
                << control->metaObject()->className() << ", " << points << " pt";
        EXPECT_EQ(f.window.findChild<QScrollArea*>(), nullptr);
    }
}

TEST_F(TextFitTest, ALongerPromptWidensTheWindowOnly) {
    Fixture f;
    FitToTexts(f.window, kLargeScreen);
    // Wider than the 150-pixel prompt box, while still one line high, so only the factor across
    // should grow.
    const QString longer = QStringLiteral("Klicken Sie auf eine Übung und dann auf OK:");
    f.prompt->setText(longer);
    FitToTexts(f.window, kLargeScreen);

    EXPECT_GT(f.window.width(), Fixture::kBase.width());
    EXPECT_EQ(f.window.height(), Fixture::kBase.height());
    // contentsRect leaves out the label's margins, so this checks that the text itself has room.
    EXPECT_GE(f.prompt->contentsRect().width(), TextWidth(f.prompt, longer));
    // Everything moves across in proportion, nothing moves down.
    for (const auto& [control, rect] : f.Controls()) {
        EXPECT_EQ(control->y(), rect.y());
        EXPECT_EQ(control->height(), rect.height());
    }
    EXPECT_GT(f.ok->x(), Fixture::kOk.x());
    // right() is x + width - 1, so the moved OK button ends inside the window.
    EXPECT_LE(f.ok->geometry().right(), f.window.width() - 1);
}

TEST_F(TextFitTest, ALargerFontDeepensTheWindowAndKeepsTheFrameTitleAboveItsOptions) {
    // At 16 pt a line is taller than the 17-pixel rows of the base, so the factor down must grow.
    UseDesktopFontOf(16);
    Fixture f;
    FitToTexts(f.window, kLargeScreen);

    EXPECT_GT(f.window.height(), Fixture::kBase.height());
    const QFontMetrics fm(f.window.font());
    // Each single-line control must be at least one line of the window font high. The frame is
    // left out, as its height also holds its options.
    for (const QWidget* control : {static_cast<QWidget*>(f.prompt), static_cast<QWidget*>(f.first),
                                   static_cast<QWidget*>(f.second), static_cast<QWidget*>(f.ok)}) {
        EXPECT_GE(control->height(), fm.height()) << control->metaObject()->className();
    }
    EXPECT_GE(f.prompt->width(), TextWidth(f.prompt, f.prompt->text()));
    // An option also needs room for its indicator, so it is measured against its size hint rather
    // than its text width.
    for (QRadioButton* option : {f.first, f.second})
        EXPECT_GE(option->width(), option->sizeHint().width());
    // The title takes the frame's top; the first option starts below it.
    EXPECT_GE(f.first->y(), fm.height());
    // The second option stays whole inside the frame after the frame has grown.
    EXPECT_LE(f.second->geometry().bottom(), f.frame->height() - 1);
    EXPECT_LE(f.frame->geometry().bottom(), f.window.height() - 1);
}

// A second fit with the same text must give the same geometry, and going back to the first text
// must restore the base exactly. Both hold only if every fit scales from the stored base rather
// than from the current size.
TEST_F(TextFitTest, FittingAgainScalesFromTheBaseAndNeverCompounds) {
    Fixture f;
    FitToTexts(f.window, kLargeScreen);
    f.prompt->setText(QStringLiteral("Cliquez sur un exercice, puis cliquez sur OK :"));
    FitToTexts(f.window, kLargeScreen);
    const QSize grown = f.window.size();
    const QRect okGrown = f.ok->geometry();
    FitToTexts(f.window, kLargeScreen);
    EXPECT_EQ(f.window.size(), grown);
    EXPECT_EQ(f.ok->geometry(), okGrown);

    f.prompt->setText(QStringLiteral("Pick one:"));
    FitToTexts(f.window, kLargeScreen);
    EXPECT_EQ(f.window.size(), Fixture::kBase);
    for (const auto& [control, rect] : f.Controls())
        EXPECT_EQ(control->geometry(), rect) << control->metaObject()->className();
}

TEST_F(TextFitTest, TextsDeclaredForLaterAreGivenRoomNow) {
    Fixture f;
    const QString later = QStringLiteral("Abbrechen und zurück zur Übersicht");
    // Declares a caption OK will show later. The fit must make room for it while the button still
    // reads OK.
    AddLaterTexts(*f.ok, {later});
    FitToTexts(f.window, kLargeScreen);
    EXPECT_EQ(f.ok->text(), "OK");
    // Strictly greater, so the later caption also gets the button's own margins.
    EXPECT_GT(f.ok->width(), TextWidth(f.ok, later));
}

TEST_F(TextFitTest, AWrappedLabelWrapsAtTheWidthTheOtherTextsGiveTheWindow) {
    UseDesktopFontOf(12);
    QDialog window;
    window.setFixedSize(200, 100);
    auto* note = new QLabel(QStringLiteral("The following reports have been found on this disk:"), &window);
    note->setWordWrap(true);
    note->setGeometry(10, 10, 180, 30);
    auto* button = new QPushButton(QStringLiteral("A long caption that widens the whole window"), &window);
    button->setGeometry(10, 60, 80, 25);
    FitToTexts(window, kLargeScreen);

    // The button's caption alone forces the window to more than twice its 200-pixel width.
    EXPECT_GT(window.width(), 400);
    // Wrapped at its base width the note would take three lines; at the width it gets, it takes one.
    EXPECT_EQ(window.height(), 100);
    // Measures the note wrapped at the width it was given. The 1000-pixel height is only a bound
    // tall enough for any wrap. Fitting within the note's height means no line is cut off.
    const QRect wrapped = QFontMetrics(note->font())
                              .boundingRect(QRect(0, 0, note->width(), 1000), Qt::TextWordWrap, note->text());
    EXPECT_LE(wrapped.height(), note->height());
}

TEST_F(TextFitTest, AWindowLargerThanTheScreenScrollsAndStaysWithinIt) {
    UseDesktopFontOf(16);
    Fixture f;
    // A 1024x768 screen at scale 2 less a panel: what the fit may take is less the window frame and title.
    const QSize available(512, 360);
    f.prompt->setText(QStringLiteral("Klicken Sie auf eine Übung und dann auf OK, um sie zu beginnen:"));
    FitToTexts(f.window, available);

    // 12 and 40 are the allowances the fit is expected to leave for the window frame and title
    // bar.
    EXPECT_LE(f.window.width(), available.width() - 12);
    EXPECT_LE(f.window.height(), available.height() - 40);
    auto* scroll = f.window.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // The scroll area fills the whole window.
    EXPECT_EQ(scroll->geometry(), QRect(QPoint(0, 0), f.window.size()));
    // Every control is in the scrolled contents, whole, at the place the fit gives it.
    QWidget* contents = scroll->widget();
    // The contents are wider than the viewport, so they scroll across.
    EXPECT_GT(contents->width(), scroll->width());
    for (const auto& [control, rect] : f.Controls()) {
        EXPECT_TRUE(contents->isAncestorOf(control)) << control->metaObject()->className();
        // Each control lies whole inside its own parent, which for the options is still the frame.
        EXPECT_TRUE(QRect(QPoint(0, 0), control->parentWidget()->size()).contains(control->geometry()))
            << control->metaObject()->className();
    }
    EXPECT_GE(f.prompt->width(), TextWidth(f.prompt, f.prompt->text()));
    EXPECT_FALSE(f.prompt->isHidden());

    // Fitting again, the controls stay in the one scroll area.
    FitToTexts(f.window, available);
    // A second fit must reuse the scroll area rather than wrap it in another.
    EXPECT_EQ(f.window.findChildren<QScrollArea*>().size(), 1);
    EXPECT_EQ(f.prompt->parentWidget(), contents);
}

// Seven 50-pixel buttons at 55-pixel steps end at 5 + 55 * 6 + 50 = 385, inside 400 pixels. At 16
// pt they grow, and a 300-pixel screen forces scrolling.
TEST_F(TextFitTest, EveryControlOfAWindowThatScrollsMovesIntoTheScrolledContents) {
    UseDesktopFontOf(16);
    QWidget window;
    window.setFixedSize(400, 100);
    // A window also owns what is no control, such as the model its list shows; it stays where it is.
    auto* model = new QObject(&window);
    std::vector<QPushButton*> buttons;
    for (int k = 0; k < 7; ++k) {
        buttons.push_back(new QPushButton(QStringLiteral("Button %1").arg(k), &window));
        buttons.back()->setGeometry(5 + 55 * k, 40, 50, 20);
    }
    FitToTexts(window, QSize(300, 400));
    auto* scroll = window.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    for (const QPushButton* button : buttons) {
        EXPECT_TRUE(scroll->widget()->isAncestorOf(button)) << button->text().toStdString();
        EXPECT_TRUE(QRect(QPoint(0, 0), scroll->widget()->size()).contains(button->geometry()));
    }
    // The plain child object keeps its parent; only widgets move.
    EXPECT_EQ(model->parent(), &window);
}

// In a main window the scroll area replaces the central widget and holds the client, while the
// menu and status bars stay outside it.
TEST_F(TextFitTest, AMainWindowScrollsBetweenItsMenuBarAndStatusBar) {
    UseDesktopFontOf(16);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    auto* client = new QWidget;
    client->setFixedSize(400, 300);
    auto* label = new QLabel(QStringLiteral("A caption that is much longer than its place"), client);
    label->setGeometry(10, 10, 100, 17);
    window.setCentralWidget(client);
    const QSize available(360, 300);
    FitToTexts(window, available);

    EXPECT_LE(window.width(), available.width() - 12);
    EXPECT_LE(window.height(), available.height() - 40);
    auto* scroll = qobject_cast<QScrollArea*>(window.centralWidget());
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->widget(), client);
    EXPECT_GE(label->width(), TextWidth(label, label->text()));
    EXPECT_FALSE(scroll->isAncestorOf(window.menuBar()));
    EXPECT_FALSE(scroll->isAncestorOf(window.statusBar()));
    // show() lets the main window's layout place the bars, so their geometry can be checked.
    window.show();
    EXPECT_EQ(window.menuBar()->geometry().top(), 0);
    EXPECT_LE(scroll->geometry().bottom(), window.statusBar()->geometry().top());
    EXPECT_EQ(window.statusBar()->geometry().bottom(), window.height() - 1);
}

// Left at the classic font. menuBar() is never called, so the window has no menu bar, and 125 =
// 100 for the client + 25 for the status bar.
TEST_F(TextFitTest, AMainWindowsStatusBarGrowsWithItsTextsAndStaysOutOfTheScrolling) {
    QMainWindow window;
    auto* client = new QWidget;
    client->setFixedSize(300, 100);
    auto* ok = new QPushButton(QStringLiteral("OK"), client);
    ok->setGeometry(200, 60, 80, 25);
    window.setCentralWidget(client);
    auto* status = new QStatusBar;
    status->setSizeGripEnabled(false);
    window.setStatusBar(status);
    status->setFixedSize(300, 25);
    auto* chapter = new QLabel(QStringLiteral("Chapter One"), status);
    const QRect chapterBase(5, 4, 100, 17);
    chapter->setGeometry(chapterBase);

    FitToTexts(window, kLargeScreen);
    EXPECT_EQ(window.size(), QSize(300, 125));
    // At the classic size the status label's base rectangle already fits, so it is kept to the
    // pixel.
    EXPECT_EQ(chapter->geometry(), chapterBase);

    // A longer text on the status bar widens the window, the contents with it.
    const QString longer = QStringLiteral("Kapitel Vierzehn, Teil Drei, Moll");
    chapter->setText(longer);
    FitToTexts(window, kLargeScreen);
    EXPECT_GT(window.width(), 300);
    EXPECT_EQ(window.height(), 125);
    EXPECT_GE(chapter->contentsRect().width(), TextWidth(chapter, longer));
    // The status bar was fixed at 300 wide; after the fit it must follow the window's new width.
    EXPECT_EQ(status->size(), QSize(window.width(), 25));
    EXPECT_GT(ok->x(), 200);

    // On a screen too narrow the contents scroll across; the status bar stays under them, as wide as the
    // window, its text in view.
    const int narrow = 250;
    // Adding the 12-pixel frame allowance leaves exactly 250 pixels for the window, as the next
    // checks expect.
    FitToTexts(window, QSize(narrow + 12, 400));
    auto* scroll = qobject_cast<QScrollArea*>(window.centralWidget());
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(window.width(), narrow);
    EXPECT_FALSE(scroll->isAncestorOf(status));
    EXPECT_EQ(status->width(), window.width());
    EXPECT_LE(chapter->geometry().right(), status->width() - 1);
    window.show();
    EXPECT_EQ(status->geometry().bottom(), window.height() - 1);
    EXPECT_LE(scroll->geometry().bottom(), status->geometry().top());
}

// A desktop font of 9 pt or less becomes the classic dialog size, while a larger one keeps its
// size. The face is kept in every case, which bold shows.
TEST(DesktopFontTest, ALargerDesktopSizeIsKeptAndTheToolkitsDefaultIsTheClassicFont) {
    SavedApplicationFont saved;
    for (auto [desktop, program] : {std::pair{6.0, kClassicDialogPoints},
                                    {kClassicDialogPoints, kClassicDialogPoints},
                                    {9.0, kClassicDialogPoints},
                                    {9.5, 9.5},
                                    {12.0, 12.0},
                                    {16.0, 16.0}}) {
        QFont font(QStringLiteral("Sans Serif"));
        font.setPointSizeF(desktop);
        font.setBold(true);
        UseDesktopFont(font);
        EXPECT_EQ(QApplication::font().pointSizeF(), program) << desktop;
        EXPECT_TRUE(QApplication::font().bold()) << "the desktop's face is kept";
    }
    // A font sized in pixels: 8 and 12 pixels give the classic size, while 20 pixels is kept in
    // pixels.
    QFont pixels;
    pixels.setPixelSize(8);
    UseDesktopFont(pixels);
    EXPECT_EQ(QApplication::font().pointSizeF(), kClassicDialogPoints);
    pixels.setPixelSize(12);
    UseDesktopFont(pixels);
    EXPECT_EQ(QApplication::font().pointSizeF(), kClassicDialogPoints) << "12 px is the toolkit's 9 pt";
    pixels.setPixelSize(20);
    UseDesktopFont(pixels);
    EXPECT_EQ(QApplication::font().pixelSize(), 20);
}

} // namespace
