#include "core/CommonDialog.h"
#include "support/FakeCommonDialog.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using Choice = FakeCommonDialog::Choice;

TEST(CommonDialogTest, ConfirmedFileDialogGivesPathAndTitleWithTheDefaultExtension) {
    FakeCommonDialog dialog;
    dialog.CancelError = true;
    dialog.DefaultExt = QStringLiteral("*.tdp");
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
    const QString bad[] = {
        QString(),
        QStringLiteral("."),
        QStringLiteral(".."),
        QStringLiteral("a/b"),
        QStringLiteral("a\\b"),
        QStringLiteral("c:d"),
        QStringLiteral("a*"),
        QStringLiteral("a?"),
        QStringLiteral("a\"b"),
        QStringLiteral("a<b"),
        QStringLiteral("a>b"),
        QStringLiteral("a|b"),
        QStringLiteral("tab\there"),
        // hidden from the folder listing, or blank
        QStringLiteral(".hidden.tdp"),
        QStringLiteral("..hidden"),
        QStringLiteral("   .tdp"),
        QStringLiteral("  "),
        // longer than a file name may be: 256 bytes
        QString(252, QLatin1Char('a')) + QStringLiteral(".tdp"),
        QString(126, QChar(0xE9)) + QStringLiteral(".tdp"),
    };
    for (const QString& name : bad)
        EXPECT_FALSE(CommonDialog::IsValidFileName(name)) << name.toStdString();
    const QString good[] = {
        QStringLiteral("Anna"),
        QStringLiteral("Anna Lee.tdp"),
        QStringLiteral("Mr. Smith.tdp"),
        QString::fromUtf8("Zoë.tdp"),
        QString(251, QLatin1Char('a')) + QStringLiteral(".tdp"),
        QString(125, QChar(0xE9)) + QStringLiteral("a.tdp"),
    };
    for (const QString& name : good)
        EXPECT_TRUE(CommonDialog::IsValidFileName(name)) << name.toStdString();
}

TEST(CommonDialogTest, AChosenNameAlwaysEndsInTheDefaultExtension) {
    struct Case {
        const char* defaultExt;
        const char* chosen;
        const char* file;
    } cases[] = {
        {"*.tdp", "/r/Anna", "/r/Anna.tdp"},       {"*.tdp", "/r/Mr. Smith", "/r/Mr. Smith.tdp"},
        {"*.tdp", "/r/a.TDP", "/r/a.TDP"},         {"*.tdp", "/r/notes.txt", "/r/notes.txt.tdp"},
        {"*.tdp", "/r/Anna.", "/r/Anna..tdp"},     {"*.tdc", "/c/Op. 12", "/c/Op. 12.tdc"},
        {"*.tdc", "/c/Etude.tdc", "/c/Etude.tdc"},
    };
    for (const Case& c : cases) {
        for (const bool saving : {true, false}) {
            FakeCommonDialog dialog;
            dialog.CancelError = true;
            dialog.DefaultExt = QString::fromLatin1(c.defaultExt);
            dialog.choices = {Choice{true, QString::fromLatin1(c.chosen), 0, 1}};
            EXPECT_EQ(saving ? dialog.ShowSave() : dialog.ShowOpen(), CommonDialog::kConfirmed) << c.chosen;
            EXPECT_EQ(dialog.FileName.toStdString(), c.file);
            EXPECT_EQ(dialog.FileTitle(), QFileInfo(QString::fromLatin1(c.file)).fileName()) << c.file;
        }
    }
}

TEST(CommonDialogTest, ASaveNameThatIsHiddenBlankOrTooLongIsInvalid) {
    for (const QString& typed : {QStringLiteral("/r/.Anna"), QStringLiteral("/r/   "),
                                 QStringLiteral("/r/") + QString(300, QLatin1Char('a'))}) {
        FakeCommonDialog dialog;
        dialog.CancelError = true;
        dialog.DefaultExt = QStringLiteral("*.tdp");
        dialog.choices = {Choice{true, typed, 0, 1}};
        EXPECT_EQ(dialog.ShowSave(), CommonDialog::kInvalidFileName) << typed.size();
    }
}

} // namespace
