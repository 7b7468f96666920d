// Every text a window shows goes through Qt's translation, in one context named after the window: with a
// translator that marks what it translates, each visible text of each window is marked, and the contexts
// asked while the window was built are its own alone (and Qt's).

#include "app/AboutForm.h"
#include "app/CommandLine.h"
#include "app/CustomEditorOwner.h"
#include "app/GuardedApplication.h"
#include "app/QtPrompts.h"
#include "app/SplashForm.h"
#include "chordview/CChordDisplay.h"
#include "chordview/ChordView.h"
#include "core/Globals.h"
#include "core/LabelTexts.h"
#include "core/Preferences.h"
#include "custom/CCustomFile.h"
#include "custom/CustomForm.h"
#include "exercise/ChooseExForm.h"
#include "midi/CPlayer.h"
#include "midi/FluidSynthMidiOut.h"
#include "midi/PlaybackForm.h"
#include "options/BrowseForm.h"
#include "options/OptionsForm.h"
#include "progress/CProgressReport.h"
#include "progress/GetUserForm.h"
#include "progress/PrintForm.h"
#include "progress/ProgressForm.h"
#include "support/ExerciseFixture.h"
#include "support/MarkingTranslator.h"
#include "widgets/PrintSplash.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// The object names of controls whose texts are no program text of the window: data (numerals and figures,
// names, folders).
using Exceptions = std::set<QString>;

