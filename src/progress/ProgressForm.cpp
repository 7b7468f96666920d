#include "progress/ProgressForm.h"

#include "core/Clock.h"
#include "core/Prompts.h"
#include "harmony/SpokenNames.h"
#include "progress/GetUserForm.h"
#include "progress/ScoreLineWidths.h"
#include "progress/ScoresModel.h"
#include "widgets/TextFit.h"
#include "widgets/WindowGeometry.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScopedValueRollback>
#include <algorithm>
#include <numeric>
#include <vector>

namespace {

QLabel* MakeBoxLabel(QWidget* parent, const char* name, QRect rect) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font = label->font();
    font.setPointSizeF(9.75);
    label->setFont(font);
    return label;
}

// Qt describes a plain top-level widget as a client area; to assistive technology this is a window of its
// own.
QAccessibleInterface* ReportWindowAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("ProgressForm") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

ProgressForm::ProgressForm(AppContext context, CProgressReport& report, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ctx_(std::move(context)), report_(&report) {
    [[maybe_unused]] static const bool accessibleAsWindow =
        (QAccessible::installFactory(ReportWindowAccessible), true);
    setObjectName(QStringLiteral("ProgressForm"));
    setWindowTitle(tr("Progress Report"));
    // Hiding this window must never end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // 7245 x 4620 twips at the classic font; longer texts and larger fonts widen and deepen it.
    setFixedSize(TwipsToPixels(7245), TwipsToPixels(4620));

    // The date gets the room its longest long form needs ("Wednesday, 13 September 2000").
    NameLabel = MakeBoxLabel(this, "NameLabel", TwipsRect(240, 120, 3135, 375));
    DateLabel = MakeBoxLabel(this, "DateLabel", TwipsRect(3480, 120, 3495, 375));

    ChapCombo = new QComboBox(this);
    ChapCombo->setObjectName(QStringLiteral("ChapCombo"));
    ChapCombo->setEditable(false);
    ChapCombo->setGeometry(TwipsRect(240, 600, 3135, 315));
    for (int c = 0; c < kChapters; ++c) {
        const QString entry = ReportChapterEntry(c);
        ChapCombo->addItem(entry);
        // The entries are written in the major mode's symbols.
        ChapCombo->setItemData(c, SpokenChordsIn(entry, 0), Qt::AccessibleTextRole);
    }

    table_ = new ScoresModel(*report_, this);
    // Only a window on show follows the grades (showEvent).
    table_->Follow(false);
    rows_ = new ChapterRows(*table_, *report_, this);
    ScoresList = new QListView(this);
    ScoresList->setObjectName(QStringLiteral("ScoresList"));
    ScoresList->setModel(rows_);
    ScoresList->setModelColumn(ScoresModel::kLine);
    // Every row is one line of the same font in a grid cell, so the list never measures the rows one by one.
    ScoresList->setUniformItemSizes(true);
    ScoresList->setGeometry(TwipsRect(240, 960, 6735, 2595));
    ScoresList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Rows run down the first column and on into the second; two columns are in view, more scroll sideways.
    ScoresList->setFlow(QListView::TopToBottom);
    ScoresList->setWrapping(true);
    ScoresList->setResizeMode(QListView::Adjust);
    ScoresList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScoresList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    ByDateBtn = MakeButton(this, "ByDateBtn", tr("Sort by Date"), TwipsRect(240, 3720, 1215, 375));
    ByTypeBtn = MakeButton(this, "ByTypeBtn", tr("Sort by Part"), TwipsRect(240, 4080, 1215, 375));
    ClearAllBtn = MakeButton(this, "ClearAllBtn", tr("Delete All"), TwipsRect(1560, 3720, 1575, 375));
    ClearSelButton =
        MakeButton(this, "ClearSelButton", tr("Delete Selection"), TwipsRect(1560, 4080, 1575, 375));
    SaveBtn = MakeButton(this, "SaveBtn", tr("Save"), TwipsRect(3240, 3720, 1575, 375));
    PrintBtn = MakeButton(this, "PrintBtn", tr("Print"), TwipsRect(3240, 4080, 1575, 375));
    CloseBtn = MakeButton(this, "CloseBtn", tr("Close"), TwipsRect(5280, 3720, 1695, 735));

    // The date gets the room of the widest long date of the report's language: every weekday with every
    // month, with a day of two digits.
    QStringList dates;
    for (int month = 1; month <= 12; ++month)
        for (int day = 22; day <= 28; ++day)
            dates << report_->Locale().toString(QDate(2000, month, day), QLocale::LongFormat);
    AddLaterTexts(*DateLabel, dates);
    FitToTexts(*this);
    // Two columns of what the fit gave the list.
    SetColumnWidth(0);

    report_->SetUserChooser(this);
    connect(report_, &CProgressReport::gradesChanged, this, &ProgressForm::GradesChanged);
    connect(report_, &CProgressReport::fileStateChanged, this, &ProgressForm::FileStateChanged);

    connect(ChapCombo, &QComboBox::currentIndexChanged, this, &ProgressForm::ChapCombo_Click);
    connect(ScoresList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ProgressForm::AdjustFormButtons);
    connect(ByDateBtn, &QPushButton::clicked, this,
            [this] { SortButton_Click(CProgressReport::kSortByDate); });
    connect(ByTypeBtn, &QPushButton::clicked, this,
            [this] { SortButton_Click(CProgressReport::kSortByPart); });
    connect(ClearAllBtn, &QPushButton::clicked, this, &ProgressForm::ClearAllBtn_Click);
    connect(ClearSelButton, &QPushButton::clicked, this, &ProgressForm::ClearSelButton_Click);
    connect(SaveBtn, &QPushButton::clicked, this, [this] { report_->SaveReport(); });
    connect(PrintBtn, &QPushButton::clicked, this, &ProgressForm::printRequested);
    connect(CloseBtn, &QPushButton::clicked, this, &QWidget::hide);

    AdjustFormButtons();
}

ProgressForm::~ProgressForm() {
    report_->SetUserChooser(nullptr);
}

void ProgressForm::Load(const QString& reportFile) {
    if (loaded_)
        return;
    loaded_ = true;
    CenterOnScreen(*this);
    if (reportFile.isEmpty() || !report_->OpenStartupReport(reportFile))
        report_->GetStartupReport();
}

void ProgressForm::ShowReport() {
    const bool wasVisible = isVisible();
    show();
    raise();
    activateWindow();
    // Showing a hidden window repaints it already.
    if (wasVisible)
        RepaintReport();
}

void ProgressForm::SetUserChooser(IUserChooser* chooser) {
    report_->SetUserChooser(chooser ? chooser : this);
}

void ProgressForm::RepaintReport() {
    const QSignalBlocker quiet(ChapCombo);
    ChapCombo->setCurrentIndex(report_->ChapterOnShow());
    RefreshList();
    DateLabel->setText(report_->Locale().toString(ctx_.clock.Today(), QLocale::LongFormat));
    NameLabel->setText(report_->UserName());
}

void ProgressForm::SetColumnWidth(int widestRow) {
    // Half the list each, unless a score line needs more: a line is never cut short.
    const int half = (ScoresList->width() - 2 * ScoresList->frameWidth()) / 2;
    ScoresList->setGridSize(QSize(std::max(half, widestRow), ScoresList->fontMetrics().height() + 2));
}

void ProgressForm::RefreshList() {
    // The rows follow the report by themselves; what they need around them is measured here.
    shown_ = ReportNow();
    if (!sorting_)
        widestRow_ = WidestRow();
    SetColumnWidth(widestRow_);
    AdjustFormButtons();
}

int ProgressForm::WidestRow() const {
    const int widest =
        ScoreLineWidths(*report_, ScoresList->font()).Widest(report_->Scores(report_->ChapterOnShow()));
    return widest > 0 ? widest + 12 : 0;
}

void ProgressForm::AdjustFormButtons() {
    const int rows = rows_->rowCount();
    const bool anySelected = ScoresList->selectionModel()->hasSelection();
    ClearAllBtn->setEnabled(rows >= 1);
    PrintBtn->setEnabled(rows >= 1);
    ByDateBtn->setEnabled(rows >= 2);
    ByTypeBtn->setEnabled(rows >= 2);
    ClearSelButton->setEnabled(anySelected);
    SaveBtn->setEnabled(report_->IsDirty());
    CloseBtn->setEnabled(true);
}

void ProgressForm::GradesChanged() {
    ++changes_;
    // The rows are already the report's; the column width and the buttons follow once after the changes in
    // hand, not once per grade recorded. StillShows guards every action until then.
    if (refreshPosted_ || !isVisible())
        return;
    refreshPosted_ = true;
    QMetaObject::invokeMethod(this, &ProgressForm::RefreshIfChanged, Qt::QueuedConnection);
}

void ProgressForm::FileStateChanged() {
    if (!isVisible())
        return;
    NameLabel->setText(report_->UserName());
    AdjustFormButtons();
}

void ProgressForm::RefreshIfChanged() {
    refreshPosted_ = false;
    if (isVisible())
        StillShows(shown_);
}

ProgressForm::Shown ProgressForm::ReportNow() const {
    return {report_->ChapterOnShow(), changes_};
}

bool ProgressForm::StillShows(const Shown& seen) {
    if (seen == shown_ && seen == ReportNow())
        return true;
    RepaintReport();
    return false;
}

std::optional<QString> ProgressForm::ChooseUser(const QStringList& names) {
    return GetUserForm::Choose(names, parentWidget());
}

bool ProgressForm::WarnDeletion() {
    const int count = static_cast<int>(ScoresList->selectionModel()->selectedIndexes().size());
    const QString text =
        count < 2 ? tr("Delete this selected item?") : tr("Delete these %n selected items?", nullptr, count);
    return ctx_.prompts.MsgBox(text, tr("Delete Selection"), IPrompts::Buttons::YesNo,
                               IPrompts::Icon::Question) == IPrompts::Result::Yes;
}

bool ProgressForm::WarnAllDeletion() {
    return ctx_.prompts.MsgBox(tr("Delete all the scores for this Chapter?"), tr("Delete All"),
                               IPrompts::Buttons::YesNo, IPrompts::Icon::Question) == IPrompts::Result::Yes;
}

void ProgressForm::ReportNoSelection() {
    ctx_.prompts.MsgBox(tr("There are no items selected."), tr("Clear Selection"), IPrompts::Buttons::Ok,
                        IPrompts::Icon::Exclamation);
}

void ProgressForm::ChapCombo_Click(int index) {
    if (index < 0)
        return;
    report_->ShowChapter(index);
    RefreshList();
}

void ProgressForm::ClearAllBtn_Click() {
    const Shown asked = shown_;
    if (!StillShows(asked))
        return;
    const int rows = rows_->rowCount();
    if (rows == 0)
        return;
    // While the question is open other windows run; a score recorded meanwhile must not be deleted with
    // the rows the student saw.
    if (WarnAllDeletion()) {
        if (!StillShows(asked))
            return;
        std::vector<int> all(static_cast<std::size_t>(rows));
        std::iota(all.begin(), all.end(), 1);
        report_->DeleteGrades(std::move(all));
    }
    RefreshList();
}

void ProgressForm::ClearSelButton_Click() {
    const Shown asked = shown_;
    if (!StillShows(asked))
        return;
    std::vector<int> positions = rows_->Positions(ScoresList->selectionModel()->selectedIndexes());
    if (positions.empty()) {
        ReportNoSelection();
    } else if (WarnDeletion()) {
        if (!StillShows(asked))
            return;
        report_->DeleteGrades(std::move(positions));
    }
    RefreshList();
}

void ProgressForm::SortButton_Click(int sortType) {
    // A window that no longer shows the report's chapter catches up rather than sort one the student cannot
    // see.
    if (!StillShows(shown_))
        return;
    // A sort only puts the lines on show in another order, so the column keeps the width they need.
    const QScopedValueRollback<bool> keepWidth(sorting_, true);
    report_->SortReport(sortType);
    RefreshList();
}

void ProgressForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    table_->Follow(true);
    RepaintReport();
}

