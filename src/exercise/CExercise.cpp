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

CExercise::CExercise(const ExerciseSelection& selection, CPlayer& player, IMainView& view, IRandom& random,
                     IClock& clock, const Preferences& preferences, IPrompts& prompts,
                     CProgressReport* report)
    : theGenerator(random, selection.customChords), selection_(selection), player_(player), view_(view),
      random_(random), clock_(clock), preferences_(preferences), prompts_(prompts), report_(report) {}

CExercise::~CExercise() = default;

QString CExercise::RefuseNewChordText() {
    return QStringLiteral("You haven't identified the current chord yet!");
}

QString CExercise::NewChordFailureText() {
    return QStringLiteral("Sorry! There has been an error in") + QLatin1Char('\n') +
           QStringLiteral(" creating a new chord.");
}

QString CExercise::StuAnswer() const {
    return stuSlot_ >= 0 && stuSlot_ < CGenerator::kSlots ? theGenerator.SlotName(stuSlot_) : QString();
}

QString CExercise::AnswerChordsErrorText() {
    return QStringLiteral("There was a minor error in creating some of the sample ") +
           QStringLiteral("chords for this exercise. It will probably have no impact ") +
           QStringLiteral("upon the exercise.");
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
    Sound(theGenerator.CurrentChord());
}

void CExercise::PlayStudentAnswer() {
    SoundAnswerChord(view_.StuAnsButton());
}

void CExercise::PlayAnswerButton() {
    const int item = view_.WhichAnsButton();
    if (item >= 1 && item <= theGenerator.AnswerChords())
        ShowChord(theGenerator.AnswerChord(item), theGenerator.SlotName(item - 1), QString());
    SoundAnswerChord(item);
}

void CExercise::SoundAnswerChord(int item) {
    // A button number left over from a larger chord set names no sample: nothing to play.
    if (item < 1 || item > theGenerator.AnswerChords())
        return;
    Sound(theGenerator.AnswerChord(item));
}

void CExercise::ShowChord(const CChord& chord, const QString& name, const QString& answer) {
    if (!chordShown_)
        return;
    ShownChord shown;
    shown.keyPitchClass = keyCenter_ >= 0 ? keyCenter_ : keyCenter_ + 12;
    shown.mode = selection_.mode;
    shown.name = name;
    shown.answer = answer;
    for (int i = 0; i < CChord::kVoices; ++i)
        shown.notes[i] = chord.Notes(i);
    chordShown_->ShowChord(shown);
}

void CExercise::ChooseKey() {
    random_.Randomize();
    const int current = keyCenter_ >= 0 ? keyCenter_ : keyCenter_ + 12;
    int k = 0;
    do {
        k = random_.below(12);
    } while (k == current);
    keyCenter_ = k <= 6 ? k : k - 12;
    theGrade->Key(k);
    view_.ShowKeyLabel(k, selection_.mode);
}

void CExercise::StartExercise() {
    view_.HideAllButtons();
    view_.HideAllLabels();
    theGrade = std::make_shared<CGrade>(clock_);
    hasAnswered = false;
    totalCorrect_ = 0;
    totalChords_ = 0;
    totalAnswered_ = 0;
    ChooseKey();
    MakeTonic();
    ShowChord(tonic, FunctionNames(selection_.mode, 0), QString());
    PlayTonic();
    SetUpChordSet();
    view_.SetStartCaption(QStringLiteral("Play New Chord"));
    view_.SetButtonVisible(IMainView::Button::Stop, true);
    view_.SetButtonVisible(IMainView::Button::PlayTonic, true);
    // The first "Play New Chord" is accepted; answer clicks before it are ignored.
    hasAnswered = true;
    hasClicked = true;
    isExercise = true;
}

void CExercise::SetUpChordSet() {
    const bool samplesVoiced =
        theGenerator.SetupGenerator(selection_.chapter, selection_.part, selection_.mode, keyCenter_);
    static_assert(IAnswerButtons::kCount == CGenerator::kSlots);
    for (int k = 0; k < IAnswerButtons::kCount; ++k)
        view_.SetAnsCaption(k, theGenerator.SlotName(k));
    if (!samplesVoiced)
        prompts_.MsgBox(AnswerChordsErrorText(), QStringLiteral("Triadix Error"), IPrompts::Buttons::Ok,
                        IPrompts::Icon::Exclamation);
    for (int k = 0; k < IAnswerButtons::kCount; ++k) {
        if (theGenerator.SlotName(k).isEmpty())
            break;
        view_.ShowAnsButton(k);
    }
}

void CExercise::NewChord() {
    if (!hasAnswered) {
        RefuseNewChordMessage();
        return;
    }
    if (!VoiceNewChord(theGenerator).voiced) {
        NewChordFailure();
        return;
    }
    hasAnswered = false;
    hasClicked = false;
    view_.HideSomeLabels();
    view_.SetButtonVisible(IMainView::Button::RepeatChord, true);
    view_.SetButtonVisible(IMainView::Button::PlayAnswer, false);
    ++totalChords_;
    view_.ShowChordLabel();
    if (chordShown_)
        chordShown_->ClearChord();
    PlayChord();
}

void CExercise::CheckAnswer() {
    if (hasClicked)
        return;
    ++totalAnswered_;
    // A report record holds 16 bits: past that the grade keeps the largest count it can store.
    theGrade->TotChords(std::min(totalAnswered_, static_cast<int>(std::numeric_limits<std::int16_t>::max())));
    if (theGenerator.SlotChord(stuSlot_) == theGenerator.ChosenChord()) {
        ++totalCorrect_;
        view_.ShowRightWrongLabel(true);
        view_.HideSomeButtons();
    } else {
        view_.ShowRightWrongLabel(false);
        view_.SetButtonVisible(IMainView::Button::PlayAnswer, true);
    }
    theGrade->Score(ScorePercent(totalCorrect_, totalAnswered_));
    view_.ShowScoreLabel();
    view_.ShowYourAnswerLabel();
    view_.ShowCorrectAnswerLabel();
    ShowChord(theGenerator.CurrentChord(), CorrectAnswer(), StuAnswer());
    hasAnswered = true;
    hasClicked = true;
}

int CExercise::ScorePercent(long long right, long long answered) {
    // In integers: a quotient in floating point turns 29 of 100 into 28.999... and so into 28.
    return answered > 0 ? static_cast<int>(100 * right / answered) : 0;
}

void CExercise::StopExercise() {
    if (!isExercise)
        return;
    if (report_ && !selection_.IsCustom() && !theGrade->Saved() && theGrade->TotChords() > 0 &&
        report_->ConfirmRecordScore()) {
        theGrade->Exercise(0, selection_.chapter);
        theGrade->Exercise(1, selection_.part);
        theGrade->Exercise(2, selection_.mode);
        report_->RecordScore(theGrade);
    }
    isExercise = false;
}

void CExercise::RefuseNewChordMessage() {
    prompts_.MsgBox(RefuseNewChordText(), QStringLiteral("Triadix Help"), IPrompts::Buttons::Ok,
                    IPrompts::Icon::Exclamation);
}

void CExercise::NewChordFailure() {
    prompts_.MsgBox(NewChordFailureText(), QStringLiteral("Error Notice"), IPrompts::Buttons::Ok,
                    IPrompts::Icon::Critical);
}
