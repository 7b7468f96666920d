// Prints a sample progress report or custom exercise to a PDF file through the program's own printing
// routines and the real line printer, in the language of the environment, for the pictures in docs/:
//   print_sample report|custom file.pdf [grades]
// The printer dialog is answered with "print to this file, one copy"; everything else is the program's. With
// a number of grades the report holds that many, spread over the chapters (to time a long printout).

#include "SilentMidiOut.h"
#include "app/QtLinePrinter.h"
#include "app/SystemClock.h"
#include "app/SystemRandom.h"
#include "app/Translations.h"
#include "core/AppContext.h"
#include "core/CommonDialog.h"
#include "core/ExerciseHost.h"
#include "core/Globals.h"
#include "core/MidiOutPort.h"
#include "core/Preferences.h"
#include "core/Prompts.h"
#include "custom/CustomForm.h"
#include "progress/CProgressReport.h"
#include "progress/PrintForm.h"
#include "progress/ReportPrint.h"
#include "widgets/WindowGeometry.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <cstdio>

namespace {

class FileDialog : public CommonDialog {
protected:
    std::optional<QString> RunOpen(const FileRequest&) override { return std::nullopt; }
    std::optional<QString> RunSave(const FileRequest&) override { return std::nullopt; }
    std::optional<std::uint32_t> RunColor(std::uint32_t) override { return std::nullopt; }
    std::optional<int> RunPrinter(QObject*) override { return 1; }
};

// Each message box prints its text to stderr and answers Ok, so a warning raised while printing
// shows in the console instead of waiting on a modal box. Input boxes get no answer.
class LoudPrompts : public IPrompts {
public:
    Result MsgBox(const QString& text, const QString&, Buttons, Icon) override {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return Result::Ok;
    }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override { return {}; }
};

// CustomForm needs an exercise host; here every host call does nothing, so the editor cannot
// start, end or choose an exercise.
class NoHost : public IExerciseHost {
public:
    void EndExercise() override {}
    void CreateExercise(const ExerciseSelection&) override {}
    void ClearForStart() override {}
    void ShowExerciseChooser(int) override {}
};

// Builds a report for one user from five fixed grades plus `count` generated ones, then prints it
// through ReportPrint with the print form accepted automatically.
void PrintReport(IPrompts& prompts, CommonDialog& dialog, IClock& clock, ILinePrinter& printer, int count) {
    const Preferences preferences;
    CProgressReport report(prompts, dialog, clock, preferences);
    report.UserName(QStringLiteral("Ada Lovelace"));
    // The chapter, part and mode fields go into exercise slots 0, 1 and 2 of each grade. Here that
    // means chapters 0 and 5.
    const struct {
        int chapter, part, mode, key, score, chords;
    } grades[] = {{0, 0, 0, 0, 80, 20},
                  {0, 1, 1, 9, 65, 20},
                  {0, 2, 0, 7, 90, 10},
                  {5, 0, 0, 2, 70, 15},
                  {5, 1, 1, 4, 85, 20}};
    for (const auto& g : grades) {
        auto grade = std::make_shared<CGrade>(clock);
        grade->Exercise(0, g.chapter);
        grade->Exercise(1, g.part);
        grade->Exercise(2, g.mode);
        grade->Key(g.key);
        grade->Score(g.score);
        grade->TotChords(g.chords);
        report.RecordScore(grade);
    }
    // Only the chapter, key, score and chord count are set on these. With i = 13 and the modulo
    // steps, the grade gets key 1 and score 13, and scores repeat through 0..100.
    for (int i = 0; i < count; ++i) {
        auto grade = std::make_shared<CGrade>(clock);
        grade->Exercise(0, i % kChapters);
        grade->Key(i % 12);
        grade->Score(i % 101);
        grade->TotChords(20);
        report.RecordScore(grade);
    }
    // The callback receives the print dialog and clicks its OK button; the static_cast requires
    // that dialog to be a PrintForm.
    ReportPrint(
        report, dialog, printer, clock, prompts,
        [](QDialog& d) { static_cast<PrintForm&>(d).OKBtn->click(); }, nullptr)
        .PrintReport();
}

// Fills the custom editor with three chords, names its file, refreshes its menu and fires its
// print item.
void PrintCustom(AppContext context) {
    NoHost host;
    const Preferences preferences;
    CustomForm editor(context, preferences, host);
    // The pairs are indices in the function and inversion combo boxes; each pair is added to the
    // exercise by the Move button.
    for (const auto& [func, inversion] : {std::pair{3, 0}, std::pair{4, 3}, std::pair{0, 0}}) {
        editor.FuncCombo->setCurrentIndex(func);
        editor.InvCombo->setCurrentIndex(inversion);
        editor.MoveButton->click();
    }
    editor.File().fileTitle = QStringLiteral("Cadences.tdc");
    editor.UpdateExerciseMenu();
    editor.mnuPrint->trigger();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // In the environment's language and at the desktop's font, as the program prints.
    const ProgramTranslations translations(QLocale::system().uiLanguages());
    UseDesktopFont(QGuiApplication::font());
    const QStringList args = QCoreApplication::arguments();
    bool counted = true;
    // A fourth argument that is not a number clears `counted`. For example, "abc" gives `counted`
    // false and the usage message. Without a fourth argument the count is 0.
    const int count = args.size() > 3 ? args[3].toInt(&counted) : 0;
    // Exits with 2 on a wrong argument count, a bad or negative grade count, or an unknown mode.
    if (args.size() < 3 || args.size() > 4 || !counted || count < 0 ||
        (args[1] != QLatin1String("report") && args[1] != QLatin1String("custom"))) {
        std::fputs("usage: print_sample report|custom file.pdf [grades]\n", stderr);
        return 2;
    }
    // Both modes print through this one QPrinter, whose PDF output goes to the named file.
    QPrinter qprinter(QPrinter::HighResolution);
    qprinter.setOutputFormat(QPrinter::PdfFormat);
    qprinter.setOutputFileName(args[2]);
    QtLinePrinter printer(qprinter);
    LoudPrompts prompts;
    SystemClock clock;
    // The random source and the silent MIDI output are only used in the AppContext built for the
    // custom mode.
    SystemRandom random;
    FileDialog dialog;
    SilentMidiOut midiOut;
    if (args[1] == QLatin1String("report"))
        PrintReport(prompts, dialog, clock, printer, count);
    else
        PrintCustom(AppContext{prompts, clock, random, dialog, midiOut, printer, QDir::tempPath()});
    // The exit status is 0 when the output file exists afterwards, otherwise 1.
    return QFile::exists(args[2]) ? 0 : 1;
}
