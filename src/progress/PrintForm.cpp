/*
 * Builds the print dialog: two options inside a frame, a list of every chapter, and OK, Cancel and
 * Help buttons. It opens on the complete report, with the chapter on show selected in the list. OK
 * writes doPrint as true and printChapter as -1 for the complete report or as the chosen chapter's
 * index. Cancel, Escape and the window's close write doPrint as false, and the caller reads both
 * values from the report once the dialog closes.
 */
#include "progress/PrintForm.h"

#include "core/Globals.h"
#include "progress/CProgressReport.h"
#include "widgets/HelpLink.h"
#include "widgets/TextFit.h"
#include "widgets/WindowGeometry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

PrintForm::PrintForm(CProgressReport& report, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      report_(report) {
    setObjectName(QStringLiteral("PrintForm"));
    setWindowTitle(tr("Print Progress Report"));
    setFixedSize(TwipsToPixels(5700), TwipsToPixels(2115));

    CoverFrame = new QGroupBox(tr("What to print"), this);
    CoverFrame->setObjectName(QStringLiteral("CoverFrame"));
    CoverFrame->setGeometry(TwipsRect(240, 120, 3975, 1815));
    // The options and the list are placed in the window's twips, as the frame only surrounds them.
    const QPoint frame = CoverFrame->pos();
    // Children of the frame are placed relative to it: an option at 720 twips in the window, with
    // the frame at 240, lands 480 twips inside the frame.
    const auto inFrame = [&frame](int left, int top, int width, int height) {
        return TwipsRect(left, top, width, height).translated(-frame);
    };
    CompleteOption = new QRadioButton(tr("A complete report with all chapters"), CoverFrame);
    CompleteOption->setObjectName(QStringLiteral("CompleteOption"));
    // The options and the list reach further right than their classic sizes: this platform's fonts are wider.
    CompleteOption->setGeometry(inFrame(720, 480, 3375, 255));
    PartialOption = new QRadioButton(tr("A partial report of only:"), CoverFrame);
    PartialOption->setObjectName(QStringLiteral("PartialOption"));
    PartialOption->setGeometry(inFrame(720, 840, 3375, 255));
    ChapCombo = new QComboBox(CoverFrame);
    ChapCombo->setObjectName(QStringLiteral("ChapCombo"));
    ChapCombo->setEditable(false);
    ChapCombo->setGeometry(inFrame(960, 1200, 3135, 315));
    for (int c = 0; c < kChapters; ++c)
        ChapCombo->addItem(ReportChapterEntry(c));

    OKBtn = MakeDefaultButton(this, "OKBtn", tr("OK"), TwipsRect(4440, 240, 1095, 495));
    CancelBtn = MakeButton(this, "CancelBtn", tr("Cancel"), TwipsRect(4440, 840, 1095, 495));
    HelpBtn = MakeButton(this, "HelpBtn", tr("Help"), TwipsRect(4440, 1440, 1095, 495));
    LinkHelp(*HelpBtn, HelpTopic::Print);
    connect(OKBtn, &QPushButton::clicked, this, &PrintForm::OKBtn_Click);
    connect(CancelBtn, &QPushButton::clicked, this, &PrintForm::CancelBtn_Click);

    CompleteOption->setChecked(true);
    ChapCombo->setCurrentIndex(report_.ChapterOnShow());
    FitToTexts(*this);
    CenterOnScreen(*this);
}

void PrintForm::OKBtn_Click() {
    report_.doPrint = true;
    // The list holds chapters 0 to kChapters - 1 in order, so its index is the chapter number.
    report_.printChapter = CompleteOption->isChecked() ? -1 : ChapCombo->currentIndex();
    accept();
}

void PrintForm::CancelBtn_Click() {
    report_.doPrint = false;
    QDialog::reject();
}

// CancelBtn_Click ends in QDialog::reject, not in this override, so the call does not loop back
// here.
void PrintForm::reject() {
    CancelBtn_Click();
}
