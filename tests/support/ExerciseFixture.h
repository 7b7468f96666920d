#pragma once
// A started-up main window with its progress report and no start-up traffic left in the fakes, for driving
// exercises by their buttons.

#include "exercise/CExercise.h"
#include "exercise/ExerciseFactory.h"
#include "midi/CPlayer.h"
#include "progress/CProgressReport.h"
#include "support/MainFormFixture.h"

#include <QPushButton>

class ExerciseFixture : public MainFormFixture {
protected:
    CProgressReport* report = nullptr;

    void SetUp() override {
        MainFormFixture::SetUp();
        report = root->Report();
        midi.sent.clear();
        clock.sleeps.clear();
        prompts.boxes.clear();
        prompts.inputs.clear();
    }

    void Select(int chapter, int part, int mode) { SelectExercise(*host, chapter, part, mode); }
    CExercise& Ex() { return *root->Exercises()->Current(); }
    QPushButton* ButtonCaptioned(const QString& caption) {
        for (QPushButton* b : ui->AnsButton)
            if (!b->isHidden() && b->text() == caption)
                return b;
        return nullptr;
    }
    QPushButton* WrongButton() {
        for (QPushButton* b : ui->AnsButton)
            if (!b->isHidden() && b->text() != Ex().CorrectAnswer())
                return b;
        return nullptr;
    }
    void AnswerRight() { ButtonCaptioned(Ex().CorrectAnswer())->click(); }
    void AnswerWrong() { WrongButton()->click(); }
    // A run of Chapter One, Part One, major with one right answer, stopped and recorded.
    void RecordOneGrade() {
        Select(0, 0, 0);
        ui->StartButton->click();
        ui->StartButton->click();
        AnswerRight();
        prompts.answers = {IPrompts::Result::Yes};
        ui->StopButton->click();
    }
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
    // The messages of sounding one chord on `channel`: four note-ons, then four note-offs, exact bytes.
    static std::vector<std::uint32_t> Sounding(const CChord& chord, int channel = 0) {
        std::vector<std::uint32_t> out = NoteOns(ChordNotes(chord), channel);
        for (int n : ChordNotes(chord))
            out.push_back(0x7F0000u + static_cast<std::uint32_t>(n) * 0x100u + 0x80u +
                          static_cast<std::uint32_t>(channel));
        return out;
    }
};
