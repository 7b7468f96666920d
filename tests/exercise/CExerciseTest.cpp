/*
 * Drives the main form's exercise runs through the fixture: Select picks chapter, part and mode,
 * Start first begins a run and then plays each new chord, answer buttons or function keys answer
 * it, and Stop ends the run, asking whether to record the score. Fake MIDI, clock, random and
 * prompts record sent notes, waits, draws and message boxes, so each test can compare them with
 * the chords the generator holds. The tests cover the labels, the signals of a run, channel
 * changes, key draws, scores filed in the report, generator errors and the score arithmetic,
 * including counts beyond what a grade can hold.
 */
#include "chordview/CChordDisplay.h"
#include "support/ExerciseFixture.h"
#include "support/RecordingHelp.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

namespace {

// Adds nothing; Select, Ex, ui, root, report and the fakes all come from ExerciseFixture.
class CExerciseTest : public ExerciseFixture {};

TEST_F(CExerciseTest, AWholeRunOfChapterOnePartOne) {
    Select(0, 0, 0);
    EXPECT_EQ(ui->ChapLabel->text(), "Chapter One Part One");
    EXPECT_EQ(ui->StartButton->text(), "Start");
    ui->StartButton->click();

    // Tonic of the drawn key, in voice order, held for the chord duration.
    const int key = Ex().grade->Key();
    EXPECT_NE(key, 0) << "the first run of a new exercise is never in C";
    // Keys 0 to 6 keep their value and keys 7 to 11 fall below C: key 9 gives centre -3, key 2
    // gives centre 2.
    const int center = key <= 6 ? key : key - 12;
    EXPECT_EQ(Ex().KeyCenter(), center);
    const std::vector<std::uint32_t> sent = Sent();
    ASSERT_GE(sent.size(), 8u);
    // Only the first four messages are compared, the note-ons; with centre -3 they would be 45,
    // 52, 61 and 69.
    EXPECT_EQ(std::vector<std::uint32_t>(sent.begin(), sent.begin() + 4),
              NoteOns({48 + center, 55 + center, 64 + center, 72 + center}));
    // The tonic's hold is the first wait recorded, 1000 ms.
    EXPECT_EQ(clock.sleeps.front(), 1000);
    EXPECT_EQ(ui->KeyLabel->text(), QStringLiteral("Key Of ") + KeyName(key, 0));
    EXPECT_EQ(ui->StartButton->text(), "Play New Chord");
    EXPECT_EQ(ui->AnsButton[0]->text(), "I");
    EXPECT_EQ(ui->AnsButton[1]->text(), "V");
    EXPECT_FALSE(ui->AnsButton[0]->isHidden());
    EXPECT_TRUE(ui->AnsButton[2]->isHidden());
    EXPECT_FALSE(ui->StopButton->isHidden());
    EXPECT_FALSE(ui->PlayTonicButton->isHidden());

    // An answer before the first chord changes nothing.
    ui->AnsButton[0]->click();
    EXPECT_TRUE(ui->RightWrongLabel->isHidden());
    EXPECT_EQ(Ex().grade->TotChords(), 0);

    midi.sent.clear();
    ui->StartButton->click();
    // Sounding builds the expected messages for a chord, so the sent notes must be exactly the
    // generator's current chord.
    EXPECT_EQ(Sent(), Sounding(Ex().generator.CurrentChord())) << "the new chord sounds";
    EXPECT_EQ(ui->ChordLabel->text(), "Chord #1");
    EXPECT_FALSE(ui->RepeatChordButton->isHidden());
    AnswerRight();
    EXPECT_EQ(ui->RightWrongLabel->text(), "Right!");
    EXPECT_TRUE(ui->RepeatChordButton->isHidden());
    // The two spaces after "Score:" belong to the label's text.
    EXPECT_EQ(ui->ScoreLabel->text(), "Score:  100%");

    ui->StartButton->click();
    AnswerWrong();
    EXPECT_EQ(ui->RightWrongLabel->text(), "Wrong");
    EXPECT_FALSE(ui->RepeatChordButton->isHidden());
    EXPECT_FALSE(ui->PlayAnswerButton->isHidden());
    EXPECT_EQ(ui->YourAnswerLabel->text(), "Your Answer:  " + Ex().StuAnswer());
    EXPECT_EQ(ui->CorrectAnswerLabel->text(), "Correct Answer:  " + Ex().CorrectAnswer());
    EXPECT_EQ(ui->ScoreLabel->text(), "Score:  50%");

    ui->StartButton->click();
    AnswerRight();
    // 2 of 3 is 66.67 per cent, shown as 66 because the score is rounded down.
    EXPECT_EQ(ui->ScoreLabel->text(), "Score:  66%") << "two of three rounds down";
    EXPECT_EQ(ui->ChordLabel->text(), "Chord #3");

    prompts.boxes.clear();
    // Yes is queued before Stop, so the score question files the grade in the report.
    prompts.answers = {IPrompts::Result::Yes};
    ui->StopButton->click();
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "Do you wish to record your current score?");
    EXPECT_EQ(prompts.boxes[0].title, "Save Scores");
    // The run is filed under chapter 0, and the saved grade keeps the three selection indices, the
    // key, the score and the three counted chords.
    const auto& grades = report->Scores(0);
    ASSERT_EQ(grades.size(), 1u);
    const CGrade& g = *grades[0];
    EXPECT_EQ(g.Exercise(0), 0);
    EXPECT_EQ(g.Exercise(1), 0);
    EXPECT_EQ(g.Exercise(2), 0);
    EXPECT_EQ(g.Key(), key);
    EXPECT_EQ(g.Score(), 66);
    EXPECT_EQ(g.TotChords(), 3);
    EXPECT_TRUE(g.Saved());
    EXPECT_TRUE(report->IsDirty());
    EXPECT_EQ(ui->StartButton->text(), "Start");
    EXPECT_TRUE(ui->AnsButton[0]->isHidden());
    EXPECT_TRUE(ui->KeyLabel->isHidden());
}

