// The real line printer writing a PDF file, read back with poppler's pdftotext: the lines arrive in order,
// a long report runs onto a second page, and a file that cannot be written (a missing folder, a full disk)
// is a failure the printing routines hear of, which leaves no file behind and an older one as it was.

#include "app/QtLinePrinter.h"
#include "core/AppContext.h"
#include "core/ExerciseHost.h"
#include "core/Preferences.h"
#include "custom/CCustom.h"
#include "custom/CustomForm.h"
#include "progress/CProgressReport.h"
#include "progress/PrintForm.h"
#include "progress/ReportPrint.h"
#include "support/FakeClock.h"
#include "support/FakeCommonDialog.h"
#include "support/FakeMidiOut.h"
#include "support/FakePrompts.h"
#include "support/SeededRandom.h"
#include "support/SmallDisk.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fixture with a temporary folder and a high-resolution QPrinter writing PDF. Tests point its
// output wherever they need a file.
class PdfPrintTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // Default preferences, shared by the report and the editor that each test builds.
    const Preferences preferences;
    QPrinter qprinter{QPrinter::HighResolution};

    // The default output is printed.pdf in the temporary folder. The helpers and some tests set
    // another name before printing.
    void SetUp() override {
        qprinter.setOutputFormat(QPrinter::PdfFormat);
        qprinter.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
    }
    // The report of one grade, complete, one copy, printed to `path` through the real printer.
    void PrintReportTo(const QString& path, IPrompts& prompts) {
        // Builds a report of one grade over fakes and queues one accepted dialog choice for the
        // print set-up. It then runs ReportPrint with a modal runner that clicks OK on the print
        // form, so the job reaches the real printer without any input. Failures surface only as
        // boxes in `prompts`.
        qprinter.setOutputFileName(path);
        FakeCommonDialog dialog;
        FakeClock clock;
        CProgressReport report(prompts, dialog, clock, preferences);
        report.UserName(QStringLiteral("Ada Lovelace"));
        auto grade = std::make_shared<CGrade>(clock);
        grade->Exercise(0, 0);
        grade->Score(80);
        grade->TotChords(10);
        report.RecordScore(grade);
        QtLinePrinter printer(qprinter);
        dialog.choices.push_back({true, {}, 0, 1});
        // The runner's dynamic_cast on a reference throws std::bad_cast if the dialog it gets is
        // not a PrintForm.
        ReportPrint(
            report, dialog, printer, clock, prompts,
            [](QDialog& d) { dynamic_cast<PrintForm&>(d).OKBtn->click(); }, nullptr)
            .PrintReport();
    }

    // A custom exercise of one chord printed to `path` from the editor's menu through the real printer.
    // The editor expects to be run again once the job is out.
    void PrintCustomTo(const QString& path, IPrompts& prompts) {
        // Host whose callbacks do nothing. The editor needs a host, but these tests only print.
        class NoHost : public IExerciseHost {
        public:
            void EndExercise() override {}
            void CreateExercise(const ExerciseSelection&) override {}
            void ClearForStart() override {}
            void ShowExerciseChooser(int) override {}
        } host;
        qprinter.setOutputFileName(path);
        QtLinePrinter printer(qprinter);
        FakeClock clock;
        SeededRandom random{1};
        FakeCommonDialog dialog;
        FakeMidiOut midi;
        CustomForm editor(AppContext{prompts, clock, random, dialog, midi, printer, folder.path()},
                          preferences, host);
        editor.show();
        // Choosing an entry of the function list and pressing Move adds the exercise's one chord.
        editor.FuncCombo->setCurrentIndex(4);
        editor.MoveButton->click();
        dialog.choices.push_back({true, {}, 0, 1});
        // Emits aboutToShow before triggering Print, as opening the menu would, so the menu's
        // items are in their current state when Print runs.
        emit editor.mnuExercise->aboutToShow();
        editor.mnuPrint->trigger();
        // Whether the job succeeded or failed, no print splash is left by the time the menu action
        // returns.
        EXPECT_EQ(editor.printSplash(), nullptr);
        EXPECT_TRUE(editor.TakeReturnAfterPrint());
    }

    static QByteArray Contents(const QString& path) {
        QFile file(path);
        // Gives an empty array when the file cannot be opened, so a missing file never equals a
        // non-empty older content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The text of the file, page by page, each line without its layout blanks; empty lines left out.
    static QList<QStringList> PdfPages(const QString& path) {
        QProcess pdftotext;
        // pdftotext writes to standard output ("-") and separates pages with form feeds.
        // waitForFinished(-1) waits without a time limit. simplified() collapses the -layout
        // column padding, so lines compare with score strings simplified the same way.
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        EXPECT_TRUE(pdftotext.waitForFinished(-1));
        EXPECT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
        QList<QStringList> pages;
        for (const QString& page : QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QChar('\f'))) {
            QStringList lines;
            for (const QString& line : page.split(QChar('\n')))
                if (!line.trimmed().isEmpty())
                    lines << line.simplified();
            if (!lines.isEmpty())
                pages << lines;
        }
        return pages;
    }
};

