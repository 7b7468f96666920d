#pragma once
// A generator wired to fakes, and the helpers the harmony tests share.

#include "core/Globals.h"
#include "custom/CCustom.h"
#include "harmony/CGenerator.h"
#include "harmony/ChordTones.h"
#include "support/FakeRandom.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

using Row = ChordRow;

// The function numbers of the custom files (and of ChordFunction).
enum Func { kI, kII, kIII, kIV, kV, kVI, kVII, kN, kIt, kGr, kFr };

// The chord of a function number, an inversion and -1 for a triad or 0 for a seventh chord.
inline Chord ChordOf(int func, int inversion, int type) {
    return Chord(static_cast<ChordFunction>(func), FigureOf(type != -1, inversion));
}

inline int PitchClass(int pitchNumber, int keyCenter) {
    return ((pitchNumber - 1 + keyCenter) % 12 + 12) % 12;
}

// The value that makes the generator's draw below n give k.
inline double Pick(int k, int n) {
    return (k + 0.5) / n;
}

// A long reproducible stream of uniform numbers for the scripted random source, for tests that need many
// ordinary random voicings rather than a hand-made sequence.
inline std::vector<double> UniformStream(std::uint64_t seed, std::size_t count = 1 << 20) {
    std::mt19937_64 engine(seed);
    std::vector<double> values(count);
    for (double& v : values)
        v = static_cast<double>(engine() >> 11) * 0x1.0p-53;
    return values;
}

class HarmonyTest : public ::testing::Test {
protected:
    FakeRandom random;
    std::unique_ptr<CGenerator> generator = std::make_unique<CGenerator>(random);
    // Set-ups whose sample chords were not all voiced (the exercise warns of each).
    int warnings = 0;

    // Makes the generator's custom exercise the list of (function, inversion index) entries.
    void UseCustomList(std::initializer_list<std::pair<int, int>> entries) {
        std::vector<CCustom> list;
        for (const auto& [func, position] : entries) {
            CCustom entry;
            entry.Func(func);
            entry.Position(position);
            list.push_back(entry);
        }
        // As the exercise hands the editor's list over: to a generator of its own.
        UseChords(ChordsOf(list));
    }

    void UseChords(const std::vector<Chord>& chords) {
        generator = std::make_unique<CGenerator>(random, chords);
    }

    // An exercise start: the generator's set-up in the run's key.
    void Start(int chapter, int part, int mode, int keyCenter) {
        if (!generator->SetupGenerator(chapter, part, mode, keyCenter))
            ++warnings;
    }
};

// Every tone row and every name of the set's twelve slots.
inline std::array<Row, CGenerator::kSlots> AllTones(const CGenerator& g) {
    std::array<Row, CGenerator::kSlots> rows;
    for (int s = 0; s < CGenerator::kSlots; ++s)
        rows[static_cast<std::size_t>(s)] = g.SlotTones(s);
    return rows;
}
inline std::array<QString, CGenerator::kSlots> AllNames(const CGenerator& g) {
    std::array<QString, CGenerator::kSlots> names;
    for (int s = 0; s < CGenerator::kSlots; ++s)
        names[static_cast<std::size_t>(s)] = g.SlotName(s);
    return names;
}

// Every voiced chord of every part, mode and key keeps the voice rules and sounds exactly its chord.
inline void ExpectGoodVoicing(const CGenerator& g, int slot, const CChord& chord, int keyCenter,
                              const std::string& what) {
    const int b = chord.Notes(0), t = chord.Notes(1), a = chord.Notes(2), s = chord.Notes(3);
    EXPECT_TRUE(b >= 40 && b <= 60) << what << " bass " << b;
    EXPECT_TRUE(t >= b && t <= b + 18) << what << " tenor " << t << " over " << b;
    EXPECT_TRUE(a >= t && a <= t + 12) << what << " alto " << a << " over " << t;
    EXPECT_TRUE(s >= a && s <= a + 12) << what << " soprano " << s << " over " << a;
    const Row row = g.SlotTones(slot);
    EXPECT_EQ(b % 12, PitchClass(row[0], keyCenter)) << what;
    std::multiset<int> expected;
    for (int e = 0; e < 4; ++e)
        if (row[e] != 0)
            expected.insert(PitchClass(row[e], keyCenter));
    if (row[3] == 0)
        for (int e = 4; e < 7; ++e)
            if (row[e] != 0) {
                expected.insert(PitchClass(row[e], keyCenter));
                break;
            }
    const std::multiset<int> sounded = {b % 12, t % 12, a % 12, s % 12};
    EXPECT_EQ(sounded, expected) << what;
}
