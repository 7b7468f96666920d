// Printing the progress report on a recording printer: the lines with their fonts, the jobs, the print dialog
// and the "Printing" window's bar.

#include "progress/ReportPrint.h"
#include "progress/PrintForm.h"

#include "ProgressFixture.h"
#include "support/RecordingPrinter.h"
#include "widgets/PrintSplash.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

using Line = RecordingPrinter::Line;

// Scans the top-level widgets for a visible PrintSplash and returns the first, or null. The
// printer hooks use it to see that the Printing window is up while a line goes out, and Print uses
// it to see that the window has closed.
PrintSplash* ShownSplash() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* splash = qobject_cast<PrintSplash*>(w); splash && splash->isVisible())
            return splash;
    return nullptr;
}

class ReportPrintTest : public ProgressFixture {
protected:
    // Records every job as its lines, each with text, font, size and bold, and can be made to
    // fail; the hooks set in SetUp read the Printing window mid-job.
    RecordingPrinter printer;
    // What the print dialog is made to do; the complete report and OK unless a test says otherwise.
    std::function<void(PrintForm&)> choose = [](PrintForm& form) { form.OKBtn->click(); };
    // Counts how many times the dialog runner was handed a PrintForm.
    int printForms = 0;
    std::vector<double> progressAtLine; // the bar's value as each line is printed
    // The bar's value just before each document ends, one entry per job.
    std::vector<double> progressAtEnd;
    // The bar's maximum as last read before a line; it stays -1 if no line was printed.
    double maximum = -1;

    void SetUp() override {
        ProgressFixture::SetUp();
        report->UserName(QStringLiteral("Ada Lovelace"));
        // A failed ASSERT here returns only from the hook, so the test is marked failed while
        // printing carries on.
        printer.beforeLine = [this](int) {
            PrintSplash* splash = ShownSplash();
            ASSERT_NE(splash, nullptr);
            progressAtLine.push_back(splash->PrintProgress().Value());
            maximum = splash->PrintProgress().Max();
        };
        printer.beforeEnd = [this] {
            PrintSplash* splash = ShownSplash();
            ASSERT_NE(splash, nullptr);
            progressAtEnd.push_back(splash->PrintProgress().Value());
        };
    }
    // Queues an accepted printer-dialog answer with `copies`, then runs a whole print on the
    // fixture's fakes. The runner shows the PrintForm first, so it sets itself up as on show, and
    // only then lets `choose` click.
    void Print(int copies = 1) {
        dialog.choices.push_back({true, {}, 0, copies});
        ReportPrint(
            *report, dialog, printer, clock, prompts,
            [this](QDialog& d) {
                auto* form = dynamic_cast<PrintForm*>(&d);
                ASSERT_NE(form, nullptr);
                ++printForms;
                form->show();
                choose(*form);
            },
            nullptr)
            .PrintReport();
        EXPECT_EQ(ShownSplash(), nullptr) << "the Printing window is closed at the end";
    }
    std::vector<Line> TitleBlock(double firstSize = 10) const {
        const QLocale& locale = report->Locale();
        const QString when = locale.toString(clock.now.date(), QLocale::LongFormat) + ' ' +
                             locale.toString(clock.now.time(), QLocale::LongFormat);
        // The two blank lines go out before any size is set, so they carry whatever size the
        // printer already has, 10 on a fresh one. The date and time come from the fake clock, in
        // the report locale's long formats joined by a space.
        return {{"", "Arial", firstSize, false},
                {"", "Arial", firstSize, false},
                {"Triadix Progress Report", "Arial", 18, false},
                {"Ada Lovelace", "Arial", 18, false},
                {" ", "Arial", 12, false},
                {when, "Arial", 12, false},
                {" ", "Arial", 12, false}};
    }
    // Takes `a` by value, so the caller's vector is left as it was and the joined copy is
    // returned.
    template <typename T> static std::vector<T> Joined(std::vector<T> a, const std::vector<T>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    Line Heading(const char* text) const { return {text, "Arial", 12, true}; }
    // Builds the text with the report's own MakeScoreString, indented five spaces, so these tests
    // check where score lines go and in what font, not how a score reads.
    Line ScoreLine(int chapter, int index) const {
        return {"     " + report->MakeScoreString(*report->Scores(chapter)[index]), "Arial", 10, false};
    }
    static Line Space() { return {" ", "Arial", 10, false}; }
    // Grades in the first and the sixth chapter only.
    void FillChaptersOneAndSix() {
        report->RecordScore(Grade(0, 0, 0, 80));
        report->RecordScore(Grade(0, 1, 1, 60));
        report->RecordScore(Grade(5, 2, 0, 90));
    }
};

TEST_F(ReportPrintTest, CompleteReportHasHeadingsOnlyForChaptersWithGrades) {
    FillChaptersOneAndSix();
    Print();
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0],
              Joined(TitleBlock(), {Heading("Chapter One"), ScoreLine(0, 0), ScoreLine(0, 1), Space(),
                                    Heading("Chapter Six"), ScoreLine(5, 0), Space()}));
    // One step after each score line and one per chapter; the bar ends exactly full.
    const std::vector<double> title(7, 0.0);
    // Across the seven chapter lines the bar reads 0, 0, 1, 2, 7, 7, 8. The two Chapter One scores
    // add 1 each; finishing Chapter One and passing the four gradeless chapters adds 5 before
    // Chapter Six's heading; and its one score makes 8.
    EXPECT_EQ(progressAtLine, Joined(title, {0, 0, 1, 2, 7, 7, 8}));
    // Three scores plus one step per chapter, gradeless chapters included; the maximum equals it,
    // so the bar is full at the end.
    constexpr double kSteps = 3 + kChapters;
    EXPECT_EQ(progressAtEnd, std::vector<double>{kSteps});
    EXPECT_EQ(maximum, kSteps);
}