// What a run announces, in order, with the chords played and answered as values: a listener needs nothing
// else to follow it.
TEST_F(CExerciseTest, ARunAnnouncesItsStartItsChordsItsJudgementsItsScoreAndItsStop) {
    // Chapter 0 part 1 has three answer chords, so the offered names are I, V and V7 followed by
    // empty names for the other buttons.
    Select(0, 1, 0); // I, V, V7
    std::vector<std::string> heard;
    // Encodes a chord as its function and figure enum values, so the expected lines compare chord
    // values, not button texts.
    const auto chord = [](const Chord& c) {
        return std::to_string(static_cast<int>(c.function())) + "/" +
               std::to_string(static_cast<int>(c.figure()));
    };
    CExercise& ex = Ex();
    // Each slot appends one line to heard; form is the context object, so Qt drops the connections
    // if form is destroyed.
    QObject::connect(&ex, &CExercise::runStarted, form, [&](int key, int mode) {
        heard.push_back("started " + std::to_string(key) + " " + std::to_string(mode));
    });
    QObject::connect(&ex, &CExercise::answersOffered, form, [&](const QStringList& names) {
        heard.push_back("offered " + names.join(QLatin1Char(',')).toStdString());
    });
    QObject::connect(&ex, &CExercise::chordPlayed, form, [&](const Chord& c, int key, int number) {
        heard.push_back("played " + chord(c) + " in " + std::to_string(key) + " #" + std::to_string(number));
    });
    QObject::connect(&ex, &CExercise::answerJudged, form,
                     [&](const Chord& played, const Chord& answered, bool right) {
                         heard.push_back("judged " + chord(played) + " as " + chord(answered) +
                                         (right ? " right" : " wrong"));
                     });
    QObject::connect(&ex, &CExercise::scoreChanged, form,
                     [&](int score) { heard.push_back("score " + std::to_string(score)); });
    QObject::connect(&ex, &CExercise::runStopped, form, [&] { heard.push_back("stopped"); });

    ui->StartButton->click();
    // The key is read after the first click, since runStarted carries the key drawn at the start.
    const std::string key = std::to_string(ex.grade->Key());
    ui->StartButton->click();
    const Chord first = *ex.generator.ChosenChord();
    AnswerRight();
    ui->StartButton->click();
    const Chord second = *ex.generator.ChosenChord();
    QPushButton* wrong = WrongButton();
    // The wrong button's index in AnsButton is its slot, used to read which chord that button
    // stands for.
    const int wrongSlot = static_cast<int>(std::find(ui->AnsButton.begin(), ui->AnsButton.end(), wrong) -
                                           ui->AnsButton.begin());
    const Chord answered = *ex.generator.SlotChord(wrongSlot);
    wrong->click();
    // No is queued so the stop question records nothing; only the stopped signal follows it.
    prompts.answers = {IPrompts::Result::No};
    ui->StopButton->click();

    // The offered line holds twelve names: three chords and nine empty ones, joined by eleven
    // commas.
    const std::vector<std::string> expected = {
        "started " + key + " 0",
        "offered I,V,V7,,,,,,,,,",
        "played " + chord(first) + " in " + key + " #1",
        "judged " + chord(first) + " as " + chord(first) + " right",
        "score 100",
        "played " + chord(second) + " in " + key + " #2",
        "judged " + chord(second) + " as " + chord(answered) + " wrong",
        "score 50",
        "stopped",
    };
    EXPECT_EQ(heard, expected);
    // The values are the set's chords, not whatever a default chord would be.
    const std::vector<Chord> set = {Chord(ChordFunction::I, Figure::FiveThree),
                                    Chord(ChordFunction::V, Figure::FiveThree),
                                    Chord(ChordFunction::V, Figure::Seven)};
    // Every chord value announced must be one of the part's three chords.
    for (const Chord& c : {first, second, answered})
        EXPECT_NE(std::find(set.begin(), set.end(), c), set.end()) << chord(c);
    // A wrong answer's chord must differ from the chord that was played.
    EXPECT_NE(answered, second);
}

