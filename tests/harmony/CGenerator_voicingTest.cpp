// Voicing: bass, doubling, order and octaves of one chord, and the exercise's new chord.

#include "HarmonyFixture.h"
#include "harmony/Curriculum.h"
#include "harmony/Voicing.h"

#include <functional>
#include <map>
#include <set>
#include <string>

namespace {

TEST_F(HarmonyTest, BassLandsOnlyInFortyToSixty) {
    struct Case {
        int keyCenter, pitch;
        std::set<int> basses;
    };
    const Case cases[] = {
        {0, 12, {47, 59}},                                   // V6/5, vii: never 71 or 83
        {-5, 1, {43, 55}}, {0, 1, {48, 60}},  {6, 12, {53}}, // only one octave fits
        {6, 1, {42, 54}},  {-5, 5, {47, 59}},
    };
    random.values = {Pick(0, 4), Pick(1, 4), Pick(2, 4), Pick(3, 4)};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.keyCenter << " pitch " << c.pitch);
        std::set<int> seen;
        for (int i = 0; i < 8; ++i) {
            const std::optional<int> bass = voicing::DrawBass(c.pitch, c.keyCenter, random);
            ASSERT_TRUE(bass.has_value());
            seen.insert(*bass);
        }
        EXPECT_EQ(seen, c.basses) << c.keyCenter << " " << c.pitch;
    }
}

TEST_F(HarmonyTest, BassFailsInsteadOfDrawingForeverWhenNoOctaveFits) {
    random.values = {Pick(3, 4)};
    EXPECT_FALSE(voicing::DrawBass(0, 0, random)) << "no tone";
    EXPECT_FALSE(voicing::DrawBass(1, 40, random)) << "key the table cannot place";
    EXPECT_EQ(random.next, 0u) << "nothing drawn";
}

