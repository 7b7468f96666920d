/*
 * Tests the playback settings window opened from the Playback menu. The window shows the player's
 * output channel and program and the settings' chord duration, and changes them only when OK is
 * clicked. Open triggers the menu and returns the main form's window, and Discard flushes deferred
 * deletions so that the next Open builds a new window. Each test checks what reaches the device
 * through the fixture's recorded MIDI messages (midi.sent, Sent()) and its recorded sleeps
 * (clock.sleeps), and checks what is applied through Player() and root->Settings().
 */
#include "midi/PlaybackForm.h"
#include "support/ExerciseFixture.h"

#include <QExposeEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QWindow>

namespace {

// Packs a program change as a short MIDI word: the status 0xC0 plus channel is the low byte and
// the program is the next byte, so ProgramChange(19) is 0x13C0 and ProgramChange(0, 15) is 0xCF.
constexpr std::uint32_t ProgramChange(int program, int channel = 0) {
    return 0xC0u + static_cast<std::uint32_t>(channel) + static_cast<std::uint32_t>(program) * 0x100u;
}

class PlaybackFormTest : public ExerciseFixture {
protected:
    // EXPECT_NE is not fatal, so a caller still gets null back; tests that go on to use the window
    // assert on it themselves.
    PlaybackForm* Open() {
        ui->mnuPlayback->trigger();
        PlaybackForm* settings = form->playbackForm();
        EXPECT_NE(settings, nullptr);
        return settings;
    }
    // Closing discards the window; the next opening loads a new one.
    void Discard() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // The window system shows the window again, as after another window covered it.
    static void Expose(PlaybackForm& settings) {
        // The region covers the whole window, and sendEvent delivers the event at once to the
        // native window, so checks on the next line already see its effect.
        QExposeEvent expose(QRegion(settings.rect()));
        QCoreApplication::sendEvent(settings.windowHandle(), &expose);
    }
    CPlayer& Player() { return *root->Player(); }
    // The low byte is the status byte: its high nibble is the message kind and its low nibble the
    // channel index, so 0x9F is a note-on on channel 16.
    static int Status(std::uint32_t message) { return static_cast<int>(message & 0xFF); }
};

TEST_F(PlaybackFormTest, OpensOnTheCurrentSettingsWithoutBlockingTheMainWindow) {
    PlaybackForm* settings = Open();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_FALSE(settings->isModal());
    EXPECT_EQ(settings->windowTitle(), "Playback Settings");
    EXPECT_EQ(settings->ChannelLabel->text(), "Output MIDI Channel: 1");
    EXPECT_EQ(settings->ProgramLabel->text(), "Program: 1");
    EXPECT_EQ(settings->InstrumentLabel->text(), "Acoustic Grand Piano");
    EXPECT_TRUE(settings->timeOption[1]->isChecked());
    EXPECT_EQ(settings->timeOption[1]->text(), "1 Second");
    EXPECT_EQ(settings->DurationFrame->title(), "Chord Duration");
    EXPECT_TRUE(settings->OKButton->isDefault());
    EXPECT_EQ(settings->MIDISlider->maximum(), 15);
    EXPECT_EQ(settings->MIDISlider->pageStep(), 5);
    EXPECT_EQ(settings->ProgramSlider->maximum(), 127);
    EXPECT_EQ(settings->ProgramSlider->pageStep(), 5);
    EXPECT_TRUE(midi.sent.empty()) << "opening sends nothing";

    // A second use of the menu brings the same window forward without loading it again.
    QTest::keyClick(settings->MIDISlider, Qt::Key_PageUp);
    // PageUp moved the channel slider one page step, 0 to 5, shown as 6. Setting the player to 9
    // before the second menu use checks that the window is not reloaded, so the label stays at 6
    // rather than 10.
    Player().midiChannelOut = 9;
    form->activateWindow();
    ui->mnuPlayback->trigger();
    EXPECT_EQ(form->playbackForm(), settings);
    EXPECT_EQ(settings->ChannelLabel->text(), "Output MIDI Channel: 6");
    EXPECT_EQ(form->findChildren<PlaybackForm*>().size(), 1);
}

TEST_F(PlaybackFormTest, EachDurationLoadsAsItsOption) {
    // Each pair is a duration in ms and the index of the radio button expected checked; 750 ms
    // matches no option, so -1 expects all four unchecked.
    const std::pair<int, int> durations[] = {{500, 0}, {1000, 1}, {1500, 2}, {2000, 3}, {750, -1}};
    for (const auto& [duration, option] : durations) {
        root->Settings().chordDuration = duration;
        // The window is built directly on the stack for each duration, so every pass loads the
        // settings anew without going through the menu.
        PlaybackForm settings(Player(), clock, root->Settings(), form);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(settings.timeOption[i]->isChecked(), i == option) << duration << " ms, option " << i;
    }
}

TEST_F(PlaybackFormTest, ChannelSixteenOnOkMovesEveryLaterMessageThere) {
    PlaybackForm* settings = Open();
    // End moves the slider to its maximum of 15, which the label shows as channel 16.
    QTest::keyClick(settings->MIDISlider, Qt::Key_End);
    EXPECT_EQ(settings->ChannelLabel->text(), "Output MIDI Channel: 16");
    EXPECT_EQ(Player().midiChannelOut, 0) << "nothing is applied before OK";
    settings->OKButton->click();
    EXPECT_FALSE(settings->isVisible());
    EXPECT_EQ(Player().midiChannelOut, 15);
    // OK sends the unchanged program 0 on the new channel index 15, so the only message is 0xCF.
    EXPECT_EQ(Sent(), std::vector<std::uint32_t>{ProgramChange(0, 15)});
    Discard();
    EXPECT_EQ(form->playbackForm(), nullptr);

    midi.sent.clear();
    // After OK, whatever Start plays must carry status bytes for note-off (0x8F) and note-on
    // (0x9F) on channel index 15 and nothing else.
    Select(0, 0, 0);
    ui->StartButton->click();
    ui->StartButton->click();
    std::set<int> statuses;
    for (std::uint32_t message : Sent())
        statuses.insert(Status(message));
    EXPECT_EQ(statuses, (std::set<int>{0x8F, 0x9F})) << "the tonic and the chord sound on channel 16";
}

TEST_F(PlaybackFormTest, AnUnsentProgramIsNotTakenAndTheOldOneIsSentOnOk) {
    PlaybackForm* settings = Open();
    // The label counts from 1, so slider value 40 shows as program 41.
    settings->ProgramSlider->setValue(40);
    EXPECT_EQ(settings->ProgramLabel->text(), "Program: 41");
    EXPECT_EQ(settings->InstrumentLabel->text(), "Violin");
    settings->OKButton->click();
    // The slider's program was never sent, so OK keeps the player's program 0 and sends that one
    // again (0xC0).
    EXPECT_EQ(Player().midiProgram, 0);
    EXPECT_EQ(Sent(), std::vector<std::uint32_t>{ProgramChange(0)});
}

TEST_F(PlaybackFormTest, ARepaintPutsAnUnsentProgramBackButKeepsTheChannel) {
    PlaybackForm* settings = Open();
    settings->ProgramSlider->setValue(40);
    QTest::keyClick(settings->MIDISlider, Qt::Key_PageUp);
    // The repaint sets the program slider back to the player's program, while the channel slider
    // keeps the 5 that PageUp gave it.
    Expose(*settings);
    EXPECT_EQ(settings->ProgramSlider->value(), 0);
    EXPECT_EQ(settings->ProgramLabel->text(), "Program: 1");
    EXPECT_EQ(settings->MIDISlider->value(), 5);
    EXPECT_EQ(settings->ChannelLabel->text(), "Output MIDI Channel: 6");

    settings->ProgramSlider->setValue(19);
    // Send puts program 19 on the device, and after that a repaint leaves the slider at 19.
    settings->SendButton->click();
    Expose(*settings);
    EXPECT_EQ(settings->ProgramSlider->value(), 19) << "a sent program stays";
    EXPECT_EQ(settings->InstrumentLabel->text(), "Church Organ");
}

TEST_F(PlaybackFormTest, SentProgramStaysOnTheDeviceWhenCancelledOrClosed) {
    // Each way of leaving runs on a freshly opened window; the name labels the failure messages.
    const std::pair<const char*, std::function<void(PlaybackForm&)>> leaving[] = {
        {"Cancel", [](PlaybackForm& s) { s.CancelButton->click(); }},
        {"close box", [](PlaybackForm& s) { s.close(); }},
    };
    for (const auto& [name, leave] : leaving) {
        midi.sent.clear();
        PlaybackForm* settings = Open();
        settings->ProgramSlider->setValue(19);
        settings->SendButton->click();
        QTest::keyClick(settings->MIDISlider, Qt::Key_End);
        settings->timeOption[3]->click();
        leave(*settings);
        EXPECT_FALSE(settings->isVisible()) << name;
        // Only Send's message 0x13C0 goes out, and leaving sends no program back. Program, channel
        // and duration all stay unapplied.
        EXPECT_EQ(Sent(), std::vector<std::uint32_t>{ProgramChange(19)}) << name;
        EXPECT_EQ(Player().midiProgram, 0) << name;
        EXPECT_EQ(Player().midiChannelOut, 0) << name;
        EXPECT_EQ(root->Settings().chordDuration, 1000) << name;
        Discard();
        // The reopened window loads the player's program 0, so the sent program 19 was never
        // taken; it is then closed and deleted for the next pass.
        EXPECT_EQ(Open()->ProgramLabel->text(), "Program: 1") << name;
        form->playbackForm()->close();
        Discard();
    }
}

TEST_F(PlaybackFormTest, SampleSoundsTheSliderProgramForOneSecondThenGoesBack) {
    PlaybackForm* settings = Open();
    // Program 19 is chosen on the slider but not sent; Sample uses it anyway.
    settings->ProgramSlider->setValue(19);
    // Neither the chosen channel nor the chosen duration counts until OK.
    QTest::keyClick(settings->MIDISlider, Qt::Key_End);
    settings->timeOption[3]->click();
    settings->SampleButton->click();
    // Sample switches to program 19 and plays note-ons (0x90, velocity 0x7F) for keys 0x3C and
    // 0x43 and their note-offs, all on channel 1. It then restores program 0.
    EXPECT_EQ(Sent(), (std::vector<std::uint32_t>{ProgramChange(19), 0x7F3C90, 0x7F4390, 0x7F3C80, 0x7F4380,
                                                  ProgramChange(0)}));
    // There is a single sleep of 1000 ms, not the 2 seconds picked on the radio button.
    EXPECT_EQ(clock.sleeps, std::vector<int>{1000});
    EXPECT_EQ(settings->ProgramSlider->value(), 19) << "sampling does not move the slider";
}

TEST_F(PlaybackFormTest, TwoSecondsOnOkHoldEveryLaterChordTwoSeconds) {
    PlaybackForm* settings = Open();
    settings->timeOption[3]->click();
    EXPECT_EQ(settings->timeOption[3]->text(), "2 Seconds");
    // Clicking the radio button alone leaves the setting at its 1000 ms default.
    EXPECT_EQ(root->Settings().chordDuration, 1000);
    settings->OKButton->click();
    EXPECT_EQ(root->Settings().chordDuration, 2000);
    Select(0, 0, 0);
    ui->StartButton->click();
    // The sleeps from the first click are cleared, so the check sees only what the second click
    // records.
    clock.sleeps.clear();
    ui->StartButton->click();
    EXPECT_EQ(clock.sleeps, std::vector<int>{2000});
}

TEST_F(PlaybackFormTest, LeavingTheProgramClosesTheSettings) {
    ASSERT_NE(Open(), nullptr);
    // The fake prompts answer Yes to the question asked while the main form closes, so the close
    // goes through.
    prompts.answers = {IPrompts::Result::Yes};
    EXPECT_TRUE(form->close());
    EXPECT_EQ(form->playbackForm(), nullptr);
    EXPECT_FALSE(root->Player());
    ui->mnuPlayback->trigger();
    // Once the player is gone, triggering the menu opens no window.
    EXPECT_EQ(form->playbackForm(), nullptr) << "no player, no settings";
}

} // namespace
