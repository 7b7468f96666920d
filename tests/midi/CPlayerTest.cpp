/*
 * Tests the MIDI player against a fake output port and fake prompts. It covers how note and
 * program messages are packed, which channel note-offs use, the General MIDI instrument-name
 * fallback, and the device file that records the open handle. When an open fails and the device
 * file holds a handle, the player closes that handle and opens once more. The outcome of that last
 * open decides whether a failure box appears and which cause it gives. The device file is written
 * only after a first open succeeds.
 */
#include "midi/CPlayer.h"
#include "support/FakeMidiOut.h"
#include "support/FakePrompts.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Splits a packed short message, low byte first. For example, 0x7F3C90 gives {0x90, 0x3C, 0x7F}.
// Any bits in the top byte are reported as a failure.
std::array<int, 3> Bytes(std::uint32_t message) {
    EXPECT_EQ(message >> 24, 0u) << "the top byte of a short message is always zero";
    return {static_cast<int>(message & 0xFF), static_cast<int>((message >> 8) & 0xFF),
            static_cast<int>((message >> 16) & 0xFF)};
}

// A file that cannot be read yields the "<missing>" marker instead of an empty array, so a missing
// file never passes as an empty one.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Plants device file contents before a player is built. The fatal assert only ends this helper,
// not the calling test.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class CPlayerTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeMidiOut port;
    FakePrompts prompts;
    QString deviceFile() const { return dir.filePath(QStringLiteral("MTemp.tdx")); }
    // Counts only the boxes with the player's failure title and ignores any others.
    int failureBoxes() const {
        int n = 0;
        for (const auto& box : prompts.boxes)
            n += box.title == QLatin1String("MIDI Configuration Failure");
        return n;
    }
};

TEST_F(CPlayerTest, NotesStartAtFullVelocityOnTheChannelInForceAndEndOnTheChannelTheyStartedOn) {
    CPlayer player(port, prompts, deviceFile());
    struct Case {
        int channel, laterChannel;
        std::vector<int> keys;
        std::vector<std::array<int, 3>> bytes; // the note-ons, then the note-offs
    };
    // In each case the note-ons come out in key order and then the note-offs. Their status byte
    // follows the channel in force at NotesOn: channel 15 gives 0x9F and then 0x8F, even though
    // the channel is 3 by the time the notes are released.
    const Case cases[] = {
        {0, 0, {60}, {{0x90, 0x3C, 0x7F}, {0x80, 0x3C, 0x7F}}},
        {15, 3, {67, 127}, {{0x9F, 0x43, 0x7F}, {0x9F, 0x7F, 0x7F}, {0x8F, 0x43, 0x7F}, {0x8F, 0x7F, 0x7F}}},
        {9,
         0,
         {0, 48, 55, 64},
         {{0x99, 0x00, 0x7F},
          {0x99, 0x30, 0x7F},
          {0x99, 0x37, 0x7F},
          {0x99, 0x40, 0x7F},
          {0x89, 0x00, 0x7F},
          {0x89, 0x30, 0x7F},
          {0x89, 0x37, 0x7F},
          {0x89, 0x40, 0x7F}}},
    };
    for (const Case& c : cases) {
        port.sent.clear();
        player.midiChannelOut = c.channel;
        const CPlayer::SoundingNotes notes = player.NotesOn(c.keys);
        // The channel change is made while the notes sound. It shows that NotesOff takes the
        // channel from the returned SoundingNotes, not from midiChannelOut.
        player.midiChannelOut = c.laterChannel; // chosen while the notes sound
        player.NotesOff(notes);
        std::vector<std::array<int, 3>> bytes;
        for (const FakeMidiOut::Sent& sent : port.sent) {
            // The tests that set no nextHandle expect 96 as well, so every message must go out on
            // the handle the open returned.
            EXPECT_EQ(sent.handle, 96) << "on the open connection";
            bytes.push_back(Bytes(sent.message));
        }
        EXPECT_EQ(bytes, c.bytes) << c.channel;
    }
    port.sent.clear();
    // An empty key list sends no note-on and no note-off.
    player.NotesOff(player.NotesOn({}));
    EXPECT_TRUE(port.sent.empty()) << "no notes, nothing sent";
}

