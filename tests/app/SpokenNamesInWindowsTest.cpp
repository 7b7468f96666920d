// What a screen reader finds in the windows: the chord names, the key, the chord's number, the score and the
// lists in words, as the accessibility tree gives them; and each result announced once.

#include "exercise/CExercise.h"
#include "exercise/ChooseExForm.h"
#include "harmony/SpokenNames.h"
#include "support/MainFormFixture.h"
#include "widgets/Accessibility.h"

#include <QAccessible>
#include <QListWidget>
#include <QRegularExpression>

namespace {

class SpokenNamesInWindowsTest : public MainFormFixture {
protected:
    // Reads the Name text of the object's accessibility interface, which is what a screen reader
    // speaks; an object with no interface gives an empty string, and the comparisons below then
    // fail instead of crashing.
    static QString AccessibleName(QObject* object) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        return iface ? iface->text(QAccessible::Name) : QString();
    }
    // Searches the main window's children recursively by object name, giving null when there is no
    // such announcer; the test asserts against that.
    Announcement* Announcer(const char* name) const {
        return form->findChild<Announcement*>(QString::fromLatin1(name));
    }
    // Starts chapter `chapter` (from 1), part `part` (from 1) in `mode` and plays its first chord.
    CExercise& StartRun(int chapter, int part, int mode) {
        // SelectExercise counts chapters and parts from 0, hence the minus ones.
        SelectExercise(*host, chapter - 1, part - 1, mode);
        ui->StartButton->click();
        ui->StartButton->click();
        // The tests read Chord 1 right after, so the first chord has already been played when this
        // returns.
        return *root->Exercises()->Current();
    }
};

TEST_F(SpokenNamesInWindowsTest, AnswerButtonsKeyAndChordNumberSpeakInWords) {
    StartRun(6, 2, 1); // ii7, ii6/5 in minor
    // Keyed by caption, from the visible buttons only. A caption missing from the map is read by
    // operator[] as an empty string, so its expectation fails with a message.
    std::map<QString, QString> spokenByCaption;
    for (QPushButton* button : ui->AnsButton)
        if (!button->isHidden())
            spokenByCaption[button->text()] = AccessibleName(button);
    EXPECT_EQ(spokenByCaption[QStringLiteral("ii6/5")], QStringLiteral("two half diminished six five"));
    EXPECT_EQ(spokenByCaption[QStringLiteral("V7")], QStringLiteral("five seven"));
    EXPECT_EQ(spokenByCaption[QStringLiteral("i")], QStringLiteral("one minor"));
    EXPECT_EQ(ui->AnsButton[0]->text(), QStringLiteral("i")) << "the caption stays as it is";
    // Accepts one key name, or two joined by "or", each a letter with an optional sharp or flat,
    // ending in minor; for example "Key of C sharp or D flat minor".
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^Key of [A-G]( sharp| flat)?( or [A-G]( sharp| flat)?)? minor$"))
            .match(AccessibleName(ui->KeyLabel))
            .hasMatch())
        << AccessibleName(ui->KeyLabel).toStdString();
    EXPECT_EQ(AccessibleName(ui->ChordLabel), QStringLiteral("Chord 1"));
    EXPECT_EQ(AccessibleName(ui->ChordsLabel),
              QStringLiteral("two half diminished seven, two half diminished six five"));
}

TEST_F(SpokenNamesInWindowsTest, EachResultIsAnnouncedWithTheScoreAndTheChordPlayed) {
    CExercise& run = StartRun(1, 2, 0); // I, V, V7
    Announcement* key = Announcer("KeyAnnouncement");
    Announcement* chord = Announcer("ChordAnnouncement");
    Announcement* result = Announcer("ResultAnnouncement");
    ASSERT_TRUE(key && chord && result);
    EXPECT_TRUE(key->Message().startsWith(QStringLiteral("Key of ")));
    EXPECT_EQ(chord->Message(), QStringLiteral("Chord 1"));
    EXPECT_TRUE(result->Message().isEmpty()) << "nothing judged yet";
    // The interface is fetched once and read again after each message, so the checks below show
    // that its name follows the message.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(result);
    ASSERT_TRUE(iface);
    EXPECT_EQ(iface->role(), QAccessible::Notification) << "the role a screen reader speaks when shown";

    // Right, then wrong: the wrong one says what was played.
    const auto slotOf = [&](bool right) {
        // Returns the first visible button whose caption equals the correct answer when right is
        // true, or differs from it when right is false; returns -1 when no button matches.
        for (int k = 0; k < MainForm::kAnswerButtons; ++k)
            if (!ui->AnsButton[k]->isHidden() && (ui->AnsButton[k]->text() == run.CorrectAnswer()) == right)
                return k;
        return -1;
    };
    ui->AnsButton[slotOf(true)]->click();
    // One right answer out of one answered gives 100 percent.
    EXPECT_EQ(result->Message(), QStringLiteral("Right. Score 100 percent."));
    EXPECT_EQ(iface->text(QAccessible::Name), result->Message());
    EXPECT_TRUE(result->isVisible()) << "shown again for each message";
    ui->StartButton->click();
    EXPECT_EQ(chord->Message(), QStringLiteral("Chord 2"));
    // Read before the wrong answer is clicked, so that the expected message names the chord that
    // was played.
    const QString played = run.CorrectAnswer();
    const QString wrongCaption = ui->AnsButton[slotOf(false)]->text();
    ui->AnsButton[slotOf(false)]->click();
    // One right answer out of two gives 50 percent; the played chord is given in words, as
    // SpokenChordsIn renders its caption.
    EXPECT_EQ(result->Message(),
              QStringLiteral("Wrong. It was %1. Score 50 percent.").arg(SpokenChordsIn(played, 0)));
    EXPECT_EQ(AccessibleName(ui->YourAnswerLabel),
              QStringLiteral("Your Answer:  %1").arg(SpokenChordsIn(wrongCaption, 0)));
}

TEST_F(SpokenNamesInWindowsTest, ChapterMenuItemsAndChooserEntriesSpeakInWords) {
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(ui->mnuChapters);
    ASSERT_TRUE(menu);
    // The accessibility tree holds one menu item per chapter.
    ASSERT_EQ(menu->childCount(), kChapters);
    EXPECT_EQ(menu->child(0)->text(QAccessible::Name), QStringLiteral("1: one major five major five seven"));
    EXPECT_EQ(menu->child(0)->role(), QAccessible::MenuItem);
    // Child 5 is chapter six; indexOfChild must give the same index back, so that the tree agrees
    // with itself for a screen reader.
    EXPECT_EQ(menu->child(5)->text(QAccessible::Name), QStringLiteral("6: two seven"));
    EXPECT_EQ(menu->indexOfChild(menu->child(5)), 5);
    EXPECT_EQ(ui->cmdChap[0]->text(), QStringLiteral("&1: I V V7")) << "the item's text stays as it is";

    // The chapter is counted from 0, so 5 opens chapter six.
    ChooseExForm chooser(5, *host, form); // Chapter Six
    auto* list = chooser.findChild<QListWidget*>(QStringLiteral("ExerciseList"));
    ASSERT_TRUE(list);
    // Row 1 is part 2. The spoken words go in AccessibleTextRole, while the shown text keeps the
    // numerals.
    EXPECT_EQ(list->item(1)->data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("Part 2: two seven, two six five"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Part 2: ii7, ii6/5"));
}

} // namespace
