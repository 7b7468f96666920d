#pragma once
// The custom exercise editor: the user picks chords by function and inversion into a list of up to twelve,
// saves and opens such lists, and OK makes the list the exercise. Created once, then only hidden and shown
// again, so the list, mode, file and caption are there at the next opening.

#include "core/AppContext.h"
#include "custom/CCustom.h"
#include "custom/CCustomFile.h"

#include <QDialog>
#include <array>
#include <memory>
#include <optional>

class IExerciseHost;
class PrintSplash;
class QAction;
class QComboBox;
class QGroupBox;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

struct Preferences;

class CustomForm : public QDialog, public ICustomView {
    Q_OBJECT
public:
    // `host` receives the selection on OK; Open starts in the custom exercise folder of `preferences`.
    CustomForm(AppContext context, const Preferences& preferences, IExerciseHost& host,
               QWidget* parent = nullptr);
    ~CustomForm() override;

    // The list, its file state and the file commands: Chords(), curMode, fileName, fileTitle, IsDirty.
    CCustomFile& File() { return file_; }
    const CCustomFile& File() const { return file_; }

    std::array<QRadioButton*, 2> ModeButton{};
    QGroupBox* ChooseFrame;
    QComboBox* FuncCombo;
    QComboBox* InvCombo;
    QPushButton* MoveButton;
    QListWidget* CustomBox;
    QPushButton* RemoveButton;
    QPushButton* ClearButton;
    QPushButton* OKButton;
    QPushButton* CancelButton;
    QPushButton* HelpButton;
    QMenuBar* MenuBar;
    QMenu* mnuExercise;
    QAction* mnuNew;
    QAction* mnuOpen;
    QAction* mnuSaveAs;
    QAction* mnuSave;
    QAction* mnuPrint;

    void MakeFunctions();
    void MakeDefaultInversions();
    // Fills the inversion list with the figures a function takes and selects the one offered first.
    void MakeInversions(CustomFigures figures);
    bool ConfirmClearSelected();
    bool ConfirmClearAll();
    // The "&Exercise" menu's items enabled for the list as it is.
    void UpdateExerciseMenu();

    // ICustomView
    void DisplayList() override;
    void SelectMode(int mode) override;
    void SetCaption(const QString& caption) override;

    // Event handlers.
    void FuncComboChanged();
    void ModeButtonClick();
    void MoveButtonClick();
    void CustomBoxClick();
    void RemoveButtonClick();
    void ClearButtonClick();
    void OKButtonClick();

    // Printing: the "&Print Custom Exercise" command, the printer dialog (true when a printer was chosen),
    // the font, the "Printing" window and the printout. The editor is hidden while it prints.
    void PrintCommand();
    bool ConfirmCustomPrint();
    void SetupPrintCustom();
    void SetupPrintSplash();
    void PrintCustom();
    // True once after printing hid the editor: whoever runs it modally runs it again.
    bool TakeReturnAfterPrint();
    // The "Printing" window while it is up.
    PrintSplash* printSplash() const { return splash_.get(); }

signals:
    // The caption changed; the main window shows it for a custom exercise.
    void captionChanged(const QString& caption);

private:
    int SelectedMode() const;
    // Grows the controls under the menu bar with their texts, within the screen, and the window with them.
    void FitClient();

    AppContext ctx_;
    IExerciseHost& host_;
    CCustomFile file_;
    QWidget* client_ = nullptr;
    std::unique_ptr<PrintSplash> splash_;
    bool returnAfterPrint_ = false;
};
