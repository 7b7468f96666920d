// Every text a window shows goes through Qt's translation, in one context named after the window: with a
// translator that marks what it translates, each visible text of each window is marked, and the contexts
// asked while the window was built are its own alone (and Qt's).

#include "app/CommandLine.h"
#include "app/QtPrompts.h"
#include "app/SplashForm.h"
#include "chordview/CChordDisplay.h"
#include "chordview/ChordView.h"
#include "core/Preferences.h"
#include "custom/CustomForm.h"
#include "exercise/ChooseExForm.h"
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
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <functional>
#include <memory>

namespace {

// The object names of controls whose texts are no program text of the window: data, or texts the models
// make (the curriculum's lines, numerals and figures, the custom file's caption) in contexts of their own.
using Exceptions = std::set<QString>;

// Every visible non-empty text of `window` that is not marked, each with where it stands.
QStringList UnmarkedTexts(const QWidget& window, const Exceptions& exceptions) {
    QStringList unmarked;
    const auto check = [&](const QObject& owner, const QString& what, const QString& text) {
        if (!text.isEmpty() && !exceptions.count(owner.objectName()) && !MarkingTranslator::IsMarked(text))
            unmarked << owner.objectName() + QLatin1Char(' ') + what + QStringLiteral(": \"") + text + '"';
    };
    check(window, QStringLiteral("title"), window.windowTitle());
    check(window, QStringLiteral("tooltip"), window.toolTip());
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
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
    for (const QAction* action : window.findChildren<QAction*>()) {
        check(*action, QStringLiteral("text"), action->text());
        check(*action, QStringLiteral("tooltip"),
              action->toolTip() == action->text().remove('&') ? QString() : action->toolTip());
    }
    return unmarked;
}

class TranslationTest : public ExerciseFixture {
protected:
    MarkingTranslator translator;

