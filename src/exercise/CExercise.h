#pragma once
// One exercise: runs from Start to Stop any number of times. Each run draws a key, sounds the tonic, has the
// generator build the chord set, presents chords one at a time, judges answers and keeps the score in a grade
// that Stop offers to record in the progress report. It says what happens through its signals; the windows
// listen, and it asks nothing of them.

#include "core/Chord.h"
#include "core/ChordShown.h"
#include "core/ExerciseSelection.h"
#include "harmony/CChord.h"
#include "harmony/CGenerator.h"
#include "progress/CGrade.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class CPlayer;
class CProgressReport;
class IClock;
class IPrompts;
class IRandom;
struct Preferences;

class CExercise : public QObject {
    Q_OBJECT
public:
    // Runs `selection`. `report` receives recorded grades; without one nothing is offered for recording. A
    // chord sounds for the chord duration of `preferences` as it is when it sounds.
    CExercise(const ExerciseSelection& selection, CPlayer& player, IRandom& random, IClock& clock,
              const Preferences& preferences, IPrompts& prompts, CProgressReport* report);
    ~CExercise() override;
    CExercise(const CExercise&) = delete;
    CExercise& operator=(const CExercise&) = delete;

    bool hasAnswered = false;
    bool hasClicked = false;
    CGenerator generator;
    std::shared_ptr<CGrade> grade;
    bool isExercise = false;
    CChord tonic;

    void MakeTonic();
    void CheckAnswer();
    // Semitones from C, -5 to 6.
    int KeyCenter() const { return keyCenter_; }
    void KeyCenter(int value) { keyCenter_ = value; }
    void NewChord();
    void NewChordFailure();
    // The sample chord of answer slot `slot` (0-11), shown in the chord view as it sounds.
    void PlaySampleChord(int slot);
    void RefuseNewChordMessage();
    void PlayChord();
    // The sample chord of the slot last answered.
    void PlayStudentAnswer();
    void PlayTonic();
    void StartExercise();
    void StopExercise();
    // The answer given, by the slot of its button (0-11); judged by the chord of that slot.
    void StuAnswer(int slot) { stuSlot_ = slot; }
    // The slot last answered, -1 before the first answer.
    int AnsweredSlot() const { return stuSlot_; }
    // The names of the answer given and of the chord played, as their buttons show them.
    QString StuAnswer() const;
    QString CorrectAnswer() const { return generator.ChosenName(); }
    int TotalCorrect() const { return totalCorrect_; }
    int TotalChords() const { return totalChords_; }
    // Answers judged in this run. The grade's count stops at what its 16-bit field holds; this one goes on,
    // so the score stays exact however long the run.
    int TotalAnswered() const { return totalAnswered_; }
    void ChooseKey();
    // What this exercise drills; its score is recorded under it.
    const ExerciseSelection& Selection() const { return selection_; }

    // The current grade's score.
    int Score() const { return grade ? grade->Score() : 0; }

    // The whole percentage of right answers, rounded down; 0 before the first answer.
    static int ScorePercent(long long right, long long answered);

    // Where the chord is shown once it may be seen; none shows nothing.
    void SetChordShown(IChordShown* shown) { chordShown_ = shown; }

    static QString RefuseNewChordText();
    static QString NewChordFailureText();
    static QString AnswerChordsErrorText();

signals:
    // A run began in `key` (semitones above C, 0-11) and `mode`; the tonic sounds next.
    void runStarted(int key, int mode);
    // The run's answers, one name per slot (an empty name: no chord in that slot and none after it); the
    // first chord may be asked for now.
    void answersOffered(const QStringList& names);
    // Chord `number` of the run (from 1) is about to sound in `key` (semitones above C, 0-11).
    void chordPlayed(const Chord& chord, int key, int number);
    // The chord played, the chord answered and whether they are the same.
    void answerJudged(const Chord& played, const Chord& answered, bool right);
    // The run's whole percentage of right answers.
    void scoreChanged(int score);
    // The run is over; its score may be offered for recording next.
    void runStopped();

private:
    // Four note-ons, the chord duration, four note-offs.
    void Sound(const CChord& chord);
    // Slot 0-11 of the answer chords.
    void SoundAnswerChord(int slot);
    // 0-11, the key's pitch class above C.
    int KeyPitchClass() const { return keyCenter_ >= 0 ? keyCenter_ : keyCenter_ + 12; }
    void ShowChord(const CChord& chord, std::optional<Chord> what, const QString& name,
                   const QString& answer);
    // The chord set with its sample chords, then the answer buttons captioned and shown.
    void SetUpChordSet();

    const ExerciseSelection selection_;
    CPlayer& player_;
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
