// Hearing the shown chord again: the exact messages, in order, with the pauses between them, through the
// program's player on the channel in force when it sounds.

#include "chordview/CChordDisplay.h"
#include "core/Globals.h"
#include "core/Preferences.h"
#include "midi/CPlayer.h"
#include "support/FakeClock.h"
#include "support/FakeMidiOut.h"
#include "support/FakePrompts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class CChordDisplayTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    FakeMidiOut port;
    FakePrompts prompts;
    FakeClock clock;
    CPlayer player{port, prompts, folder.filePath(QStringLiteral("MTemp.tdx"))};
    Preferences preferences;
    CChordDisplay display{player, clock, preferences};
    // Messages and pauses as they happened: "on 44", "wait 250", "off 44".
    std::vector<std::string> log;

    void SetUp() override {
        preferences.chordDuration = 1500;
        // The chord was shown on channel 3; the player has moved on to channel 5 since.
        player.midiChannelOut = 3;
        ShownChord chord;
        chord.name = QStringLiteral("Gr6");
        chord.notes = {44, 60, 63, 66};
        display.ShowChord(chord);
        player.midiChannelOut = 5;
        clock.onSleep = [this](int ms) {
            Flush();
            log.push_back("wait " + std::to_string(ms));
        };
    }

    void Flush() {
        for (const FakeMidiOut::Sent& s : port.sent) {
            const std::uint32_t m = s.message;
            EXPECT_EQ(m & 0x0F, 5u) << "the channel in force";
            const bool on = (m & 0xF0) == 0x90 && ((m >> 16) & 0x7F) > 0;
            log.push_back(std::string(on ? "on " : "off ") + std::to_string((m >> 8) & 0x7F));
        }
        port.sent.clear();
    }
    std::vector<std::string> Played() {
        Flush();
        return log;
    }
};

TEST_F(CChordDisplayTest, ArpeggioGoesFromTheBassUpThenSoundsTheChord) {
    display.PlayArpeggio();
    EXPECT_EQ(Played(),
              (std::vector<std::string>{"on 44",  "wait 250", "off 44", "on 60", "wait 250",  "off 60",
                                        "on 63",  "wait 250", "off 63", "on 66", "wait 250",  "off 66",
                                        "on 44",  "on 60",    "on 63",  "on 66", "wait 1500", "off 44",
                                        "off 60", "off 63",   "off 66"}));
}

TEST_F(CChordDisplayTest, BassAndSopranoSoundAloneForTheChordDuration) {
    display.PlayBass();
    display.PlaySoprano();
    EXPECT_EQ(Played(),
              (std::vector<std::string>{"on 44", "wait 1500", "off 44", "on 66", "wait 1500", "off 66"}));
}

// A channel chosen while a voice sounds is taken by the next voice; the one sounding ends on its own.
TEST_F(CChordDisplayTest, AChannelChangedWhileAVoiceSoundsReachesTheNextVoice) {
    int channel = 5;
    clock.onSleep = [&](int) { player.midiChannelOut = ++channel; };
    display.PlayArpeggio();
    const std::vector<std::uint32_t> expected = {
        0x7F2C95, 0x7F2C85, 0x7F3C96, 0x7F3C86, 0x7F3F97, 0x7F3F87, 0x7F4298, 0x7F4288, // each voice alone
        0x7F2C99, 0x7F3C99, 0x7F3F99, 0x7F4299, 0x7F2C89, 0x7F3C89, 0x7F3F89, 0x7F4289, // then the chord
    };
    EXPECT_EQ(port.Messages(), expected);
}

TEST_F(CChordDisplayTest, NothingIsPlayedOnceTheChordIsCleared) {
    display.ClearChord();
    EXPECT_FALSE(display.Current().has_value());
    display.PlayArpeggio();
    display.PlayBass();
    display.PlaySoprano();
    EXPECT_TRUE(Played().empty());
}

} // namespace
