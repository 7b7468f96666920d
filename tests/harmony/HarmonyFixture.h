#pragma once
// A generator wired to fakes, and the helpers the harmony tests share.

#include "core/Globals.h"
#include "core/IChordExercise.h"
#include "harmony/CGenerator.h"
#include "midi/CPlayer.h"
#include "support/FakeAnswerButtons.h"
#include "support/FakeMidiOut.h"
#include "support/FakePrompts.h"
#include "support/FakeRandom.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>
#include <vector>

class FakeChordExercise : public IChordExercise {
public:
    int keyCenter = 0;
    QString correctAnswer;
    int answersSet = 0;

    int KeyCenter() const override { return keyCenter; }
    QString CorrectAnswer() const override { return correctAnswer; }
    void SetCorrectAnswer(const QString& theAnswer) override {
        correctAnswer = theAnswer;
        ++answersSet;
    }
};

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
    QTemporaryDir folder;
    FakeMidiOut port;
    FakePrompts prompts;
    CPlayer player{port, prompts, folder.filePath(QStringLiteral("MTemp.tdx"))};
    FakeRandom random;
    FakeAnswerButtons buttons;
    FakeChordExercise exercise;
    CGenerator generator{player, random, prompts, buttons, exercise};

    void SetUp() override {
        ResetGlobals();
        BuildTables();
    }
    void TearDown() override { ResetGlobals(); }

    // An exercise start: captions cleared, answer empty, then the generator's set-up.
    void Start(int chapter, int part, int mode, int keyCenter) {
        ExerciseSelection = {chapter, part, mode};
        for (QString& c : buttons.captions)
            c.clear();
        exercise.correctAnswer.clear();
        exercise.keyCenter = keyCenter;
        generator.SetupGenerator();
    }
};
