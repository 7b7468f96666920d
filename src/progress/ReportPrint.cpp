#include "progress/ReportPrint.h"

#include "core/Clock.h"
#include "core/CommonDialog.h"
#include "core/Globals.h"
#include "core/LinePrinter.h"
#include "progress/CProgressReport.h"
#include "progress/PrintForm.h"
#include "widgets/PrintSplash.h"

#include <QLabel>

namespace {
// Score lines stand five character positions in from the left edge.
const QString kIndent = QStringLiteral("     ");
// The document's name on the "Printing" window and its first printed line.
const QString kTitle = QStringLiteral("Triadix Progress Report");
} // namespace

ReportPrint::ReportPrint(CProgressReport& report, CommonDialog& dialog, ILinePrinter& printer, IClock& clock,
                         ModalRunner runModal, QWidget* window)
    : report_(report), dialog_(dialog), printer_(printer), clock_(clock), runModal_(std::move(runModal)),
      window_(window) {}

ReportPrint::~ReportPrint() = default;

bool ReportPrint::ConfirmPrint() {
    {
        PrintForm form(report_, window_);
        runModal_(form);
    }
    if (!report_.doPrint)
        return false;
    return ShowPrinterDialog();
}

bool ReportPrint::ShowPrinterDialog() {
    dialog_.CancelError = true;
    dialog_.Flags = 0;
    return dialog_.ShowPrinter() != CommonDialog::kCancelled;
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
    for (int c = 0; c < kChapters; ++c)
        grades += report_.Scores(c).size();
    const qsizetype chapters = report_.printChapter == -1 ? kChapters : 1;
    const qsizetype printed =
        report_.printChapter == -1 ? grades : report_.Scores(report_.printChapter).size();
    bar.SetMax(static_cast<double>(printed + chapters));
    splash_->DocTitle->setText(kTitle);
    ShowPrintSplash(*splash_, printer_);
}

void ReportPrint::Advance() {
    PrintProgressBar& bar = splash_->PrintProgress();
    bar.SetValue(bar.Value() + 1);
}

void ReportPrint::PrintReport() {
    if (!ConfirmPrint())
        return;
    SetupPrintSplash();
    // Each step is tried even when one before it failed: a line that cannot be printed is left out.
    const auto chapterLines = [this](int chapter) {
        printer_.SetFontSize(12);
        printer_.SetFontBold(true);
        printer_.PrintLine(QStringLiteral("Chapter ") + ChapterNames(chapter));
        printer_.SetFontBold(false);
        printer_.SetFontSize(10);
        for (const auto& grade : report_.Scores(chapter)) {
            printer_.PrintLine(kIndent + report_.MakeScoreString(*grade));
            Advance();
        }
    };
    const int copies = dialog_.Copies;
    for (int copy = 1; copy <= copies; ++copy) {
        splash_->PrintProgress().SetValue(0);
        SetupPrintReport();
        printer_.PrintLine(QString());
        printer_.PrintLine(QString());
        printer_.SetFontSize(18);
        printer_.PrintLine(kTitle);
        printer_.PrintLine(report_.UserName());
        printer_.SetFontSize(12);
        printer_.PrintLine(QStringLiteral(" "));
        const QDateTime now = clock_.Now();
        const QLocale& locale = report_.Locale();
        printer_.PrintLine(locale.toString(now.date(), QLocale::LongFormat) + QLatin1Char(' ') +
                           locale.toString(now.time(), QLocale::LongFormat));
        printer_.PrintLine(QStringLiteral(" "));
        if (report_.printChapter == -1) {
            for (int c = 0; c < kChapters; ++c) {
                if (!report_.Scores(c).empty()) {
                    chapterLines(c);
                    printer_.PrintLine(QStringLiteral(" "));
                }
                Advance();
            }
        } else {
            chapterLines(report_.printChapter);
            Advance();
        }
        printer_.EndDoc();
    }
    splash_.reset();
}