TEST_F(PdfPrintTest, AReportPrintedToPdfReadsBackInOrderOverTwoPages) {
    // Skips rather than fails when pdftotext is not installed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed; scripts/install-deps.sh installs it";
    FakePrompts prompts;
    FakeCommonDialog dialog;
    FakeClock clock;
    CProgressReport report(prompts, dialog, clock, preferences);
    report.UserName(QStringLiteral("Ada Lovelace"));
    // More score lines than one page holds.
    constexpr int kGrades = 90;
    for (int i = 0; i < kGrades; ++i) {
        auto grade = std::make_shared<CGrade>(clock);
        grade->Exercise(0, 0);
        grade->Score(i);
        grade->TotChords(10);
        report.RecordScore(grade);
    }
    QtLinePrinter printer(qprinter);
    dialog.choices.push_back({true, {}, 0, 1});
    ReportPrint(
        report, dialog, printer, clock, prompts,
        [](QDialog& d) { dynamic_cast<PrintForm&>(d).OKBtn->click(); }, nullptr)
        .PrintReport();

    // Pages are joined before comparing, so only the page count and the full order are checked,
    // not where the page break falls.
    const QList<QStringList> pages = PdfPages(qprinter.outputFileName());
    ASSERT_GE(pages.size(), 2) << "a page that is full starts the next one";
    QStringList lines;
    for (const QStringList& page : pages)
        lines << page;
    QStringList expected{QStringLiteral("Triadix Progress Report"), QStringLiteral("Ada Lovelace")};
    const QLocale& locale = report.Locale();
    // The date and time line uses the report's locale in long format, joined by one space and
    // simplified like the lines read back.
    expected << (locale.toString(clock.now.date(), QLocale::LongFormat) + ' ' +
                 locale.toString(clock.now.time(), QLocale::LongFormat))
                    .simplified();
    expected << QStringLiteral("Chapter One");
    for (const auto& grade : report.Scores(0))
        expected << report.MakeScoreString(*grade).simplified();
    EXPECT_EQ(lines, expected);
}

