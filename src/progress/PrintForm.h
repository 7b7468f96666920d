#pragma once
// The print dialog of the progress report: the complete report or one chapter. Made afresh for each print,
// so it always opens on the complete report with the chapter on show in the list; OK and Cancel leave the
// choice in the report.

#include <QDialog>

class CProgressReport;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class PrintForm : public QDialog {
    Q_OBJECT
public:
    PrintForm(CProgressReport& report, QWidget* parent = nullptr);

    QGroupBox* CoverFrame;
    QRadioButton* CompleteOption;
    QRadioButton* PartialOption;
    QComboBox* ChapCombo;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    void OKBtn_Click();
    void CancelBtn_Click();

protected:
    // Escape and the window's own close are a Cancel.
    void reject() override;

private:
    CProgressReport& report_;
};
