// The custom exercise editor: picking chords, the list and its limit, removing, the mode, OK and Cancel.

#include "CustomFixture.h"

namespace {

using Result = IPrompts::Result;

// Fixture that adds a way to set the list's selection; the form, prompts, host and the Add, Shown,
// Chords and File helpers all come from CustomFixture.
class CustomFormTest : public CustomFixture {
protected:
    // Clears any earlier selection first, so each call leaves exactly the listed rows selected;
    // each row must already exist in CustomBox, since item(row) is used without a check.
    void SelectRows(std::initializer_list<int> rows) {
        form->CustomBox->clearSelection();
        for (int row : rows)
            form->CustomBox->item(row)->setSelected(true);
    }
};

// Checks a fresh editor: major mode, the eleven major functions and seven figures with the first
// of each chosen, both list buttons disabled, OK as the default button, no close button and a file
// that is not dirty.
TEST_F(CustomFormTest, OpensUntitledInMajorWithAnEmptyListAndTheFunctionsOfTheMode) {
    EXPECT_EQ(form->windowTitle(), "Custom Exercise: Untitled");
    EXPECT_TRUE(form->ModeButton[0]->isChecked());
    EXPECT_EQ(Items(form->FuncCombo),
              QStringList({"I", "ii", "iii", "IV", "V", "vi", "vii", "N", "It6", "Gr6", "Fr6"}));
    EXPECT_EQ(Items(form->InvCombo), QStringList({"5/3", "6/3", "6/4", "7", "6/5", "4/3", "4/2"}));
    EXPECT_EQ(form->FuncCombo->currentIndex(), 0);
    EXPECT_EQ(form->InvCombo->currentIndex(), 0);
    EXPECT_FALSE(form->RemoveButton->isEnabled());
    EXPECT_FALSE(form->ClearButton->isEnabled());
    EXPECT_TRUE(form->OKButton->isDefault());
    // The close-button hint is expected to be absent, so the window is left only through its own
    // buttons.
    EXPECT_FALSE(form->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(File().IsDirty);

    form->ModeButton[1]->click();
    EXPECT_EQ(Items(form->FuncCombo),
              QStringList({"i", "ii", "III", "iv", "V", "VI", "vii", "N", "It6", "Gr6", "Fr6"}));
    EXPECT_EQ(File().curMode, 1);
    // With nothing in the list there is nothing to rename, so the mode switch alone must not set
    // IsDirty.
    EXPECT_FALSE(File().IsDirty) << "an empty list is not changed by the mode";
}

// Fills the list to kMaxCustomChords, checks that a thirteenth add is refused with one warning,
// then checks that removing a row makes room again.
TEST_F(CustomFormTest, MoveAppendsTheChosenChordUpToTwelve) {
    // i % 7 keeps both indices inside the seven figures; i = 4 gives function 4 with figure 4,
    // shown as "V 6/5".
    for (int i = 0; i < kMaxCustomChords; ++i)
        Add(i % 7, i % 7);
    ASSERT_EQ(Chords().size(), 12u);
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(Shown().first(), "I 5/3");
    EXPECT_EQ(Shown()[4], "V 6/5");
    EXPECT_TRUE(File().IsDirty);
    EXPECT_TRUE(form->ClearButton->isEnabled());

    // Add(4, 3) is "V 7"; at the limit it must raise exactly one box and leave the count at 12.
    Add(4, 3);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(
        prompts.boxes[0].text,
        QStringLiteral("The maximum number of chords is 12.\nRemove a chord if you want to add another."));
    EXPECT_EQ(prompts.boxes[0].title, "Custom Exercise List Full");
    EXPECT_EQ(prompts.boxes[0].buttons, IPrompts::Buttons::Ok);
    EXPECT_EQ(prompts.boxes[0].icon, IPrompts::Icon::Exclamation);
    EXPECT_EQ(Chords().size(), 12u);

    SelectRows({0});
    // Yes is queued in the fake prompts before the click, so the removal question is answered
    // without blocking.
    prompts.answers = {Result::Yes};
    form->RemoveButton->click();
    ASSERT_EQ(Chords().size(), 11u);
    Add(4, 3);
    EXPECT_EQ(Chords().size(), 12u);
    // The new chord goes to the end of the list, not into the freed row 0.
    EXPECT_EQ(Shown().last(), "V 7");
}

// The Neapolitan (function 7) narrows the figures to two and picks 6/3; an augmented sixth
// (function 9) disables the figure combo but keeps its seven entries, and its entry shows no
// figure.
TEST_F(CustomFormTest, TheNeapolitanOffersTwoFiguresAndTheAugmentedSixthsNone) {
    form->FuncCombo->setCurrentIndex(7);
    EXPECT_EQ(Items(form->InvCombo), QStringList({"5/3", "6/3"}));
    // The figure moves to 6/3 on its own when N is chosen, so a plain Move gives "N 6/3".
    EXPECT_EQ(form->InvCombo->currentText(), "6/3");
    EXPECT_TRUE(form->InvCombo->isEnabled());
    form->MoveButton->click();
    EXPECT_EQ(Shown(), QStringList{"N 6/3"});

    Add(3, 5); // IV 4/3 leaves index 5 selected
    form->FuncCombo->setCurrentIndex(9);
    EXPECT_FALSE(form->InvCombo->isEnabled());
    EXPECT_EQ(form->InvCombo->count(), 7);
    // The disabled combo keeps index 5 from the IV 4/3 add, and the stored chord records that
    // position, though its entry reads only "Gr6".
    EXPECT_EQ(form->InvCombo->currentIndex(), 5);
    form->MoveButton->click();
    EXPECT_EQ(Shown(), QStringList({"N 6/3", "IV 4/3", "Gr6"}));
    EXPECT_EQ(Chords().back().Func(), 9);
    EXPECT_EQ(Chords().back().Position(), 5);

    // Back on an ordinary function, all seven figures return and the choice resets to 5/3.
    form->FuncCombo->setCurrentIndex(2);
    EXPECT_TRUE(form->InvCombo->isEnabled());
    EXPECT_EQ(form->InvCombo->count(), 7);
    EXPECT_EQ(form->InvCombo->currentIndex(), 0);
}

// Renaming existing entries on a mode switch counts as a change, and the chosen function and its
// figure list survive the rebuilt function combo.
TEST_F(CustomFormTest, SwitchingTheModeRenamesTheEntriesAndMarksThemChanged) {
    Add(0, 0);
    Add(5, 1);
    // Cleared so the check below sees only what the mode switch does to the flag.
    File().IsDirty = false;
    // N is chosen before the switch so the test can see index 7 kept and N's two figures offered
    // again.
    form->FuncCombo->setCurrentIndex(7);
    form->ModeButton[1]->click();
    EXPECT_EQ(Shown(), QStringList({"i 5/3", "VI 6/3"}));
    EXPECT_TRUE(File().IsDirty);
    EXPECT_EQ(form->FuncCombo->currentIndex(), 7) << "the function stays selected";
    EXPECT_EQ(form->InvCombo->currentText(), "6/3") << "and its inversions are offered again";
    form->ModeButton[0]->click();
    EXPECT_EQ(Shown(), QStringList({"I 5/3", "vi 6/3"}));
}

TEST_F(CustomFormTest, ClearSelectionRemovesExactlyTheSelectedEntries) {
    for (int f = 0; f < 6; ++f)
        Add(f, 0);
    File().IsDirty = false;
    SelectRows({1, 4});
    EXPECT_TRUE(form->RemoveButton->isEnabled());
    prompts.answers = {Result::Yes};
    form->RemoveButton->click();
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "Delete these 2 items?");
    EXPECT_EQ(prompts.boxes[0].title, "Delete Item");
    EXPECT_EQ(prompts.boxes[0].buttons, IPrompts::Buttons::YesNo);
    EXPECT_EQ(prompts.boxes[0].icon, IPrompts::Icon::Question);
    // Rows 1 and 4 held ii and V, so the survivors keep their order without those two.
    EXPECT_EQ(Shown(), QStringList({"I 5/3", "iii 5/3", "IV 5/3", "vi 5/3"}));
    EXPECT_TRUE(File().IsDirty);
    // The removal empties the selection, which disables Remove again.
    EXPECT_FALSE(form->RemoveButton->isEnabled());
    EXPECT_TRUE(form->CustomBox->selectedItems().isEmpty());
}

// A No to either question keeps all four chords; a Yes to Clear empties the list and resets the
// dirty flag.
TEST_F(CustomFormTest, RemovalQuestionsCountTheSelectionAndNoKeepsEverything) {
    for (int f = 0; f < 4; ++f)
        Add(f, 0);
    struct Case {
        std::initializer_list<int> rows;
        const char* text;
    } cases[] = {{{2}, "Delete this item?"}, {{0, 1, 3}, "Delete these 3 items?"}};
    for (const Case& c : cases) {
        // The boxes are cleared each round so index 0 is the question of that round.
        prompts.boxes.clear();
        SelectRows(c.rows);
        prompts.answers = {Result::No};
        form->RemoveButton->click();
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].text, c.text);
        EXPECT_EQ(Chords().size(), 4u);
    }

    prompts.boxes.clear();
    prompts.answers = {Result::No};
    form->ClearButton->click();
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "Clear all items?");
    EXPECT_EQ(prompts.boxes[0].title, "Clear Custom Exercise");
    EXPECT_EQ(prompts.boxes[0].icon, IPrompts::Icon::Question);
    EXPECT_EQ(Chords().size(), 4u);

    prompts.answers = {Result::Yes};
    form->ClearButton->click();
    EXPECT_TRUE(Chords().empty());
    EXPECT_TRUE(Shown().isEmpty());
    // Clearing the whole list leaves the file not dirty, while removing selected rows marks it
    // dirty.
    EXPECT_FALSE(File().IsDirty);
    EXPECT_FALSE(form->ClearButton->isEnabled());
    EXPECT_FALSE(form->RemoveButton->isEnabled());
}

