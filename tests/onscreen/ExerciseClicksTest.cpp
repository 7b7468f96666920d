// The exercise under a real window manager with the real clock: what the student clicks while a chord sounds
// waits until the chord has ended and is then handled, as if the program had been asleep.

#include "app/AppRoot.h"
#include "app/ExerciseController.h"
#include "app/CommandLine.h"
#include "app/MainForm.h"
#include "app/QtCommonDialog.h"
#include "app/SystemClock.h"
#include "core/AppContext.h"
#include "core/Globals.h"
#include "exercise/CExercise.h"
#include "exercise/ExerciseFactory.h"
#include "support/DesktopFont.h"
#include "support/FakeMidiOut.h"
#include "support/FakePrompts.h"
#include "support/RecordingPrinter.h"
#include "support/SeededRandom.h"
#include "widgets/WindowGeometry.h"

#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>
#include <functional>
#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace {

constexpr int kWindowManagerLimitMs = 10000;

xcb_connection_t* Connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// A click of the left button in the middle of `widget`, as the pointer makes it: through the X server's input
// (XTest), so the program gets it the way it gets the student's.
void ClickThroughServer(QWidget& widget) {
    xcb_connection_t* c = Connection();
    const QPoint at = widget.mapToGlobal(widget.rect().center()) * widget.devicePixelRatio();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, at.x(), at.y(), 0);
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, root, at.x(), at.y(), 0);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, root, at.x(), at.y(), 0);
    xcb_flush(c);
}

// A MIDI output that calls `onNoteOn` at each note-on it is sent.
class WatchedMidiOut : public FakeMidiOut {
public:
    std::function<void()> onNoteOn;
    int NoteOn(std::int32_t handle, int channel, int key, int velocity) override {
        const int result = FakeMidiOut::NoteOn(handle, channel, key, velocity);
        if (onNoteOn)
            onNoteOn();
        return result;
    }
};

} // namespace

TEST(ExerciseClicksTest, AnAnswerClickedWhileTheChordSoundsIsJudgedOnceItHasEnded) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display with a window manager: run through tests/support/xvfb-openbox.sh";
    UseDesktopFontOf(kClassicDialogPoints);
    QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    FakePrompts prompts;
    prompts.typed = {std::nullopt};
    SystemClock clock;
    SeededRandom random{7};
    QtCommonDialog dialog;
    RecordingPrinter printer;
    WatchedMidiOut midi;
    auto root =
        std::make_unique<AppRoot>(AppContext{prompts, clock, random, dialog, midi, printer, folder.path()});
    MainForm& form = root->Window();
    root->Startup(ParseCommandLine({QStringLiteral("triadix")}));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, kWindowManagerLimitMs));
    SelectExercise(root->Controller(), 0, 1, 0);
    root->Settings().chordDuration = 300;
    auto* start = form.findChild<QPushButton*>(QStringLiteral("StartButton"));
    auto* answer = form.findChild<QPushButton*>(QStringLiteral("AnsButton0"));
    start->click(); // the tonic
    ASSERT_FALSE(answer->isHidden());
    CExercise* exercise = root->Exercises()->Current();
    int clicked = 0;
    midi.onNoteOn = [&] {
        if (clicked++ == 0)
            ClickThroughServer(*answer);
    };
    start->click(); // a new chord; its first note-on clicks the answer
    EXPECT_EQ(exercise->TotalAnswered(), 0) << "nothing is judged while the chord sounds";
    EXPECT_TRUE(QTest::qWaitFor([&] { return exercise->TotalAnswered() == 1; }, kWindowManagerLimitMs))
        << "the click held back is judged once the chord has ended";
    root.reset();
}