// While the tonic and each chord sound, the thread waits: what the student must read then is on the window
// before the wait begins.
TEST_F(CExerciseTest, TheKeyAndTheChordNumberAreShownBeforeTheirSoundsWait) {
    Select(0, 0, 0);
    std::vector<std::string> duringSleeps;
    // Runs at every wait and records the key label, the chord label and whether a judgement shows,
    // with "-" for a hidden label.
    clock.onSleep = [&](int) {
        duringSleeps.push_back(
            (ui->KeyLabel->isHidden() ? std::string("-") : ui->KeyLabel->text().toStdString()) + " | " +
            (ui->ChordLabel->isHidden() ? std::string("-") : ui->ChordLabel->text().toStdString()) + " | " +
            (ui->RightWrongLabel->isHidden() ? "-" : "judged"));
    };
    ui->StartButton->click();
    const std::string key = ui->KeyLabel->text().toStdString();
    ui->StartButton->click();
    AnswerWrong();
    ui->StartButton->click();
    clock.onSleep = nullptr;
    // Three waits: the tonic at the start with no chord number yet, then each chord with its
    // number already shown and no judgement, even chord 2 after the wrong answer to chord 1.
    EXPECT_EQ(duringSleeps,
              (std::vector<std::string>{key + " | - | -", key + " | Chord #1 | -", key + " | Chord #2 | -"}));
}

// A third Start click while chord 1 is unanswered must warn, keep the chord number and send no
// MIDI.
TEST_F(CExerciseTest, NewChordBeforeAnsweringIsRefused) {
    Select(0, 0, 0);
    ui->StartButton->click();
    ui->StartButton->click();
    prompts.boxes.clear();
    midi.sent.clear();
    ui->StartButton->click();
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "You haven't identified the current chord yet!");
    EXPECT_EQ(prompts.boxes[0].title, "Triadix Help");
    EXPECT_EQ(prompts.boxes[0].icon, IPrompts::Icon::Exclamation);
    EXPECT_EQ(ui->ChordLabel->text(), "Chord #1");
    EXPECT_TRUE(midi.sent.empty());
}

