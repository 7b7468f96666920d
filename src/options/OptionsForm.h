#pragma once
// The options: the display area's two colours or high contrast, and the two file locations. It edits copies
// and applies them on OK only; folders change through the browser alone, colours through the common dialog's
// colour dialog.

#include "core/Preferences.h"

#include <QDialog>
#include <cstdint>
#include <functional>

class CommonDialog;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class OptionsForm : public QDialog {
    Q_OBJECT
public:
    // How a modal dialog (the browser) is run: exec() in the program, a script in tests.
    using ModalRunner = std::function<void(QDialog&)>;
    // Puts the colours OK set on the main window's display.
    using ApplyColors = std::function<void()>;

    // Loads at once from the colours and the two folders of `preferences`, which OK sets.
    OptionsForm(CommonDialog& dialog, ModalRunner runModal, Preferences& preferences, ApplyColors applyColors,
                QWidget* parent = nullptr);

    QGroupBox* FileLocFrame;
    QLabel* ProgressLocLabel;
    QLineEdit* ProgressLocText;
    QPushButton* ProgressLocBrowse;
    QLabel* CustomLocLabel;
    QLineEdit* CustomLocText;
    QPushButton* CustomLocBrowse;
    QGroupBox* ScreenColorsFrame;
    QPushButton* ScreenTextButton;
    QPushButton* DefaultTextButton;
    QPushButton* ScreenBgButton;
    QPushButton* DefaultBgButton;
    QFrame* SampleBox;
    QLabel* SampleLabel;
    QPushButton* OKButton;
    QPushButton* CancelButton;
    QPushButton* HelpButton;
    // Fixed colours that read well, in place of the chosen ones while it is checked.
    QCheckBox* HighContrastCheck;

    QString progFileLoc;
    QString custFileLoc;
    QString fileLoc;
    bool wasOK = false;
    std::uint32_t textColor = 0;
    std::uint32_t bgColor = 0;
    bool highContrast = false;

    // 1 browses for the progress report folder, anything else for the custom exercise folder; true when a
    // folder was chosen.
    bool OptionsBrowsePath(int fromWhere);
    void OK();

private:
    // The colour dialog on `color`; it changes only when a colour was chosen.
    bool ChooseColor(std::uint32_t& color);
    void PaintSample();

    CommonDialog& dialog_;
    ModalRunner runModal_;
    Preferences& preferences_;
    ApplyColors applyColors_;
};
