// The answer buttons' "About the ... Chord" and the chord view's "About this chord" ask the manual for the
// theory page of the very chord they show, in the run's mode.

#include "chordview/ChordView.h"
#include "support/ExerciseFixture.h"
#include "support/RecordingHelp.h"

#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

class TheoryLinksTest : public ExerciseFixture {};

// Each case picks an exercise by chapter, part and mode, starts it and finds the answer button by
// its caption; the topic carries the mode, as {0, 1, 1, "V7"} gives "chord.minor.V.7" where mode 0
// gives "chord.major.V.7".
TEST_F(TheoryLinksTest, TheAnswerButtonsPopUpAsksForItsChordsPageInTheRunsMode) {
    const struct {
        int chapter, part, mode;
        const char* caption;
        const char* topic;
    } cases[] = {
        {0, 1, 0, "V7", "chord.major.V.7"},     {0, 1, 1, "V7", "chord.minor.V.7"},
        {0, 1, 1, "i", "chord.minor.I.53"},     {1, 2, 0, "I6", "chord.major.I.6"},
        {1, 2, 1, "vii6", "chord.minor.VII.6"},
    };
    for (const auto& c : cases) {
        Select(c.chapter, c.part, c.mode);
        ui->StartButton->click();
        // A new recorder for each case, so the check below can expect exactly the one topic this
        // case asks for.
        RecordingHelp help;
        QPushButton* button = ButtonCaptioned(QString::fromUtf8(c.caption));
        // The visible buttons' captions serve only the failure message, to show which captions the
        // run offered instead.
        QStringList captions;
        for (QPushButton* b : ui->AnsButton)
            if (!b->isHidden())
                captions << b->text();
        ASSERT_NE(button, nullptr) << c.topic << ": " << captions.join(QLatin1Char(' ')).toStdString();
        // The right click opens the button's pop-up; it is hidden again at once and its second
        // item is triggered directly.
        QTest::mouseClick(button, Qt::RightButton);
        ui->mnuButton->hide();
        ui->mnuButtonItem[1]->trigger();
        EXPECT_EQ(help.topics, QStringList{QLatin1String(c.topic)});
        // The request goes by topic alone; no tab of the manual is opened.
        EXPECT_TRUE(help.opened.empty());
        // The run is stopped before the next case selects another exercise.
        ui->StopButton->click();
    }
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(TheoryLinksTest, TheChordViewsAboutButtonAsksForThePageOfTheChordShown) {
    ChordView* view = root->ChordWindow();
    ASSERT_NE(view, nullptr);
    QPushButton* about = view->findChild<QPushButton*>(QStringLiteral("AboutChordButton"));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about, view->AboutChordButton());
    EXPECT_FALSE(about->isEnabled()) << "no chord shown yet";
    EXPECT_FALSE(about->toolTip().isEmpty());
    EXPECT_EQ(about->accessibleName(), QStringLiteral("About this chord"));
    EXPECT_TRUE(about->focusPolicy() & Qt::TabFocus) << "reached by Tab like the play buttons";
    // Tab moves from the soprano's play button straight to this one.
    EXPECT_EQ(view->findChild<QPushButton*>(QStringLiteral("SopranoButton"))->nextInFocusChain(), about);

    RecordingHelp help;
    // The first click asks for the tonic of the minor run, "chord.minor.I.53".
    Select(0, 1, 1);          // i, V, V7 in minor
    ui->StartButton->click(); // the tonic is shown
    ASSERT_TRUE(about->isEnabled());
    about->click();
    // A sample chord from an answer button's pop-up.
    QTest::mouseClick(ui->AnsButton[2], Qt::RightButton);
    ui->mnuButton->hide();
    // The first item of the third button's pop-up sounds its sample chord, here V7, which the
    // chord view then shows.
    ui->mnuButtonItem[0]->trigger();
    about->click();
    EXPECT_EQ(help.topics, (QStringList{"chord.minor.I.53", "chord.minor.V.7"}));

    // The chord played and answered.
    ui->StartButton->click();
    AnswerRight();
    const QString played = Ex().CorrectAnswer();
    about->click();
    ASSERT_EQ(help.topics.size(), 3);
    // The run plays a chord of its own choosing, so the expected topic follows from it: "V" gives
    // "chord.minor.V.53"; any other caption leaves an empty string, and the check fails.
    const QString expected = played == QLatin1String("i")    ? QStringLiteral("chord.minor.I.53")
                             : played == QLatin1String("V")  ? QStringLiteral("chord.minor.V.53")
                             : played == QLatin1String("V7") ? QStringLiteral("chord.minor.V.7")
                                                             : QString();
    EXPECT_EQ(help.topics[2], expected) << played.toStdString();
}

} // namespace