// Return presses Start, F1 and up answer by button index, and Escape presses Stop; F3 does
// nothing, as only two buttons show.
TEST_F(CExerciseTest, FunctionKeysAnswerOnlyTheShownButtonsAndEnterEscapeDriveTheRun) {
    Select(0, 0, 0);
    QTest::keyClick(form, Qt::Key_Return);
    EXPECT_EQ(ui->StartButton->text(), "Play New Chord") << "Enter presses Start";
    QTest::keyClick(form, Qt::Key_Return);
    EXPECT_EQ(Ex().TotalChords(), 1);
    QTest::keyClick(form, Qt::Key_F3);
    EXPECT_EQ(Ex().grade->TotChords(), 0) << "F3 has no button in a two-chord part";
    QTest::keyClick(form, Qt::Key_F2);
    EXPECT_EQ(Ex().grade->TotChords(), 1);
    EXPECT_EQ(Ex().StuAnswer(), "V");
    // AnsweredSlot counts from zero: F2 is slot 1, answer "V".
    EXPECT_EQ(Ex().AnsweredSlot(), 1);
    QTest::keyClick(form, Qt::Key_F1);
    EXPECT_EQ(Ex().grade->TotChords(), 1) << "a judged chord takes no second answer";
    // After the judgement, a further answer key changes StuAnswer but not the count.
    EXPECT_EQ(Ex().StuAnswer(), "I") << "but the last click is remembered";
    QTest::keyClick(form, Qt::Key_Return);
    EXPECT_EQ(Ex().TotalChords(), 2) << "after an answer Enter plays the next chord";
    // No is queued because, once a chord has been answered, Stop asks about the score.
    prompts.answers = {IPrompts::Result::No};
    QTest::keyClick(form, Qt::Key_Escape);
    EXPECT_EQ(ui->StartButton->text(), "Start") << "Esc stops";
    EXPECT_FALSE(Ex().isExercise);
}

// After a right answer, a wrong click leaves the judgement, the score and the count as they were.
TEST_F(CExerciseTest, SecondClickAfterJudgingChangesNeitherScoreNorLabel) {
    Select(0, 0, 0);
    ui->StartButton->click();
    ui->StartButton->click();
    AnswerRight();
    AnswerWrong();
    EXPECT_EQ(ui->RightWrongLabel->text(), "Right!");
    EXPECT_EQ(Ex().grade->Score(), 100);
    EXPECT_EQ(Ex().grade->TotChords(), 1);
}

// A platform theme may mark accelerators in button texts ("&V"); the answer is the button's chord all the
// same, and the labels still show the chords' names.
TEST_F(CExerciseTest, AnswerIsJudgedByTheButtonsChordWhateverItsText) {
    // Every button gets a leading '&' before the click and loses it after, so the judgement and
    // the labels must come from the button's chord and not from its current text.
    Select(1, 0, 0);
    ui->StartButton->click();
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "right" : "wrong");
        ui->StartButton->click();
        // CorrectAnswer is read before the texts change, and ButtonCaptioned finds the button
        // whose text matches it.
        const QString played = Ex().CorrectAnswer();
        ASSERT_FALSE(played.isEmpty());
        QPushButton* clicked = right ? ButtonCaptioned(played) : WrongButton();
        ASSERT_NE(clicked, nullptr);
        const QString name = clicked->text();
        for (QPushButton* b : ui->AnsButton)
            b->setText(QLatin1Char('&') + b->text());
        clicked->click();
        EXPECT_EQ(ui->RightWrongLabel->text(), right ? "Right!" : "Wrong");
        EXPECT_EQ(Ex().StuAnswer(), name);
        EXPECT_EQ(ui->YourAnswerLabel->text(), "Your Answer:  " + name);
        EXPECT_EQ(ui->CorrectAnswerLabel->text(), "Correct Answer:  " + played);
        for (QPushButton* b : ui->AnsButton)
            b->setText(b->text().mid(1));
    }
}

TEST_F(CExerciseTest, PlayMyAnswerSoundsTheClickedButtonsChordAndRepeatTheCorrectOne) {
    Select(1, 2, 0); // I6, V6, vii6
    ui->StartButton->click();
    ui->StartButton->click();
    QPushButton* wrong = WrongButton();
    const int wrongIndex = static_cast<int>(std::find(ui->AnsButton.begin(), ui->AnsButton.end(), wrong) -
                                            ui->AnsButton.begin());
    wrong->click();
    midi.sent.clear();
    clock.sleeps.clear();
    root->Settings().chordDuration = 1500;
    ui->PlayAnswerButton->click();
    // AnswerChord counts from 1, so the button at index wrongIndex plays AnswerChord(wrongIndex +
    // 1).
    EXPECT_EQ(Sent(), Sounding(Ex().generator.AnswerChord(wrongIndex + 1)));
    // Play My Answer waits once, for the chord duration set just before: 1500 ms.
    EXPECT_EQ(clock.sleeps, std::vector<int>{1500});
    midi.sent.clear();
    ui->RepeatChordButton->click();
    EXPECT_EQ(Sent(), Sounding(Ex().generator.CurrentChord()));
    midi.sent.clear();
    ui->PlayTonicButton->click();
    EXPECT_EQ(Sent(), Sounding(Ex().tonic));
}