// Every visible non-empty text of `window` that is not marked, each with where it stands.
QStringList UnmarkedTexts(const QWidget& window, const Exceptions& exceptions) {
    QStringList unmarked;
    // Another window that is the window's child (the main window's report window) speaks for itself; its
    // menus are part of it.
    const auto ownText = [&](const QObject& owner) {
        // Walks from the owner up to the window being checked. Any window met on the way that is
        // not a menu owns the text; an owner that is the window itself ends the loop at once and
        // counts as its own.
        for (const QObject* o = &owner; o && o != &window; o = o->parent()) {
            const auto* widget = qobject_cast<const QWidget*>(o);
            if (widget && widget->isWindow() && !qobject_cast<const QMenu*>(widget))
                return false;
        }
        return true;
    };
    const auto check = [&](const QObject& owner, const QString& what, const QString& text) {
        // Skips empty texts, texts of another window, controls named in the exceptions and marked
        // texts. Whatever is left is listed as name, kind and quoted text, for example
        // `StartButton text: "Start"`.
        if (!text.isEmpty() && ownText(owner) && !exceptions.count(owner.objectName()) &&
            !MarkingTranslator::IsMarked(text))
            unmarked << owner.objectName() + QLatin1Char(' ') + what + QStringLiteral(": \"") + text + '"';
    };
    // The window's own title and tooltip, which findChildren does not return.
    check(window, QStringLiteral("title"), window.windowTitle());
    check(window, QStringLiteral("tooltip"), window.toolTip());
    // findChildren searches recursively, so the controls of child windows are visited too; ownText
    // then drops them.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // The tooltip is checked for every widget, and the text by the first kind that matches in
        // this chain.
        check(*widget, QStringLiteral("tooltip"), widget->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            check(*label, QStringLiteral("text"), label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            check(*button, QStringLiteral("text"), button->text());
        else if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
            check(*frame, QStringLiteral("title"), frame->title());
        else if (const auto* list = qobject_cast<const QListWidget*>(widget))
            for (int row = 0; row < list->count(); ++row)
                check(*list, QStringLiteral("item"), list->item(row)->text());
        else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            for (int row = 0; row < combo->count(); ++row)
                check(*combo, QStringLiteral("item"), combo->itemText(row));
    }
    // Actions are not widgets, so they are checked apart, the actions of the window's menus
    // included.
    for (const QAction* action : window.findChildren<QAction*>()) {
        check(*action, QStringLiteral("text"), action->text());
        // QAction gives its text with the ampersands removed as its tooltip when none is set. Such
        // a default is skipped because the text is checked already: for the text "&Open", a
        // tooltip of "Open" is not checked again.
        check(*action, QStringLiteral("tooltip"),
              action->toolTip() == action->text().remove('&') ? QString() : action->toolTip());
    }
    return unmarked;
}

class TranslationTest : public ExerciseFixture {
protected:
    // Tests call Clear before the code under test, so that ProgramContexts and Asked report only
    // what that code asked.
    MarkingTranslator translator;

    // The window's texts are all marked, and came from its own context and those of the models it shows.
    void ExpectTranslated(const QWidget& window, const QString& context, const Exceptions& exceptions = {},
                          const std::set<QString>& modelContexts = {}) {
        // Names the context in any failure below.
        SCOPED_TRACE(context.toStdString());
        // Compared with an empty list, so a failure prints every unmarked text together with its
        // control.
        EXPECT_EQ(UnmarkedTexts(window, exceptions), QStringList());
        std::set<QString> contexts = modelContexts;
        contexts.insert(context);
        // Equality, not inclusion: the program's contexts asked since Clear must be exactly the
        // window's own and the listed models'. An extra context fails as much as a missing one.
        EXPECT_EQ(translator.ProgramContexts(), contexts);
    }
    bool Asked(const char* context, const char* source) const {
        // True when this pair of context and source text was asked since the last Clear.
        return translator.Asked().count({QString::fromUtf8(context), QString::fromUtf8(source)}) > 0;
    }
};

TEST_F(TranslationTest, EveryWindowShowsItsTextsTranslatedInItsOwnContext) {
    const struct {
        const char* context;
        std::function<std::unique_ptr<QWidget>()> make;
        Exceptions exceptions;
        std::set<QString> modelContexts;
    } cases[] = {
        {"ChooseExForm",
         [&] { return std::make_unique<ChooseExForm>(15, *host, form); },
         {},
         {QStringLiteral("Curriculum")}}, // the parts' captions
        {"GetUserForm",
         [] {
             return std::make_unique<GetUserForm>(QStringList{QStringLiteral("Ann"), QStringLiteral("Bob")});
         },
         {QStringLiteral("ReportList")}, // the students' names
         {}},
        {"PrintForm",
         [&] { return std::make_unique<PrintForm>(*report); },
         {},
         {QStringLiteral("Curriculum")}}, // the chapters' report entries
        {"ProgressForm",
         [&] {
             return std::make_unique<ProgressForm>(
                 AppContext{prompts, clock, random, dialog, midi, printer, folder.path()}, *report);
         },
         // the student's name and today's date; the chapters' report entries, written and spoken
         {QStringLiteral("NameLabel"), QStringLiteral("DateLabel")},
         {QStringLiteral("Curriculum"), QStringLiteral("SpokenNames")}},
        {"PrintSplash", [] { return std::make_unique<PrintSplash>(); }, {}, {}},
        {"SplashForm", [] { return std::make_unique<SplashForm>(); }, {}, {}},
        // the program's name stays as it is
        {"AboutForm",
         [] { return std::make_unique<AboutForm>(QString(), QList<RuntimeLibrary>{}); },
         {QStringLiteral("NameLabel")},
         {}},
        {"PlaybackForm",
         [&] { return std::make_unique<PlaybackForm>(*root->Player(), clock, root->Settings(), form); },
         {},
         {}},
        {"OptionsForm",
         [&] {
             return std::make_unique<OptionsForm>(
                 dialog, [](QDialog&) {}, root->Settings(), [] {}, form);
         },
         {QStringLiteral("ProgressLocText"), QStringLiteral("CustomLocText")}, // the folders, in tooltips
         {}},
    };
    // Cleared before each window is made, so the contexts are only those asked while that window
    // was built and shown; each window is destroyed at the end of its turn.
    for (const auto& c : cases) {
        translator.Clear();
        const std::unique_ptr<QWidget> window = c.make();
        window->show();
        ExpectTranslated(*window, QString::fromLatin1(c.context), c.exceptions, c.modelContexts);
    }
}

// The main window's own texts: the captions of the display and status-bar labels come from the label texts
// and the Chapters menu's items from the curriculum, each translated in a context of its own elsewhere; the
// answer buttons show chord names, written alike in every language.
// The answer buttons and the chord-list label carry the chords' numerals and figures, which read the same in
// every language.
Exceptions MainWindowExceptions() {
    // For example AnsButton0, AnsButton1 and so on up to kAnswerButtons - 1, the object names that
    // the exceptions must match.
    Exceptions names = {QStringLiteral("ChordsLabel")};
    for (int k = 0; k < MainForm::kAnswerButtons; ++k)
        names.insert(QStringLiteral("AnsButton%1").arg(k));
    return names;
}

TEST_F(TranslationTest, TheMainWindowShowsItsTextsTranslatedInItsOwnContext) {
    translator.Clear();
    // A main window of its own, built after the Clear, so every context asked while it is built
    // counts.
    ExerciseController controller(prompts);
    MainForm window(AppContext{prompts, clock, random, dialog, midi, printer, folder.path()},
                    root->Settings(), controller);
    window.show();
    // The Chapters menu names the chapters as the curriculum writes them, and its items are spoken in words;
    // the labels' texts, measured for the room they need, are the label texts' and the key names'.
    ExpectTranslated(window, QStringLiteral("MainForm"), MainWindowExceptions(),
                     {QStringLiteral("Curriculum"), QStringLiteral("LabelTexts"), QStringLiteral("KeyNames"),
                      QStringLiteral("SpokenNames")});
}

TEST_F(TranslationTest, TheMainWindowAndTheExerciseSpeakTranslatedDuringARun) {
    translator.Clear();
    // Earlier boxes are cleared so that the count below is of this click alone.
    prompts.boxes.clear();
    ui->StartButton->show();
    // Start with no chapter chosen gives one box.
    ui->StartButton->click();
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(MarkingTranslator::IsMarked(prompts.boxes[0].text)) << "Start without a chapter";
    EXPECT_TRUE(MarkingTranslator::IsMarked(prompts.boxes[0].title));
    EXPECT_TRUE(Asked("ExerciseController", "Make a choice from the Chapters Menu to begin."));

    Select(0, 1, 0);
    ui->StartButton->click();
    ui->StartButton->click();
    QTest::mouseClick(ui->AnsButton[2], Qt::RightButton);
    ui->mnuButton->hide();
    prompts.boxes.clear();
    // Start before the chord is answered gives the help box, asked in the exercise's context.
    ui->StartButton->click(); // not yet answered
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(MarkingTranslator::IsMarked(prompts.boxes[0].text)) << prompts.boxes[0].text.toStdString();
    EXPECT_TRUE(MarkingTranslator::IsMarked(prompts.boxes[0].title));
    EXPECT_TRUE(Asked("CExercise", "Triadix Help"));
    // The main window is checked again in the middle of a run.
    EXPECT_EQ(UnmarkedTexts(*form, MainWindowExceptions()), QStringList()) << "during a run";
    // The template is translated with its %1, and the chord name is filled in afterwards, so the
    // whole item sits inside one pair of marks.
    EXPECT_EQ(ui->mnuButtonItem[0]->text(),
              MarkingTranslator::kOpen + QStringLiteral("Play a V7 Chord") + MarkingTranslator::kClose);
    EXPECT_TRUE(Asked("MainForm", "Play a %1 Chord"));
    EXPECT_TRUE(Asked("MainForm", "Play New Chord"));
}

TEST_F(TranslationTest, TheFolderBrowserIsTitledInItsOwnContext) {
    // Set by the runner, so the test fails if the browser was never run.
    bool browsed = false;
    OptionsForm options(
        dialog,
        [&](QDialog& browser) {
            browsed = true;
            // Checked inside the runner, while the browser exists and is run in place of exec().
            ExpectTranslated(browser, QStringLiteral("BrowseForm"),
                             {QStringLiteral("CurDirLabel"), QStringLiteral("CurDriveBox")}); // folders
            EXPECT_EQ(browser.windowTitle(), MarkingTranslator::kOpen +
                                                 QStringLiteral("Progress Report Location") +
                                                 MarkingTranslator::kClose);
        },
        root->Settings(), [] {}, form);
    // Cleared after the options window is built, so the contexts are the browser's alone.
    translator.Clear();
    options.ProgressLocBrowse->click();
    EXPECT_TRUE(browsed);
}

TEST_F(TranslationTest, TheCustomExerciseEditorShowsItsTextsTranslated) {
    // A runner that does nothing keeps Show from blocking; the editor is then shown by hand for
    // the check.
    form->SetModalRunner([](QDialog&) {});
    translator.Clear();
    root->CustomEditor().Show();
    CustomForm& editor = *root->CustomEditor().Editor();
    editor.show();
    // The functions' numerals and the figures are written alike in every language; the caption is the
    // custom file's.
    ExpectTranslated(editor, QStringLiteral("CustomForm"),
                     {QStringLiteral("FuncCombo"), QStringLiteral("InvCombo")},
                     {QStringLiteral("CCustomFile")});
}

TEST_F(TranslationTest, TheCustomFilesMessagesAndCaptionsAreTranslated) {
    // A view that does nothing, so only the file's messages and caption are watched.
    class View : public ICustomView {
    public:
        void DisplayList() override {}
        void SelectMode(int) override {}
        void SetCaption(const QString&) override {}
    } view;
    const Preferences preferences;
    // The QFile closes when the lambda returns, so the bytes are on disk before any case opens
    // them; the lambda returns the full path.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QString good = write("good.tdc", QByteArray::fromHex("000004000300"));
    const QString bad = write("bad.tdc", QByteArray::fromHex("000063000000"));
    // Thirteen copies of the good record, which the case below calls one record too many.
    const QString full = write("full.tdc", QByteArray::fromHex("000004000300").repeated(13));
    const struct {
        const char* what;
        std::function<void(CCustomFile&)> act;
    } cases[] = {
        {"a record that is no chord", [&](CCustomFile& file) { file.OpenFile(bad); }},
        {"one record too many", [&](CCustomFile& file) { file.OpenFile(full); }},
        {"a missing file",
         [&](CCustomFile& file) { file.OpenFile(folder.filePath(QStringLiteral("no.tdc"))); }},
        {"a name no file may have",
         [&](CCustomFile& file) {
             file.Chords().resize(1);
             // A save-as answer queued for the dialog: accepted, with a name that holds a colon.
             dialog.choices.push_back({true, folder.filePath(QStringLiteral("a:b.tdc"))});
             file.SaveCustomAs();
         }},
        {"a list not saved yet",
         [&](CCustomFile& file) {
             file.Chords().resize(1);
             file.IsDirty = true;
             // Cancel is the answer to the question about the unsaved list.
             prompts.answers = {IPrompts::Result::Cancel};
             file.NewCustom();
         }},
    };
    // Each case runs on a new file object with the boxes cleared, so exactly one box is expected
    // from it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.boxes.clear();
        CCustomFile file(prompts, dialog, view, preferences, folder.path());
        c.act(file);
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_TRUE(MarkingTranslator::IsMarked(prompts.boxes[0].text))
            << prompts.boxes[0].text.toStdString();
        // A title may be the program's name, kept as it is, or a marked text.
        EXPECT_TRUE(prompts.boxes[0].title == kAppTitle ||
                    MarkingTranslator::IsMarked(prompts.boxes[0].title))
            << prompts.boxes[0].title.toStdString();
    }

    // The caption is checked in three states: new, after a file is opened, and after NewCustom.
    CCustomFile file(prompts, dialog, view, preferences, folder.path());
    EXPECT_TRUE(MarkingTranslator::IsMarked(file.Caption())) << file.Caption().toStdString();
    ASSERT_TRUE(file.OpenFile(good));
    EXPECT_TRUE(MarkingTranslator::IsMarked(file.Caption())) << file.Caption().toStdString();
    file.NewCustom();
    EXPECT_TRUE(MarkingTranslator::IsMarked(file.Caption())) << file.Caption().toStdString();
}

