#include "exercise/CExercise.h"

#include "core/Clock.h"
#include "core/Globals.h"
#include "core/Preferences.h"
#include "core/Prompts.h"
#include "core/Random.h"
#include "harmony/ExerciseChords.h"
#include "midi/CPlayer.h"
#include "progress/CProgressReport.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

CExercise::CExercise(const ExerciseSelection& selection, CPlayer& player, IRandom& random, IClock& clock,
                     const Preferences& preferences, IPrompts& prompts, CProgressReport* report)
    : generator(random, selection.customChords), selection_(selection), player_(player), random_(random),
      clock_(clock), preferences_(preferences), prompts_(prompts), report_(report) {}

CExercise::~CExercise() = default;

QString CExercise::RefuseNewChordText() {
    return tr("You haven't identified the current chord yet!");
}

QString CExercise::NewChordFailureText() {
    return tr("Sorry! There has been an error in\n creating a new chord.");
}

QString CExercise::StuAnswer() const {
    return stuSlot_ >= 0 && stuSlot_ < CGenerator::kSlots ? generator.SlotName(stuSlot_) : QString();
}

QString CExercise::AnswerChordsErrorText() {
    return tr("There was a minor error in creating some of the sample chords for this exercise. It will "
              "probably have no impact upon the exercise.");
}

void CExercise::MakeTonic() {
    tonic = MakeTonicChord(selection_.mode, keyCenter_);
}

void CExercise::Sound(const CChord& chord) {
    if (player_.Sounding())
        return;
    const CPlayer::SoundingScope sounding(player_);
    // Sent on the channel in force now: a channel chosen since the chord was made applies to it too. The
    // note-offs go to the channel the notes started on.
    const CPlayer::SoundingNotes notes = player_.NotesOn(chord.AllNotes());
    clock_.Sleep(preferences_.chordDuration);
    player_.NotesOff(notes);
}

void CExercise::PlayTonic() {
    Sound(tonic);
}

void CExercise::PlayChord() {
    Sound(generator.CurrentChord());
}

void CExercise::PlayStudentAnswer() {
    SoundAnswerChord(stuSlot_);
}

void CExercise::PlaySampleChord(int slot) {
    if (slot >= 0 && slot < generator.AnswerChords())
        ShowChord(generator.AnswerChord(slot + 1), generator.SlotChord(slot), generator.SlotName(slot),
                  QString());
    SoundAnswerChord(slot);
}

void CExercise::SoundAnswerChord(int slot) {
    // A slot left over from a larger chord set names no sample: nothing to play.
    if (slot < 0 || slot >= generator.AnswerChords())
        return;
    Sound(generator.AnswerChord(slot + 1));
}

void CExercise::ShowChord(const CChord& chord, std::optional<Chord> what, const QString& name,
                          const QString& answer) {
    if (!chordShown_)
        return;
    ShownChord shown;
    shown.keyPitchClass = KeyPitchClass();
    shown.mode = selection_.mode;
    shown.name = name;
    shown.chord = what;
    shown.answer = answer;
    for (int i = 0; i < CChord::kVoices; ++i)
        shown.notes[i] = chord.Notes(i);
    chordShown_->ShowChord(shown);
}

void CExercise::ChooseKey() {
    random_.Randomize();
    const int current = KeyPitchClass();
    int k = 0;
    do {
        k = random_.below(12);
    } while (k == current);
    keyCenter_ = k <= 6 ? k : k - 12;
    grade->Key(k);
}

void CExercise::StartExercise() {
    grade = std::make_shared<CGrade>(clock_);
    hasAnswered = false;
    totalCorrect_ = 0;
    totalChords_ = 0;
    totalAnswered_ = 0;
    ChooseKey();
    // Before the tonic sounds, so that the key is on the screen while it does.
    emit runStarted(KeyPitchClass(), selection_.mode);
    MakeTonic();
    ShowChord(tonic, Chord(ChordFunction::I, Figure::FiveThree), FunctionNames(selection_.mode, 0),
              QString());
    PlayTonic();
    SetUpChordSet();
    // The first "Play New Chord" is accepted; answer clicks before it are ignored.
    hasAnswered = true;
    hasClicked = true;
    isExercise = true;
    QStringList names;
    for (int slot = 0; slot < CGenerator::kSlots; ++slot)
        names << generator.SlotName(slot);
    emit answersOffered(names);
}

void CExercise::SetUpChordSet() {
    const bool samplesVoiced =
        generator.SetupGenerator(selection_.chapter, selection_.part, selection_.mode, keyCenter_);
    if (!samplesVoiced)
        prompts_.MsgBox(AnswerChordsErrorText(), tr("Triadix Error"), IPrompts::Buttons::Ok,
                        IPrompts::Icon::Exclamation);
}

void CExercise::NewChord() {
    if (!hasAnswered) {
        RefuseNewChordMessage();
        return;
    }
    if (!VoiceNewChord(generator).voiced) {
        NewChordFailure();
        return;
    }
    hasAnswered = false;
    hasClicked = false;
    ++totalChords_;
    // Before the chord sounds, so that its number is on the screen while it does.
    emit chordPlayed(generator.ChosenChord().value_or(Chord()), KeyPitchClass(), totalChords_);
    if (chordShown_)
        chordShown_->ClearChord();
    PlayChord();
}

void CExercise::CheckAnswer() {
    if (hasClicked)
        return;
    ++totalAnswered_;
    // A report record holds 16 bits: past that the grade keeps the largest count it can store.
    grade->TotChords(std::min(totalAnswered_, static_cast<int>(std::numeric_limits<std::int16_t>::max())));
    const std::optional<Chord> played = generator.ChosenChord();
    const std::optional<Chord> answered = generator.SlotChord(stuSlot_);
    const bool right = answered == played;
    if (right)
        ++totalCorrect_;
    grade->Score(ScorePercent(totalCorrect_, totalAnswered_));
    hasAnswered = true;
    hasClicked = true;
    // A judged chord was drawn from the set and answered by a shown button: both name a chord.
    emit answerJudged(played.value_or(Chord()), answered.value_or(Chord()), right);
    emit scoreChanged(grade->Score());
    ShowChord(generator.CurrentChord(), generator.ChosenChord(), CorrectAnswer(), StuAnswer());
}

int CExercise::ScorePercent(long long right, long long answered) {
    // In integers: a quotient in floating point turns 29 of 100 into 28.999... and so into 28.
    return answered > 0 ? static_cast<int>(100 * right / answered) : 0;
}

void CExercise::StopExercise() {
    if (!isExercise)
        return;
    emit runStopped();
    if (report_ && !selection_.IsCustom() && !grade->Saved() && grade->TotChords() > 0 &&
        report_->ConfirmRecordScore()) {
        grade->Exercise(0, selection_.chapter);
        grade->Exercise(1, selection_.part);
        grade->Exercise(2, selection_.mode);
        report_->RecordScore(grade);
    }
    isExercise = false;
}

void CExercise::RefuseNewChordMessage() {
    prompts_.MsgBox(RefuseNewChordText(), tr("Triadix Help"), IPrompts::Buttons::Ok,
                    IPrompts::Icon::Exclamation);
}

void CExercise::NewChordFailure() {
    prompts_.MsgBox(NewChordFailureText(), tr("Error Notice"), IPrompts::Buttons::Ok,
                    IPrompts::Icon::Critical);
}
