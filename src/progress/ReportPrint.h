#pragma once
// Printing the progress report: the print dialog, the printer dialog, the "Printing" window and the lines
// themselves (a title block, then each chapter's heading and score lines), once per copy, each copy a job of
// its own.

#include <QCoreApplication>
#include <QPointer>
#include <functional>
#include <memory>

class CProgressReport;
class CommonDialog;
class IClock;
class ILinePrinter;
class IPrompts;
class PrintSplash;
class QDialog;
class QWidget;

class ReportPrint {
    Q_DECLARE_TR_FUNCTIONS(ReportPrint)

public:
    using ModalRunner = std::function<void(QDialog&)>;
    // `window` is the window that asks: the dialog and the "Printing" window belong to it.
    ReportPrint(CProgressReport& report, CommonDialog& dialog, ILinePrinter& printer, IClock& clock,
                IPrompts& prompts, ModalRunner runModal, QWidget* window);
    ~ReportPrint();

    void PrintReport();
    // The print dialog, then the printer dialog; true when printing shall go ahead.
    bool ConfirmPrint();
    // False only when the user cancelled the printer dialog.
    bool ShowPrinterDialog();
    // Arial when the printer has it; otherwise its own font stays.
    void SetupPrintReport();
    void SetupPrintSplash();

private:
    static QString Title();
    // The dialogs and the "Printing" window have come and gone over the window that asked: it is on top and
    // active again.
    void BackToWindow();
    // One step of the progress bar; a step past its end is not shown.
    void Advance();
    // One copy, as one job; false when the printer failed, and then the job is dropped.
    bool PrintCopy();

    CProgressReport& report_;
    CommonDialog& dialog_;
    int copies_ = 1; // of the printer dialog's last choice
    ILinePrinter& printer_;
    IClock& clock_;
    IPrompts& prompts_;
    ModalRunner runModal_;
    QPointer<QWidget> window_;
    std::unique_ptr<PrintSplash> splash_;
};