// OK with an empty list only hides the editor; with one chord it hands the host one selection of
// chapter -1, part 0, the current mode and the list's chords.
TEST_F(CustomFormTest, OkSelectsTheCustomExerciseOnlyWithEntries) {
    form->OKButton->click();
    EXPECT_EQ(host.selections, 0);
    EXPECT_FALSE(form->isVisible());

    // The first OK hid the editor, so it is shown again before the second half.
    form->show();
    form->ModeButton[1]->click();
    Add(4, 3);
    form->OKButton->click();
    EXPECT_EQ(host.selections, 1);
    EXPECT_EQ(host.selected.chapter, -1);
    EXPECT_EQ(host.selected.part, 0);
    EXPECT_EQ(host.selected.mode, 1);
    EXPECT_EQ(host.selected.customChords.size(), 1u);
    // ChordsOf turns the editor's entries into plain chords, so equality shows the host got the
    // list as it stood at OK.
    EXPECT_EQ(host.selected.customChords, ChordsOf(Chords())) << "the exercise drills the list at OK";
    EXPECT_FALSE(form->isVisible());
}

// Cancel hides the editor without telling the host, and the list and its dirty flag are still
// there when it is shown again.
TEST_F(CustomFormTest, CancelHidesAndKeepsTheList) {
    Add(4, 3);
    Add(0, 0);
    form->CancelButton->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(host.selections, 0);
    form->show();
    EXPECT_EQ(Shown(), QStringList({"V 7", "I 5/3"}));
    EXPECT_EQ(Chords().size(), 2u);
    EXPECT_TRUE(File().IsDirty);
}

// Two editors built from one context and one preferences object, each with its own host, must not
// share a chord list.
TEST_F(CustomFormTest, EachEditorKeepsItsOwnList) {
    Add(4, 3);
    RecordingHost otherHost;
    // A second editor starts empty and leaves the first one's list alone.
    CustomForm other(AppContext{prompts, clock, random, dialog, midi, printer, folder.path()}, preferences,
                     otherHost);
    EXPECT_EQ(other.CustomBox->count(), 0);
    // Two Moves of the first function and figure add I 5/3 twice, so duplicate entries are
    // accepted.
    other.FuncCombo->setCurrentIndex(0);
    other.MoveButton->click();
    other.MoveButton->click();

    form->OKButton->click();
    EXPECT_EQ(host.selections, 1);
    // The first editor still holds only V 7, so the second editor's two entries went to its own
    // list.
    EXPECT_EQ(host.selected.customChords, std::vector<Chord>{Chord(ChordFunction::V, Figure::Seven)});
    other.OKButton->click();
    EXPECT_EQ(otherHost.selected.customChords.size(), 2u);
}

} // namespace