// Slot 11 and sample chord 6 lie beyond the two answer chords of chapter 0 part 0, so neither call
// sends anything.
TEST_F(CExerciseTest, AnswerButtonNumberBeyondTheChordSetPlaysNothing) {
    Select(0, 0, 0); // two answer chords
    ui->StartButton->click();
    midi.sent.clear();
    Ex().StuAnswer(11);
    Ex().PlayStudentAnswer();
    Ex().PlaySampleChord(6);
    EXPECT_TRUE(midi.sent.empty());
}

// Right-clicking the third button opens a pop-up for V7: its first item plays AnswerChord(3), its
// second asks for the chord's help topic, and neither shows a message box or answers.
TEST_F(CExerciseTest, AnswerButtonPopUpNamesTheChordAndPlaysIt) {
    Select(0, 1, 0); // I, V, V7
    ui->StartButton->click();
    QTest::mouseClick(ui->AnsButton[2], Qt::RightButton);
    EXPECT_EQ(ui->mnuButtonItem[0]->text(), "Play a V7 Chord");
    EXPECT_EQ(ui->mnuButtonItem[1]->text(), "About the V7 Chord");
    // The menu is hidden before its items are triggered, so no pop-up stays open during the test.
    ui->mnuButton->hide();
    midi.sent.clear();
    ui->mnuButtonItem[0]->trigger();
    EXPECT_EQ(Sent(), Sounding(Ex().generator.AnswerChord(3)));
    prompts.boxes.clear();
    // RecordingHelp collects the help topics asked for while it is in scope.
    RecordingHelp help;
    ui->mnuButtonItem[1]->trigger();
    EXPECT_EQ(help.topics, QStringList{"chord.major.V.7"}) << "the chord's theory page";
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(Ex().grade->TotChords(), 0) << "the pop-up never answers";
}

// The channel chosen during a run reaches the next sound, whatever plays it: chords made before the change
// (the tonic, the answer chords, the chord presented) sound on the new channel too.
TEST_F(CExerciseTest, AChannelChangedDuringARunReachesEverySoundAfterIt) {
    Select(0, 1, 0); // I, V, V7
    ui->StartButton->click();
    ui->StartButton->click();
    WrongButton()->click();
    const CChord presented = Ex().generator.CurrentChord();
    const CChord tonic = Ex().tonic;
    const CChord second = Ex().generator.AnswerChord(2);
    const CChord answered = Ex().generator.AnswerChord(Ex().AnsweredSlot() + 1);
    // One voice of the chord the chord view shows (the one answered), held alone.
    const auto voice = [&](int v) {
        // Sounding gives four note-ons and then four note-offs, so voice v is element v with its
        // note-off at v + 4; voice 0 is the bass and 3 the soprano.
        const std::vector<std::uint32_t> both = Sounding(presented, 11);
        return std::vector<std::uint32_t>{both[static_cast<size_t>(v)], both[static_cast<size_t>(v) + 4]};
    };

    // Channel 11 is set after every chord has been built, so each sound below shows whether the
    // channel is read when the sound plays.
    root->Player()->midiChannelOut = 11;
    const struct {
        const char* what;
        std::function<void()> press;
        std::vector<std::uint32_t> expected;
    } sounds[] = {
        {"the chord view's bass", [&] { root->ChordDisplay()->PlayBass(); }, voice(0)},
        {"the chord view's soprano", [&] { root->ChordDisplay()->PlaySoprano(); }, voice(3)},
        {"Repeat Chord", [&] { ui->RepeatChordButton->click(); }, Sounding(presented, 11)},
        {"Play Tonic", [&] { ui->PlayTonicButton->click(); }, Sounding(tonic, 11)},
        {"Play My Answer", [&] { ui->PlayAnswerButton->click(); }, Sounding(answered, 11)},
        {"the answer button's pop-up",
         [&] {
             QTest::mouseClick(ui->AnsButton[1], Qt::RightButton);
             ui->mnuButton->hide();
             ui->mnuButtonItem[0]->trigger();
         },
         Sounding(second, 11)},
    };
    // Each press is checked on its own, with the recorded MIDI cleared before it.
    for (const auto& sound : sounds) {
        midi.sent.clear();
        sound.press();
        EXPECT_EQ(Sent(), sound.expected) << sound.what;
    }

    // A change while a chord sounds reaches the next one; the notes sounding end on their own channel.
    clock.onSleep = [&](int) { root->Player()->midiChannelOut = 0; };
    midi.sent.clear();
    ui->PlayTonicButton->click();
    EXPECT_EQ(Sent(), Sounding(tonic, 11));
    clock.onSleep = nullptr;
    midi.sent.clear();
    // This chord starts after the channel was changed during the tonic's wait, so every message of
    // it is on channel 0.
    ui->RepeatChordButton->click();
    EXPECT_EQ(Sent(), Sounding(presented, 0));
}

