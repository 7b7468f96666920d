// Printing under a real window manager, through the whole program built on the real printer dialog and the
// real line printer writing a PDF: the "Printing" window is on screen, labels and bar, before the first page
// and while the pages are drawn; a click meanwhile waits until the printing is over; and the report window
// that asked is on top and active again afterwards. Run by CTest on a private display under openbox
// (tests/support/xvfb-openbox.sh); elsewhere the tests skip. With TRIADIX_SHOT_DIR set, the screen half-way
// through the report is saved there as printing-window.png (the picture in docs/).

#include "app/AppRoot.h"
#include "app/CommandLine.h"
#include "app/MainForm.h"
#include "app/QtCommonDialog.h"
#include "app/QtLinePrinter.h"
#include "core/AppContext.h"
#include "core/Globals.h"
#include "custom/CCustom.h"
#include "custom/CustomForm.h"
#include "progress/CProgressReport.h"
#include "progress/PrintForm.h"
#include "progress/ProgressForm.h"
#include "support/FakeClock.h"
#include "support/DesktopFont.h"
#include "support/FakeMidiOut.h"
#include "support/FakePrompts.h"
#include "support/SeededRandom.h"
#include "widgets/PrintSplash.h"
#include "widgets/WindowGeometry.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

namespace {

// The window manager answers when it answers; this is a limit for a display that never does, not a measure.
constexpr int kWindowManagerLimitMs = 10000;

xcb_connection_t* Connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// A window property of the root window, as the window manager keeps it: a list of window ids.
std::vector<xcb_window_t> RootWindows(const char* property) {
    xcb_connection_t* c = Connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, std::strlen(property), property), nullptr);
    std::vector<xcb_window_t> windows;
    if (!atom)
        return windows;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 4096), nullptr);
    std::free(atom);
    if (!reply)
        return windows;
    const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    windows.assign(ids, ids + xcb_get_property_value_length(reply) / 4);
    std::free(reply);
    return windows;
}

// True when the window manager stacks `upper` above `lower` and has made `upper` the active window.
bool OnTopAndActive(const QWidget& upper, const QWidget& lower) {
    // Bottom to top.
    const std::vector<xcb_window_t> stacking = RootWindows("_NET_CLIENT_LIST_STACKING");
    const auto upperAt =
        std::find(stacking.begin(), stacking.end(), static_cast<xcb_window_t>(upper.winId()));
    const auto lowerAt =
        std::find(stacking.begin(), stacking.end(), static_cast<xcb_window_t>(lower.winId()));
    const std::vector<xcb_window_t> active = RootWindows("_NET_ACTIVE_WINDOW");
    return upperAt != stacking.end() && lowerAt < upperAt && !active.empty() &&
           active[0] == static_cast<xcb_window_t>(upper.winId());
}

// A click of the left button in the middle of `widget`, sent to the program through the X server as a
// pointer would send it.
void ClickThroughServer(QWidget& widget) {
    xcb_connection_t* c = Connection();
    const QPoint at = widget.mapTo(widget.window(), widget.rect().center()) * widget.devicePixelRatio();
    for (const std::uint8_t type : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE}) {
        xcb_button_press_event_t event{};
        event.response_type = type;
        event.detail = 1;
        event.event = static_cast<xcb_window_t>(widget.window()->winId());
        event.root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        event.event_x = static_cast<int16_t>(at.x());
        event.event_y = static_cast<int16_t>(at.y());
        event.same_screen = 1;
        event.state = type == XCB_BUTTON_RELEASE ? XCB_BUTTON_MASK_1 : 0;
        // No event mask: the event goes to the client that made the window, this program.
        xcb_send_event(c, 0, event.event, 0, reinterpret_cast<const char*>(&event));
    }
    xcb_flush(c);
}

PrintSplash* ShownSplash() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* splash = qobject_cast<PrintSplash*>(w); splash && splash->isVisible())
            return splash;
    return nullptr;
}

// The window as the X server shows it, and as the window draws itself now.
QImage OnScreen(QWidget& window) {
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}
QImage Drawn(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The share of the pixels of `rect` (in the window's coordinates; all of it when null) that differ visibly
// between two pictures of the window.
double DifferingShare(const QImage& a, const QImage& b, double ratio, QRect rect = {}) {
    if (a.size() != b.size())
        return 1;
    rect =
        rect.isNull() ? a.rect() : QRect(rect.topLeft() * ratio, rect.size() * ratio).intersected(a.rect());
    int differing = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                    std::abs(qBlue(p) - qBlue(q)) >
                48)
                ++differing;
        }
    return double(differing) / (rect.width() * rect.height());
}

// The real line printer, watched: a test looks at the screen before chosen lines.
class WatchedPrinter : public ILinePrinter {
public:
    explicit WatchedPrinter(ILinePrinter& inner) : inner_(inner) {}
    std::function<void(int line)> beforeLine; // counted from 1 in each document

