#pragma once
// A started-up main window with a progress report and a repeatable random stream, for driving exercises by
// their buttons.

#include "exercise/CExercise.h"
#include "midi/CPlayer.h"
#include "progress/CProgressReport.h"
#include "support/MainFormFixture.h"
#include "support/SeededRandom.h"

#include <QPushButton>

class ExerciseFixture : public ::testing::Test {
protected:
    QTemporaryDir folder;
    FakePrompts prompts;
    FakeClock clock;
    SeededRandom random{7};
    FakeCommonDialog dialog;
    FakeMidiOut midi;
    CProgressReport* report = nullptr;
    std::unique_ptr<MainForm> form;

    void SetUp() override {
        ResetGlobals();
        form = std::make_unique<MainForm>(AppContext{prompts, clock, random, dialog, midi, folder.path()});
        // A new student who gives no name: the run goes on without a report file.
        prompts.typed = {std::nullopt};
        form->Startup();
        report = form->Report();
        midi.sent.clear();
        clock.sleeps.clear();
        prompts.boxes.clear();
        prompts.inputs.clear();
    }
    void TearDown() override {
        form.reset();
        ResetGlobals();
    }

    void Select(int chapter, int part, int mode) { SelectExercise(*form, chapter, part, mode); }
    CExercise& Ex() { return *form->Exercise; }
    QPushButton* ButtonCaptioned(const QString& caption) {
        for (QPushButton* b : form->AnsButton)
            if (!b->isHidden() && b->text() == caption)
                return b;
        return nullptr;
    }
    QPushButton* WrongButton() {
        for (QPushButton* b : form->AnsButton)
            if (!b->isHidden() && b->text() != Ex().CorrectAnswer())
                return b;
        return nullptr;
    }
    void AnswerRight() { ButtonCaptioned(Ex().CorrectAnswer())->click(); }
    void AnswerWrong() { WrongButton()->click(); }
    std::vector<std::uint32_t> Sent() const { return midi.Messages(); }
    static std::vector<std::uint32_t> NoteOns(const std::vector<int>& notes, int channel = 0) {
        std::vector<std::uint32_t> out;
        for (int n : notes)
            out.push_back(0x7F0000u + static_cast<std::uint32_t>(n) * 0x100u + 0x90u +
                          static_cast<std::uint32_t>(channel));
        return out;
    }
    static std::vector<int> ChordNotes(const CChord& chord) {
        return {chord.Notes(0), chord.Notes(1), chord.Notes(2), chord.Notes(3)};
    }
    // The messages of sounding one chord: four note-ons, then four note-offs.
    static std::vector<std::uint32_t> Sounding(const CChord& chord) {
        std::vector<std::uint32_t> out;
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint32_t>(chord.MidiMessageON(i)));
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint32_t>(chord.MidiMessageOFF(i)));
        return out;
    }
};