TEST_F(ReportPrintTest, OneChapterOrAnEmptyReport) {
    struct Case {
        const char* name;
        bool fill;
        int chapter; // -1 complete, else the chapter chosen in the dialog
    };
    for (const Case& c : {Case{"empty complete report", false, -1}, Case{"empty chapter", false, 3},
                          Case{"chapter with grades", true, 5}, Case{"chapter without grades", true, 2}}) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty report, and the name is set again so the title block's
        // name line is known.
        report->ClearReport();
        report->UserName(QStringLiteral("Ada Lovelace"));
        printer.SetFontSize(10); // as a fresh printer has it
        // Only the jobs and the end values are checked per case, so only those are cleared;
        // `maximum` is overwritten by every printed line.
        printer.jobs.clear();
        progressAtEnd.clear();
        if (c.fill)
            FillChaptersOneAndSix();
        // Captures the case by reference, which holds because the lambda runs inside Print while
        // `c` is alive.
        choose = [&c](PrintForm& form) {
            if (c.chapter >= 0) {
                form.PartialOption->click();
                form.ChapCombo->setCurrentIndex(c.chapter);
            }
            form.OKBtn->click();
        };
        Print();
        // -1 is how the report holds a complete print.
        EXPECT_EQ(report->printChapter, c.chapter);
        std::vector<Line> expected = TitleBlock();
        // A complete report without grades still steps once per chapter. A single chapter steps
        // once plus once per score: Chapter Six with its one grade ends at 2, and Chapter Three
        // without grades ends at 1.
        double steps = c.chapter == -1 ? kChapters : 1;
        // A single chapter gets its heading even with no grades and, unlike the complete report,
        // no trailing space line.
        if (c.chapter >= 0) {
            expected.push_back(Heading(c.chapter == 5   ? "Chapter Six"
                                       : c.chapter == 3 ? "Chapter Four"
                                                        : "Chapter Three"));
            for (std::size_t i = 0; i < report->Scores(c.chapter).size(); ++i)
                expected.push_back(ScoreLine(c.chapter, static_cast<int>(i)));
            steps += static_cast<double>(report->Scores(c.chapter).size());
        }
        ASSERT_EQ(printer.jobs.size(), 1u);
        EXPECT_EQ(printer.jobs[0], expected);
        EXPECT_EQ(progressAtEnd, std::vector<double>{steps});
        EXPECT_EQ(maximum, steps) << "the bar ends full";
    }
}

TEST_F(ReportPrintTest, EachCopyIsAJobOfItsOwnAndTheBarStartsAgain) {
    FillChaptersOneAndSix();
    // The printer dialog answers two copies.
    Print(2);
    ASSERT_EQ(printer.jobs.size(), 2u);
    // The second copy's first lines keep the size the first copy ended with.
    std::vector<Line> second = printer.jobs[0];
    // Blank opening lines carry the size the printer was left at; the first job ends on a 10 pt
    // space line, so both copies open at 10.
    second[0].size = second[1].size = 10;
    EXPECT_EQ(printer.jobs[1], second);
    // Each copy ends with the bar full at its own 3 + kChapters steps.
    EXPECT_EQ(progressAtEnd, (std::vector<double>{3 + kChapters, 3 + kChapters}));
    // In progressAtLine, index jobs[0].size() is the first line of the second job.
    EXPECT_EQ(progressAtLine[printer.jobs[0].size()], 0) << "the second copy starts the bar from 0";
}

