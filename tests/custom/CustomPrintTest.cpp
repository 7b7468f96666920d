// Printing a custom exercise on a recording printer: the lines with their fonts, the editor hidden while it
// prints, the "Printing" window, and a printer that fails.

#include "CustomFixture.h"
#include "widgets/PrintSplash.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

namespace {

using Line = RecordingPrinter::Line;

// Fixture that samples the screen before each printed line and before the document ends: the
// editor's visibility and what the Printing window shows.
class CustomPrintTest : public CustomFixture {
protected:
    // One sample: whether the editor is visible, the window's document and printer titles, the
    // progress value and the bar's value and maximum.
    struct Seen {
        bool editorVisible;
        QString docTitle, printerTitle;
        double value;
        int barValue, barMaximum;
    };
    std::vector<Seen> seen; // what is on screen as each line is printed, and at the end of the document

    void SetUp() override {
        CustomFixture::SetUp();
        // When the splash is missing or hidden, an ASSERT returns from this lambda only, so that
        // sample is not recorded and the test carries on failed.
        const auto look = [this] {
            PrintSplash* splash = form->printSplash();
            ASSERT_NE(splash, nullptr);
            ASSERT_TRUE(splash->isVisible());
            seen.push_back({form->isVisible(), splash->DocTitle->text(), splash->PrinterTitle->text(),
                            splash->PrintProgress().Value(), splash->ProgressBar->value(),
                            splash->ProgressBar->maximum()});
        };
        // The line index the printer passes is ignored; every line gets one sample, so seen[k] is
        // the state just before line k.
        printer.beforeLine = [look](int) { look(); };
        printer.beforeEnd = look;
    }
    // Queues one answer for the printer dialog, accepted or declined, and triggers the Print menu;
    // once that returns, the Printing window must be gone.
    void Print(bool accepted = true) {
        dialog.choices.push_back({accepted, {}, 0, 1});
        Choose(form->mnuPrint);
        EXPECT_EQ(form->printSplash(), nullptr) << "the Printing window is closed at the end";
    }
    // V 7 and I 5/3 in major, saved as Cadences.tdc.
    void MakeCadences() {
        Add(4, 3);
        Add(0, 0);
        File().fileTitle = QStringLiteral("Cadences.tdc");
    }
    // Builds the expected job: two empty lines, the 18-point heading and title, then 12-point
    // lines for date and time, mode and the chord header, each followed by a one-space line, and
    // then one numbered line per chord.
    std::vector<Line> Expected(const QString& title, const QString& mode, const QStringList& chords) const {
        const QLocale locale = QLocale::system();
        // The date and time come from the fake clock in the system locale's long format, so the
        // expected text matches whatever locale the test runs under.
        const QString when = locale.toString(clock.now.date(), QLocale::LongFormat) + ' ' +
                             locale.toString(clock.now.time(), QLocale::LongFormat);
        std::vector<Line> lines{{"", "Arial", 10, false},
                                {"", "Arial", 10, false},
                                {"Triadix Custom Exercise", "Arial", 18, false},
                                {title, "Arial", 18, false},
                                {" ", "Arial", 12, false},
                                {when, "Arial", 12, false},
                                {" ", "Arial", 12, false},
                                {"Mode: " + mode, "Arial", 12, false},
                                {" ", "Arial", 12, false},
                                {"Chords in this exercise:", "Arial", 12, false},
                                {" ", "Arial", 12, false}};
        // Numbering starts at 1: {"V 7", "I 5/3"} give "1: V 7" and "2: I 5/3".
        for (int k = 0; k < chords.size(); ++k)
            lines.push_back({QString::number(k + 1) + ": " + chords[k], "Arial", 12, false});
        return lines;
    }
};

// The two-chord Cadences exercise prints its header block and two chord lines, with the editor
// hidden at every sample and the window naming the document and the printer.
TEST_F(CustomPrintTest, TheExampleExercisePrintsItsTitleBlockModeAndNumberedChords) {
    MakeCadences();
    Print();
    ASSERT_EQ(printer.jobs.size(), 1u);
    // The mode line is "Mode: " followed by " Major", so the printed text has two spaces after the
    // colon.
    EXPECT_EQ(printer.jobs[0], Expected("Cadences.tdc", " Major", {"V 7", "I 5/3"}));
    EXPECT_EQ(dialog.printers, 1);
    EXPECT_EQ(dialog.seenOwner, form.get()) << "the printer dialog belongs to the editor";
    ASSERT_FALSE(seen.empty());
    for (const Seen& s : seen) {
        EXPECT_FALSE(s.editorVisible) << "the editor is hidden while it prints";
        EXPECT_EQ(s.docTitle, "Cadences.tdc");
        EXPECT_EQ(s.printerTitle, "Recording Printer");
    }
    // The bar runs from 1 to the number of chords, one step after each chord line.
    EXPECT_EQ(seen[11].value, 1);
    EXPECT_EQ(seen[12].value, 2);
    EXPECT_EQ(seen.back().barValue, seen.back().barMaximum) << "full at the end";
    // A completed print asks for the editor's return; a declined dialog, tested below, does not.
    EXPECT_TRUE(form->TakeReturnAfterPrint()) << "the editor asks to be shown again";
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(Shown(), (QStringList{"V 7", "I 5/3"})) << "printing leaves the list alone";
}

// Without a file title, both the title line and the window's document title are empty, and a
// single chord fills the bar by the first sample.
TEST_F(CustomPrintTest, UntitledMinorAndOneChord) {
    form->ModeButton[1]->click();
    Add(0, 0);
    Print();
    ASSERT_EQ(printer.jobs.size(), 1u);
    // The entry text is read back from the list, so the check compares the list against the print
    // rather than a fixed minor name.
    const QString name = Shown().first();
    EXPECT_EQ(printer.jobs[0], Expected("", " Minor", {name}));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().docTitle, "");
    EXPECT_EQ(seen.front().barValue, seen.front().barMaximum) << "a one-chord exercise shows a full bar";
}

