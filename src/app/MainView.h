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
    virtual void HideAllButtons() = 0;
    virtual void HideAllLabels() = 0;
    virtual void HideSomeButtons() = 0;
    virtual void HideSomeLabels() = 0;
    virtual void ClearForStart() = 0;
    virtual void ShowChapterLabel() = 0;
    virtual void ShowChordsLabel() = 0;
    virtual void ShowModeLabel() = 0;
    virtual void ShowKeyLabel(int keyChoose) = 0;
    virtual void ShowChordLabel() = 0;
    virtual void ShowScoreLabel() = 0;
    virtual void ShowYourAnswerLabel() = 0;
    virtual void ShowCorrectAnswerLabel() = 0;
    virtual void ShowRightWrongLabel(bool theType) = 0;
};
