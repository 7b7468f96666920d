#pragma once
// The progress report window: the student's name, today's date and the score lines of one chapter, with
// sorting, deleting, saving and printing. It shows the one progress report of the run, which whoever builds
// the window owns and keeps alive longer, and follows it through the report's signals; Close only hides it.

#include "core/AppContext.h"
#include "core/ReportPorts.h"
#include "progress/CProgressReport.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QListView;
class QPushButton;
class ChapterRows;
class ScoresModel;

class ProgressForm : public QWidget, public IUserChooser {
    Q_OBJECT
public:
    ProgressForm(AppContext context, CProgressReport& report, QWidget* parent = nullptr);
    ~ProgressForm() override;

    CProgressReport& Report() { return *report_; }

    // Centres the window and runs the start-up choice of the student, or opens `reportFile` in its place (the
    // choice still runs when that file cannot be read); once per run, at start-up, while the window stays
    // hidden.
    void Load(const QString& reportFile = QString());
    // Shows the window, not modal, in front of the others and up to date with the report.
    void ShowReport();
    // The steps run whenever the window is shown or comes back into view: chapter, list, date and name.
    void RepaintReport();

    // The student picks from the real dialog unless another chooser is given (tests script one).
    void SetUserChooser(IUserChooser* chooser);

    // IUserChooser: the start-up dialog GetUserForm.
    std::optional<QString> ChooseUser(const QStringList& names) override;

    bool WarnDeletion();
    bool WarnAllDeletion();
    void ReportNoSelection();

    QLabel* NameLabel;
    QLabel* DateLabel;
    QComboBox* ChapCombo;
    QListView* ScoresList;
    QPushButton* ByDateBtn;
    QPushButton* ByTypeBtn;
    QPushButton* ClearAllBtn;
    QPushButton* ClearSelButton;
    QPushButton* SaveBtn;
    QPushButton* PrintBtn;
    QPushButton* CloseBtn;

signals:
    // Print was pressed; printing the report is done by whoever listens.
    void printRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void ChapCombo_Click(int index);
    void ClearAllBtn_Click();
    void ClearSelButton_Click();
    void SortButton_Click(int sortType);
    void GradesChanged();
    void FileStateChanged();
    void RefreshIfChanged();

private:
    // Enables the buttons for the rows on show, the selection and the unsaved state.
    void AdjustFormButtons();
    void SetColumnWidth(int widestRow);
    // The width the widest score line of the chapter on show needs.
    int WidestRow() const;
    // The column width and the buttons for the rows as they are now.
    void RefreshList();
    // Which chapter, after how many changes of the report's grades, the window last showed.
    struct Shown {
        int chapter = -1;
        unsigned changes = 0;
        bool operator==(const Shown&) const = default;
    };
    Shown ReportNow() const;
    // True when the rows drawn as `seen` still stand for the report's chapter as it is now. Otherwise the
    // window shows the report afresh, and the caller must not act on rows or a selection taken from it.
    bool StillShows(const Shown& seen);
    // Whether chapter, name, date and rows are what a repaint would show.
    bool ShowsReportAsItIs() const;

    AppContext ctx_;
    CProgressReport* report_;
    bool loaded_ = false;
    ScoresModel* table_;
    ChapterRows* rows_;
    // How many times the report has announced that its grades or the chapter on show changed.
    unsigned changes_ = 0;
    Shown shown_;
    // The width the widest line of the rows on show needs, kept while a sort draws them again.
    int widestRow_ = 0;
    bool sorting_ = false;
    bool refreshPosted_ = false;
};