    QStringList Fonts() const override { return inner_.Fonts(); }
    QString FontName() const override { return inner_.FontName(); }
    double FontSize() const override { return inner_.FontSize(); }
    bool FontBold() const override { return inner_.FontBold(); }
    bool SetFontName(const QString& family) override { return inner_.SetFontName(family); }
    bool SetFontSize(double points) override { return inner_.SetFontSize(points); }
    bool SetFontBold(bool bold) override { return inner_.SetFontBold(bold); }
    bool PrintLine(const QString& text) override {
        if (beforeLine)
            beforeLine(++line_);
        return inner_.PrintLine(text);
    }
    bool EndDoc() override {
        line_ = 0;
        return inner_.EndDoc();
    }
    void KillDoc() override {
        line_ = 0;
        inner_.KillDoc();
    }
    QString DeviceName() const override { return inner_.DeviceName(); }
    QString Error() const override { return inner_.Error(); }

private:
    ILinePrinter& inner_;
    int line_ = 0;
};

class PrintingWindowTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    FakePrompts prompts;
    FakeClock clock;
    SeededRandom random{7};
    QtCommonDialog dialog;
    QtLinePrinter linePrinter{dialog.Printer()};
    WatchedPrinter printer{linePrinter};
    FakeMidiOut midi;
    std::unique_ptr<AppRoot> root;
    MainForm* form = nullptr;
    QWidget* printerDialogParent = nullptr;
    bool printerDialogAccepts = true;

    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP()
                << "needs an X display with a window manager: run through tests/support/xvfb-openbox.sh";
        UseDesktopFontOf(kClassicDialogPoints);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        prompts.typed = {std::nullopt}; // no student's name: no report file
        root = std::make_unique<AppRoot>(
            AppContext{prompts, clock, random, dialog, midi, printer, folder.path()});
        form = &root->Window();
        dialog.SetParent(form);
        root->Startup(ParseCommandLine({QStringLiteral("triadix")}));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form, kWindowManagerLimitMs));
        // The printer dialog comes up as exec() would show it and goes once the window manager has put it on
        // top; OK prints to a file.
        dialog.SetDialogRunner([this](QDialog& d) {
            printerDialogParent = d.parentWidget();
            d.setModal(true);
            d.show();
            EXPECT_TRUE(QTest::qWaitFor(
                [&d] {
                    const std::vector<xcb_window_t> stacking = RootWindows("_NET_CLIENT_LIST_STACKING");
                    return d.isActiveWindow() && !stacking.empty() &&
                           stacking.back() == static_cast<xcb_window_t>(d.winId());
                },
                kWindowManagerLimitMs));
            if (!printerDialogAccepts) {
                d.reject();
                return int(QDialog::Rejected);
            }
            d.accept();
            QPrinter& qprinter = dialog.Printer();
            qprinter.setOutputFormat(QPrinter::PdfFormat);
            qprinter.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
            return int(QDialog::Accepted);
        });
    }
    void TearDown() override { root.reset(); }

    // Before the first line and twice more while the pages are drawn, the "Printing" window as the screen
    // shows it and as it draws itself.
    struct Look {
        QImage onScreen, drawn;
        QRect bar;
        double ratio;
    };
    // `shot`: the screen at the second look is the picture in docs/.
    void LookAt(const std::vector<int>& lines, std::vector<Look>& looks, bool shot = false) {
        printer.beforeLine = [lines, &looks, shot](int line) {
            if (std::find(lines.begin(), lines.end(), line) == lines.end())
                return;
            PrintSplash* splash = ShownSplash();
            ASSERT_NE(splash, nullptr);
            looks.push_back({OnScreen(*splash), Drawn(*splash), splash->ProgressBar->geometry(),
                             splash->devicePixelRatio()});
            if (shot && line == lines[1] && qEnvironmentVariableIsSet("TRIADIX_SHOT_DIR"))
                splash->screen()->grabWindow(0).save(QDir(qEnvironmentVariable("TRIADIX_SHOT_DIR"))
                                                         .filePath(QStringLiteral("printing-window.png")));
        };
    }
    // Once the window manager has taken the printer dialog and the "Printing" window away and given the
    // focus to a window left, the window that asked is on top of the main window and active.
    void ExpectBackOnTop(QWidget& asker) {
        const auto settled = [this, &asker] {
            const std::vector<xcb_window_t> active = RootWindows("_NET_ACTIVE_WINDOW");
            return RootWindows("_NET_CLIENT_LIST_STACKING").size() == 2 && !active.empty() &&
                   (active[0] == form->winId() || active[0] == asker.winId());
        };
        EXPECT_TRUE(QTest::qWaitFor(settled, kWindowManagerLimitMs));
        const auto ids = [](const std::vector<xcb_window_t>& windows) {
            QStringList list;
            for (const xcb_window_t w : windows)
                list << QString::number(w, 16);
            return list.join(' ').toStdString();
        };
        EXPECT_TRUE(OnTopAndActive(asker, *form))
            << "the window that asked is on top and active again; main window " << std::hex << form->winId()
            << ", the one that asked " << asker.winId() << ", stacking (bottom to top) "
            << ids(RootWindows("_NET_CLIENT_LIST_STACKING")) << ", active "
            << ids(RootWindows("_NET_ACTIVE_WINDOW"));
    }
    static void ExpectOnScreenAndMoving(const std::vector<Look>& looks) {
        ASSERT_EQ(looks.size(), 3u);
        for (std::size_t i = 0; i < looks.size(); ++i) {
            SCOPED_TRACE(i == 0 ? "before the first line" : "while the pages are drawn");
            const Look& look = looks[i];
            const QRect labels(0, 0, look.bar.right() + 1, look.bar.top());
            EXPECT_LT(DifferingShare(look.onScreen, look.drawn, look.ratio, labels), 0.01)
                << "the labels are on screen";
            // A progress bar is repainted when it has grown by a step of its own (9 pixels in Fusion).
            EXPECT_LT(DifferingShare(look.onScreen, look.drawn, look.ratio, look.bar), 0.05)
                << "the bar on screen is the bar as it stands";
            if (i > 0) {
                EXPECT_GT(DifferingShare(looks[i - 1].onScreen, look.onScreen, look.ratio, look.bar), 0.1)
                    << "the bar has moved on screen";
            }
        }
    }
};

