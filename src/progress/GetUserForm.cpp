/*
 * Shows the names of the students whose reports were found in a fixed-size modal dialog, sorted
 * without regard to case and with no row selected. Open, or a double-click on a row, stores the
 * selected row's text and accepts; Cancel rejects and leaves nothing stored. Choose builds the
 * dialog, centres it, runs it and hands back that stored text, which is always one of the names
 * passed in.
 */
#include "progress/GetUserForm.h"

#include "core/NameOrder.h"
#include "widgets/HelpLink.h"
#include "widgets/TextFit.h"
#include "widgets/WindowGeometry.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

GetUserForm::GetUserForm(const QStringList& names, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("GetUserForm"));
    setWindowTitle(tr("Triadix Progress Reports"));
    setFixedSize(TwipsToPixels(5235), TwipsToPixels(2625));

    Label1 = new QLabel(
        tr("The following progress reports have been found on this disk. Please choose one to open:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Reaches over the button column: with this platform's wider fonts the text needs the room to fit on two
    // lines.
    Label1->setGeometry(TwipsRect(360, 240, 4695, 495));

    ReportList = new QListWidget(this);
    ReportList->setObjectName(QStringLiteral("ReportList"));
    ReportList->setSelectionMode(QAbstractItemView::SingleSelection);
    ReportList->setGeometry(TwipsRect(360, 720, 3375, 1620));
    QStringList sorted = names;
    SortNamesIgnoringCase(sorted);
    ReportList->addItems(sorted);
    // No row starts selected, so an Open before the student picks one returns no name.
    ReportList->setCurrentRow(-1);
    ReportList->clearSelection();

    OpenButton = MakeDefaultButton(this, "OpenButton", tr("Open"), TwipsRect(3840, 720, 1215, 495));
    CancelButton = MakeButton(this, "CancelButton", tr("Cancel"), TwipsRect(3840, 1320, 1215, 495));
    HelpButton = MakeButton(this, "HelpButton", tr("Help"), TwipsRect(3840, 1920, 1215, 495));
    LinkHelp(*HelpButton, HelpTopic::ChooseStudent);

    connect(OpenButton, &QPushButton::clicked, this, &GetUserForm::OpenButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ReportList, &QListWidget::itemDoubleClicked, this, &GetUserForm::OpenButton_Click);
    FitToTexts(*this);
}

// Accepts even with nothing selected; the caller then gets no name, just as after Cancel.
void GetUserForm::OpenButton_Click() {
    const QList<QListWidgetItem*> selected = ReportList->selectedItems();
    if (!selected.isEmpty())
        chosen_ = selected.first()->text();
    accept();
}

// The form lives only for this call; its result is read after exec returns.
std::optional<QString> GetUserForm::Choose(const QStringList& names, QWidget* parent) {
    GetUserForm form(names, parent);
    CenterOnScreen(form);
    form.exec();
    return form.Chosen();
}