void ProgressForm::hideEvent(QHideEvent* event) {
    // Closed or hidden, not minimized: a window that comes back from the task bar keeps its selection.
    if (!event->spontaneous())
        table_->Follow(false);
    QWidget::hideEvent(event);
}

bool ProgressForm::ShowsReportAsItIs() const {
    const CProgressReport& report = *report_;
    return shown_ == ReportNow() && ChapCombo->currentIndex() == report.ChapterOnShow() &&
           NameLabel->text() == report.UserName() &&
           DateLabel->text() == report.Locale().toString(ctx_.clock.Today(), QLocale::LongFormat);
}

bool ProgressForm::event(QEvent* event) {
    // Coming back to the front is this window's "uncovered": what changed meanwhile (a score recorded,
    // another report opened) shows now. A window that is still up to date keeps the rows the student
    // selected.
    if (event->type() == QEvent::WindowActivate && isVisible() && !ShowsReportAsItIs())
        RepaintReport();
    return QWidget::event(event);
}

void ProgressForm::keyPressEvent(QKeyEvent* event) {
    // Esc presses Save, the window's cancel button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (SaveBtn->isEnabled())
            SaveBtn->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ProgressForm::closeEvent(QCloseEvent* event) {
    // The close box hides the window like Close: the report and its unsaved grades stay.
    event->ignore();
    hide();
}
