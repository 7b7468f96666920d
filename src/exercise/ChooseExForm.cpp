/*
 * Builds a fixed-size modal dialog, lays out its controls in twips and fills the exercise list
 * with the chapter's part names in the checked mode. A change of mode refills the list and keeps
 * the selected row. OK or a double click passes the chapter, the selected row and the mode to the
 * host, then closes the dialog with accept.
 */
#include "exercise/ChooseExForm.h"

#include "core/ExerciseHost.h"
#include "core/Globals.h"
#include "harmony/SpokenNames.h"
#include "widgets/HelpLink.h"
#include "widgets/TextFit.h"
#include "widgets/WindowGeometry.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

ChooseExForm::ChooseExForm(int chapter, IExerciseHost& host, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      chapter_(chapter), host_(host) {
    setObjectName(QStringLiteral("ChooseExForm"));
    setModal(true);
    // 3735 x 3150 twips hold every control with its margin at the classic font; longer texts widen it.
    setFixedSize(TwipsToPixels(3735), TwipsToPixels(3150));

    ChooseLabel = new QLabel(tr("Click on an exercise, then click OK:"), this);
    ChooseLabel->setObjectName(QStringLiteral("ChooseLabel"));
    ChooseLabel->setGeometry(TwipsRect(240, 120, 5175, 255));
    ExerciseList = new QListWidget(this);
    ExerciseList->setObjectName(QStringLiteral("ExerciseList"));
    ExerciseList->setGeometry(TwipsRect(240, 480, 3255, 1035));
    ExerciseList->setSelectionMode(QAbstractItemView::SingleSelection);
    ModeFrame = new QGroupBox(tr("Mode"), this);
    ModeFrame->setObjectName(QStringLiteral("ModeFrame"));
    ModeFrame->setGeometry(TwipsRect(240, 1800, 1695, 975));
    MajorButton = new QRadioButton(tr("&Major"), ModeFrame);
    MajorButton->setObjectName(QStringLiteral("MajorButton"));
    // Child geometry is relative to the group box, so the frame's origin (240, 1800) is taken off
    // the form positions.
    MajorButton->setGeometry(TwipsRect(600 - 240, 2040 - 1800, 975, 255));
    MinorButton = new QRadioButton(tr("Mi&nor"), ModeFrame);
    MinorButton->setObjectName(QStringLiteral("MinorButton"));
    MinorButton->setGeometry(TwipsRect(600 - 240, 2400 - 1800, 975, 255));
    // Major is checked before the toggled connections exist, so this fires no refill; the
    // constructor fills the list once below.
    MajorButton->setChecked(true);
    OKButton = MakeDefaultButton(this, "OKButton", tr("OK"), TwipsRect(2400, 1680, 1095, 375));
    CancelButton = MakeButton(this, "CancelButton", tr("Cancel"), TwipsRect(2400, 2160, 1095, 375));
    HelpButton = MakeButton(this, "HelpButton", tr("Help"), TwipsRect(2400, 2640, 1095, 375));
    LinkHelp(*HelpButton, HelpTopic::Chooser);

    // Any change of mode refills the list, whether by mouse, keyboard or assistive technology; the button
    // being checked reports it, so the list is filled once per change.
    for (QRadioButton* mode : {MajorButton, MinorButton})
        connect(mode, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                FillList();
        });
    connect(OKButton, &QPushButton::clicked, this, &ChooseExForm::OK);
    connect(ExerciseList, &QListWidget::itemDoubleClicked, this, &ChooseExForm::OK);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    FillList(); // fits the window to the texts as well
    if (mainWindow)
        CenterOnWindow(*this, *mainWindow);
}

void ChooseExForm::FillList() {
    setWindowTitle(tr("Chapter %1").arg(ChapterNames(chapter_)));
    const int mode = MinorButton->isChecked() ? 1 : 0;
    // Row 0 when nothing is selected, as on the first fill.
    int remembered = 0;
    for (int row = 0; row < ExerciseList->count(); ++row) {
        if (ExerciseList->item(row)->isSelected()) {
            remembered = row;
            break;
        }
    }
    ExerciseList->clear();
    // Stops at the first empty name, so a chapter with fewer parts shows fewer than kParts rows.
    for (int part = 0; part < kParts; ++part) {
        const QString& caption = PartNames(chapter_, part, mode);
        if (caption.isEmpty())
            break;
        auto* item = new QListWidgetItem(caption, ExerciseList);
        item->setData(Qt::AccessibleTextRole, SpokenChordsIn(caption, mode));
    }
    // The row remembered from the other mode is selected again, so switching mode keeps the same
    // position in the list.
    if (ExerciseList->count() > 0 && !ExerciseList->item(0)->text().isEmpty())
        ExerciseList->setCurrentRow(remembered);
    // Fitting after each refill lets longer captions in the other mode widen the dialog.
    FitToTexts(*this);
}

void ChooseExForm::OK() {
    // With no selected row, part 0 is chosen.
    int part = 0;
    for (int row = 0; row < ExerciseList->count(); ++row) {
        if (ExerciseList->item(row)->isSelected()) {
            part = row;
            break;
        }
    }
    const int mode = MinorButton->isChecked() ? 1 : 0;
    // The row number is the part index, because the list adds parts in order from 0.
    SelectExercise(host_, chapter_, part, mode);
    accept();
}
