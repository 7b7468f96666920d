#include "harmony/CChord.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A dominant seventh placed voice by voice, as the voicing writes it.
CChord PlacedChord() {
    CChord chord;
    const int notes[] = {43, 59, 62, 65};
    for (int k = 0; k < CChord::kVoices; ++k) {
        chord.Notes(k, static_cast<std::uint8_t>(notes[k]));
        chord.MidiMessageON(k, 0x7F0090 + notes[k] * 0x100);
        chord.MidiMessageOFF(k, 0x7F0080 + notes[k] * 0x100);
    }
    chord.Name(QStringLiteral("V7"));
    return chord;
}

void ExpectSame(const CChord& a, const CChord& b) {
    EXPECT_EQ(a.Name(), b.Name());
    for (int k = 0; k < CChord::kVoices; ++k) {
        EXPECT_EQ(a.Notes(k), b.Notes(k)) << k;
        EXPECT_EQ(a.MidiMessageON(k), b.MidiMessageON(k)) << k;
        EXPECT_EQ(a.MidiMessageOFF(k), b.MidiMessageOFF(k)) << k;
    }
}

TEST(CChordTest, NewRecordIsSilentAndUnnamed) {
    const CChord chord;
    EXPECT_TRUE(chord.Name().isEmpty());
    for (int k = 0; k < CChord::kVoices; ++k) {
        EXPECT_EQ(chord.Notes(k), 0);
        EXPECT_EQ(chord.MidiMessageON(k), 0);
        EXPECT_EQ(chord.MidiMessageOFF(k), 0);
    }
}

TEST(CChordTest, ClearZeroesNotesAndNameButKeepsMessages) {
    CChord chord = PlacedChord();
    chord.Clear();
    EXPECT_TRUE(chord.Name().isEmpty());
    const CChord placed = PlacedChord();
    for (int k = 0; k < CChord::kVoices; ++k) {
        EXPECT_EQ(chord.Notes(k), 0) << k;
        EXPECT_EQ(chord.MidiMessageON(k), placed.MidiMessageON(k)) << k;
        EXPECT_EQ(chord.MidiMessageOFF(k), placed.MidiMessageOFF(k)) << k;
    }
}

TEST(CChordTest, VoiceOutsideZeroToThreeIsRejectedAndStoresNothing) {
    struct Case {
        const char* what;
        std::function<void(CChord&)> call;
    };
    const Case cases[] = {
        {"Notes(4) get", [](CChord& c) { (void)c.Notes(4); }},
        {"Notes(-1) get", [](CChord& c) { (void)c.Notes(-1); }},
        {"Notes(4) set", [](CChord& c) { c.Notes(4, 60); }},
        {"Notes(-1) set", [](CChord& c) { c.Notes(-1, 60); }},
        {"MidiMessageON(4) get", [](CChord& c) { (void)c.MidiMessageON(4); }},
        {"MidiMessageON(4) set", [](CChord& c) { c.MidiMessageON(4, 1); }},
        {"MidiMessageON(-1) set", [](CChord& c) { c.MidiMessageON(-1, 1); }},
        {"MidiMessageOFF(-1) get", [](CChord& c) { (void)c.MidiMessageOFF(-1); }},
        {"MidiMessageOFF(-1) set", [](CChord& c) { c.MidiMessageOFF(-1, 1); }},
        {"MidiMessageOFF(4) set", [](CChord& c) { c.MidiMessageOFF(4, 1); }},
    };
    for (const Case& c : cases) {
        CChord chord = PlacedChord();
        EXPECT_THROW(c.call(chord), std::out_of_range) << c.what;
        ExpectSame(chord, PlacedChord());
    }
}

TEST(CChordTest, PlayStopPlayAndLoadChangeNothing) {
    CChord chord = PlacedChord();
    chord.Play();
    chord.StopPlay();
    chord.Load();
    ExpectSame(chord, PlacedChord());
}

} // namespace
