#pragma once
// One exercise: runs from Start to Stop any number of times. Each run draws a key, sounds the tonic, has the
// generator build the chord set, presents chords one at a time, judges answers and keeps the score in a grade
// that Stop offers to record in the progress report.

#include "core/ChordShown.h"
#include "core/ExerciseSelection.h"
#include "core/MainView.h"
#include "harmony/CChord.h"
#include "harmony/CGenerator.h"
#include "progress/CGrade.h"

#include <QString>
#include <memory>

class CPlayer;
class CProgressReport;
class IClock;
class IPrompts;
class IRandom;
struct Preferences;

class CExercise : public IExerciseReadout {
public:
    // Runs `selection`. `report` receives recorded grades; without one nothing is offered for recording. A
    // chord sounds for the chord duration of `preferences` as it is when it sounds.
    CExercise(const ExerciseSelection& selection, CPlayer& player, IMainView& view, IRandom& random,
              IClock& clock, const Preferences& preferences, IPrompts& prompts, CProgressReport* report);
    ~CExercise() override;
    CExercise(const CExercise&) = delete;
    CExercise& operator=(const CExercise&) = delete;

    bool hasAnswered = false;
    bool hasClicked = false;
    CGenerator theGenerator;
    std::shared_ptr<CGrade> theGrade;
    bool isExercise = false;
    CChord tonic;

    void MakeTonic();
    void CheckAnswer();
    // Semitones from C, -5 to 6.
    int KeyCenter() const { return keyCenter_; }
    void KeyCenter(int value) { keyCenter_ = value; }
    void NewChord();
    void NewChordFailure();
    void PlayAnswerButton();
    void RefuseNewChordMessage();
    void PlayChord();
    void PlayStudentAnswer();
    void PlayTonic();
    void StartExercise();
    void StopExercise();
    // The answer given, by the slot of its button (0-11); judged by the chord of that slot.
    void StuAnswer(int slot) { stuSlot_ = slot; }
    // The names of the answer given and of the chord played, as their buttons show them.
    QString StuAnswer() const override;
    QString CorrectAnswer() const override { return theGenerator.ChosenName(); }
    int TotalCorrect() const { return totalCorrect_; }
    int TotalChords() const override { return totalChords_; }
    // Answers judged in this run. The grade's count stops at what its 16-bit field holds; this one goes on,
    // so the score stays exact however long the run.
    int TotalAnswered() const { return totalAnswered_; }
    void ChooseKey();
    // What this exercise drills; its score is recorded under it.
    const ExerciseSelection& Selection() const { return selection_; }

    // The score the main window shows: the current grade's.
    int Score() const override { return theGrade ? theGrade->Score() : 0; }

    // The whole percentage of right answers, rounded down; 0 before the first answer.
    static int ScorePercent(long long right, long long answered);

    // Where the chord is shown once it may be seen; none shows nothing.
    void SetChordShown(IChordShown* shown) { chordShown_ = shown; }

    static QString RefuseNewChordText();
    static QString NewChordFailureText();
    static QString AnswerChordsErrorText();

private:
    // Four note-ons, the chord duration, four note-offs.
    void Sound(const CChord& chord);
    // Item 1-12 of the answer chords.
    void SoundAnswerChord(int item);
    void ShowChord(const CChord& chord, const QString& name, const QString& answer);
    // The chord set with its sample chords, then the answer buttons captioned and shown.
    void SetUpChordSet();

    const ExerciseSelection selection_;
    CPlayer& player_;
    IMainView& view_;
    IRandom& random_;
    IClock& clock_;
    const Preferences& preferences_;
    IPrompts& prompts_;
    CProgressReport* report_;
    IChordShown* chordShown_ = nullptr;
    int keyCenter_ = 0;
    int stuSlot_ = -1;
    int totalCorrect_ = 0;
    int totalChords_ = 0;
    int totalAnswered_ = 0;
};