// Forty start and stop cycles in chapter 4 part 1, minor: each key must differ from the one before
// it, and the tonic's bass must be 48 plus the centre.
TEST_F(CExerciseTest, SuccessiveRunsNeverShareAKey) {
    Select(4, 1, 1);
    // previous starts at 0, so the first run must not be in key 0 either.
    int previous = 0;
    for (int run = 0; run < 40; ++run) {
        ui->StartButton->click();
        const int key = Ex().grade->Key();
        EXPECT_NE(key, previous) << "run " << run;
        EXPECT_EQ(Ex().tonic.Notes(0), 48 + Ex().KeyCenter());
        previous = key;
        // Stop without an answer asks nothing, so no prompt answer is queued.
        ui->StopButton->click();
    }
}

TEST_F(CExerciseTest, TonicOfAMinorIsBuiltOnTheLoweredCentre) {
    Select(0, 0, 1);
    // The fake returns these draws in order: the first gives key 0, which is refused as the
    // current centre, and the second gives key 9.
    random.scripted = {0.0, 9.5 / 12.0};
    ui->StartButton->click();
    CExercise& exercise = Ex();
    EXPECT_EQ(exercise.grade->Key(), 9) << "C is the current centre, so the draw of 0 is drawn again";
    EXPECT_EQ(exercise.KeyCenter(), -3);
    // Centre -3 on the tonic's notes: 48 - 3 = 45, 55 - 3 = 52, 64 - 4 = 60 for the lowered third,
    // 72 - 3 = 69.
    EXPECT_EQ(ChordNotes(exercise.tonic), (std::vector<int>{45, 52, 60, 69}));
    EXPECT_EQ(ui->KeyLabel->text(), "Key Of A Minor");
}

TEST_F(CExerciseTest, StopOffersRecordingOnlyForAnsweredChapterRuns) {
    Select(0, 0, 0);
    ui->StartButton->click();
    ui->StopButton->click();
    EXPECT_TRUE(prompts.boxes.empty()) << "no answer, no question";

    ui->StartButton->click();
    ui->StartButton->click();
    AnswerRight();
    prompts.answers = {IPrompts::Result::No};
    ui->StopButton->click();
    EXPECT_EQ(prompts.boxes.size(), 1u);
    // After No, nothing is filed under chapter 0.
    EXPECT_TRUE(report->Scores(0).empty());

    ui->StartButton->click();
    ui->StartButton->click();
    AnswerRight();
    prompts.answers = {IPrompts::Result::Yes};
    ui->StopButton->click();
    EXPECT_EQ(prompts.boxes.size(), 2u) << "a new run asks again";
    EXPECT_EQ(report->Scores(0).size(), 1u);

    // A custom exercise never asks.
    prompts.boxes.clear();
    // The fixture's exercise is ended before a separate CExercise is built on the same player.
    root->Exercises()->End();
    // A selection on kCustomChapter, with a hand-made grade of three counted chords, must stop
    // without asking.
    CExercise custom(ExerciseSelection{ExerciseSelection::kCustomChapter, 0, 0, {}}, *root->Player(), random,
                     clock, root->Settings(), prompts, report);
    custom.isExercise = true;
    custom.grade = std::make_shared<CGrade>(clock);
    custom.grade->TotChords(3);
    custom.StopExercise();
    EXPECT_TRUE(prompts.boxes.empty());
}