    // The window's texts are all marked, and came from its own context.
    void ExpectTranslated(const QWidget& window, const QString& context, const Exceptions& exceptions = {}) {
        SCOPED_TRACE(context.toStdString());
        EXPECT_EQ(UnmarkedTexts(window, exceptions), QStringList());
        EXPECT_EQ(translator.ProgramContexts(), std::set<QString>{context});
    }
    bool Asked(const char* context, const char* source) const {
        return translator.Asked().count({QString::fromUtf8(context), QString::fromUtf8(source)}) > 0;
    }
};

TEST_F(TranslationTest, EveryWindowShowsItsTextsTranslatedInItsOwnContext) {
    const struct {
        const char* context;
        std::function<std::unique_ptr<QWidget>()> make;
        Exceptions exceptions;
    } cases[] = {
        {"ChooseExForm",
         [&] { return std::make_unique<ChooseExForm>(8, *form, form); },
         {QStringLiteral("ExerciseList")}}, // the curriculum's part lines
        {"GetUserForm",
         [] {
             return std::make_unique<GetUserForm>(QStringList{QStringLiteral("Ann"), QStringLiteral("Bob")});
         },
         {QStringLiteral("ReportList")}}, // the students' names
        {"PrintForm",
         [&] { return std::make_unique<PrintForm>(*report); },
         {QStringLiteral("ChapCombo")}}, // the curriculum's report entries
        {"ProgressForm",
         [&] {
             return std::make_unique<ProgressForm>(
                 AppContext{prompts, clock, random, dialog, midi, printer, folder.path()}, *report);
         },
         // the student's name, today's date, the curriculum's report entries
         {QStringLiteral("NameLabel"), QStringLiteral("DateLabel"), QStringLiteral("ChapCombo")}},
        {"PrintSplash", [] { return std::make_unique<PrintSplash>(); }, {}},
        {"SplashForm", [] { return std::make_unique<SplashForm>(); }, {}},
        {"PlaybackForm",
         [&] { return std::make_unique<PlaybackForm>(*root->Player(), clock, root->Settings(), form); },
         {}},
        {"OptionsForm",
         [&] {
             return std::make_unique<OptionsForm>(
                 dialog, [](QDialog&) {}, root->Settings(), [] {}, form);
         },
         {QStringLiteral("ProgressLocText"), QStringLiteral("CustomLocText")}}, // the folders, in tooltips
    };
    for (const auto& c : cases) {
        translator.Clear();
        const std::unique_ptr<QWidget> window = c.make();
        window->show();
        ExpectTranslated(*window, QString::fromLatin1(c.context), c.exceptions);
    }
}

TEST_F(TranslationTest, TheFolderBrowserIsTitledInItsOwnContext) {
    bool browsed = false;
    OptionsForm options(
        dialog,
        [&](QDialog& browser) {
            browsed = true;
            ExpectTranslated(browser, QStringLiteral("BrowseForm"),
                             {QStringLiteral("CurDirLabel"), QStringLiteral("CurDriveBox")}); // folders
            EXPECT_EQ(browser.windowTitle(), MarkingTranslator::kOpen +
                                                 QStringLiteral("Progress Report Location") +
                                                 MarkingTranslator::kClose);
        },
        root->Settings(), [] {}, form);
    translator.Clear();
    options.ProgressLocBrowse->click();
    EXPECT_TRUE(browsed);
}

TEST_F(TranslationTest, TheCustomExerciseEditorShowsItsTextsTranslated) {
    form->SetModalRunner([](QDialog&) {});
    translator.Clear();
    form->ShowCustomForm();
    CustomForm& editor = *form->customForm();
    editor.show();
    // The functions' numerals and the figures are written alike in every language; the caption is the
    // custom file's.
    ExpectTranslated(editor, QStringLiteral("CustomForm"),
                     {QStringLiteral("CustomForm"), QStringLiteral("FuncCombo"), QStringLiteral("InvCombo")});
    customChords.clear();
}

TEST_F(TranslationTest, TheChordViewShowsItsTextsAndItsDrawingsTranslated) {
    CChordDisplay display(*root->Player(), clock, root->Settings());
    translator.Clear();
    ChordView view(display, form);
    view.show();
    ExpectTranslated(view, QStringLiteral("ChordView"));
    view.grab();
    EXPECT_TRUE(Asked("ChordView", "The chord is shown after your answer."));

    ShownChord chord;
    chord.name = QStringLiteral("V");
    chord.answer = QStringLiteral("IV");
    chord.notes = {43, 55, 62, 71};
    display.ShowChord(chord);
    view.grab();
    const QString answerLine = view.NumeralPart().AnswerLine();
    EXPECT_TRUE(MarkingTranslator::IsMarked(answerLine)) << answerLine.toStdString();
    EXPECT_TRUE(Asked("ChordView", "C%1"));
    EXPECT_TRUE(Asked("ChordView", "S"));
    EXPECT_EQ(translator.ProgramContexts(), std::set<QString>{QStringLiteral("ChordView")});
}

TEST_F(TranslationTest, MessageAndInputBoxesLabelTheirButtonsInTheirOwnContext) {
    QtPrompts prompts(form);
    const QString text = MarkingTranslator::kOpen + QStringLiteral("A question") + MarkingTranslator::kClose;
    const QString title = MarkingTranslator::kOpen + QStringLiteral("A title") + MarkingTranslator::kClose;
    for (IPrompts::Buttons buttons : {IPrompts::Buttons::Ok, IPrompts::Buttons::OkCancel,
                                      IPrompts::Buttons::YesNo, IPrompts::Buttons::YesNoCancel}) {
        translator.Clear();
        const std::unique_ptr<QMessageBox> box =
            prompts.MakeBox(text, title, buttons, IPrompts::Icon::Question);
        ExpectTranslated(*box, QStringLiteral("QtPrompts"));
        EXPECT_FALSE(box->buttons().isEmpty());
    }
    translator.Clear();
    const std::unique_ptr<QInputDialog> input = prompts.MakeInputBox(text, title, QStringLiteral("Ann"));
    input->show();
    ExpectTranslated(*input, QStringLiteral("QtPrompts"));
}

TEST_F(TranslationTest, TheCommandLineSpeaksThroughItsOwnContext) {
    const auto marked = [](const char* source) {
        return MarkingTranslator::kOpen + QString::fromUtf8(source) + MarkingTranslator::kClose;
    };
    translator.Clear();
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
    EXPECT_EQ(translator.ProgramContexts(), std::set<QString>{QStringLiteral("CommandLine")});

    // A fault is one text, its reason inside it where a language wants it.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("triadix"), QStringLiteral("a.tdp"), QStringLiteral("b.tdp")},
          QStringList{QStringLiteral("triadix"), QStringLiteral("notes.txt")}}) {
        const CommandLine command = ParseCommandLine(arguments);
        EXPECT_EQ(command.action, CommandLine::Action::Fail);
        EXPECT_TRUE(command.text.startsWith(MarkingTranslator::kOpen + MarkingTranslator::kOpen))
            << command.text.toStdString();
        EXPECT_TRUE(MarkingTranslator::IsMarked(command.text)) << command.text.toStdString();
    }
}