TEST_F(TranslationTest, EveryKeyNameOfBothModesIsTranslatedWhole) {
    const char* const major[] = {"C Major",  "C#/Db Major", "D Major",     "Eb Major",
                                 "E Major",  "F Major",     "F#/Gb Major", "G Major",
                                 "Ab Major", "A Major",     "Bb Major",    "B/Cb Major"};
    const char* const minor[] = {"C Minor",     "C# Minor", "D Minor",     "Eb/D# Minor",
                                 "E Minor",     "F Minor",  "F# Minor",    "G Minor",
                                 "Ab/G# Minor", "A Minor",  "Bb/A# Minor", "B Minor"};
    // Both arrays run by pitch class from C: pitch class 1 gives C#/Db Major in mode 0 and C#
    // Minor in mode 1.
    for (int pitchClass = 0; pitchClass < kPitchClasses; ++pitchClass)
        for (int mode = 0; mode < kModes; ++mode) {
            const char* name = (mode == 0 ? major : minor)[pitchClass];
            SCOPED_TRACE(name);
            translator.Clear();
            const QString label = KeyLabelText(pitchClass, mode);
            EXPECT_TRUE(Asked("KeyNames", name));
            // The whole name appears marked inside the label, so it was translated as one text and
            // not put together from a letter and a mode.
            EXPECT_TRUE(label.contains(MarkingTranslator::kOpen + QString::fromLatin1(name) +
                                       MarkingTranslator::kClose))
                << label.toStdString();
            EXPECT_TRUE(MarkingTranslator::IsMarked(label)) << label.toStdString();
        }
}

