/*
 * Tests the four-voice chord record. A new record holds zero in every voice, and any voice index
 * outside 0 to 3 throws std::out_of_range, from both the getter and the setter, without changing
 * any stored note.
 */
#include "harmony/CChord.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A dominant seventh placed voice by voice, as the voicing writes it.
CChord PlacedChord() {
    CChord chord;
    // Distinct non-zero notes, so a stray write to any voice shows up in ExpectSame.
    const int notes[] = {43, 59, 62, 65};
    for (int k = 0; k < CChord::kVoices; ++k)
        chord.Notes(k, static_cast<std::uint8_t>(notes[k]));
    return chord;
}

void ExpectSame(const CChord& a, const CChord& b) {
    for (int k = 0; k < CChord::kVoices; ++k)
        EXPECT_EQ(a.Notes(k), b.Notes(k)) << k;
}

TEST(CChordTest, NewRecordIsSilent) {
    const CChord chord;
    for (int k = 0; k < CChord::kVoices; ++k)
        EXPECT_EQ(chord.Notes(k), 0);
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
    };
    for (const Case& c : cases) {
        // Each case starts from a newly placed chord and is compared with another one, so any note
        // written before the throw would fail the case.
        CChord chord = PlacedChord();
        EXPECT_THROW(c.call(chord), std::out_of_range) << c.what;
        ExpectSame(chord, PlacedChord());
    }
}

} // namespace