// Choosing chapter 7 part 1 mid-run asks the stop question; Yes files the grade under chapter 3
// with its own indices and a score of 0, and the new selection starts idle.
TEST_F(CExerciseTest, ChoosingAnotherExerciseRecordsTheRunningScoreUnderItsOwnSelection) {
    Select(3, 2, 1);
    ui->StartButton->click();
    ui->StartButton->click();
    AnswerWrong();
    prompts.answers = {IPrompts::Result::Yes};
    Select(7, 1, 0);
    ASSERT_EQ(report->Scores(3).size(), 1u);
    const CGrade& g = *report->Scores(3)[0];
    EXPECT_EQ(g.Exercise(0), 3);
    EXPECT_EQ(g.Exercise(1), 2);
    EXPECT_EQ(g.Exercise(2), 1);
    EXPECT_EQ(g.Score(), 0);
    EXPECT_TRUE(report->Scores(7).empty());
    // Labels count from one: chapter index 7, part index 1 reads "Chapter Eight Part Two".
    EXPECT_EQ(ui->ChapLabel->text(), "Chapter Eight Part Two");
    EXPECT_FALSE(Ex().isExercise);
}

TEST_F(CExerciseTest, GeneratorThatCannotVoiceShowsTheErrorNoticeAndTheRunGoesOn) {
    Select(0, 0, 0);
    ui->StartButton->click();
    // Set up anew for a part the chapter does not have: no slot holds a chord any more.
    Ex().generator.SetupGenerator(0, 3, 0, 0);
    prompts.boxes.clear();
    ui->StartButton->click();
    ASSERT_FALSE(prompts.boxes.empty());
    const auto& box = prompts.boxes.back();
    EXPECT_EQ(box.text, "Sorry! There has been an error in\n creating a new chord.");
    EXPECT_EQ(box.title, "Error Notice");
    EXPECT_EQ(box.icon, IPrompts::Icon::Critical);
    // The failed chord is not counted, and hasAnswered stays true, so the next Start is not
    // refused as unanswered.
    EXPECT_EQ(Ex().TotalChords(), 0);
    EXPECT_TRUE(Ex().hasAnswered) << "the student may press Play New Chord again";
}

// A part the chapter does not have builds no chords over the three slots counted before: none of their
// sample chords can be voiced, and the start warns once, then shows no button without a chord.
TEST_F(CExerciseTest, SampleChordsThatCannotBeVoicedBringOneWarningAtTheStart) {
    Select(0, 3, 0);
    Ex().generator.SetupGenerator(0, 1, 0, 0); // the three chords of the part before

    prompts.boxes.clear();
    ui->StartButton->click();
    ASSERT_EQ(prompts.boxes.size(), 1u);
    const FakePrompts::Box& box = prompts.boxes[0];
    EXPECT_EQ(box.text,
              "There was a minor error in creating some of the sample chords for this exercise. It will "
              "probably have no impact upon the exercise.");
    EXPECT_EQ(box.title, "Triadix Error");
    EXPECT_EQ(box.buttons, IPrompts::Buttons::Ok);
    EXPECT_EQ(box.icon, IPrompts::Icon::Exclamation);
    // Three slots are counted from the earlier part, yet none of their chords could be voiced.
    ASSERT_EQ(Ex().generator.AnswerChords(), 3);
    for (int k = 1; k <= 3; ++k)
        EXPECT_FALSE(Ex().generator.AnswerChordVoiced(k)) << k;
    // No slot was voiced, so every answer button stays hidden.
    for (QPushButton* b : ui->AnsButton)
        EXPECT_TRUE(b->isHidden());
    EXPECT_EQ(ui->StartButton->text(), "Play New Chord") << "the run goes on";
}