TEST_F(TranslationTest, TheMainWindowsLabelsAndTheCurriculumsCaptionsAreTranslated) {
    // Chapter 14, counted from 0, is chapter fifteen, whose name the curriculum asks for as
    // "Fifteen".
    const ExerciseSelection neapolitan{14, 1, 1};
    const QString texts[] = {ChapterLabelText(neapolitan),
                             ChordsLabelText(neapolitan, QString()),
                             ModeLabelText(0),
                             ModeLabelText(1),
                             ChordLabelText(3),
                             ScoreLabelText(50),
                             YourAnswerLabelText(QStringLiteral("V")),
                             CorrectAnswerLabelText(QStringLiteral("I")),
                             RightWrongLabelText(true),
                             RightWrongLabelText(false),
                             FileErrorMessage(53),
                             InvalidFileNameMessage(QStringLiteral(".hidden.tdc"))};
    // Each text, built as the main window's labels and messages are built, must come out marked.
    for (const QString& text : texts)
        EXPECT_TRUE(MarkingTranslator::IsMarked(text)) << text.toStdString();
    EXPECT_TRUE(Asked("Curriculum", "Fifteen"));
    EXPECT_TRUE(Asked("Curriculum", "Neapolitan Sixth"));
    EXPECT_TRUE(Asked("LabelTexts", "Chapter %1 Part %2"));
}

