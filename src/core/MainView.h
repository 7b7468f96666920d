#pragma once
// What the exercise and the generator may do to the main window: its Show/Hide routines and the captions of
// the answer buttons.

#include <QString>

// The figures of the current exercise that the main window's labels show.
class IExerciseReadout {
public:
    virtual ~IExerciseReadout() = default;
    virtual int TotalChords() const = 0;
    virtual int Score() const = 0;
    virtual QString StuAnswer() const = 0;
    virtual QString CorrectAnswer() const = 0;
};

class IAnswerButtons {
public:
    static constexpr int kCount = 12;
    virtual ~IAnswerButtons() = default;
    // index 0-11 is AnsButton(index).
    virtual void SetAnsCaption(int index, const QString& caption) = 0;
    virtual QString AnsCaption(int index) const = 0;
};

class IMainView : public IAnswerButtons {
public:
    enum class Button { Start, Stop, PlayTonic, RepeatChord, PlayAnswer };
    virtual void SetButtonVisible(Button button, bool visible) = 0;
    virtual void SetStartCaption(const QString& caption) = 0;
    // index 0-11 is AnsButton(index).
    virtual void ShowAnsButton(int index) = 0;
    // Numbers 1-12 of the answer button last clicked and of the one whose pop-up menu was opened last.
    virtual int StuAnsButton() const = 0;
    virtual int WhichAnsButton() const = 0;

    virtual void HideAllButtons() = 0;
    virtual void HideAllLabels() = 0;
    virtual void HideSomeButtons() = 0;
    virtual void HideSomeLabels() = 0;
    virtual void ClearForStart() = 0;
    virtual void ShowChapterLabel() = 0;
    virtual void ShowChordsLabel() = 0;
    virtual void ShowModeLabel() = 0;
    virtual void ShowKeyLabel(int keyChoose, int mode) = 0;
    virtual void ShowChordLabel() = 0;
    virtual void ShowScoreLabel() = 0;
    virtual void ShowYourAnswerLabel() = 0;
    virtual void ShowCorrectAnswerLabel() = 0;
    virtual void ShowRightWrongLabel(bool theType) = 0;
};
