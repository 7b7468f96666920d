/*
 * Tests CommonDialog's outcomes through FakeCommonDialog, which answers each Show call with the
 * next queued Choice instead of opening a window. In these tests a Choice gives whether the user
 * confirmed, then a file name, a colour and a number of copies. A confirmed file dialog sets
 * FileName and FileTitle, adding DefaultExt when the name has no extension. Cancelling or giving
 * an unusable name is its own outcome and leaves the settings untouched. Settings persist across
 * Show calls.
 */
#include "app/CommonDialog.h"
#include "support/FakeCommonDialog.h"

#include <gtest/gtest.h>

namespace {

using Choice = FakeCommonDialog::Choice;

TEST(CommonDialogTest, ConfirmedFileDialogGivesPathAndTitleWithTheDefaultExtension) {
    FakeCommonDialog dialog;
    dialog.CancelError = true;
    dialog.DefaultExt = QStringLiteral("*.tdp");
    // The first name has no extension, so DefaultExt "*.tdp" adds ".tdp". The second already ends
    // in ".tdp" and is kept as it is.
    dialog.choices = {Choice{true, QStringLiteral("/home/anna/reports/Anna"), 0, 1},
                      Choice{true, QStringLiteral("/home/anna/Ben.tdp"), 0, 1}};
    EXPECT_EQ(dialog.ShowSave(), CommonDialog::kConfirmed);
    EXPECT_EQ(dialog.FileName, "/home/anna/reports/Anna.tdp");
    EXPECT_EQ(dialog.FileTitle(), "Anna.tdp");
    EXPECT_EQ(dialog.ShowOpen(), CommonDialog::kConfirmed);
    EXPECT_EQ(dialog.FileName, "/home/anna/Ben.tdp");
    EXPECT_EQ(dialog.FileTitle(), "Ben.tdp");
}

TEST(CommonDialogTest, CancelAndInvalidNameAreOutcomesOfTheirOwn) {
    FakeCommonDialog dialog;
    dialog.CancelError = true;
    dialog.FileName = QStringLiteral("kept.tdp");
    // The second choice is confirmed, but "a|b.tdp" holds '|'. ShowSave therefore reports
    // kInvalidFileName, not kConfirmed, and FileName stays "kept.tdp".
    dialog.choices = {Choice{false, {}, 0, 1}, Choice{true, QStringLiteral("/tmp/a|b.tdp"), 0, 1},
                      Choice{false, {}, 0, 1}, Choice{false, {}, 0, 1}};
    EXPECT_EQ(dialog.ShowOpen(), CommonDialog::kCancelled);
    EXPECT_EQ(dialog.ShowSave(), CommonDialog::kInvalidFileName);
    EXPECT_EQ(dialog.ShowColor(), CommonDialog::kCancelled);
    EXPECT_EQ(dialog.ShowPrinter(), CommonDialog::kCancelled);
    EXPECT_EQ(dialog.FileName, "kept.tdp") << "a dialog that was not confirmed changes nothing";
}

TEST(CommonDialogTest, SettingsKeepTheirValuesBetweenUses) {
    FakeCommonDialog dialog;
    dialog.CancelError = true;
    dialog.Filter = QStringLiteral("Progress Reports (*.tdp)|*.tdp");
    dialog.InitDir = QStringLiteral("/srv/reports");
    // The fake records what the dialog was shown in seenFilter, seenInitDir and seenFlags, so the
    // checks below see what was passed in.
    dialog.Flags = 6;
    dialog.Color = 0xC00000;
    dialog.choices = {Choice{true, QStringLiteral("/srv/reports/x.tdp"), 0, 1}, Choice{true, {}, 0x00FF00, 1},
                      Choice{true, {}, 0, 3}};
    dialog.ShowSave();
    EXPECT_EQ(dialog.seenFilter, "Progress Reports (*.tdp)|*.tdp");
    EXPECT_EQ(dialog.seenInitDir, "/srv/reports");
    EXPECT_EQ(dialog.seenFlags, 6u);
    EXPECT_EQ(dialog.ShowColor(), CommonDialog::kConfirmed);
    EXPECT_EQ(dialog.Color, 0x00FF00u);
    EXPECT_EQ(dialog.ShowPrinter(), CommonDialog::kConfirmed);
    EXPECT_EQ(dialog.Copies, 3);
    EXPECT_EQ(dialog.Filter, "Progress Reports (*.tdp)|*.tdp");
    EXPECT_EQ(dialog.FileName, "/srv/reports/x.tdp");
}

TEST(CommonDialogTest, FileNamesThatCannotNameAFileAreInvalid) {
    // Rejected here: empty names, "." and "..", path separators of both kinds, a drive colon,
    // wildcards, quotes, angle brackets, the pipe and a control character.
    for (const char* bad :
         {"", ".", "..", "a/b", "a\\b", "c:d", "a*", "a?", "a\"b", "a<b", "a>b", "a|b", "tab\there"})
        EXPECT_FALSE(CommonDialog::IsValidFileName(QString::fromLatin1(bad))) << bad;
    // Only exactly "." and ".." are rejected, so "..hidden" passes; spaces and non-ASCII letters
    // are allowed.
    for (const char* good : {"Anna", "Anna Lee.tdp", "..hidden", "Zoë"})
        EXPECT_TRUE(CommonDialog::IsValidFileName(QString::fromUtf8(good))) << good;
}

} // namespace
