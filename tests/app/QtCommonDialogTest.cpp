// The real file dialog, shown without exec(): how the settings set it up and what a typed name becomes. The
// real printer dialog, answered in place of exec(): whose it is, and where the report window's printing
// leaves the student.

#include "app/QtCommonDialog.h"
#include "app/QtPrompts.h"
#include "core/AppContext.h"
#include "core/Globals.h"
#include "core/Preferences.h"
#include "progress/CProgressReport.h"
#include "progress/PrintForm.h"
#include "progress/ProgressForm.h"
#include "progress/ReportPrint.h"
#include "support/FakeClock.h"
#include "support/FakeMidiOut.h"
#include "support/FakePrompts.h"
#include "support/RecordingPrinter.h"
#include "support/SeededRandom.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class QtCommonDialogTest : public ::testing::Test {
protected:
    // An `ASSERT` in `SetUp` ends the test before its body runs. Each test starts from an
    // open-or-save request for .tdp files in the empty temporary folder and changes only the
    // fields it needs.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // The extension is given as a pattern, yet the dialog's `defaultSuffix` is expected to be
        // plain "tdp", so `MakeFileDialog` has to take the "*." off.
        request.defaultExt = QStringLiteral("*.tdp");
        // The filter is a run of description and pattern pairs, each part separated from the next
        // by '|'.
        request.filter = QStringLiteral("Progress Reports (*.tdp)|*.tdp");
        request.initialFolder = folder.path();
    }

    static QLineEdit* NameBox(QFileDialog& dialog) {
        // `findChild` returns nullptr when no child has this object name, and `TypeAndAccept` then
        // reports "<no name box>" rather than typing into nothing.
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
        // A zero-delay timer fires on the next pass of an event loop. If `accept` opens a modal
        // box, that box's own loop runs the timer, which records the box's title and text and
        // closes it; with no such box `question` stays empty.
        QTimer::singleShot(0, &dialog, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != &dialog) {
                const auto* box = qobject_cast<QMessageBox*>(modal);
                question = modal->windowTitle() + QStringLiteral(": ") + (box ? box->text() : QString());
                modal->close();
            }
        });
        // `accept` is virtual, so even through the `QDialog` reference the file dialog's own
        // override runs and checks the typed name.
        static_cast<QDialog&>(dialog).accept(); // what the dialog's Open or Save button does
        return question;
    }

    QTemporaryDir folder;
    QtCommonDialog common;
    CommonDialog::FileRequest request;
};

// A description that already names its pattern in parentheses is kept as it is; one without gets "
// (pattern)" added. For example "Custom Exercises|*.tdc" is shown as "Custom Exercises (*.tdc)".
// Opening and saving must agree.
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
        request.filter = QString::fromLatin1(c.filter);
        for (const bool saving : {false, true})
            EXPECT_EQ(common.MakeFileDialog(request, saving)->nameFilters(), c.shown) << c.filter;
    }
}

// Saving uses `AnyFile` with the overwrite question left on because `overwritePrompt` is set, and
// the name box is filled in from `fileName`.
TEST_F(QtCommonDialogTest, OpenAndSaveAcceptANameThatDoesNotExistYet) {
    request.fileName = QStringLiteral("Anna");
    request.overwritePrompt = true;
    const auto save = common.MakeFileDialog(request, true);
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save->fileMode(), QFileDialog::AnyFile);
    EXPECT_FALSE(save->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(save->defaultSuffix(), "tdp");
    EXPECT_EQ(save->directory().absolutePath(), QDir(folder.path()).absolutePath());
    ASSERT_NE(NameBox(*save), nullptr);
    EXPECT_EQ(NameBox(*save)->text(), "Anna");

    request.fileName.clear();
    request.overwritePrompt = false;
    const auto open = common.MakeFileDialog(request, false);
    EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open->fileMode(), QFileDialog::AnyFile);
    EXPECT_EQ(open->directory().absolutePath(), QDir(folder.path()).absolutePath());

    // Nothing is asked even though "Newcomer" does not exist in the folder, because open also uses
    // `AnyFile`. The suffix is added, so the file chosen is Newcomer.tdp.
    EXPECT_EQ(TypeAndAccept(*open, QStringLiteral("Newcomer")), QString());
    EXPECT_EQ(open->result(), QDialog::Accepted);
    EXPECT_EQ(open->selectedFiles(),
              QStringList{QDir(folder.path()).filePath(QStringLiteral("Newcomer.tdp"))});
}

// A dot inside the name ("Mr. Smith") does not count as an extension, so .tdp is still added. A
// name that already ends in the extension in another case ("Eve.TDP") is kept as it is.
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
            request.overwritePrompt = saving;
            const auto dialog = common.MakeFileDialog(request, saving);
            EXPECT_EQ(TypeAndAccept(*dialog, QString::fromLatin1(c.typed)), QString()) << c.typed;
            EXPECT_EQ(dialog->result(), QDialog::Accepted) << c.typed;
            EXPECT_EQ(dialog->selectedFiles(),
                      QStringList{QDir(folder.path()).filePath(QString::fromLatin1(c.file))})
                << c.typed;
        }
    }
}

// `DialogParent` follows a modal dialog while it is shown and falls back to the window given to
// `SetParent` once it is hidden; the file dialog takes that parent.
TEST_F(QtCommonDialogTest, ADialogBelongsToTheModalWindowThatAsks) {
    QWidget mainWindow;
    common.SetParent(&mainWindow);
    EXPECT_EQ(common.DialogParent(), &mainWindow);
    QDialog options(&mainWindow);
    options.setModal(true);
    options.show();
    EXPECT_EQ(common.DialogParent(), &options);
    EXPECT_EQ(common.MakeFileDialog(request, false)->parentWidget(), &options);
    options.hide();
    EXPECT_EQ(common.DialogParent(), &mainWindow);
}

