/*
 * PrintReport drives the job: ConfirmPrint runs PrintForm and then the printer dialog, which sets
 * copies_. SetupPrintSplash builds the "Printing" window and sizes its bar. PrintCopy sends each
 * copy as a job of its own, and printing stops at the first one that fails. Then the splash is
 * destroyed, and BackToWindow brings the asking window back before any error box. splash_ exists
 * only between SetupPrintSplash and its reset, so Advance and PrintCopy run only in that span.
 */
#include "progress/ReportPrint.h"

#include "core/Clock.h"
#include "core/CommonDialog.h"
#include "core/Globals.h"
#include "core/LinePrinter.h"
#include "core/Prompts.h"
#include "progress/CProgressReport.h"
#include "progress/PrintForm.h"
#include "widgets/PrintSplash.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>

namespace {
// Score lines stand five character positions in from the left edge.
const QString kIndent = QStringLiteral("     ");
} // namespace

// The document's name on the "Printing" window and its first printed line.
QString ReportPrint::Title() {
    return tr("Triadix Progress Report");
}

ReportPrint::ReportPrint(CProgressReport& report, CommonDialog& dialog, ILinePrinter& printer, IClock& clock,
                         IPrompts& prompts, ModalRunner runModal, QWidget* window)
    : report_(report), dialog_(dialog), printer_(printer), clock_(clock), prompts_(prompts),
      runModal_(std::move(runModal)), window_(window) {}

ReportPrint::~ReportPrint() = default;

bool ReportPrint::ConfirmPrint() {
    {
        // The form lives in its own block, so it is destroyed before the printer dialog opens; its
        // answer comes back through report_.doPrint.
        PrintForm form(report_, window_);
        runModal_(form);
    }
    if (!report_.doPrint)
        return false;
    return ShowPrinterDialog();
}

bool ReportPrint::ShowPrinterDialog() {
    const std::optional<int> copies = dialog_.ChoosePrinter(window_);
    if (!copies)
        return false;
    // A cancelled dialog leaves copies_ at its previous value.
    copies_ = *copies;
    return true;
}

void ReportPrint::SetupPrintReport() {
    const QStringList fonts = printer_.Fonts();
    for (const QString& name : fonts)
        if (name == QLatin1String("Arial"))
            printer_.SetFontName(QStringLiteral("Arial"));
}

void ReportPrint::SetupPrintSplash() {
    splash_ = std::make_unique<PrintSplash>(window_);
    PrintProgressBar& bar = splash_->PrintProgress();
    bar.SetMin(0);
    // One step per score line and one per chapter handled: the bar ends full with the last step.
    qsizetype grades = 0;
    // Example: printing one chapter with 7 score lines gives a maximum of 7 + 1 = 8. PrintCopy
    // advances once per line and once for the chapter. For the whole report every chapter counts,
    // empty ones included.
    for (int c = 0; c < kChapters; ++c)
        grades += report_.Scores(c).size();
    const qsizetype chapters = report_.printChapter == -1 ? kChapters : 1;
    const qsizetype printed =
        report_.printChapter == -1 ? grades : report_.Scores(report_.printChapter).size();
    bar.SetMax(static_cast<double>(printed + chapters));
    splash_->DocTitle->setText(Title());
    ShowPrintSplash(*splash_, printer_);
}

void ReportPrint::BackToWindow() {
    // window_ is a QPointer, so a window destroyed during the dialogs reads as null and is
    // skipped.
    if (!window_ || !window_->isVisible())
        return;
    window_->raise();
    window_->activateWindow();
    // The activation comes back as an event: let it in before a box is shown, so the box belongs here too.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ReportPrint::Advance() {
    PrintProgressBar& bar = splash_->PrintProgress();
    bar.SetValue(bar.Value() + 1);
}

void ReportPrint::PrintReport() {
    if (!ConfirmPrint()) {
        BackToWindow();
        return;
    }
    SetupPrintSplash();
    bool printed = true;
    // Example: with 3 copies and the second failing, the third is never started.
    for (int copy = 1; printed && copy <= copies_; ++copy)
        printed = PrintCopy();
    // The splash goes first, so the window is raised and any box shown only after it has gone.
    splash_.reset();
    BackToWindow();
    if (!printed)
        prompts_.MsgBox(tr("The progress report was not printed.\n%1").arg(printer_.Error()),
                        tr("Print Progress Report"), IPrompts::Buttons::Ok, IPrompts::Icon::Exclamation);
}

bool ReportPrint::PrintCopy() {
    // A report with lines missing is no printout of it: the first line that fails drops the job.
    bool printed = true;
    // Once a line fails, later lines are skipped, but font changes and Advance still run.
    const auto line = [this, &printed](const QString& text) {
        if (printed)
            printed = printer_.PrintLine(text);
    };
    const auto chapterLines = [this, &line](int chapter) {
        printer_.SetFontSize(12);
        printer_.SetFontBold(true);
        line(tr("Chapter %1").arg(ChapterNames(chapter)));
        printer_.SetFontBold(false);
        printer_.SetFontSize(10);
        for (const auto& grade : report_.Scores(chapter)) {
            line(kIndent + report_.MakeScoreString(*grade));
            Advance();
        }
    };
    // The bar restarts for each copy.
    splash_->PrintProgress().SetValue(0);
    SetupPrintReport();
    line(QString());
    line(QString());
    printer_.SetFontSize(18);
    line(Title());
    line(report_.UserName());
    printer_.SetFontSize(12);
    line(QStringLiteral(" "));
    // The clock is read once per copy, so each copy carries its own time of printing.
    const QDateTime now = clock_.Now();
    const QLocale& locale = report_.Locale();
    line(tr("%1 %2", "the date and time of printing")
             .arg(locale.toString(now.date(), QLocale::LongFormat),
                  locale.toString(now.time(), QLocale::LongFormat)));
    line(QStringLiteral(" "));
    // A printChapter of -1 means every chapter. Empty chapters get no heading but still advance
    // the bar, as SetupPrintSplash counted.
    if (report_.printChapter == -1) {
        for (int c = 0; c < kChapters; ++c) {
            if (!report_.Scores(c).empty()) {
                chapterLines(c);
                line(QStringLiteral(" "));
            }
            Advance();
        }
    } else {
        chapterLines(report_.printChapter);
        Advance();
    }
    // EndDoc's own result decides success; a job with a failed line is dropped instead.
    if (printed)
        return printer_.EndDoc();
    printer_.KillDoc();
    return false;
}