TEST_F(TranslationTest, TheReportsScoreLinesAreMadeOfTranslatedTexts) {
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
    EXPECT_TRUE(line.contains(marked(QStringLiteral(" Part 2  Minor    ")) + QStringLiteral("12") +
                              marked(QStringLiteral(" chords 80%"))))
        << line.toStdString();
    EXPECT_TRUE(Asked("CProgressReport", " Part %1 %2    "));
    EXPECT_TRUE(Asked("CProgressReport", " chords %1%"));
    EXPECT_EQ(translator.ProgramContexts(), std::set<QString>{QStringLiteral("CProgressReport")});
    window.hide();
}

TEST_F(TranslationTest, TheReportsAndItsWindowsBoxesShowTranslatedTexts) {
    QTemporaryDir reports;
    ASSERT_TRUE(reports.isValid());
    Preferences preferences;
    preferences.progressFolder = reports.path();
    CProgressReport model(prompts, dialog, clock, preferences);
    ProgressForm& window = *form->progressForm();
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
             QFile only(QDir(reports.path()).filePath(QStringLiteral("Ann.tdp")));
             ASSERT_TRUE(only.open(QIODevice::WriteOnly));
             only.close();
             model.GetDefaultProgressPath();
             prompts.answers = {IPrompts::Result::No};
             model.ConfirmUserName();
         }},
        {"CProgressReport", "the new student's name",
         [&] {
             prompts.typed = {std::nullopt};
             model.RequestUserName();
         }},
        {"ProgressForm", "delete one", [&] { window.WarnDeletion(); }},
        {"ProgressForm", "delete several",
         [&] {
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
        ASSERT_EQ(prompts.boxes.size() + prompts.inputs.size(), 1u);
        for (const FakePrompts::Box& box : prompts.boxes) {
            EXPECT_TRUE(MarkingTranslator::IsMarked(box.text)) << box.text.toStdString();
            EXPECT_TRUE(MarkingTranslator::IsMarked(box.title)) << box.title.toStdString();
        }
        for (const FakePrompts::Input& input : prompts.inputs) {
            EXPECT_TRUE(MarkingTranslator::IsMarked(input.prompt)) << input.prompt.toStdString();
            EXPECT_TRUE(MarkingTranslator::IsMarked(input.title)) << input.title.toStdString();
        }
        // The box's own context; a window's box may show score lines of the report on the way.
        std::set<QString> contexts = translator.ProgramContexts();
        EXPECT_EQ(contexts.erase(QString::fromLatin1(c.context)), 1u);
        contexts.erase(QStringLiteral("CProgressReport"));
        EXPECT_EQ(contexts, std::set<QString>());
    }
    window.hide();
}

} // namespace
