// A chord's wait keeps the windows drawn by running the event loop without user input. Timers, posted
// events and the window manager's close still arrive then, and none of them may start another sound or end
// the program in the middle of a chord.

#include "app/SystemClock.h"
#include "core/Globals.h"
#include "support/ExerciseFixture.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <functional>

namespace {

class SoundWaitTest : public ExerciseFixture {
protected:
    // The first exercise is started, and then the recorded MIDI and sleeps are cleared so that
    // later checks see only the next chord.
    void StartChapterOne() {
        Select(0, 0, 0);
        ui->StartButton->click();
        midi.sent.clear();
        clock.sleeps.clear();
    }
};

TEST_F(SoundWaitTest, NothingPressedWhileAChordSoundsStartsAnotherOrAnswersIt) {
    StartChapterOne();
    struct Press {
        const char* name;
        std::function<void()> press;
    } presses[] = {
        {"Play New Chord", [this] { ui->StartButton->click(); }},
        {"Repeat Chord", [this] { ui->RepeatChordButton->click(); }},
        {"Play Tonic", [this] { ui->PlayTonicButton->click(); }},
        {"the right answer", [this] { AnswerRight(); }},
        {"Stop", [this] { ui->StopButton->click(); }},
    };
    int waits = 0;
    // `onSleep` runs inside the chord's wait, so every press here happens while the chord sounds,
    // and each must be ignored.
    clock.onSleep = [&](int) {
        ++waits;
        for (const Press& p : presses) {
            SCOPED_TRACE(p.name);
            p.press();
        }
    };
    ui->StartButton->click();
    clock.onSleep = nullptr;

    // One wait and eight messages show that only the chord started by the click below was played.
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(clock.sleeps, std::vector<int>{kDefaultChordDuration});
    const std::vector<std::uint32_t> ons = NoteOns(ChordNotes(Ex().generator.CurrentChord()));
    const std::vector<std::uint32_t> sent = Sent();
    ASSERT_EQ(sent.size(), 8u) << "four notes on, four off, of one chord";
    // The first four messages are the note-ons of the current chord, so no press replaced it with
    // another.
    EXPECT_EQ(std::vector<std::uint32_t>(sent.begin(), sent.begin() + 4), ons);
    EXPECT_FALSE(Ex().hasAnswered);
    EXPECT_TRUE(Ex().isExercise);

    // Once the chord has ended the buttons work again.
    ui->RepeatChordButton->click();
    EXPECT_EQ(clock.sleeps, (std::vector<int>{kDefaultChordDuration, kDefaultChordDuration}));
}

TEST_F(SoundWaitTest, TheWindowManagersCloseDuringAChordIsAnsweredOnceItHasEnded) {
    StartChapterOne();
    bool refused = false;
    // A close sent during the wait must be refused, with no question asked yet. The exit question
    // comes from the event loop once the chord has ended.
    clock.onSleep = [&](int) {
        QCloseEvent close;
        QCoreApplication::sendEvent(form, &close);
        refused = !close.isAccepted();
    };
    ui->StartButton->click();
    clock.onSleep = nullptr;
    EXPECT_TRUE(refused);
    EXPECT_TRUE(prompts.boxes.empty()) << "nothing is asked while the chord sounds";
    EXPECT_EQ(Sent().size(), 8u);

    // Answering No keeps the program running, so the form must still be visible.
    prompts.answers = {IPrompts::Result::No};
    QCoreApplication::processEvents();
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "Are you sure you want to exit?");
    EXPECT_TRUE(form->isVisible());
}

class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// `update` only queues a repaint, which arrives through an event loop. So the paint count rises
// only if `Sleep` runs events, and the timer checks that it does not return early.
TEST(SystemClockTest, AWaitRepaintsTheWindowsAndLastsItsFullTime) {
    PaintCounter window;
    window.resize(100, 100);
    window.show();
    QCoreApplication::processEvents();
    const int before = window.paints;
    window.update();
    QElapsedTimer elapsed;
    elapsed.start();
    SystemClock().Sleep(25);
    EXPECT_GE(elapsed.elapsed(), 25);
    EXPECT_GT(window.paints, before) << "the window was drawn during the wait";
}

} // namespace
