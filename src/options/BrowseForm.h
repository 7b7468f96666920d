#pragma once
// A small folder browser: a drive list, the folder tree of the chosen drive down to the current folder with
// that folder's subfolders, and the full path of the folder highlighted. The caller sets the title and the
// folder it starts in, runs it modally and reads back whether it was left with OK and the folder chosen.

#include "options/Drives.h"

#include <QDialog>
#include <map>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class BrowseForm : public QDialog {
    Q_OBJECT
public:
    explicit BrowseForm(QWidget* parent = nullptr, QStringList drives = MachineDrives());

    QComboBox* CurDriveBox;
    QTreeWidget* CurDirBox;
    QLabel* CurDirLabel;
    QPushButton* OKButton;
    QPushButton* CancelButton;
    QPushButton* HelpButton;

    bool wasOK = false;
    QString fileLoc;

    // Selects the drive of `folder` and opens the folder, or its nearest parent that still exists.
    void OpenFolder(const QString& folder);
    // The folder list's current folder: the one opened, whose subfolders the list shows.
    const QString& CurrentFolder() const { return current_; }
    // The folder OK takes and the label shows: the one highlighted in the list (one click marks a folder,
    // a double click opens it), else the current folder.
    QString ChosenFolder() const;

    void DriveChosen(int index);
    void OK();
    void reject() override;

private:
    void FillFolders();
    void ShowPath();

    QStringList drives_;
    QString current_;
    // The folder each drive was last left in, for coming back to it.
    std::map<QString, QString> driveFolders_;
};