// The parent is chosen like this: nullptr gives the main window, a hidden window also gives the
// main window, a shown window is kept, and a control gives the top-level window it sits in.
TEST_F(QtCommonDialogTest, ThePrinterDialogBelongsToTheWindowThatAsks) {
    QWidget mainWindow;
    QWidget reportWindow(&mainWindow, Qt::Window);
    mainWindow.show();
    common.SetParent(&mainWindow);
    EXPECT_EQ(common.MakePrintDialog(nullptr)->parentWidget(), &mainWindow);
    EXPECT_EQ(common.MakePrintDialog(&reportWindow)->parentWidget(), &mainWindow)
        << "a hidden window cannot hold a dialog";
    reportWindow.show();
    EXPECT_EQ(common.MakePrintDialog(&reportWindow)->parentWidget(), &reportWindow);
    QPushButton button(&reportWindow);
    button.show();
    EXPECT_EQ(common.MakePrintDialog(&button)->parentWidget(), &reportWindow) << "the window of the control";
}

// The runner stands in for `exec`. It acts as a student who picks PDF output to a file with three
// copies and presses OK.
TEST_F(QtCommonDialogTest, AFileTakesOneCopy) {
    common.SetDialogRunner([this](QDialog&) {
        QPrinter& printer = common.Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("report.pdf")));
        printer.setCopyCount(3);
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(common.ChoosePrinter(), 1) << "more copies would only write the same file again";
    // The copy count stored back in the shared printer is 1, so the next printer dialog opens with
    // one copy.
    EXPECT_EQ(common.MakePrintDialog(nullptr)->printer()->copyCount(), 1) << "the next dialog starts from it";
}

// The report window's Print: the printer dialog and a box belong to the report window, and once the dialogs
// have gone, whatever the outcome, the report window is the active one again (a real modal dialog leaves no
// window of the program active when it closes; the window manager then picks one).
TEST_F(QtCommonDialogTest, PrintingFromTheReportWindowComesBackToIt) {
    // Records which window the program's message boxes would belong to when each is shown.
    class OwnerPrompts : public FakePrompts {
    public:
        // `real` is asked only for the window a box would belong to at the moment it is shown; the
        // answer still comes from `FakePrompts`.
        QtPrompts* real = nullptr;
        std::vector<QWidget*> owners;
        Result MsgBox(const QString& text, const QString& title, Buttons buttons, Icon icon) override {
            owners.push_back(real->BoxParent());
            return FakePrompts::MsgBox(text, title, buttons, icon);
        }
    };
    QWidget mainWindow;
    mainWindow.show();
    common.SetParent(&mainWindow);
    QtPrompts realPrompts(&mainWindow);
    OwnerPrompts prompts;
    prompts.real = &realPrompts;
    FakeClock clock;
    SeededRandom random{1};
    FakeMidiOut midi;
    RecordingPrinter printer;
    const Preferences preferences;
    CProgressReport report(prompts, common, clock, preferences);
    ProgressForm reportWindow(AppContext{prompts, clock, random, common, midi, printer, folder.path()},
                              report, &mainWindow);

    struct Case {
        const char* name;
        bool printForm;     // OK in "Print Progress Report"
        bool printerDialog; // OK in the printer dialog
        bool printerFails;
    };
    // The cases are a full print, a cancel in the printer dialog, a cancel in the first form (the
    // printer dialog is then never reached), and a printer that fails after both OKs.
    for (const Case& c :
         {Case{"printed", true, true, false}, Case{"printer dialog cancelled", true, false, false},
          Case{"print dialog cancelled", false, false, false}, Case{"printer failed", true, true, true}}) {
        SCOPED_TRACE(c.name);
        // Each case starts with the report window active, and this is asserted so that the check
        // at the end shows a real return to it.
        reportWindow.show();
        reportWindow.activateWindow();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &reportWindow);
        printer.failFromLine = c.printerFails ? 1 : 0;
        prompts.boxes.clear();
        prompts.owners.clear();
        // The parent stays nullptr when the printer dialog is never run, which is why its check is
        // made only when the print form was confirmed.
        QWidget* printerDialogParent = nullptr;
        // A modal dialog is shown, takes the focus and is closed again.
        const auto shownAndClosed = [](QDialog& dialog) {
            dialog.show();
            dialog.activateWindow();
            QCoreApplication::processEvents();
            ASSERT_EQ(QApplication::activeWindow(), &dialog);
            dialog.hide();
        };
        common.SetDialogRunner([&](QDialog& dialog) {
            printerDialogParent = dialog.parentWidget();
            shownAndClosed(dialog);
            return int(c.printerDialog ? QDialog::Accepted : QDialog::Rejected);
        });
        // `ReportPrint` is given its own runner for the "Print Progress Report" form; clicking OK
        // or Cancel there decides whether the printer dialog comes next.
        ReportPrint(
            report, common, printer, clock, prompts,
            [&](QDialog& dialog) {
                shownAndClosed(dialog);
                auto& form = dynamic_cast<PrintForm&>(dialog);
                (c.printForm ? form.OKBtn : form.CancelBtn)->click();
            },
            &reportWindow)
            .PrintReport();

        if (c.printForm) {
            EXPECT_EQ(printerDialogParent, &reportWindow)
                << "the printer dialog belongs to the report window";
        }
        if (c.printerFails) {
            ASSERT_EQ(prompts.owners.size(), 1u);
            EXPECT_EQ(prompts.owners[0], &reportWindow) << "so does the box that says it was not printed";
        } else {
            EXPECT_TRUE(prompts.boxes.empty());
        }
        // Pending activation events are handled first, so the check sees where activation finally
        // settles.
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &reportWindow);
    }
}

} // namespace
