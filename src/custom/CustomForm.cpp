/*
 * Builds the custom exercise editor dialog in code, laying its widgets out in twips. It is the
 * ICustomView of a CCustomFile that owns the entry list, and its menu commands go to that object.
 * The user picks a function in FuncCombo and a figure in InvCombo, Move appends an entry, and
 * DisplayList redraws the list box from file_.Chords(). The mode buttons rename every entry. OK
 * hands the chords to the host. Print hides the editor behind a splash, prints line by line, and
 * leaves returnAfterPrint_ set for TakeReturnAfterPrint.
 */
#include "custom/CustomForm.h"

#include "core/Clock.h"
#include "core/CommonDialog.h"
#include "core/ExerciseHost.h"
#include "core/Globals.h"
#include "core/LinePrinter.h"
#include "core/Prompts.h"
#include "custom/CCustom.h"
#include "widgets/HelpLink.h"
#include "widgets/PrintSplash.h"
#include "widgets/TextFit.h"
#include "widgets/WindowGeometry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <utility>

namespace {

// Returns the action it was given, so creating and naming an action fit into one expression.
QAction* Named(QAction* action, const char* name) {
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// Three columns of names fill the list box; the rows run down the first column and on into the next.
constexpr int kBoxColumns = 3;

} // namespace

CustomForm::CustomForm(AppContext context, const Preferences& preferences, IExerciseHost& host,
                       QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      ctx_(std::move(context)), host_(host),
      file_(ctx_.prompts, ctx_.dialog, *this, preferences, ctx_.programFolder) {
    setObjectName(QStringLiteral("CustomForm"));
    setModal(true);
    setWindowTitle(file_.Caption());

    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    mnuExercise = MenuBar->addMenu(tr("&Exercise"));
    mnuExercise->setObjectName(QStringLiteral("mnuExercise"));
    mnuNew = Named(mnuExercise->addAction(tr("&New Custom Exercise")), "mnuNew");
    mnuOpen = Named(mnuExercise->addAction(tr("&Open Custom Exercise...")), "mnuOpen");
    mnuSaveAs = Named(mnuExercise->addAction(tr("Save Custom Exercise &As...")), "mnuSaveAs");
    mnuSave = Named(mnuExercise->addAction(tr("&Save Custom Exercise")), "mnuSave");
    mnuExercise->addSeparator();
    mnuPrint = Named(mnuExercise->addAction(tr("&Print Custom Exercise")), "mnuPrint");
    // The menu's enabled states are worked out again each time the menu opens.
    connect(mnuExercise, &QMenu::aboutToShow, this, &CustomForm::UpdateExerciseMenu);
    connect(mnuNew, &QAction::triggered, this, [this] { file_.NewCustom(); });
    connect(mnuOpen, &QAction::triggered, this, [this] { file_.OpenCustom(); });
    connect(mnuSaveAs, &QAction::triggered, this, [this] { file_.SaveCustomAs(); });
    connect(mnuSave, &QAction::triggered, this, [this] { file_.SaveCustom(); });
    connect(mnuPrint, &QAction::triggered, this, &CustomForm::PrintCommand);

    // Everything else sits under the menu bar: 7935 x 3135 twips at the classic font, grown with the texts.
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    QWidget* client = client_;
    client->setFixedSize(TwipsToPixels(7935), TwipsToPixels(3135));

    ModeButton[0] = new QRadioButton(tr("Major Key"), client);
    ModeButton[0]->setObjectName(QStringLiteral("ModeButton0"));
    ModeButton[0]->setGeometry(TwipsRect(240, 120, 1215, 255));
    ModeButton[1] = new QRadioButton(tr("Minor Key"), client);
    ModeButton[1]->setObjectName(QStringLiteral("ModeButton1"));
    ModeButton[1]->setGeometry(TwipsRect(1560, 120, 1215, 255));
    // Major is checked before the toggled signals are connected further down, so building the form
    // does not run ModeButtonClick.
    ModeButton[0]->setChecked(true);

    ChooseFrame = new QGroupBox(tr("Choose Chords"), client);
    ChooseFrame->setObjectName(QStringLiteral("ChooseFrame"));
    ChooseFrame->setGeometry(TwipsRect(120, 480, 2655, 2535));
    FuncCombo = new QComboBox(ChooseFrame);
    FuncCombo->setObjectName(QStringLiteral("FuncCombo"));
    FuncCombo->setEditable(false);
    FuncCombo->setGeometry(TwipsRect(240, 360, 2175, 315));
    InvCombo = new QComboBox(ChooseFrame);
    InvCombo->setObjectName(QStringLiteral("InvCombo"));
    InvCombo->setEditable(false);
    InvCombo->setGeometry(TwipsRect(240, 960, 2175, 315));
    MoveButton = MakeButton(ChooseFrame, "MoveButton", tr("Move >>"), TwipsRect(240, 1800, 2175, 375));

    CustomBox = new QListWidget(client);
    CustomBox->setObjectName(QStringLiteral("CustomBox"));
    CustomBox->setGeometry(TwipsRect(2880, 600, 3615, 1815));
    // Extended selection lets Clear Selection remove several rows at once.
    CustomBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Flowing top to bottom with wrapping fills column after column, and anything wider than the
    // box scrolls sideways.
    CustomBox->setFlow(QListView::TopToBottom);
    CustomBox->setWrapping(true);
    CustomBox->setResizeMode(QListView::Adjust);
    CustomBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CustomBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    CustomBox->setUniformItemSizes(true);

    RemoveButton =
        MakeButton(client, "RemoveButton", tr("Clear Selection"), TwipsRect(2880, 2640, 1755, 375));
    ClearButton = MakeButton(client, "ClearButton", tr("Clear All"), TwipsRect(4740, 2640, 1755, 375));
    // DisplayList and CustomBoxClick enable these buttons once the list has entries or a
    // selection.
    RemoveButton->setEnabled(false);
    ClearButton->setEnabled(false);
    OKButton = MakeDefaultButton(client, "OKButton", tr("OK"), TwipsRect(6720, 600, 1095, 375));
    CancelButton = MakeButton(client, "CancelButton", tr("Cancel"), TwipsRect(6720, 1080, 1095, 375));
    HelpButton = MakeButton(client, "HelpButton", tr("Help"), TwipsRect(6720, 1560, 1095, 375));
    LinkHelp(*HelpButton, HelpTopic::CustomEditor);

    connect(FuncCombo, &QComboBox::currentIndexChanged, this, &CustomForm::FuncComboChanged);
    for (QRadioButton* mode : ModeButton)
        connect(mode, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                ModeButtonClick();
        });
    connect(MoveButton, &QPushButton::clicked, this, &CustomForm::MoveButtonClick);
    connect(CustomBox, &QListWidget::itemSelectionChanged, this, &CustomForm::CustomBoxClick);
    connect(RemoveButton, &QPushButton::clicked, this, &CustomForm::RemoveButtonClick);
    connect(ClearButton, &QPushButton::clicked, this, &CustomForm::ClearButtonClick);
    connect(OKButton, &QPushButton::clicked, this, &CustomForm::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // Load: the lists, an empty exercise, the size its texts need, the middle of the screen.
    MakeFunctions();
    MakeDefaultInversions();
    // Every function of either mode and every figure, whichever the lists show now.
    QStringList functions, figures;
    for (int mode = 0; mode < kModes; ++mode)
        for (int f = 0; f < kCustomFunctions; ++f)
            functions << FunctionNames(mode, f);
    for (int p = 0; p < kCustomInversions; ++p)
        figures << CCustom::Figure(p);
    AddLaterTexts(*FuncCombo, functions);
    AddLaterTexts(*InvCombo, figures);
    FitClient();
    // The first function and figure are selected once the fit has been measured.
    FuncCombo->setCurrentIndex(0);
    InvCombo->setCurrentIndex(0);
    file_.IsDirty = false;
    UpdateExerciseMenu();
    CenterOnScreen(*this);
}

void CustomForm::FitClient() {
    // The menu bar stays on top, out of the part that scrolls on a small screen.
    const int menuHeight = MenuBar->sizeHint().height();
    // Before the window is shown it may have no screen, so the primary screen is used instead.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // The space available for the client is the screen's free area minus the menu bar's height.
    FitToTexts(*client_, screen->availableGeometry().size() - QSize(0, menuHeight));
    MenuBar->setGeometry(0, 0, client_->width(), menuHeight);
    client_->move(0, menuHeight);
    setFixedSize(client_->width(), client_->height() + menuHeight);
    // The list shows its entries in three columns of what the fit gave it.
    const int rowHeight = CustomBox->fontMetrics().height() + 2;
    // With contents 300 px wide, each cell is (300 - 1) / 3 = 99 px. Three cells take 297 px, so
    // all three columns fit.
    CustomBox->setGridSize(QSize((CustomBox->contentsRect().width() - 1) / kBoxColumns, rowHeight));
}

int CustomForm::SelectedMode() const {
    return ModeButton[0]->isChecked() ? 0 : 1;
}

// Refills FuncCombo in the mode of the checked button and carries that mode into the file state.
// It then renames every entry and empties the list box, so callers must redraw the list.
void CustomForm::MakeFunctions() {
    const int remembered = FuncCombo->currentIndex();
    // The list is refilled quietly; selecting the remembered function afterwards is the one change.
    FuncCombo->blockSignals(true);
    FuncCombo->clear();
    file_.curMode = SelectedMode();
    for (int f = 0; f < kCustomFunctions; ++f)
        FuncCombo->addItem(FunctionNames(file_.curMode, f));
    // Both modes list the same number of functions, so the same index is still valid.
    FuncCombo->setCurrentIndex(remembered);
    FuncCombo->blockSignals(false);
    // Signals were blocked during the refill, so the figure list is rebuilt by this direct call.
    FuncComboChanged();
    for (CCustom& entry : file_.Chords())
        entry.CreateName(file_.curMode);
    CustomBox->clear();
}

void CustomForm::MakeInversions(CustomFigures figures) {
    InvCombo->clear();
    // Only the first `count` figures are offered. For N that is "5/3" and "6/3", with offered 1
    // selecting "6/3".
    for (int p = 0; p < figures.count; ++p)
        InvCombo->addItem(CCustom::Figure(p));
    InvCombo->setCurrentIndex(figures.offered);
}

void CustomForm::MakeDefaultInversions() {
    MakeInversions({kCustomInversions, 0});
}

void CustomForm::FuncComboChanged() {
    const int f = FuncCombo->currentIndex();
    // No selection offers what the first function takes.
    const CustomFigures figures = CCustom::FiguresOf(f >= 0 && f < kCustomFunctions ? f : 0);
    // A new entry of an augmented sixth stores whatever index InvCombo still shows; Value ignores
    // that index.
    if (figures.count == 0) {
        // A chord of one shape: the list keeps its items and selection, out of reach.
        InvCombo->setEnabled(false);
        return;
    }
    InvCombo->setEnabled(true);
    MakeInversions(figures);
}

void CustomForm::ModeButtonClick() {
    MakeFunctions();
    // A mode change marks the list unsaved only when it has entries.
    if (!file_.Chords().empty())
        file_.IsDirty = true;
    DisplayList();
}

void CustomForm::SelectMode(int mode) {
    // Any non-zero mode selects minor. A button that is already checked emits no toggled signal,
    // so the mode change is run directly.
    QRadioButton* button = ModeButton[mode != 0 ? 1 : 0];
    if (button->isChecked())
        ModeButtonClick();
    else
        button->setChecked(true);
}

void CustomForm::MoveButtonClick() {
    // The limit is the same one ReadFile applies, so a list saved from here can be read back.
    if (static_cast<int>(file_.Chords().size()) >= kMaxCustomChords) {
        ctx_.prompts.MsgBox(
            tr("The maximum number of chords is %1.\nRemove a chord if you want to add another.")
                .arg(kMaxCustomChords),
            tr("Custom Exercise List Full"), IPrompts::Buttons::Ok, IPrompts::Icon::Exclamation);
        return;
    }
    CCustom entry;
    entry.Func(FuncCombo->currentIndex());
    entry.Position(InvCombo->currentIndex());
    entry.CreateName(file_.curMode);
    file_.Chords().push_back(entry);
    file_.IsDirty = true;
    DisplayList();
}

void CustomForm::DisplayList() {
    CustomBox->clear();
    for (const CCustom& entry : file_.Chords())
        CustomBox->addItem(entry.Name());
    // The remove button is only turned off here. CustomBoxClick turns it on again when rows are
    // selected.
    if (CustomBox->count() == 0) {
        ClearButton->setEnabled(false);
        RemoveButton->setEnabled(false);
    } else {
        ClearButton->setEnabled(true);
    }
}

void CustomForm::CustomBoxClick() {
    RemoveButton->setEnabled(!CustomBox->selectedItems().isEmpty());
}

bool CustomForm::ConfirmClearSelected() {
    const auto selected = CustomBox->selectedItems().size();
    // The count is a plural of its own, so that a language with more forms than English has them all.
    const QString text =
        selected < 2 ? tr("Delete this item?") : tr("Delete these %n items?", "", static_cast<int>(selected));
    return ctx_.prompts.MsgBox(text, tr("Delete Item"), IPrompts::Buttons::YesNo, IPrompts::Icon::Question) ==
           IPrompts::Result::Yes;
}

bool CustomForm::ConfirmClearAll() {
    return ctx_.prompts.MsgBox(tr("Clear all items?"), tr("Clear Custom Exercise"), IPrompts::Buttons::YesNo,
                               IPrompts::Icon::Question) == IPrompts::Result::Yes;
}

void CustomForm::RemoveButtonClick() {
    if (!ConfirmClearSelected())
        return;
    // Rows and entries are walked together; a removed entry's place is taken by the next, so the position
    // stays where it is.
    std::size_t position = 0;
    for (int row = 0; row < CustomBox->count() && position < file_.Chords().size(); ++row) {
        // With rows 1 and 2 of four selected: row 0 moves position to 1, row 1 erases entry 1, row
        // 2 erases the entry that moved into place 1, and row 3 moves position to 2.
        if (CustomBox->item(row)->isSelected())
            file_.Chords().erase(file_.Chords().begin() + static_cast<std::ptrdiff_t>(position));
        else
            ++position;
    }
    CustomBox->clearSelection();
    RemoveButton->setEnabled(false);
    // Removing every entry leaves the unsaved mark as it was.
    if (!file_.Chords().empty())
        file_.IsDirty = true;
    DisplayList();
}

void CustomForm::ClearButtonClick() {
    if (!ConfirmClearAll())
        return;
    file_.Chords().clear();
    // Clearing marks the list saved, while fileName and the caption stay as they were.
    file_.IsDirty = false;
    DisplayList();
}

void CustomForm::OKButtonClick() {
    // An empty list closes the editor without choosing an exercise. The mode comes from the
    // buttons, and entries that give no chord are dropped.
    if (!file_.Chords().empty())
        SelectCustomExercise(host_, SelectedMode(), ChordsOf(file_.Chords()));
    accept();
}

void CustomForm::UpdateExerciseMenu() {
    const bool empty = file_.Chords().empty();
    // Save needs entries and unsaved changes, while Save As and Print need only entries.
    mnuSave->setEnabled(!empty && file_.IsDirty);
    mnuSaveAs->setEnabled(!empty);
    mnuPrint->setEnabled(!empty);
    mnuNew->setEnabled(true);
    mnuOpen->setEnabled(true);
}

// The view's caption is set on the window and also sent out as a signal.
void CustomForm::SetCaption(const QString& caption) {
    setWindowTitle(caption);
    emit captionChanged(caption);
}

CustomForm::~CustomForm() = default;

void CustomForm::PrintCommand() {
    // A printer dialog that was cancelled prints nothing and says nothing more.
    if (!ConfirmCustomPrint())
        return;
    PrintCustom();
}

bool CustomForm::ConfirmCustomPrint() {
    return ctx_.dialog.ChoosePrinter(this).has_value();
}

void CustomForm::SetupPrintCustom() {
    // Arial is chosen only when the printer lists it; otherwise the font stays as it was.
    const QStringList fonts = ctx_.printer.Fonts();
    for (const QString& name : fonts)
        if (name == QLatin1String("Arial"))
            ctx_.printer.SetFontName(QStringLiteral("Arial"));
}

void CustomForm::SetupPrintSplash() {
    // The editor is hidden meanwhile: the window belongs to the one the editor came from.
    splash_ = std::make_unique<PrintSplash>(parentWidget());
    PrintProgressBar& bar = splash_->PrintProgress();
    // The bar runs from 1 up to the number of chords, and each printed chord line advances it by
    // one.
    bar.SetMin(1);
    bar.SetMax(static_cast<double>(file_.Chords().size()));
    splash_->DocTitle->setText(file_.fileTitle);
    ShowPrintSplash(*splash_, ctx_.printer);
}

void CustomForm::PrintCustom() {
    ILinePrinter& printer = ctx_.printer;
    // The flag stays set, even when printing fails, until TakeReturnAfterPrint reads it.
    returnAfterPrint_ = true;
    hide();
    SetupPrintSplash();
    SetupPrintCustom();

    const QDateTime now = ctx_.clock.Now();
    const QLocale locale = QLocale::system();
    const QString space = QStringLiteral(" ");
    const auto head = [&printer](const QStringList& lines) {
        for (const QString& line : lines)
            if (!printer.PrintLine(line))
                return false;
        return true;
    };
    // The && chain stops at the first call that fails. If SetFontSize(18) fails, no title is
    // printed, printed is false, and the document is killed.
    bool printed = head({QString(), QString()}) && printer.SetFontSize(18) &&
                   head({tr("Triadix Custom Exercise"), file_.fileTitle}) && printer.SetFontSize(12) &&
                   head({space,
                         tr("%1 %2", "the date and time of printing")
                             .arg(locale.toString(now.date(), QLocale::LongFormat),
                                  locale.toString(now.time(), QLocale::LongFormat)),
                         space, tr("Mode:  %1").arg(file_.curMode == 0 ? tr("Major") : tr("Minor")), space,
                         tr("Chords in this exercise:"), space}) &&
                   printer.SetFontBold(false);
    // A printout with a chord missing is no printout of the exercise: any failing line drops the document.
    PrintProgressBar& bar = splash_->PrintProgress();
    for (std::size_t k = 0; printed && k < file_.Chords().size(); ++k) {
        printed = printer.PrintLine(tr("%1: %2").arg(QString::number(k + 1), file_.Chords()[k].Name()));
        bar.SetValue(bar.Value() + 1);
    }
    // A failing EndDoc also counts as not printed, so the message below is shown.
    if (printed)
        printed = printer.EndDoc();
    else
        printer.KillDoc();
    // The splash is gone before any failure message appears.
    splash_.reset();
    if (!printed)
        ctx_.prompts.MsgBox(tr("The custom exercise was not printed.\n%1").arg(printer.Error()),
                            tr("Print Custom Exercise"), IPrompts::Buttons::Ok, IPrompts::Icon::Exclamation);
}

bool CustomForm::TakeReturnAfterPrint() {
    // Reports the flag and clears it, so a second call returns false.
    return std::exchange(returnAfterPrint_, false);
}
