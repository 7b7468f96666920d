// The real file dialog, shown without exec(): how the settings set it up and what a typed name becomes.

#include "app/QtCommonDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class QtCommonDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        common.DefaultExt = QStringLiteral("*.tdp");
        common.Filter = QStringLiteral("Progress Reports (*.tdp)|*.tdp");
        common.InitDir = folder.path();
        common.CancelError = true;
    }

    static QLineEdit* NameBox(QFileDialog& dialog) {
        return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    }

    // Shows the dialog, types `name` and confirms it. A question the dialog would ask in a box of its own is
    // closed at once and returned, so the test never waits on it.
    QString TypeAndAccept(QFileDialog& dialog, const QString& name) {
        dialog.show();
        QLineEdit* box = NameBox(dialog);
        if (!box)
            return QStringLiteral("<no name box>");
        box->clear();
        QTest::keyClicks(box, name);
        QString question;
        QTimer::singleShot(0, &dialog, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != &dialog) {
                const auto* box = qobject_cast<QMessageBox*>(modal);
                question = modal->windowTitle() + QStringLiteral(": ") + (box ? box->text() : QString());
                modal->close();
            }
        });
        static_cast<QDialog&>(dialog).accept(); // what the dialog's Open or Save button does
        return question;
    }

    QTemporaryDir folder;
    QtCommonDialog common;
};

TEST_F(QtCommonDialogTest, TheFilterShowsItsPatternOnce) {
    struct Case {
        const char* filter;
        QStringList shown;
    } cases[] = {
        {"Progress Reports (*.tdp)|*.tdp", {QStringLiteral("Progress Reports (*.tdp)")}},
        {"Custom Exercises|*.tdc", {QStringLiteral("Custom Exercises (*.tdc)")}},
        {"Reports (*.tdp)|*.tdp|All Files|*",
         {QStringLiteral("Reports (*.tdp)"), QStringLiteral("All Files (*)")}},
    };
    for (const Case& c : cases) {
        common.Filter = QString::fromLatin1(c.filter);
        for (const bool saving : {false, true})
            EXPECT_EQ(common.MakeFileDialog(saving)->nameFilters(), c.shown) << c.filter;
    }
}

TEST_F(QtCommonDialogTest, OpenAndSaveAcceptANameThatDoesNotExistYet) {
    common.FileName = QStringLiteral("Anna");
    common.Flags = CommonDialog::kHideReadOnly | CommonDialog::kOverwritePrompt;
    const auto save = common.MakeFileDialog(true);
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save->fileMode(), QFileDialog::AnyFile);
    EXPECT_FALSE(save->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(save->defaultSuffix(), "tdp");
    EXPECT_EQ(save->directory().absolutePath(), QDir(folder.path()).absolutePath());
    ASSERT_NE(NameBox(*save), nullptr);
    EXPECT_EQ(NameBox(*save)->text(), "Anna");

    common.FileName.clear();
    common.Flags = CommonDialog::kHideReadOnly;
    const auto open = common.MakeFileDialog(false);
    EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open->fileMode(), QFileDialog::AnyFile);
    EXPECT_EQ(open->directory().absolutePath(), QDir(folder.path()).absolutePath());

    EXPECT_EQ(TypeAndAccept(*open, QStringLiteral("Newcomer")), QString());
    EXPECT_EQ(open->result(), QDialog::Accepted);
    EXPECT_EQ(open->selectedFiles(),
              QStringList{QDir(folder.path()).filePath(QStringLiteral("Newcomer.tdp"))});
}

TEST_F(QtCommonDialogTest, ATypedNameGetsTheExtensionEvenWithADotInIt) {
    struct Case {
        const char* typed;
        const char* file;
    } cases[] = {
        {"Mr. Smith", "Mr. Smith.tdp"},
        {"Anna", "Anna.tdp"},
        {"Eve.TDP", "Eve.TDP"},
    };
    for (const Case& c : cases) {
        for (const bool saving : {true, false}) {
            common.Flags = saving ? CommonDialog::kHideReadOnly | CommonDialog::kOverwritePrompt
                                  : CommonDialog::kHideReadOnly;
            const auto dialog = common.MakeFileDialog(saving);
            EXPECT_EQ(TypeAndAccept(*dialog, QString::fromLatin1(c.typed)), QString()) << c.typed;
            EXPECT_EQ(dialog->result(), QDialog::Accepted) << c.typed;
            EXPECT_EQ(dialog->selectedFiles(),
                      QStringList{QDir(folder.path()).filePath(QString::fromLatin1(c.file))})
                << c.typed;
        }
    }
}

TEST_F(QtCommonDialogTest, ADialogBelongsToTheModalWindowThatAsks) {
    QWidget mainWindow;
    common.SetParent(&mainWindow);
    EXPECT_EQ(common.DialogParent(), &mainWindow);
    QDialog options(&mainWindow);
    options.setModal(true);
    options.show();
    EXPECT_EQ(common.DialogParent(), &options);
    EXPECT_EQ(common.MakeFileDialog(false)->parentWidget(), &options);
    options.hide();
    EXPECT_EQ(common.DialogParent(), &mainWindow);
}

} // namespace