TEST_F(ReportPrintTest, APrinterWithoutArialPrintsInItsOwnFont) {
    // Arialish sits in the list to show that a name merely starting with Arial is not taken for
    // it: every line comes out in Courier New.
    printer.fonts = {QStringLiteral("Courier New"), QStringLiteral("Arialish")};
    report->RecordScore(Grade(0));
    Print();
    ASSERT_EQ(printer.jobs.size(), 1u);
    for (const Line& line : printer.jobs[0])
        EXPECT_EQ(line.font, "Courier New") << line.text.toStdString();
    // Index 7 is the first line after the seven-line title block, the Chapter One heading, which
    // keeps its bold and 12 pt in the other font.
    EXPECT_EQ(printer.jobs[0][7].bold, true);
    EXPECT_EQ(printer.jobs[0][7].size, 12);
}

TEST_F(ReportPrintTest, CancelPrintsNothing) {
    report->RecordScore(Grade(0));
    // Cancel in the print dialog: the printer dialog is not shown.
    choose = [](PrintForm& form) { form.CancelBtn->click(); };
    // Print still queues an accepted printer answer, which goes unused here.
    Print();
    EXPECT_FALSE(report->doPrint);
    EXPECT_EQ(dialog.printers, 0);
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(progressAtLine.empty()) << "no Printing window, no line";

    // Cancel in the printer dialog.
    choose = [](PrintForm& form) { form.OKBtn->click(); };
    // The leftover answer is dropped so that the printer dialog takes the declined one.
    dialog.choices.clear();
    dialog.choices.push_back({false, {}, 0, 1});
    // Called directly rather than through Print, which would queue an accepted answer. The form is
    // not shown here, and the runner just clicks OK.
    ReportPrint(
        *report, dialog, printer, clock, prompts,
        [this](QDialog& d) { choose(*dynamic_cast<PrintForm*>(&d)); }, nullptr)
        .PrintReport();
    EXPECT_TRUE(report->doPrint);
    EXPECT_EQ(dialog.printers, 1);
    EXPECT_TRUE(prompts.boxes.empty()) << "a cancel says nothing";
    EXPECT_TRUE(printer.jobs.empty());
    // Nothing is left started on the printer either.
    EXPECT_TRUE(printer.pending.empty());
}

TEST_F(ReportPrintTest, PrintDialogOpensOnTheCompleteReportAndTheChapterOnShow) {
    report->ShowChapter(4);
    report->printChapter = 7; // last time's choice does not carry over into the dialog
    PrintForm form(*report);
    form.show();
    EXPECT_TRUE(form.CompleteOption->isChecked());
    // The combo opens on the chapter being shown, 4, not on the stored 7.
    EXPECT_EQ(form.ChapCombo->currentIndex(), 4);
    EXPECT_EQ(form.ChapCombo->currentText(), ReportChapterEntry(4));
    // Choosing a chapter alone does not select the partial report.
    form.ChapCombo->setCurrentIndex(2);
    form.OKBtn->click();
    // OK with the complete option still checked stores -1, the complete report.
    EXPECT_EQ(report->printChapter, -1);
    EXPECT_TRUE(report->doPrint);
}

TEST_F(ReportPrintTest, APrinterFailureDropsTheJobAndSaysWhat) {
    FillChaptersOneAndSix();
    struct Case {
        const char* name;
        int failFromLine;
        bool failEnd;
    };
    // failFromLine counts lines from the job's start: 3 is the title block's name line, and 9 is
    // the second score line after the heading at 7. The last case sets failEnd instead.
    for (const Case& c : {Case{"title block", 3, false}, Case{"score line", 9, false},
                          Case{"end of the document", 0, true}}) {
        SCOPED_TRACE(c.name);
        printer.jobs.clear();
        prompts.boxes.clear();
        printer.failFromLine = c.failFromLine;
        printer.failEnd = c.failEnd;
        // Two copies are asked for, so the single message checked below also shows that the second
        // copy was never started. Print still checks that the Printing window closes after a
        // failure.
        Print(2);
        EXPECT_TRUE(printer.jobs.empty()) << "nothing is sent that lacks lines";
        EXPECT_TRUE(printer.pending.empty()) << "nothing is left half printed";
        ASSERT_EQ(prompts.boxes.size(), 1u) << "one message, and no second copy tried";
        EXPECT_EQ(prompts.boxes[0].title, "Print Progress Report");
        // The message carries the printer's own error text.
        EXPECT_TRUE(prompts.boxes[0].text.contains(printer.Error())) << prompts.boxes[0].text.toStdString();
    }
}

} // namespace