TEST_F(TranslationTest, TheChordViewShowsItsTextsAndItsDrawingsTranslated) {
    // The display is built before the Clear, so its own contexts do not count; the view's contexts
    // are checked once the view is built.
    CChordDisplay display(*root->Player(), clock, root->Settings());
    translator.Clear();
    ChordView view(display, form);
    view.show();
    ExpectTranslated(view, QStringLiteral("ChordView"));
    // grab() paints the view, so texts that only its painting asks for are asked now.
    view.grab();
    EXPECT_TRUE(Asked("ChordView", "The chord is shown after your answer."));

    ShownChord chord;
    chord.name = QStringLiteral("V");
    chord.answer = QStringLiteral("IV");
    chord.notes = {43, 55, 62, 71};
    // A chord named V and answered as IV; after it is shown, the view is painted again so that its
    // answer line and its reading are asked for.
    display.ShowChord(chord);
    view.grab();
    const QString answerLine = view.NumeralPart().AnswerLine();
    EXPECT_TRUE(MarkingTranslator::IsMarked(answerLine)) << answerLine.toStdString();
    EXPECT_TRUE(Asked("ChordView", "C%1"));
    EXPECT_TRUE(Asked("ChordView", "S"));
    // The key's name is the spelling's, one whole name per key.
    EXPECT_TRUE(Asked("Spelling", "C major"));
    // What a screen reader reads: the notes in the view's words, the chord's name in the spoken names'.
    const QString reading = view.Staff().accessibleName();
    EXPECT_TRUE(MarkingTranslator::IsMarked(reading)) << reading.toStdString();
    EXPECT_TRUE(Asked("ChordView", "Bass %1, tenor %2, alto %3, soprano %4; %5 in %6"));
    EXPECT_TRUE(Asked("SpokenNames", "five"));
    // Everything asked since the Clear before the view was built, painting included, comes from
    // these three contexts alone.
    EXPECT_EQ(translator.ProgramContexts(),
              (std::set<QString>{QStringLiteral("ChordView"), QStringLiteral("Spelling"),
                                 QStringLiteral("SpokenNames")}));
}