TEST_F(PdfPrintTest, AReportThatCannotBeWrittenIsReportedAsNotPrinted) {
    // The folder in the path does not exist, so the printer cannot create the file. One box
    // results, starting with the report's sentence and naming the path.
    const QString path = folder.filePath(QStringLiteral("no such folder/report.pdf"));
    FakePrompts prompts;
    PrintReportTo(path, prompts);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(prompts.boxes[0].text.startsWith(QStringLiteral("The progress report was not printed.")));
    EXPECT_TRUE(prompts.boxes[0].text.contains(path)) << prompts.boxes[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

// The line printer reports the failure on the first PrintLine, before any EndDoc, and its Error
// names the path.
TEST_F(PdfPrintTest, AFileThatCannotBeWrittenFailsTheFirstLineAndSaysWhich) {
    const QString path = folder.filePath(QStringLiteral("no such folder/printed.pdf"));
    qprinter.setOutputFileName(path);
    QtLinePrinter printer(qprinter);
    EXPECT_FALSE(printer.PrintLine(QStringLiteral("Triadix Custom Exercise")));
    EXPECT_TRUE(printer.Error().contains(path)) << printer.Error().toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

// The editor's Print path ends with one box that names the path, and no file is created.
TEST_F(PdfPrintTest, ACustomExerciseThatCannotBeWrittenEndsInOrderAndSaysWhy) {
    const QString path = folder.filePath(QStringLiteral("no such folder/printed.pdf"));
    FakePrompts prompts;
    PrintCustomTo(path, prompts);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(prompts.boxes[0].text.contains(path)) << prompts.boxes[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

// Skipped when the small disk cannot be mounted. Each of four cases, report or custom and new or
// existing name, must raise one box with the right sentence, the path and "Disk Full".
TEST_F(PdfPrintTest, APrintoutThatDoesNotFitOnTheDiskIsNotPrintedAndLeavesNoFile) {
    SmallDisk disk;
    if (!disk.Mounted())
        GTEST_SKIP() << disk.WhyNot().toStdString();
    const QByteArray older = "an older printout";
    for (const char* name : {"older report.pdf", "older custom.pdf"}) {
        QFile file(disk.FilePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(older) == older.size());
    }
    // The disk is filled after the older files are written, so they exist but nothing more fits.
    // The listing is taken afterwards and compared after each case to catch leftover files.
    ASSERT_TRUE(disk.Fill(QStringLiteral("filler")));
    const QStringList entries = disk.Entries();

    struct Case {
        const char* name;
        bool custom;
        bool hadFile;
    };
    for (const Case& c : {Case{"new report.pdf", false, false}, Case{"older report.pdf", false, true},
                          Case{"new custom.pdf", true, false}, Case{"older custom.pdf", true, true}}) {
        SCOPED_TRACE(c.name);
        const QString path = disk.FilePath(QString::fromLatin1(c.name));
        FakePrompts prompts;
        if (c.custom)
            PrintCustomTo(path, prompts);
        else
            PrintReportTo(path, prompts);
        ASSERT_EQ(prompts.boxes.size(), 1u) << "a printout that was not written says so";
        const QString& text = prompts.boxes[0].text;
        EXPECT_TRUE(text.startsWith(c.custom ? QStringLiteral("The custom exercise was not printed.\n")
                                             : QStringLiteral("The progress report was not printed.\n")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(path) && text.contains(QStringLiteral("Disk Full"))) << text.toStdString();
        if (c.hadFile)
            EXPECT_EQ(Contents(path), older) << "the older file stays as it was";
        else
            EXPECT_FALSE(QFile::exists(path)) << "no empty or partial file under the name";
        EXPECT_EQ(disk.Entries(), entries) << "nothing is left beside it";
    }
}

// KillDoc after one line leaves the older file untouched. The listing includes hidden files, so a
// temporary file left beside it would show.
TEST_F(PdfPrintTest, ADroppedDocumentLeavesTheOlderFileAsItWas) {
    const QString path = folder.filePath(QStringLiteral("printed.pdf"));
    const QByteArray older = "an older printout";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(older) == older.size());
    }
    QtLinePrinter printer(qprinter);
    ASSERT_TRUE(printer.PrintLine(QStringLiteral("Triadix Progress Report")));
    printer.KillDoc();
    EXPECT_EQ(Contents(path), older);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"printed.pdf"});

    // The next document is written whole, in its place.
    ASSERT_TRUE(printer.PrintLine(QStringLiteral("Triadix Progress Report")));
    ASSERT_TRUE(printer.EndDoc()) << printer.Error().toStdString();
    EXPECT_TRUE(Contents(path).startsWith("%PDF-"));
}

TEST_F(PdfPrintTest, ThePdfHasThePagesThePrinterDialogSetUp) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed; scripts/install-deps.sh installs it";
    // Letter is 612 by 792 points upright, so in landscape pdfinfo must report 792 x 612.
    qprinter.setPageSize(QPageSize(QPageSize::Letter));
    qprinter.setPageOrientation(QPageLayout::Landscape);
    QtLinePrinter printer(qprinter);
    ASSERT_TRUE(printer.PrintLine(QStringLiteral("Triadix Progress Report")));
    ASSERT_TRUE(printer.EndDoc()) << printer.Error().toStdString();
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {qprinter.outputFileName()});
    ASSERT_TRUE(pdfinfo.waitForFinished(-1));
    EXPECT_TRUE(QString::fromUtf8(pdfinfo.readAllStandardOutput()).contains(QStringLiteral("792 x 612 pts")));
}

TEST_F(PdfPrintTest, FontSettingsTheDeviceRefusesLeaveTheFontAlone) {
    QtLinePrinter printer(qprinter);
    const QString family = printer.FontName();
    // An unknown family is refused and the current one kept. The last listed family is accepted,
    // as are size 18 and bold.
    EXPECT_FALSE(printer.SetFontName(QStringLiteral("No Such Font Family 12345")));
    EXPECT_EQ(printer.FontName(), family);
    ASSERT_FALSE(printer.Fonts().isEmpty());
    EXPECT_TRUE(printer.SetFontName(printer.Fonts().last()));
    EXPECT_EQ(printer.FontName(), printer.Fonts().last());
    EXPECT_TRUE(printer.SetFontSize(18));
    EXPECT_TRUE(printer.SetFontBold(true));
    EXPECT_EQ(printer.FontSize(), 18);
    EXPECT_TRUE(printer.FontBold());
    // DeviceName is the output file's name without its folder.
    EXPECT_EQ(printer.DeviceName(), "printed.pdf");
}

} // namespace