TEST_F(CPlayerTest, ProgramChangeGoesOutAtOnceOnTheCurrentChannel) {
    CPlayer player(port, prompts, deviceFile());
    player.midiProgram = 7;
    struct Case {
        int channel, program;
        std::array<int, 3> bytes;
    };
    // Each change is one message: the status byte's low nibble is the channel, the program is the
    // second byte, and the third byte is zero.
    const Case changes[] = {
        {3, 0, {0xC3, 0x00, 0x00}}, {0, 127, {0xC0, 0x7F, 0x00}}, {15, 19, {0xCF, 0x13, 0x00}}};
    for (const Case& c : changes) {
        port.sent.clear();
        player.midiChannelOut = c.channel;
        player.SendProgramChange(c.program);
        ASSERT_EQ(port.sent.size(), 1u);
        EXPECT_EQ(port.sent[0].handle, 96);
        EXPECT_EQ(Bytes(port.sent[0].message), c.bytes) << c.channel << " " << c.program;
    }
    // SendProgramChange only sends the message; the stored program stays 7.
    EXPECT_EQ(player.midiProgram, 7) << "sending is not accepting";
}

TEST_F(CPlayerTest, InstrumentsAreNamedByTheirGeneralMidiNamesWhenTheOutputHasNone) {
    CPlayer player(port, prompts, deviceFile());
    const std::pair<int, const char*> names[] = {
        {0, "Acoustic Grand Piano"}, {19, "Church Organ"}, {40, "Violin"}, {127, "Gunshot"}};
    for (const auto& [program, name] : names)
        EXPECT_EQ(player.InstrumentName(program), QString::fromLatin1(name)) << program;
}

// The stale contents in the device file, a different number and extra text, are replaced
// completely by the new handle and CRLF. The connection is closed only when the player is
// destroyed.
TEST_F(CPlayerTest, SuccessfulOpenWritesTheHandleToTheDeviceFile) {
    port.nextHandle = 96;
    WriteAll(deviceFile(), "12345\r\nold junk");
    {
        CPlayer player(port, prompts, deviceFile());
        EXPECT_EQ(player.hMidiOut, 96);
        EXPECT_EQ(ReadAll(deviceFile()), QByteArray("96\r\n"));
        EXPECT_EQ(port.opens, 1);
        EXPECT_TRUE(port.closes.empty());
    }
    EXPECT_EQ(port.closes, std::vector<std::int32_t>{96}) << "releasing the player closes its connection";
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(CPlayerTest, NegativeHandleIsWrittenWithItsSign) {
    port.nextHandle = -7;
    CPlayer player(port, prompts, deviceFile());
    EXPECT_EQ(ReadAll(deviceFile()), QByteArray("-7\r\n"));
}

// Without a device file there is no stale handle to close, so a failed first open shows the box at
// once. The box text is the fixed first line, a newline and the port's cause for code 2.
TEST_F(CPlayerTest, FailedOpenWithoutDeviceFileShowsTheFailureAtOnce) {
    port.openResults = {2};
    port.causes = {{2, QStringLiteral("No audio output could be opened.")}};
    CPlayer player(port, prompts, deviceFile());
    EXPECT_EQ(port.opens, 1) << "no second open without a repair";
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text,
              QStringLiteral("I was unable to set up MIDI output.\nNo audio output could be opened."));
    EXPECT_EQ(prompts.boxes[0].title, "MIDI Configuration Failure");
    EXPECT_EQ(prompts.boxes[0].buttons, IPrompts::Buttons::Ok);
    EXPECT_EQ(prompts.boxes[0].icon, IPrompts::Icon::Exclamation);
    EXPECT_FALSE(QFile::exists(deviceFile()));
}