TEST_F(HarmonyTest, UpperVoiceWindows) {
    struct Case {
        const char* what;
        int voice;
        int below;
        int pitch;
        std::vector<int> octaves; // the octave draws, in order
        int expected;             // the note placed, or 0 for a failed step
    };
    // Key centre 0 (C). Pitch 4 is E flat: 39 51 63 75; 8 is G: 43 55 67 79; 9 A flat: 44 56 68 80;
    // 2 D flat: 37 49 61 73; 7 F sharp: 42 54 66 78; 1 C: 36 48 60 72.
    const Case cases[] = {
        {"tenor 15 above as first candidate", 1, 48, 4, {2}, 63},
        {"tenor 15 above as second candidate is refused", 1, 48, 4, {0, 2, 1}, 51},
        {"tenor 18 above as first candidate", 1, 48, 7, {2}, 66},
        {"tenor 19 above is refused", 1, 48, 8, {2, 1}, 55},
        {"tenor in unison with the bass", 1, 48, 1, {1}, 48},
        {"tenor never within reach", 1, 48, 4, {3}, 0},
        {"alto in unison with the tenor", 2, 55, 8, {1}, 55},
        {"alto 12 above", 2, 55, 8, {2}, 67},
        {"alto 13 above is refused even first", 2, 55, 9, {2, 1}, 56},
        {"alto below the tenor is refused", 2, 55, 4, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0},
        {"soprano 12 above", 3, 60, 1, {3}, 72},
        {"soprano 13 above is refused", 3, 60, 2, {3, 2}, 61},
        {"soprano found on the tenth candidate", 3, 60, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, 61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        random.values.clear();
        for (int o : c.octaves)
            random.values.push_back(Pick(o, 4));
        random.next = 0;
        // The tenor's first candidate may lie further above the bass than any later one.
        const int first = c.voice == 1 ? voicing::kFirstTenorSpan : voicing::kUpperVoiceSpan;
        const std::optional<int> note =
            voicing::DrawUpperVoice(c.pitch, c.below, first, voicing::kUpperVoiceSpan, 0, random);
        EXPECT_EQ(note.has_value(), c.expected != 0) << c.what;
        if (c.expected != 0) {
            EXPECT_EQ(note, c.expected) << c.what;
            EXPECT_EQ(random.next, c.octaves.size()) << c.what << ": stops at the first fit";
        } else {
            EXPECT_EQ(random.next, 10u) << c.what << ": ten candidates";
        }
    }
}

TEST_F(HarmonyTest, UpperVoiceWithoutAToneFailsAfterOneDraw) {
    random.values = {Pick(1, 4)};
    EXPECT_FALSE(
        voicing::DrawUpperVoice(0, 48, voicing::kFirstTenorSpan, voicing::kUpperVoiceSpan, 0, random));
    EXPECT_EQ(random.next, 1u);
}

// A voice that finds no note keeps the note it had: the exercise's chord keeps that voice of the chord
// before, and the voicing says it is not complete.
TEST_F(HarmonyTest, AVoiceThatFindsNoNoteKeepsTheNoteItHad) {
    CChord before;
    for (int v = 0; v < CChord::kVoices; ++v)
        before.Notes(v, static_cast<std::uint8_t>(50 + v));
    // V6/5 in C: bass B, upper voices D F G; the tenor D (38 50 62 74) is drawn below the bass ten times.
    const Row tones = {12, 3, 6, 8, 0, 0, 0};
    random.values = {Pick(1, 4),                                         // bass 59
                     Pick(0, 3), Pick(1, 3), Pick(0, 3), Pick(1, 3)};    // two exchanges: D F G as they were
    random.values.insert(random.values.end(), 10, Pick(0, 4));           // tenor 38, ten times
    random.values.insert(random.values.end(), {Pick(1, 4), Pick(1, 4)}); // alto 53, soprano 55
    random.next = 0;
    const Voicing voicing = VoiceChord(tones, 0, random, VoicingTries{}, before);
    EXPECT_EQ(random.next, random.values.size());
    EXPECT_FALSE(voicing.complete);
    EXPECT_EQ(voicing.notes.AllNotes(), (std::array<int, 4>{59, 51, 53, 55}))
        << "the tenor of the chord before stays, and the alto is measured against it";
}

TEST_F(HarmonyTest, ScrambleGivesOnlyTheThreeRotations) {
    // 5 8 1 may become 5 8 1, 8 1 5 or 1 5 8; a single exchange such as 8 5 1 never appears.
    std::map<std::array<int, 3>, int> outcomes;
    for (int a1 = 0; a1 < 3; ++a1)
        for (int b1 = 0; b1 < 3; ++b1)
            for (int a2 = 0; a2 < 3; ++a2)
                for (int b2 = 0; b2 < 3; ++b2) {
                    if (b1 == a1 || b2 == a2)
                        continue;
                    // Each second draw is first answered with the first draw's value, to take the redraw
                    // path.
                    random.values = {Pick(a1, 3), Pick(a1, 3), Pick(b1, 3),
                                     Pick(a2, 3), Pick(a2, 3), Pick(b2, 3)};
                    random.next = 0;
                    const std::array<int, 3> order = voicing::ScrambleUpperVoices({5, 8, 1}, random);
                    EXPECT_EQ(random.next, 6u);
                    ++outcomes[order];
                }
    const std::map<std::array<int, 3>, int> expected = {{{5, 8, 1}, 12}, {{8, 1, 5}, 12}, {{1, 5, 8}, 12}};
    EXPECT_EQ(outcomes, expected);
}

TEST_F(HarmonyTest, DoublingTakesTheFirstListedToneAndNeverWaits) {
    struct Case {
        int fourth; // the chord's own fourth tone
        std::array<int, 3> list;
        int expected;
    };
    const Case cases[] = {
        {0, {1, 5, 8}, 1}, {0, {3, 6, 0}, 3}, {0, {0, 6, 9}, 6},
        {0, {0, 0, 9}, 9}, {0, {0, 0, 0}, 0}, {12, {1, 5, 8}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fourth " << c.fourth << " list " << c.list[0] << " " << c.list[1]
                                        << " " << c.list[2]);
        EXPECT_EQ(voicing::FourthTone({1, 5, 8, c.fourth, c.list[0], c.list[1], c.list[2]}), c.expected);
    }
}

int SlotNamed(const CGenerator& g, const QString& name) {
    for (int s = 0; s < g.NumChords(); ++s)
        if (g.SlotName(s) == name)
            return s;
    return -1;
}

class RandomVoicingTest : public HarmonyTest {
protected:
    // Checks the voicing of every answer chord of the set just started in `key`, then of `draws` drawn chords
    // (calling `eachDrawn` after each); returns how many draws were voiced.
    int ExpectGoodSetAndDraws(int key, int draws, const std::string& where,
                              const std::function<void()>& eachDrawn = {}) {
        for (int k = 1; k <= generator->NumChords(); ++k) {
            EXPECT_TRUE(generator->AnswerChordVoiced(k)) << where << " sample " << k;
            ExpectGoodVoicing(*generator, k - 1, generator->AnswerChord(k), key,
                              where + " sample " + std::to_string(k));
        }
        int voiced = 0;
        for (int i = 0; i < draws; ++i) {
            if (!generator->GetExerciseChord())
                continue;
            ++voiced;
            const int slot = SlotNamed(*generator, generator->ChosenName());
            EXPECT_GE(slot, 0) << where;
            if (slot < 0)
                continue;
            ExpectGoodVoicing(*generator, slot, generator->CurrentChord(), key,
                              where + " " + generator->ChosenName().toStdString());
            if (eachDrawn)
                eachDrawn();
        }
        return voiced;
    }
};

TEST_F(RandomVoicingTest, EveryPartModeAndKeyKeepsTheRules) {
    random.values = UniformStream(6);
    int voiced = 0, wideTenors = 0;
    for (int chapter = 0; chapter < kChapters; ++chapter)
        for (int part = 0; part < CurriculumPartCount(chapter); ++part)
            for (int mode = 0; mode < 2; ++mode)
                for (int key = -5; key <= 6; ++key) {
                    Start(chapter, part, mode, key);
                    const std::string where = "chapter " + std::to_string(chapter) + " part " +
                                              std::to_string(part) + " mode " + std::to_string(mode) +
                                              " key " + std::to_string(key);
                    voiced += ExpectGoodSetAndDraws(key, 20, where, [&] {
                        wideTenors +=
                            generator->CurrentChord().Notes(1) - generator->CurrentChord().Notes(0) > 12 ? 1
                                                                                                         : 0;
                    });
                }
    EXPECT_GT(voiced, 15000);
    EXPECT_GT(wideTenors, 0) << "the first tenor candidate may lie up to 18 above";
    EXPECT_TRUE(warnings == 0);
}

TEST_F(HarmonyTest, OutsideChapterOneTheNewChordNeverRepeatsTheLastName) {
    random.values = UniformStream(7);
    Start(1, 0, 0, 2);
    int repeats = 0;
    for (int i = 0; i < 2000; ++i) {
        const QString last = generator->ChosenName();
        const std::optional<Chord> lastChord = generator->ChosenChord();
        generator->GetExerciseChord();
        repeats += generator->ChosenName() == last || generator->ChosenChord() == lastChord ? 1 : 0;
    }
    EXPECT_EQ(repeats, 0);
}

TEST_F(HarmonyTest, ChapterOneAndCustomExercisesMayRepeatAChord) {
    // Every set starts I, V. Slot 0 ("I") is drawn twice; where the chapter's rule forbids a repeat the next
    // draw (slot 1, "V") replaces the second.
    struct Case {
        int chapter, part;
        const char* expected;
    };
    const Case cases[] = {{0, 0, "I"}, {0, 1, "I"}, {-1, 0, "I"}, {1, 0, "V"}, {9, 2, "V"}, {15, 0, "V"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chapter " << c.chapter << " part " << c.part);
        random.values = UniformStream(8, 4096);
        UseCustomList({{kI, 0}, {kV, 0}, {kV, 3}});
        Start(c.chapter, c.part, 0, 0);
        const int n = generator->NumChords();
        random.values.insert(random.values.begin() + random.next, Pick(0, n));
        generator->GetExerciseChord();
        ASSERT_EQ(generator->ChosenName(), "I");
        random.values.insert(random.values.begin() + random.next, {Pick(0, n), Pick(1, n)});
        generator->GetExerciseChord();
        EXPECT_EQ(generator->ChosenName(), QString::fromLatin1(c.expected));
    }
}

TEST_F(HarmonyTest, EmptySetFailsEveryAttemptWithoutHanging) {
    struct Case {
        const char* what;
        int chapter, part;
    };
    // A missing part keeps the previous count over empty slots; a custom selection without entries has none.
    const Case cases[] = {
        {"missing part, Chapter One", 0, 3}, {"missing part, Chapter Three", 2, 3}, {"no chords", -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        random.values = UniformStream(9, 4096);
        Start(1, 0, 0, 0);
        generator->GetExerciseChord();
        Start(c.chapter, c.part, 0, 0);
        for (int i = 0; i < 5; ++i) {
            EXPECT_FALSE(generator->GetExerciseChord()) << c.what;
            EXPECT_TRUE(generator->ChosenName().isEmpty()) << c.what;
            EXPECT_FALSE(generator->ChosenChord().has_value()) << c.what;
        }
    }
}

// The channel a chord sounds on is the player's when it is sent (the exercise's tests); voicing knows none.
TEST_F(HarmonyTest, EachNewChordReseedsOnce) {
    random.values = UniformStream(10);
    Start(2, 2, 1, -3);
    const int before = random.reseeds;
    for (int i = 1; i <= 5; ++i) {
        generator->GetExerciseChord();
        EXPECT_EQ(random.reseeds, before + i);
    }
}

} // namespace

namespace {

TEST_F(RandomVoicingTest, EveryCustomChordModeAndKeyKeepsTheRules) {
    random.values = UniformStream(15);
    // Every chord the editor offers: the diatonic functions in all seven figures, the Neapolitan in two,
    // the augmented sixths once; twelve at a time.
    std::vector<std::pair<int, int>> all;
    for (int func = kI; func <= kVII; ++func)
        for (int position = 0; position < 7; ++position)
            all.push_back({func, position});
    all.insert(all.end(), {{kN, 0}, {kN, 1}, {kIt, 0}, {kGr, 0}, {kFr, 0}});
    int voiced = 0;
    for (std::size_t first = 0; first < all.size(); first += CGenerator::kSlots) {
        std::vector<Chord> chords;
        for (std::size_t i = first; i < std::min(all.size(), first + CGenerator::kSlots); ++i) {
            CCustom entry;
            entry.Func(all[i].first);
            entry.Position(all[i].second);
            chords.push_back(entry.Value().value());
        }
        UseChords(chords);
        for (int mode = 0; mode < 2; ++mode)
            for (int key = -5; key <= 6; ++key) {
                Start(-1, 0, mode, key);
                const std::string where = "entries from " + std::to_string(first) + " mode " +
                                          std::to_string(mode) + " key " + std::to_string(key);
                ASSERT_EQ(generator->NumChords(), static_cast<int>(chords.size())) << where;
                voiced += ExpectGoodSetAndDraws(key, 40, where);
            }
    }
    EXPECT_GT(voiced, 4000);
    EXPECT_TRUE(warnings == 0);
}

} // namespace