// When the printer has no Arial, every line, header and chords alike, is printed in the printer's
// own font.
TEST_F(CustomPrintTest, APrinterWithoutArialKeepsItsFont) {
    printer.fonts = {QStringLiteral("Courier New")};
    MakeCadences();
    Print();
    ASSERT_EQ(printer.jobs.size(), 1u);
    for (const Line& line : printer.jobs[0])
        EXPECT_EQ(line.font, "Courier New");
}

// A declined printer dialog prints nothing, opens no Printing window, shows no message and leaves
// the editor visible without a return request.
TEST_F(CustomPrintTest, ACancelledOrFailedPrinterDialogPrintsNothingAndSaysNothing) {
    MakeCadences();
    Print(false);
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->TakeReturnAfterPrint());
    EXPECT_TRUE(prompts.boxes.empty());
}

// Whether the printer fails at a header line, a chord line or the end of the document, no job is
// completed, none is left pending, one message contains the printer's error and the editor asks to
// come back.
TEST_F(CustomPrintTest, APrinterFailureEndsTheDocumentInOrder) {
    struct Case {
        const char* name;
        int failFromLine;
        bool failEnd;
        std::size_t jobs;
        bool message;
    };
    for (const Case& c :
         {Case{"header line", 3, false, 0, true}, Case{"end of the document", 0, true, 0, true},
          Case{"chord line", 13, false, 0, true}}) {
        SCOPED_TRACE(c.name);
        // The list survives every print, so the chords are added only in the first case.
        if (form->CustomBox->count() == 0)
            MakeCadences();
        printer.jobs.clear();
        prompts.boxes.clear();
        printer.failFromLine = c.failFromLine;
        printer.failEnd = c.failEnd;
        Print();
        EXPECT_EQ(printer.jobs.size(), c.jobs);
        EXPECT_TRUE(printer.pending.empty()) << "nothing is left half printed";
        ASSERT_EQ(prompts.boxes.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_TRUE(prompts.boxes[0].text.contains(printer.Error()))
                << prompts.boxes[0].text.toStdString();
        }
        EXPECT_TRUE(form->TakeReturnAfterPrint()) << "the editor comes back";
        // Shown again so that each case starts, like the first, from a visible editor.
        form->show();
    }
}

} // namespace