// What the program says about itself and its sound: the exit question, the sound output's failures and their
// causes, an internal error.
TEST_F(TranslationTest, TheProgramsOwnMessagesAreTranslated) {
    translator.Clear();
    prompts.boxes.clear();
    // No is queued for the exit question, so close() is refused.
    prompts.answers.push_back(IPrompts::Result::No);
    form->show();
    EXPECT_FALSE(form->close()) << "the exit question answered No";

    FakeMidiOut failing;
    // Two results of 1 for the player's two openings; the player answers them with the two boxes
    // checked below.
    failing.openResults = {1, 1};
    failing.causes[1] = QStringLiteral("cause");
    CPlayer player(failing, prompts, folder.filePath(QStringLiteral("MTemp.tdx")));
    ASSERT_EQ(prompts.boxes.size(), 2u);
    for (const FakePrompts::Box& box : prompts.boxes) {
        EXPECT_TRUE(MarkingTranslator::IsMarked(box.text)) << box.text.toStdString();
        EXPECT_TRUE(MarkingTranslator::IsMarked(box.title)) << box.title.toStdString();
    }

    // No SoundFont in an empty folder; with the system's SoundFont (where one is installed), no audio driver.
    const QString font = FluidSynthEngine::FindSoundFont();
    // A folder that does not exist holds no SoundFont.
    FluidSynthMidiOut noSoundFont(folder.filePath(QStringLiteral("no-fonts")), {QStringLiteral("none-1")});
    // The folder of the system's SoundFont, with only the drivers named none-1 to none-3, so the
    // font is found and the driver fails.
    FluidSynthMidiOut noDriver(
        QFileInfo(font).absolutePath(),
        {QStringLiteral("none-1"), QStringLiteral("none-2"), QStringLiteral("none-3")});
    for (FluidSynthMidiOut* out : {&noSoundFont, &noDriver}) {
        std::int32_t handle = 0;
        // Skipped where no system SoundFont was found, because this case would then fail for the
        // font and not for the driver.
        if (out == &noDriver && font.isEmpty())
            continue;
        // Open reports failure with a non-zero result and keeps the cause for FailureCause.
        EXPECT_NE(out->Open(handle), 0);
        EXPECT_TRUE(MarkingTranslator::IsMarked(out->FailureCause())) << out->FailureCause().toStdString();
    }
    EXPECT_TRUE(MarkingTranslator::IsMarked(GuardedApplication::InternalErrorText(QStringLiteral("x"))));
    EXPECT_TRUE(Asked("AppRoot", "Are you sure you want to exit?"));
    EXPECT_TRUE(Asked("CPlayer", "MIDI Configuration Failure"));
    EXPECT_TRUE(
        Asked("FluidSynthMidiOut", "No SoundFont was found: looked for %1 and %2, then any %3 file, in %4."));
}

TEST_F(TranslationTest, MessageAndInputBoxesLabelTheirButtonsInTheirOwnContext) {
    // Real Qt prompts over the main window; this local prompts hides the fixture's fake one.
    QtPrompts prompts(form);
    const QString text = MarkingTranslator::kOpen + QStringLiteral("A question") + MarkingTranslator::kClose;
    const QString title = MarkingTranslator::kOpen + QStringLiteral("A title") + MarkingTranslator::kClose;
    for (IPrompts::Buttons buttons : {IPrompts::Buttons::Ok, IPrompts::Buttons::OkCancel,
                                      IPrompts::Buttons::YesNo, IPrompts::Buttons::YesNoCancel}) {
        translator.Clear();
        const std::unique_ptr<QMessageBox> box =
            prompts.MakeBox(text, title, buttons, IPrompts::Icon::Question);
        ExpectTranslated(*box, QStringLiteral("QtPrompts"));
        // A box with no buttons would pass the text check with nothing to check.
        EXPECT_FALSE(box->buttons().isEmpty());
    }
    translator.Clear();
    const std::unique_ptr<QInputDialog> input = prompts.MakeInputBox(text, title, QStringLiteral("Ann"));
    // The input box is shown before the check, while the message boxes are checked as they are
    // built.
    input->show();
    ExpectTranslated(*input, QStringLiteral("QtPrompts"));
}

