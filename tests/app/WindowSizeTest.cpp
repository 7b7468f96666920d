// The dialogs keep their documented twips size at the classic dialog font, grow with a larger desktop font
// and never outgrow their screen. Run under a small screen (see tests/CMakeLists.txt) the screen bound is the
// one the windows meet.

#include "app/AboutForm.h"
#include "app/SplashForm.h"
#include "exercise/ChooseExForm.h"
#include "midi/FluidSynthMidiOut.h"
#include "midi/PlaybackForm.h"
#include "options/BrowseForm.h"
#include "options/OptionsForm.h"
#include "progress/GetUserForm.h"
#include "progress/PrintForm.h"
#include "support/DesktopFont.h"
#include "support/ExerciseFixture.h"
#include "widgets/PrintSplash.h"
#include "widgets/WindowGeometry.h"

#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>

namespace {

class WindowSizeTest;

// One dialog under test: its name, its size in twips, whether it has text that should grow with
// the font, and a factory that builds it from the running fixture.
struct WindowCase {
    const char* name;
    QSize twips;   // the documented size
    bool hasTexts; // a window showing only a picture keeps its size
    // The factory is called only from Make, after ExerciseFixture has set up the members it reads,
    // and the fixture then owns the widget it returns.
    std::function<std::unique_ptr<QWidget>(WindowSizeTest&)> make;
};

// The using declarations make the fixture's protected members public, so the factory lambdas in
// each WindowCase, which are not members, can pass the host, form, clock, report and root to the
// dialogs.
class WindowSizeTest : public ExerciseFixture, public testing::WithParamInterface<WindowCase> {
public:
    using ExerciseFixture::clock;
    using ExerciseFixture::dialog;
    using ExerciseFixture::form;
    using ExerciseFixture::host;
    using ExerciseFixture::report;
    using ExerciseFixture::root;

protected:
    // It is declared before window, so members are destroyed in reverse order and the window goes
    // before it even without TearDown.
    SavedApplicationFont savedFont;
    std::unique_ptr<QWidget> window;

    // The desktop font is set before the factory runs, so the window is built under the point size
    // being tested.
    void Make(qreal points) {
        UseDesktopFontOf(points);
        window = GetParam().make(*this);
    }
    // The window is destroyed before the base TearDown, so it is gone before the fixture objects
    // it was given are torn down.
    void TearDown() override {
        window.reset();
        ExerciseFixture::TearDown();
    }
};

TEST_P(WindowSizeTest, AtTheClassicFontTheWindowHasItsDocumentedSize) {
    Make(kClassicDialogPoints);
    // Each axis is converted on its own; the Chooser's 3735 x 3150 twips become
    // TwipsToPixels(3735) x TwipsToPixels(3150).
    EXPECT_EQ(window->size(),
              QSize(TwipsToPixels(GetParam().twips.width()), TwipsToPixels(GetParam().twips.height())));
}

TEST_P(WindowSizeTest, AtSixteenPointsTheWindowGrowsButStaysWithinTheScreen) {
    Make(16);
    window->show();
    const QSize documented(TwipsToPixels(GetParam().twips.width()), TwipsToPixels(GetParam().twips.height()));
    const QRect available = window->screen()->availableGeometry();
    // The Splash case has hasTexts false, so it is checked only against the screen bounds.
    if (GetParam().hasTexts) {
        // Growth along either axis is enough to pass.
        EXPECT_TRUE(window->width() > documented.width() || window->height() > documented.height())
            << window->width() << " x " << window->height();
    }
    // Room is left for the window manager's frame and title bar.
    EXPECT_LE(window->width() + 12, available.width()) << "screen " << available.width();
    EXPECT_LE(window->height() + 40, available.height()) << "screen " << available.height();
    // Under a real window manager, the frame it puts around the window fits as well.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // The window is waited on until it is exposed, so that frameGeometry includes the frame
        // the window manager adds. If the wait fails, the test stops here rather than checking a
        // frame that is not yet known.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        EXPECT_LE(window->frameGeometry().width(), available.width());
        EXPECT_LE(window->frameGeometry().height(), available.height());
    }
}

using Made = std::unique_ptr<QWidget>;

// The last lambda turns each case's name into the test name's suffix, so a failure reads, for
// example, Dialogs/WindowSizeTest.AtTheClassicFontTheWindowHasItsDocumentedSize/Chooser.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, WindowSizeTest,
    testing::Values(
        WindowCase{
            "Chooser",
            {3735, 3150},
            true,
            [](WindowSizeTest& t) -> Made { return std::make_unique<ChooseExForm>(0, *t.host, t.form); }},
        WindowCase{"Options",
                   {5655, 4215},
                   true,
                   [](WindowSizeTest& t) -> Made {
                       // The two empty lambdas are callbacks that do nothing here, so opening the
                       // Options form triggers no other action.
                       return std::make_unique<OptionsForm>(
                           t.dialog, [](QDialog&) {}, t.root->Settings(), [] {}, t.form);
                   }},
        WindowCase{"FolderBrowser",
                   {4815, 4095},
                   true,
                   [](WindowSizeTest& t) -> Made { return std::make_unique<BrowseForm>(t.form); }},
        WindowCase{"PlaybackSettings",
                   {5175, 4335},
                   true,
                   [](WindowSizeTest& t) -> Made {
                       return std::make_unique<PlaybackForm>(*t.root->Player(), t.clock, t.root->Settings(),
                                                             t.form);
                   }},
        WindowCase{"StudentList",
                   {5235, 2625},
                   true,
                   [](WindowSizeTest&) -> Made {
                       // The list is given two student names so that it has content to lay out;
                       // this factory does not use the fixture.
                       return std::make_unique<GetUserForm>(
                           QStringList{QStringLiteral("Ann"), QStringLiteral("Bob")});
                   }},
        WindowCase{"PrintDialog",
                   {5700, 2115},
                   true,
                   [](WindowSizeTest& t) -> Made { return std::make_unique<PrintForm>(*t.report); }},
        WindowCase{"Printing",
                   {4260, 2085},
                   true,
                   [](WindowSizeTest&) -> Made { return std::make_unique<PrintSplash>(); }},
        WindowCase{"About",
                   {7200, 4680},
                   true,
                   [](WindowSizeTest& t) -> Made {
                       // The installed SoundFont's path and the real libraries, as the program shows them.
                       return std::make_unique<AboutForm>(
                           QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"),
                           FluidSynthMidiOut().Libraries(), t.form);
                   }},
        WindowCase{"Splash",
                   {5370, 3015},
                   false,
                   [](WindowSizeTest&) -> Made { return std::make_unique<SplashForm>(); }}),
    [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

} // namespace