TEST_F(PrintingWindowTest, TheReportWindowsPrintingIsOnScreenHoldsClicksBackAndReturnsToIt) {
    CProgressReport& report = *root->Report();
    report.UserName(QStringLiteral("Ada Lovelace"));
    constexpr int kGrades = 3000;
    for (int i = 0; i < kGrades; ++i) {
        auto grade = std::make_shared<CGrade>(clock);
        grade->Exercise(0, i % kChapters);
        grade->Score(i % 101);
        grade->TotChords(20);
        report.RecordScore(grade);
    }
    ProgressForm& reportWindow = *form->progressForm();
    reportWindow.ShowReport();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&reportWindow, kWindowManagerLimitMs));
    form->SetModalRunner([](QDialog& d) { dynamic_cast<PrintForm&>(d).OKBtn->click(); });
    int clicks = 0;
    QObject::connect(reportWindow.ByDateBtn, &QPushButton::clicked, [&clicks] { ++clicks; });

    std::vector<Look> looks;
    LookAt({1, kGrades / 2, kGrades}, looks, true);
    const auto lookAndClick = printer.beforeLine;
    printer.beforeLine = [&](int line) {
        lookAndClick(line);
        if (line == kGrades / 2)
            ClickThroughServer(*reportWindow.ByDateBtn);
    };
    reportWindow.PrintBtn->click();
    EXPECT_EQ(clicks, 0) << "a click while printing waits until the printing is over";

    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("printed.pdf"))));
    EXPECT_TRUE(prompts.boxes.empty());
    ExpectOnScreenAndMoving(looks);
    EXPECT_EQ(printerDialogParent, &reportWindow);
    ExpectBackOnTop(reportWindow);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks == 1; }, kWindowManagerLimitMs))
        << "the click held back arrives once the printing is over";

    printer.beforeLine = nullptr;
    printerDialogAccepts = false;
    reportWindow.PrintBtn->click();
    SCOPED_TRACE("printer dialog cancelled");
    ExpectBackOnTop(reportWindow);
}

TEST_F(PrintingWindowTest, TheCustomExercisesPrintingIsOnScreen) {
    std::vector<Look> looks;
    // Eleven lines of title block, then one line per chord; the bar moves after each chord.
    LookAt({1, 17, 23}, looks);
    int runs = 0;
    form->SetModalRunner([&runs](QDialog& d) {
        auto* editor = dynamic_cast<CustomForm*>(&d);
        ASSERT_NE(editor, nullptr);
        if (runs++ > 0) {
            // Back after printing: the test ends the editor's run here.
            editor->hide();
            return;
        }
        editor->show();
        for (int chord = 0; chord < 12; ++chord) {
            editor->FuncCombo->setCurrentIndex(chord % 5);
            editor->MoveButton->click();
        }
        emit editor->mnuExercise->aboutToShow();
        editor->mnuPrint->trigger();
    });
    form->findChild<QAction*>(QStringLiteral("mnuCustom"))->trigger();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("printed.pdf"))));
    EXPECT_TRUE(prompts.boxes.empty());
    ExpectOnScreenAndMoving(looks);
}

} // namespace