TEST_F(TranslationTest, TheCommandLineSpeaksThroughItsOwnContext) {
    const auto marked = [](const char* source) {
        return MarkingTranslator::kOpen + QString::fromUtf8(source) + MarkingTranslator::kClose;
    };
    translator.Clear();
    // simplified() turns the help's line breaks and indentation into single spaces, so each
    // sentence is found whole.
    const QString help =
        ParseCommandLine({QStringLiteral("triadix"), QStringLiteral("--help")}).text.simplified();
    for (const char* source :
         {"Triadix trains the ear for four-part harmony.", "Print this help and exit.",
          "Print the version and exit.", "Play <file> (.sf2 or .sf3) instead of the system's SoundFont.",
          "Print the SoundFonts found, one a line, the one played first, and exit.",
          "A progress report (.tdp) to open instead of asking who the student is, or a custom exercise "
          "(.tdc) "
          "to open in the custom exercise editor."})
        EXPECT_TRUE(help.contains(marked(source))) << source << "\n" << help.toStdString();
    // Only the command line's context was asked while the help was made.
    EXPECT_EQ(translator.ProgramContexts(), std::set<QString>{QStringLiteral("CommandLine")});

    // A fault is one text, its reason inside it where a language wants it.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("triadix"), QStringLiteral("a.tdp"), QStringLiteral("b.tdp")},
          QStringList{QStringLiteral("triadix"), QStringLiteral("notes.txt")}}) {
        const CommandLine command = ParseCommandLine(arguments);
        EXPECT_EQ(command.action, CommandLine::Action::Fail);
        // Two opening marks: the reason, itself marked, stands at the start of the marked fault
        // text, so it was put inside the translated text and not after it.
        EXPECT_TRUE(command.text.startsWith(MarkingTranslator::kOpen + MarkingTranslator::kOpen))
            << command.text.toStdString();
        EXPECT_TRUE(MarkingTranslator::IsMarked(command.text)) << command.text.toStdString();
    }
}

TEST_F(TranslationTest, TheReportsScoreLinesAreMadeOfTranslatedTexts) {
    // One grade of 12 chords scored at 80, which gives the line its numbers.
    auto grade = std::make_shared<CGrade>(clock);
    grade->Exercise(0, 3);
    grade->Exercise(1, 1);
    grade->Exercise(2, 1);
    grade->Score(80);
    grade->TotChords(12);
    report->RecordScore(grade);
    ProgressForm& window = *form->progressForm();
    translator.Clear();
    window.ShowReport();
    ASSERT_EQ(window.ScoresList->model()->rowCount(), 1);
    const QString line = window.ScoresList->model()->index(0, 0).data().toString();
    // The date is the locale's, the number of chords a numeral; the words around them are translated.
    const auto marked = [](const QString& text) {
        return MarkingTranslator::kOpen + text + MarkingTranslator::kClose;
    };
    // The translated part-and-mode template holds the mode's own marked name inside its marks; the
    // numeral 12 follows unmarked, then the marked chord-count text with the score.
    EXPECT_TRUE(line.contains(
        marked(QStringLiteral(" Part 2  ") + marked(QStringLiteral("Minor")) + QStringLiteral("    ")) +
        QStringLiteral("12") + marked(QStringLiteral(" chords 80%"))))
        << line.toStdString();
    EXPECT_TRUE(Asked("CProgressReport", " Part %1 %2    "));
    EXPECT_TRUE(Asked("CProgressReport", " chords %1%"));
    EXPECT_TRUE(Asked("KeyNames", "Minor"));
    // Only the report's and the key names' contexts, since the window was made before the Clear.
    EXPECT_EQ(translator.ProgramContexts(),
              (std::set<QString>{QStringLiteral("CProgressReport"), QStringLiteral("KeyNames")}));
    window.hide();
}