// Answers the current chord through the answer-button handler, right or wrong.
void Answer(const MainFormControls& ui, CExercise& ex, bool right) {
    // Clicks the first visible button whose text matches CorrectAnswer, or does not match it when
    // right is false, and returns after one click so only one answer is given.
    for (int k = 0; k < MainForm::kAnswerButtons; ++k) {
        if (!ui.AnsButton[k]->isHidden() && (ui.AnsButton[k]->text() == ex.CorrectAnswer()) == right) {
            ui.AnsButton[k]->click();
            return;
        }
    }
    // FAIL returns from this helper only, marking the calling test as failed.
    FAIL() << "no button for a " << (right ? "right" : "wrong") << " answer";
}

// Tries every right count from 0 to answered for each of up to 200 answers, collecting each pair
// whose score is not the rounded-down percentage.
TEST_F(CExerciseTest, ScoreIsTheWholePercentageRoundedDownForEveryCountUpTo200Chords) {
    std::vector<std::string> wrong;
    for (long long answered = 1; answered <= 200; ++answered) {
        for (long long right = 0; right <= answered; ++right) {
            // Example: 2 of 3 gives 66, and 66 * 3 = 198 <= 200 < 67 * 3 = 201, so the check
            // passes without floating point.
            const long long score = CExercise::ScorePercent(right, answered);
            // score <= 100 * right / answered < score + 1, kept in integers.
            if (!(score * answered <= 100 * right && 100 * right < (score + 1) * answered))
                wrong.push_back(std::to_string(right) + " of " + std::to_string(answered) + " gave " +
                                std::to_string(score));
        }
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " wrong, first: " << wrong.front();
}

TEST_F(CExerciseTest, TwentyNineRightOfAHundredShows29Percent) {
    Select(0, 0, 0);
    ui->StartButton->click();
    for (int i = 0; i < 100; ++i) {
        // NewChord is called directly instead of through Start, so each round plays one chord and
        // then answers it.
        Ex().NewChord();
        // The first 29 answers are right and the other 71 wrong.
        Answer(*ui, Ex(), i < 29);
    }
    EXPECT_EQ(Ex().grade->Score(), 29);
    EXPECT_EQ(ui->ScoreLabel->text(), "Score:  29%");
}

TEST_F(CExerciseTest, RunLongerThanAGradeCanCountGoesOnAndScoresTheTrueCounts) {
    Select(0, 0, 0);
    ui->StartButton->click();
    // One wrong answer in 33,000 is 99%; over the 32,767 a grade can count it would read 100%.
    constexpr int kAnswers = 33000;
    EXPECT_NO_THROW({
        for (int i = 0; i < kAnswers; ++i) {
            Ex().NewChord();
            Answer(*ui, Ex(), i != 0);
            // The recorded MIDI and waits are cleared every thousand rounds so the fakes do not
            // grow over 33,000 rounds.
            if (i % 1000 == 0) {
                midi.sent.clear();
                clock.sleeps.clear();
            }
        }
    });
    // The exercise's own totals hold the full 33,000, while the grade stops at 32,767 yet scores
    // the true counts: 32,999 of 33,000 is 99.997 per cent, rounded down to 99.
    EXPECT_EQ(Ex().TotalAnswered(), kAnswers);
    EXPECT_EQ(Ex().TotalCorrect(), kAnswers - 1);
    EXPECT_EQ(Ex().grade->TotChords(), 32767) << "the largest count the report record holds";
    EXPECT_EQ(Ex().grade->Score(), 99);
    EXPECT_EQ(ui->ScoreLabel->text(), "Score:  99%");
    EXPECT_EQ(ui->ChordLabel->text(), "Chord #33000");
    // Only round i = 0 is answered wrong, so the last judgement is right.
    EXPECT_EQ(ui->RightWrongLabel->text(), "Right!");

    prompts.answers = {IPrompts::Result::Yes};
    ui->StopButton->click();
    ASSERT_EQ(report->Scores(0).size(), 1u);
    // The saved record keeps the capped count together with the score from the true counts.
    EXPECT_EQ(report->Scores(0)[0]->TotChords(), 32767);
    EXPECT_EQ(report->Scores(0)[0]->Score(), 99);
}

} // namespace
