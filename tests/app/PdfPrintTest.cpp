// The real line printer writing a PDF file, read back with poppler's pdftotext: the lines arrive in order,
// a long report runs onto a second page, and a file that cannot be written is a failure the printing
// routines hear of.

#include "app/QtLinePrinter.h"
#include "core/AppContext.h"
#include "core/ExerciseHost.h"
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

class PdfPrintTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QPrinter qprinter{QPrinter::HighResolution};

    void SetUp() override {
        ResetGlobals();
        BuildTables();
        qprinter.setOutputFormat(QPrinter::PdfFormat);
        qprinter.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
    }
    void TearDown() override { ResetGlobals(); }

    // The text of the file, page by page, each line without its layout blanks; empty lines left out.
    static QList<QStringList> PdfPages(const QString& path) {
        QProcess pdftotext;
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
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed; scripts/install-deps.sh installs it";
    FakePrompts prompts;
    FakeCommonDialog dialog;
    FakeClock clock;
    CProgressReport report(prompts, dialog, clock);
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

    const QList<QStringList> pages = PdfPages(qprinter.outputFileName());
    ASSERT_GE(pages.size(), 2) << "a page that is full starts the next one";
    QStringList lines;
    for (const QStringList& page : pages)
        lines << page;
    QStringList expected{QStringLiteral("Triadix Progress Report"), QStringLiteral("Ada Lovelace")};
    const QLocale& locale = report.Locale();
    expected << (locale.toString(clock.now.date(), QLocale::LongFormat) + ' ' +
                 locale.toString(clock.now.time(), QLocale::LongFormat))
                    .simplified();
    expected << QStringLiteral("Chapter One");
    for (const auto& grade : report.Scores(0))
        expected << report.MakeScoreString(*grade).simplified();
    EXPECT_EQ(lines, expected);
}

TEST_F(PdfPrintTest, AReportThatCannotBeWrittenIsReportedAsNotPrinted) {
    const QString path = folder.filePath(QStringLiteral("no such folder/report.pdf"));
    qprinter.setOutputFileName(path);
    FakePrompts prompts;
    FakeCommonDialog dialog;
    FakeClock clock;
    CProgressReport report(prompts, dialog, clock);
    report.UserName(QStringLiteral("Ada Lovelace"));
    QtLinePrinter printer(qprinter);
    dialog.choices.push_back({true, {}, 0, 1});
    ReportPrint(
        report, dialog, printer, clock, prompts,
        [](QDialog& d) { dynamic_cast<PrintForm&>(d).OKBtn->click(); }, nullptr)
        .PrintReport();
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(prompts.boxes[0].text.startsWith(QStringLiteral("The progress report was not printed.")));
    EXPECT_TRUE(prompts.boxes[0].text.contains(path)) << prompts.boxes[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(PdfPrintTest, AFileThatCannotBeWrittenFailsTheFirstLineAndSaysWhich) {
    const QString path = folder.filePath(QStringLiteral("no such folder/printed.pdf"));
    qprinter.setOutputFileName(path);
    QtLinePrinter printer(qprinter);
    EXPECT_FALSE(printer.PrintLine(QStringLiteral("Triadix Custom Exercise")));
    EXPECT_TRUE(printer.Error().contains(path)) << printer.Error().toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(PdfPrintTest, ACustomExerciseThatCannotBeWrittenEndsInOrderAndSaysWhy) {
    class NoHost : public IExerciseHost {
    public:
        void EndExercise() override {}
        void CreateExercise() override {}
        void ClearForStart() override {}
        void ShowExerciseChooser(int) override {}
    } host;
    const QString path = folder.filePath(QStringLiteral("no such folder/printed.pdf"));
    qprinter.setOutputFileName(path);
    QtLinePrinter printer(qprinter);
    FakePrompts prompts;
    FakeClock clock;
    SeededRandom random{1};
    FakeCommonDialog dialog;
    FakeMidiOut midi;
    CustomForm editor(AppContext{prompts, clock, random, dialog, midi, printer, folder.path()}, host);
    editor.show();
    editor.FuncCombo->setCurrentIndex(4);
    editor.MoveButton->click();
    dialog.choices.push_back({true, {}, 0, 1});
    emit editor.mnuExercise->aboutToShow();
    editor.mnuPrint->trigger();

    EXPECT_EQ(editor.printSplash(), nullptr);
    EXPECT_TRUE(editor.TakeReturnAfterPrint());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(prompts.boxes[0].text.contains(path)) << prompts.boxes[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    customChords.clear();
}

TEST_F(PdfPrintTest, FontSettingsTheDeviceRefusesLeaveTheFontAlone) {
    QtLinePrinter printer(qprinter);
    const QString family = printer.FontName();
    EXPECT_FALSE(printer.SetFontName(QStringLiteral("No Such Font Family 12345")));
    EXPECT_EQ(printer.FontName(), family);
    ASSERT_FALSE(printer.Fonts().isEmpty());
    EXPECT_TRUE(printer.SetFontName(printer.Fonts().last()));
    EXPECT_EQ(printer.FontName(), printer.Fonts().last());
    EXPECT_TRUE(printer.SetFontSize(18));
    EXPECT_TRUE(printer.SetFontBold(true));
    EXPECT_EQ(printer.FontSize(), 18);
    EXPECT_TRUE(printer.FontBold());
    EXPECT_EQ(printer.DeviceName(), "printed.pdf");
}

} // namespace