TEST_F(TranslationTest, TheReportsAndItsWindowsBoxesShowTranslatedTexts) {
    // A report folder of its own, so the reports written here stay apart from the fixture's.
    QTemporaryDir reports;
    ASSERT_TRUE(reports.isValid());
    Preferences preferences;
    preferences.progressFolder = reports.path();
    CProgressReport model(prompts, dialog, clock, preferences);
    ProgressForm& window = *form->progressForm();
    // Records count grades of 10 chords each, so that the report has something to overwrite or
    // delete.
    const auto addGrades = [this](CProgressReport& to, int count) {
        for (int g = 0; g < count; ++g) {
            auto grade = std::make_shared<CGrade>(clock);
            grade->TotChords(10);
            to.RecordScore(grade);
        }
    };
    const struct {
        const char* context;
        const char* what;
        std::function<void()> ask;
    } cases[] = {
        {"CProgressReport", "record the score", [&] { model.ConfirmRecordScore(); }},
        {"CProgressReport", "overwrite the report",
         [&] {
             addGrades(model, 1);
             prompts.boxes.clear();
             prompts.answers = {IPrompts::Result::No};
             model.ConfirmReportOverwrite();
         }},
        {"CProgressReport", "save before exiting",
         [&] {
             prompts.answers = {IPrompts::Result::No};
             model.ConfirmSaveReport();
         }},
        {"CProgressReport", "no disk in the drive", [&] { model.InformFutureProgress(); }},
        {"CProgressReport", "open the only report",
         [&] {
             // An empty Ann.tdp makes it the folder's only report before GetDefaultProgressPath
             // and ConfirmUserName run.
             QFile only(QDir(reports.path()).filePath(QStringLiteral("Ann.tdp")));
             ASSERT_TRUE(only.open(QIODevice::WriteOnly));
             only.close();
             model.GetDefaultProgressPath();
             prompts.answers = {IPrompts::Result::No};
             model.ConfirmUserName();
         }},
        {"CProgressReport", "the new student's name",
         [&] {
             // An empty answer to the name question.
             prompts.typed = {std::nullopt};
             model.RequestUserName();
         }},
        {"ProgressForm", "delete one", [&] { window.WarnDeletion(); }},
        {"ProgressForm", "delete several",
         [&] {
             // Three grades in the fixture's report, shown and all selected, so the warning is for
             // several; the boxes are cleared again after showing.
             addGrades(*report, 3);
             window.ShowReport();
             window.ScoresList->selectAll();
             prompts.boxes.clear();
             window.WarnDeletion();
         }},
        {"ProgressForm", "delete all", [&] { window.WarnAllDeletion(); }},
        {"ProgressForm", "nothing selected", [&] { window.ReportNoSelection(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.boxes.clear();
        prompts.inputs.clear();
        translator.Clear();
        c.ask();
        // Each case asks its question through exactly one box or one input.
        ASSERT_EQ(prompts.boxes.size() + prompts.inputs.size(), 1u);
        for (const FakePrompts::Box& box : prompts.boxes) {
            EXPECT_TRUE(MarkingTranslator::IsMarked(box.text)) << box.text.toStdString();
            EXPECT_TRUE(MarkingTranslator::IsMarked(box.title)) << box.title.toStdString();
        }
        for (const FakePrompts::Input& input : prompts.inputs) {
            EXPECT_TRUE(MarkingTranslator::IsMarked(input.prompt)) << input.prompt.toStdString();
            EXPECT_TRUE(MarkingTranslator::IsMarked(input.title)) << input.title.toStdString();
        }
        // The box's own context; a window's box may show score lines of the report, with their mode, on the
        // way.
        std::set<QString> contexts = translator.ProgramContexts();
        // The case's own context must have been asked; erase returns 1 only then.
        EXPECT_EQ(contexts.erase(QString::fromLatin1(c.context)), 1u);
        contexts.erase(QStringLiteral("CProgressReport"));
        contexts.erase(QStringLiteral("KeyNames"));
        // Apart from it, only the report's and the key names' contexts may be asked, for score
        // lines shown with their mode on the way.
        EXPECT_EQ(contexts, std::set<QString>());
    }
    window.hide();
}

} // namespace
