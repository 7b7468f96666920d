// A custom exercise from the Options menu to a scored answer, through the whole program on fakes.

#include "core/LabelTexts.h"
#include "custom/CCustom.h"
#include "custom/CustomForm.h"
#include "support/ExerciseFixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>

namespace {

// Fixture for driving the custom exercise editor from the main window; its helpers open the
// editor, fill it, save it and read back what the main window shows.
class MainFormCustomTest : public ExerciseFixture {
protected:
    // Found by object name, so a renamed action gives null here and the trigger in InEditor
    // crashes instead of failing cleanly.
    QAction* mnuCustom() { return form->findChild<QAction*>(QStringLiteral("mnuCustom")); }
    // Opens the editor from the menu and lets `use` work in it while it is up.
    void InEditor(const std::function<void(CustomForm&)>& use) {
        // Set only if the runner is reached, so a menu action that opens no dialog fails at the
        // check after the trigger.
        bool shown = false;
        // The dialog handed to the runner must be the CustomForm; `use` runs inside the runner,
        // while the editor is up, so its clicks see the editor as the student would.
        form->SetModalRunner([&](QDialog& dialog) {
            auto* editor = dynamic_cast<CustomForm*>(&dialog);
            ASSERT_NE(editor, nullptr);
            shown = true;
            // Shown explicitly so that isVisible checks after OK or Cancel tell whether the editor
            // closed itself.
            editor->show();
            use(*editor);
        });
        mnuCustom()->trigger();
        EXPECT_TRUE(shown);
    }
    // func and inversion are combo indices, and MoveButton appends the chord to the list; in minor
    // mode (4,3), (0,0), (3,1) become the captions V7, i, iv6 in the tests below.
    static void Add(CustomForm& editor, int func, int inversion) {
        editor.FuncCombo->setCurrentIndex(func);
        editor.InvCombo->setCurrentIndex(inversion);
        editor.MoveButton->click();
    }
    // aboutToShow is emitted first, as opening the menu would, so whatever the menu does on
    // showing has run before the item is triggered.
    static void Choose(CustomForm& editor, QAction* item) {
        emit editor.mnuExercise->aboutToShow();
        item->trigger();
    }
    // Empties the editor's list through New, giving up whatever was not saved.
    void New(CustomForm& editor) {
        // No answers the prompt about unsaved work; the answers are cleared afterwards so a later
        // prompt cannot use up a stale one.
        prompts.answers = {IPrompts::Result::No};
        Choose(editor, editor.mnuNew);
        prompts.answers.clear();
        ASSERT_TRUE(editor.File().Chords().empty());
    }
    void SaveAs(CustomForm& editor, const QString& name) {
        // The queued choice is what the file dialog returns: accepted, with a path in the test's
        // folder.
        dialog.choices.push_back({true, QDir(folder.path()).filePath(name)});
        Choose(editor, editor.mnuSaveAs);
    }
    // Captions in button order, hidden buttons skipped, so a list comparison checks both which
    // answers show and their order.
    QStringList ShownCaptions() const {
        QStringList captions;
        for (QPushButton* button : ui->AnsButton)
            if (!button->isHidden())
                captions << button->text();
        return captions;
    }
    // The columns of `label` that its text inks when drawn with its own font, in the window's coordinates.
    std::pair<int, int> InkColumns(QLabel* label) const {
        // Premultiplied ARGB filled transparent, so any pixel with nonzero alpha is ink drawn by
        // the label.
        QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // first starts past the right edge and last at -1, so a label that draws nothing gives
        // first > last.
        int first = image.width(), last = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        // Converts the label's own columns to window columns so two labels can be compared.
        const int left = label->mapTo(form, QPoint(0, 0)).x();
        return {left + first, left + last};
    }
};

TEST_F(MainFormCustomTest, AComposedExerciseRunsAndScoresLikeAChapter) {
    CustomForm* editor = nullptr;
    InEditor([&](CustomForm& e) {
        editor = &e;
        // ModeButton[1] is minor, as the ModeLabel check below confirms.
        e.ModeButton[1]->click();
        Add(e, 4, 3);
        Add(e, 0, 0);
        Add(e, 3, 1);
        e.OKButton->click();
        EXPECT_FALSE(e.isVisible());
    });
    // Chapter -1 marks the custom exercise as the selection.
    EXPECT_EQ(Selected().chapter, -1);
    EXPECT_EQ(Selected().part, 0);
    EXPECT_EQ(Selected().mode, 1);
    EXPECT_FALSE(ui->ChapLabel->isVisible());
    EXPECT_EQ(ui->ChordsLabel->text(), "Custom Exercise: Untitled");
    EXPECT_EQ(ui->ModeLabel->text(), "Minor Mode");

    // The first Start shows only as many answer buttons as the list has chords, captioned in list
    // order.
    ui->StartButton->click();
    const QStringList captions = {"V7", "i", "iv6"};
    for (int k = 0; k < MainForm::kAnswerButtons; ++k) {
        EXPECT_EQ(!ui->AnsButton[k]->isHidden(), k < 3) << k;
        if (k < 3) {
            EXPECT_EQ(ui->AnsButton[k]->text(), captions[k]);
        }
    }
    // The second Start presents a chord, whose answer must be one of the three.
    ui->StartButton->click();
    ASSERT_TRUE(captions.contains(Ex().CorrectAnswer()));
    AnswerRight();
    EXPECT_EQ(ui->RightWrongLabel->text(), RightWrongLabelText(true));
    EXPECT_EQ(ui->ScoreLabel->text(), ScoreLabelText(100));
    ui->StartButton->click();
    AnswerWrong();
    // One right out of two gives 50.
    EXPECT_EQ(ui->ScoreLabel->text(), ScoreLabelText(50));
    ui->StopButton->click();
    EXPECT_TRUE(prompts.boxes.empty()) << "a custom exercise's score is never offered for recording";

    // The editor is the same window the next time, with its list; a save renames the exercise on the
    // status bar at once, even when the editor is left with Cancel.
    InEditor([&](CustomForm& e) {
        // The same window returns, so its list of three chords is still there.
        EXPECT_EQ(&e, editor);
        EXPECT_EQ(e.CustomBox->count(), 3);
        dialog.choices.push_back({true, QDir(folder.path()).filePath(QStringLiteral("Cadences"))});
        emit e.mnuExercise->aboutToShow();
        e.mnuSaveAs->trigger();
        e.CancelButton->click();
    });
    // The status bar takes the saved name even though the editor was left with Cancel.
    EXPECT_EQ(ui->ChordsLabel->text(), "CustomExercise: Cadences");
}

TEST_F(MainFormCustomTest, OkWithAnEmptyListLeavesTheSelectionAlone) {
    // A chapter is selected first so the test can see it survive an OK with nothing in the list.
    Select(3, 1, 0);
    InEditor([](CustomForm& e) { e.OKButton->click(); });
    EXPECT_EQ(Selected().chapter, 3);
    EXPECT_EQ(ui->ChordsLabel->text(), "IV, ii");
}

// Each case builds and accepts "Cadences", starts a run, then edits the editor in its own way; the
// selection and the run must not change.
TEST_F(MainFormCustomTest, TheSelectedExerciseKeepsItsChordsAndNameWhateverTheEditorDoesUntilTheNextOk) {
    struct Case {
        const char* what;
        std::function<void(CustomForm&)> edit;
        bool ok; // left with OK, else with Cancel
    } cases[] = {
        {"Clear All, OK",
         [&](CustomForm& e) {
             // Yes confirms the clear, leaving the list empty before OK.
             prompts.answers = {IPrompts::Result::Yes};
             e.ClearButton->click();
         },
         true},
        {"New, Cancel", [&](CustomForm& e) { Choose(e, e.mnuNew); }, false},
        {"a chord added, Cancel", [&](CustomForm& e) { Add(e, 6, 4); }, false},
        {"the mode switched and a chord removed, Cancel",
         [&](CustomForm& e) {
             e.ModeButton[0]->click();
             e.CustomBox->item(0)->setSelected(true);
             prompts.answers = {IPrompts::Result::Yes};
             e.RemoveButton->click();
         },
         false},
        {"another file opened, Cancel",
         [&](CustomForm& e) {
             const QString other = QDir(folder.path()).filePath(QStringLiteral("Other.tdc"));
             QFile file(other);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // A small file written to the test's folder so Open has a file to load.
             file.write(QByteArray::fromHex("000001000000"));
             file.close();
             dialog.choices.push_back({true, other});
             Choose(e, e.mnuOpen);
         },
         false},
        {"a chord added and saved under another name, Cancel",
         [&](CustomForm& e) {
             Add(e, 0, 2);
             SaveAs(e, QStringLiteral("Longer"));
         },
         false},
    };
    const QStringList captions = {"V7", "i", "iv6"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InEditor([&](CustomForm& e) {
            // New first, so every case starts from the same three chords whatever the previous
            // case left in the editor.
            New(e);
            e.ModeButton[1]->click();
            Add(e, 4, 3);
            Add(e, 0, 0);
            Add(e, 3, 1);
            SaveAs(e, QStringLiteral("Cadences"));
            e.OKButton->click();
        });
        // Start twice: the run begins and a chord is presented before the editor is opened again.
        ui->StartButton->click();
        ui->StartButton->click();
        ASSERT_EQ(ShownCaptions(), captions);

        InEditor([&](CustomForm& e) {
            c.edit(e);
            (c.ok ? e.OKButton : e.CancelButton)->click();
        });
        // Prompts raised while editing are dropped; only prompts during the rest of the run count
        // as failures below.
        prompts.boxes.clear();
        EXPECT_EQ(Selected().chapter, -1);
        EXPECT_EQ(Selected().mode, 1);
        EXPECT_EQ(ui->ChordsLabel->text(), "CustomExercise: Cadences");
        EXPECT_EQ(ui->ModeLabel->text(), "Minor Mode");
        // The run goes on, and a new start drills the same chords.
        AnswerRight();
        EXPECT_EQ(ui->RightWrongLabel->text(), RightWrongLabelText(true));
        ui->StopButton->click();
        ui->StartButton->click();
        EXPECT_EQ(ShownCaptions(), captions);
        ui->StartButton->click();
        ASSERT_TRUE(captions.contains(Ex().CorrectAnswer())) << Ex().CorrectAnswer().toStdString();
        AnswerRight();
        EXPECT_EQ(ui->ChordsLabel->text(), "CustomExercise: Cadences");
        // Any message box during the continued run is a failure.
        for (const auto& box : prompts.boxes)
            ADD_FAILURE() << box.text.toStdString();
        prompts.boxes.clear();
        // Stops the run so the next case starts fresh.
        ui->StopButton->click();
    }

    // The next OK with chords takes them and their name.
    InEditor([&](CustomForm& e) {
        New(e);
        e.ModeButton[0]->click();
        Add(e, 1, 4);
        Add(e, 4, 3);
        SaveAs(e, QStringLiteral("Two Five"));
        e.OKButton->click();
    });
    EXPECT_EQ(ui->ChordsLabel->text(), "CustomExercise: Two Five");
    EXPECT_EQ(ui->ModeLabel->text(), "Major Mode");
    ui->StartButton->click();
    EXPECT_EQ(ShownCaptions(), QStringList({"ii6/5", "V7"}));
}

// The title is long enough that the caption cannot fit beside the mode label.
TEST_F(MainFormCustomTest, ALongTitleIsCutWithAnEllipsisBeforeTheModeAndWhollyInTheTooltip) {
    const QString title = QStringLiteral("Cadences and half cadences in the minor keys, second week of term");
    InEditor([&](CustomForm& e) {
        Add(e, 4, 3);
        SaveAs(e, title);
        e.OKButton->click();
    });
    const QString caption = QStringLiteral("CustomExercise: ") + title;
    ASSERT_TRUE(ui->ChordsLabel->isVisible());
    // 0x2026 is the ellipsis character.
    EXPECT_TRUE(ui->ChordsLabel->text().endsWith(QChar(0x2026))) << ui->ChordsLabel->text().toStdString();
    // Without the ellipsis, what is shown must be the start of the full caption.
    EXPECT_TRUE(caption.startsWith(ui->ChordsLabel->text().chopped(1)));
    EXPECT_EQ(ui->ChordsLabel->toolTip(), caption);
    // As drawn: the caption's ink ends before the mode's begins, with room between them.
    const auto chords = InkColumns(ui->ChordsLabel);
    const auto mode = InkColumns(ui->ModeLabel);
    ASSERT_LE(mode.first, mode.second) << "the mode is drawn";
    // The 3 pixels are the least room required between the caption's ink and the mode's.
    EXPECT_LT(chords.second + 3, mode.first) << chords.second << " runs into " << mode.first;
    // The caption's ink must not start left of its own label.
    EXPECT_GE(chords.first, ui->ChordsLabel->mapTo(form, QPoint(0, 0)).x());

    // A short caption is whole, with no tooltip.
    InEditor([&](CustomForm& e) {
        SaveAs(e, QStringLiteral("Short"));
        e.OKButton->click();
    });
    EXPECT_EQ(ui->ChordsLabel->text(), "CustomExercise: Short");
    EXPECT_TRUE(ui->ChordsLabel->toolTip().isEmpty());
}

} // namespace
