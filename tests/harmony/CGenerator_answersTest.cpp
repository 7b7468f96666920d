// The sample chords behind the answer buttons.

#include "HarmonyFixture.h"
#include "harmony/Voicing.h"

#include <set>
#include <stdexcept>
#include <string>

namespace {

TEST_F(HarmonyTest, OneSampleChordPerSlotInButtonOrder) {
    random.values = UniformStream(11);
    Start(15, 2, 0, -2);
    ASSERT_EQ(generator->AnswerChords(), 10);
    for (int k = 1; k <= 10; ++k)
        ExpectGoodVoicing(*generator, k - 1, generator->AnswerChord(k), -2, "item " + std::to_string(k));
    EXPECT_THROW(generator->AnswerChord(0), std::out_of_range);
    EXPECT_THROW(generator->AnswerChord(11), std::out_of_range);
    // Item 8 sounds the chord of button 7: It6 in B flat is G flat, B flat, E natural with the G flat
    // doubled.
    std::multiset<int> it6;
    for (int v = 0; v < 4; ++v)
        it6.insert(generator->AnswerChord(8).Notes(v) % 12);
    EXPECT_EQ(generator->SlotName(7), "It6");
    EXPECT_EQ(it6, (std::multiset<int>{6, 6, 10, 4}));
}

TEST_F(HarmonyTest, NextSetupReplacesEverySample) {
    random.values = UniformStream(12);
    Start(5, 3, 0, 0);
    ASSERT_EQ(generator->AnswerChords(), 12);
    Start(0, 0, 1, 5);
    ASSERT_EQ(generator->AnswerChords(), 2);
    for (int k = 1; k <= 2; ++k)
        ExpectGoodVoicing(*generator, k - 1, generator->AnswerChord(k), 5, "item " + std::to_string(k));
}

// The samples stay as they were voiced until the next set-up, whatever chords are drawn meanwhile.
TEST_F(HarmonyTest, SamplesStayUntilTheNextSetup) {
    random.values = UniformStream(13);
    Start(2, 0, 0, 0);
    std::vector<std::array<int, 4>> samples;
    for (int k = 1; k <= generator->AnswerChords(); ++k)
        samples.push_back(generator->AnswerChord(k).AllNotes());
    for (int i = 0; i < 20; ++i)
        generator->GetExerciseChord();
    ASSERT_EQ(generator->AnswerChords(), static_cast<int>(samples.size()));
    for (int k = 1; k <= generator->AnswerChords(); ++k)
        EXPECT_EQ(generator->AnswerChord(k).AllNotes(), samples[static_cast<std::size_t>(k - 1)]);
}

// The warning itself is the exercise's (its tests show the box).
TEST_F(HarmonyTest, FailedSamplesMakeTheSetupReportFailure) {
    // Three chords, then a part Chapter One does not have: three empty slots, three failed samples.
    random.values = UniformStream(16, 4096);
    UseCustomList({{kI, 0}, {kIV, 0}, {kV, 0}});
    Start(-1, 0, 0, 0);
    ASSERT_EQ(generator->NumChords(), 3);
    random.values = {Pick(0, 3), Pick(2, 3), Pick(1, 3), Pick(0, 3)};
    random.next = 0;
    EXPECT_FALSE(generator->SetupGenerator(0, 3, 0, 0));
    ASSERT_EQ(generator->AnswerChords(), 3);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(generator->AnswerChordVoiced(k)) << k;
        EXPECT_EQ(generator->AnswerChord(k).AllNotes(), (std::array<int, 4>{})) << k;
    }
}

// ii6/5 in G major over a bass at middle C with the upper voices in the order D, A, C cannot be voiced: the
// soprano would have to lie above the highest octave. Octave draws alone never get out of that; starting the
// sample over with a new bass and order does.
TEST_F(HarmonyTest, SampleThatCannotBeVoicedOverItsBassStartsOver) {
    random.values = UniformStream(14);
    ASSERT_EQ(ChordTones(ChordOf(kII, 1, 0), 0), (Row{6, 10, 1, 3, 0, 0, 0}));
    int voicedOverLowBass = 0;
    for (int bass : {60, 48}) {
        for (int i = 0; i < 100; ++i) {
            CChord chord;
            chord.Notes(0, static_cast<std::uint8_t>(bass));
            const bool voiced =
                voicing::DrawUpperVoices({3, 10, 1}, -5, random, CGenerator::kOctaveTries, chord);
            if (bass == 60)
                EXPECT_FALSE(voiced) << "D A C over middle C";
            else
                voicedOverLowBass += voiced ? 1 : 0;
        }
    }
    EXPECT_GT(voicedOverLowBass, 90);

    struct Case {
        int restarts;
        bool warns;
    };
    for (const Case c : {Case{0, true}, Case{CGenerator::kSampleRestarts, false}}) {
        SCOPED_TRACE(testing::Message() << "restarts " << c.restarts);
        generator->SetSampleRestarts(c.restarts);
        int failedSamples = 0, failedSetups = 0;
        for (int i = 0; i < 200; ++i) {
            // Chapter Six, second part: has ii6/5
            failedSetups += generator->SetupGenerator(5, 1, 0, -5) ? 0 : 1;
            for (int k = 1; k <= generator->NumChords(); ++k) {
                if (generator->AnswerChordVoiced(k))
                    ExpectGoodVoicing(*generator, k - 1, generator->AnswerChord(k), -5, "sample");
                else
                    ++failedSamples;
            }
        }
        EXPECT_EQ(failedSamples > 0, c.warns) << "restarts " << c.restarts << ": " << failedSamples;
        EXPECT_EQ(failedSetups > 0, c.warns) << "restarts " << c.restarts;
    }
}

} // namespace
