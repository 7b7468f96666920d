/*
 * Checks how an exercise gets its chords: the tonic is built from the mode and key center alone,
 * and VoiceNewChord asks the generator for a voicing again until one succeeds or the attempt limit
 * is reached. The fixture's scripted random source counts reseeds, which shows how many generator
 * calls a result took.
 */
#include "harmony/ExerciseChords.h"

#include "HarmonyFixture.h"
#include "harmony/CChord.h"

namespace {

TEST_F(HarmonyTest, TonicIsTheRootPositionTriadOfTheKey) {
    struct Case {
        int mode, keyCenter;
        std::array<int, 4> notes;
    };
    // The bass is 48 plus the key center, so -3 gives A at 45 and 6 gives F sharp at 54; only the
    // third moves with the mode, 60 in A minor against 61 in A major.
    const Case cases[] = {
        {0, 0, {48, 55, 64, 72}},  // C major
        {1, -3, {45, 52, 60, 69}}, // A minor
        {0, -3, {45, 52, 61, 69}}, // A major
        {1, 6, {54, 61, 69, 78}},  // F sharp minor
        {0, -5, {43, 50, 59, 67}}, // G major
        {7, 2, {50, 57, 65, 74}},  // any mode but 0 is minor
    };
    for (const Case& c : cases) {
        const CChord tonic = MakeTonicChord(c.mode, c.keyCenter);
        for (int k = 0; k < CChord::kVoices; ++k)
            EXPECT_EQ(tonic.Notes(k), c.notes[k]) << c.mode << "," << c.keyCenter << " voice " << k;
    }
}

TEST_F(HarmonyTest, NewChordStopsAtTheFirstVoicedAttempt) {
    random.values = UniformStream(20);
    Start(6, 3, 0, -4);
    long attempts = 0;
    for (int i = 0; i < 500; ++i) {
        const int reseeds = random.reseeds;
        const NewChordResult result = VoiceNewChord(*generator);
        ASSERT_TRUE(result.voiced);
        EXPECT_GE(result.attempts, 1);
        EXPECT_LE(result.attempts, kNewChordAttempts);
        EXPECT_EQ(random.reseeds - reseeds, result.attempts) << "one generator call per attempt";
        attempts += result.attempts;
    }
    EXPECT_GT(attempts, 500) << "some attempts fail and are retried";
}

TEST_F(HarmonyTest, NewChordGivesUpAfterElevenAttempts) {
    random.values = UniformStream(21, 4096);
    Start(-1, 0, 0, 0);
    const NewChordResult result = VoiceNewChord(*generator);
    EXPECT_FALSE(result.voiced);
    EXPECT_EQ(result.attempts, 11);
    EXPECT_EQ(random.reseeds, 11);
}

} // namespace
