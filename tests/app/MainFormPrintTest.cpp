// Printing through the whole program on fakes: the report from the File menu and from the report window,
// and the custom exercise editor, which comes back modal once its printout is out.

#include "custom/CustomForm.h"
#include "progress/CProgressReport.h"
#include "progress/PrintForm.h"
#include "progress/ProgressForm.h"
#include "support/MainFormFixture.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

namespace {

// Adds nothing to the main form fixture; the tests work only through its printer, dialog and root.
class MainFormPrintTest : public MainFormFixture {};

TEST_F(MainFormPrintTest, TheMenuAndTheReportWindowPrintTheReport) {
    struct Case {
        const char* name;
        // Each press returns the window that should own the print dialog, to compare with the
        // dialog's parent.
        std::function<QWidget*(MainForm&)> press; // presses the command; gives the window that asks
    };
    const Case cases[] = {
        {"File menu",
         [](MainForm& main) -> QWidget* {
             main.findChild<QAction*>(QStringLiteral("mnuPrintReport"))->trigger();
             return &main;
         }},
        {"report window",
         [](MainForm& main) -> QWidget* {
             ProgressForm* window = main.progressForm();
             window->ShowReport();
             window->PrintBtn->click();
             return window;
         }},
    };
    root->Report()->UserName(QStringLiteral("Ada"));
    // The report window prints only a chapter that shows grades.
    auto grade = std::make_shared<CGrade>(clock);
    grade->Exercise(0, 0);
    grade->Score(75);
    grade->TotChords(8);
    root->Report()->RecordScore(grade);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printer.jobs.clear();
        QWidget* owner = nullptr;
        // Records the print form's parent and accepts it with OK.
        form->SetModalRunner([&owner](QDialog& d) {
            auto* print = dynamic_cast<PrintForm*>(&d);
            ASSERT_NE(print, nullptr);
            owner = print->parentWidget();
            print->OKBtn->click();
        });
        // A queued dialog choice, taken in the print path after the print form is accepted.
        dialog.choices.push_back({true, {}, 0, 1});
        QWidget* asker = c.press(*form);
        EXPECT_EQ(owner, asker) << "the print dialog belongs to the window that asks";
        ASSERT_EQ(printer.jobs.size(), 1u);
        // Items 2 and 3 of the job carry the report's title and the user name set above.
        EXPECT_EQ(printer.jobs[0][2].text, "Triadix Progress Report");
        EXPECT_EQ(printer.jobs[0][3].text, "Ada");
    }
}

TEST_F(MainFormPrintTest, TheEditorComesBackModalAfterPrinting) {
    int runs = 0;
    form->SetModalRunner([&](QDialog& d) {
        auto* editor = dynamic_cast<CustomForm*>(&d);
        ASSERT_NE(editor, nullptr);
        ++runs;
        editor->show();
        // The first run adds a chord and prints; the editor must be hidden while printing.
        if (runs == 1) {
            editor->FuncCombo->setCurrentIndex(0);
            editor->MoveButton->click();
            dialog.choices.push_back({true, {}, 0, 1});
            emit editor->mnuExercise->aboutToShow();
            editor->mnuPrint->trigger();
            EXPECT_FALSE(editor->isVisible());
        } else {
            // The second run is the editor coming back modal; Cancel ends it.
            editor->CancelButton->click();
        }
    });
    form->findChild<QAction*>(QStringLiteral("mnuCustom"))->trigger();
    // Two runs show the editor was run modally again after the print; one job shows it printed
    // once.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(printer.jobs.size(), 1u);
}

} // namespace
