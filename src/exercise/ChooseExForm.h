#pragma once
// The small modal dialog that lists a chapter's parts in major or minor and makes the chosen one the
// exercise.

#include <QDialog>

class IExerciseHost;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

class ChooseExForm : public QDialog {
    Q_OBJECT
public:
    // `mainWindow` is the window to centre on; `host` receives the selection on OK.
    ChooseExForm(int chapter, IExerciseHost& host, QWidget* mainWindow);

    QLabel* ChooseLabel;
    QListWidget* ExerciseList;
    QGroupBox* ModeFrame;
    QRadioButton* MajorButton;
    QRadioButton* MinorButton;
    QPushButton* OKButton;
    QPushButton* CancelButton;
    QPushButton* HelpButton;

    int Chapter() const { return chapter_; }
    // Fills the list with the chapter's parts in the selected mode, keeping the selected line.
    void FillList();
    void OK();

private:
    int chapter_;
    IExerciseHost& host_;
};
