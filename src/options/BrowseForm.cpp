/*
 * Modal folder picker laid out in twips. The tree shows the chain from the drive down to the
 * current folder, with that folder's subfolders beneath it, and the combo box lists the given
 * drives. Every move between folders goes through OpenFolder. It settles on the folder
 * NearestExistingFolder gives, selects its drive, remembers that folder for the drive, rebuilds
 * the tree and refreshes the path label. OK stores the marked folder in fileLoc and sets wasOK;
 * Cancel, like any rejection, clears wasOK.
 */
#include "options/BrowseForm.h"

#include "widgets/HelpLink.h"
#include "widgets/TextFit.h"
#include "widgets/WindowGeometry.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

BrowseForm::BrowseForm(QWidget* parent, QStringList drives)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      drives_(std::move(drives)) {
    setObjectName(QStringLiteral("BrowseForm"));
    setModal(true);
    setFixedSize(TwipsToPixels(4815), TwipsToPixels(4095));

    CurDirLabel = new QLabel(this);
    CurDirLabel->setObjectName(QStringLiteral("CurDirLabel"));
    CurDirLabel->setGeometry(TwipsRect(120, 120, 4575, 315));
    CurDirLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    CurDirBox = new QTreeWidget(this);
    CurDirBox->setObjectName(QStringLiteral("CurDirBox"));
    CurDirBox->setGeometry(TwipsRect(120, 540, 3135, 3015));
    CurDirBox->setHeaderHidden(true);
    CurDirBox->setRootIsDecorated(false);
    CurDirBox->setIndentation(TwipsToPixels(180));
    CurDirBox->setSelectionMode(QAbstractItemView::SingleSelection);
    CurDriveBox = new QComboBox(this);
    CurDriveBox->setObjectName(QStringLiteral("CurDriveBox"));
    CurDriveBox->setGeometry(TwipsRect(120, 3660, 3135, 315));
    OKButton = MakeDefaultButton(this, "OKButton", tr("OK"), TwipsRect(3375, 540, 1335, 375));
    CancelButton = MakeButton(this, "CancelButton", tr("Cancel"), TwipsRect(3375, 1020, 1335, 375));
    HelpButton = MakeButton(this, "HelpButton", tr("Help"), TwipsRect(3375, 1500, 1335, 375));
    LinkHelp(*HelpButton, HelpTopic::Browse);

    // Opening a folder is a double click or Enter on it; a single click only marks it.
    connect(CurDirBox, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { OpenFolder(item->data(0, Qt::UserRole).toString()); });
    // The label follows the marked item, so a single click shows its path before anything opens.
    connect(CurDirBox, &QTreeWidget::currentItemChanged, this, &BrowseForm::ShowPath);
    connect(CurDriveBox, &QComboBox::activated, this, &BrowseForm::DriveChosen);
    connect(OKButton, &QPushButton::clicked, this, &BrowseForm::OK);
    connect(CancelButton, &QPushButton::clicked, this, &BrowseForm::reject);

    // Fitted to the window's own texts: the drives and the path are the machine's, shortened to the room
    // they get.
    FitToTexts(*this);
    CurDriveBox->addItems(drives_);
    // Must come after the drives are added, since OpenFolder looks the drive up in the combo box.
    OpenFolder(QDir::currentPath());
}

void BrowseForm::OpenFolder(const QString& folder) {
    current_ = NearestExistingFolder(folder);
    const QString drive = DriveOf(current_, drives_);
    const int index = CurDriveBox->findText(drive);
    // A folder on no listed drive leaves the combo box as it was and is not remembered.
    if (index >= 0) {
        CurDriveBox->setCurrentIndex(index);
        driveFolders_[drive] = current_;
    }
    FillFolders();
    ShowPath();
}

void BrowseForm::DriveChosen(int index) {
    const QString drive = CurDriveBox->itemText(index);
    const auto remembered = driveFolders_.find(drive);
    // A drive seen for the first time opens at its own text. For example, after visiting D:/music,
    // choosing D: again reopens D:/music.
    OpenFolder(remembered != driveFolders_.end() ? remembered->second : drive);
}

void BrowseForm::FillFolders() {
    CurDirBox->clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The chain from the drive down to the current folder, each opened inside the one before.
    const QString drive = DriveOf(current_, drives_);
    // With no matching drive, the chain starts at the root path.
    const QString top = drive.isEmpty() ? QDir::rootPath() : drive;
    QStringList chain{top};
    if (current_ != top) {
        // For example, top "/" and current "/home/user" give rest "home/user" and the chain "/",
        // "/home", "/home/user". Top "C:" and current "C:/Windows" skip three characters, giving
        // rest "Windows" and the chain "C:", "C:/Windows".
        const QString rest = current_.mid(top == QLatin1String("/") ? 1 : top.size() + 1);
        QString path = top == QLatin1String("/") ? QString() : top;
        for (const QString& name : rest.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            path += QLatin1Char('/') + name;
            chain << path;
        }
    }
    QTreeWidgetItem* parent = nullptr;
    for (const QString& path : chain) {
        // Only the top item shows its whole path; the items below it show their folder names.
        const QString name = parent ? QDir(path).dirName() : path;
        auto* item = parent ? new QTreeWidgetItem(parent, {name}) : new QTreeWidgetItem(CurDirBox, {name});
        item->setIcon(0, open);
        item->setData(0, Qt::UserRole, path);
        item->setExpanded(true);
        // When the loop ends, parent is the current folder's item, which holds the subfolders.
        parent = item;
    }
    const QDir here(current_);
    // Subfolders are sorted by name ignoring case, without "." and "..".
    for (const QString& name :
         here.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QTreeWidgetItem(parent, {name});
        item->setIcon(0, closed);
        item->setData(0, Qt::UserRole, here.filePath(name));
    }
    // Marking the current folder makes ChosenFolder return it until the user marks another item.
    CurDirBox->setCurrentItem(parent);
    CurDirBox->expandAll();
}

QString BrowseForm::ChosenFolder() const {
    const QTreeWidgetItem* item = CurDirBox->currentItem();
    // With no item marked, the folder last opened is the answer.
    return item ? item->data(0, Qt::UserRole).toString() : current_;
}

void BrowseForm::ShowPath() {
    // A long path keeps its both ends in view; the whole is in the tool tip.
    const QString shown = QDir::toNativeSeparators(ChosenFolder());
    // The room keeps two average characters clear inside the label's frame.
    const int room = CurDirLabel->contentsRect().width() - 2 * CurDirLabel->fontMetrics().averageCharWidth();
    CurDirLabel->setText(CurDirLabel->fontMetrics().elidedText(shown, Qt::ElideMiddle, room));
    CurDirLabel->setToolTip(shown);
}

void BrowseForm::OK() {
    // Both are set before accept(), so they already hold when the dialog's exec returns.
    wasOK = true;
    fileLoc = ChosenFolder();
    accept();
}

void BrowseForm::reject() {
    // QDialog routes Escape and window closing through this override as well, so every way out
    // other than OK clears wasOK.
    wasOK = false;
    QDialog::reject();
}