// Each case gets a fresh port, fresh prompts and a device file holding the closable handle 41, so
// the repair happens and the cause of the second open is the one shown. Code 3 has no cause entry,
// so only the first line appears.
TEST_F(CPlayerTest, FailureBoxGivesTheCauseOfTheLastOpen) {
    struct Case {
        const char* name;
        std::deque<int> opens;
        const char* expected;
    };
    // After a repair the second open's cause is the one that stands.
    const Case cases[] = {
        {"the same cause twice", {1, 1}, "I was unable to set up MIDI output.\nNo SoundFont."},
        {"another cause the second time", {1, 2}, "I was unable to set up MIDI output.\nNo audio."},
        {"an output that names no cause", {3, 3}, "I was unable to set up MIDI output."},
    };
    for (const Case& c : cases) {
        FakeMidiOut fresh;
        FakePrompts boxes;
        fresh.openResults = c.opens;
        fresh.causes = {{1, QStringLiteral("No SoundFont.")}, {2, QStringLiteral("No audio.")}};
        fresh.closable = {41};
        WriteAll(deviceFile(), "41\r\n");
        CPlayer player(fresh, boxes, deviceFile());
        ASSERT_EQ(boxes.boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes.boxes[0].text, QString::fromLatin1(c.expected)) << c.name;
        EXPECT_FALSE(boxes.boxes[0].text.contains(QLatin1String("Windows"))) << c.name;
    }
}

// The first open fails with 2 and the second succeeds. Handle 41 from the file is closed before
// that second open. The repaired handle 42 is not written back to the file.
TEST_F(CPlayerTest, RepairClosesTheStaleHandleAndOpensAgain) {
    WriteAll(deviceFile(), "41\r\n");
    port.openResults = {2, 0};
    port.closable = {41};
    port.nextHandle = 42;
    CPlayer player(port, prompts, deviceFile());
    EXPECT_EQ(port.opens, 2);
    ASSERT_FALSE(port.closes.empty());
    EXPECT_EQ(port.closes[0], 41);
    EXPECT_EQ(player.hMidiOut, 42);
    EXPECT_EQ(failureBoxes(), 0);
    EXPECT_EQ(ReadAll(deviceFile()), QByteArray("41\r\n")) << "a repaired open leaves the device file alone";
}

TEST_F(CPlayerTest, RepairThatCannotCloseOrReopenFails) {
    struct Case {
        const char* file;
        std::deque<int> opens;
        std::vector<std::int32_t> closable;
        int expectedOpens;
    };
    // The repair stops at the first step that fails. An unclosable handle or an unreadable file
    // means no second open, and in every case the device file is left exactly as planted.
    const Case cases[] = {
        {"41\r\n", {2}, {}, 1},             // the stale handle cannot be closed
        {"41\r\n", {2, 2}, {41}, 2},        // closed, but the second open fails too
        {"not a number\r\n", {2}, {41}, 1}, // nothing readable to close
    };
    for (const Case& c : cases) {
        FakeMidiOut fresh;
        FakePrompts boxes;
        fresh.openResults = c.opens;
        fresh.closable = c.closable;
        WriteAll(deviceFile(), c.file);
        CPlayer player(fresh, boxes, deviceFile());
        EXPECT_EQ(fresh.opens, c.expectedOpens) << c.file;
        ASSERT_EQ(boxes.boxes.size(), 1u) << c.file;
        EXPECT_EQ(boxes.boxes[0].title, "MIDI Configuration Failure");
        EXPECT_EQ(ReadAll(deviceFile()), QByteArray(c.file));
    }
}

// The open still succeeds. A device file that cannot be created is passed over silently, without a
// box.
TEST_F(CPlayerTest, UnwritableFolderLeavesNoDeviceFileAndNoMessage) {
    const QString missing = dir.filePath(QStringLiteral("no/such/folder/MTemp.tdx"));
    CPlayer player(port, prompts, missing);
    EXPECT_EQ(player.hMidiOut, 96);
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_TRUE(prompts.boxes.empty());
}

} // namespace
