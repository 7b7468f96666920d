/*
 * Exercises the common dialog contract through FakeCommonDialog, which each test loads with one
 * scripted Choice per dialog call it makes, in call order. A Choice carries a confirm flag, a
 * typed path, a colour and a printer number. The fake records what it was shown (seenRequest,
 * seenColor), so tests can check both what comes back and what went in. The tests cover how
 * confirmed names get the default extension, how cancels and refused names yield no path, and
 * which names IsValidFileName rejects.
 */
#include "core/CommonDialog.h"
#include "support/FakeCommonDialog.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using Choice = FakeCommonDialog::Choice;

// The default extension is given as the pattern "*.tdp", yet the expected paths end in ".tdp", so
// only the part after the asterisk is ever appended.
CommonDialog::FileRequest Reports() {
    CommonDialog::FileRequest request;
    request.defaultExt = QStringLiteral("*.tdp");
    request.filter = QStringLiteral("Progress Reports (*.tdp)|*.tdp");
    request.initialFolder = QStringLiteral("/srv/reports");
    return request;
}

TEST(CommonDialogTest, ConfirmedFileDialogGivesPathAndTitleWithTheDefaultExtension) {
    FakeCommonDialog dialog;
    // The first name has no extension and must gain ".tdp"; the second already ends in it and must
    // come back unchanged.
    dialog.choices = {Choice{true, QStringLiteral("/home/anna/reports/Anna"), 0, 1},
                      Choice{true, QStringLiteral("/home/anna/Ben.tdp"), 0, 1}};
    const CommonDialog::FileChoice saved = dialog.ChooseSave(Reports());
    EXPECT_EQ(saved.path, "/home/anna/reports/Anna.tdp");
    // Title is the last path component of the finished path, extension included.
    EXPECT_EQ(saved.Title(), "Anna.tdp");
    EXPECT_TRUE(saved.refusedName.isEmpty());
    const CommonDialog::FileChoice opened = dialog.ChooseOpen(Reports());
    EXPECT_EQ(opened.path, "/home/anna/Ben.tdp");
    EXPECT_EQ(opened.Title(), "Ben.tdp");
}

TEST(CommonDialogTest, CancelAndInvalidNameGiveNoPath) {
    FakeCommonDialog dialog;
    // Four choices for four calls: a cancelled open, a save typed with the forbidden '|', then
    // cancels for the colour and the printer dialogs.
    dialog.choices = {Choice{false, {}, 0, 1}, Choice{true, QStringLiteral("/tmp/a|b.tdp"), 0, 1},
                      Choice{false, {}, 0, 1}, Choice{false, {}, 0, 1}};
    const CommonDialog::FileChoice cancelled = dialog.ChooseOpen(Reports());
    EXPECT_EQ(cancelled.path, std::nullopt);
    EXPECT_TRUE(cancelled.refusedName.isEmpty()) << "a cancel is no refused name";
    EXPECT_TRUE(cancelled.Title().isEmpty());
    const CommonDialog::FileChoice refused = dialog.ChooseSave(Reports());
    EXPECT_EQ(refused.path, std::nullopt);
    // Only the file-name part is reported as refused, without its folder.
    EXPECT_EQ(refused.refusedName, "a|b.tdp");
    EXPECT_EQ(dialog.ChooseColor(0xC00000), std::nullopt);
    EXPECT_EQ(dialog.ChoosePrinter(), std::nullopt);
}

TEST(CommonDialogTest, EachDialogIsShownWithWhatItsCallerOffers) {
    FakeCommonDialog dialog;
    // The three choices answer, in order, the save, the colour and the printer calls below.
    dialog.choices = {Choice{true, QStringLiteral("/srv/reports/x.tdp"), 0, 1}, Choice{true, {}, 0x00FF00, 1},
                      Choice{true, {}, 0, 3}};
    CommonDialog::FileRequest request = Reports();
    // Set only to prove the flag reaches the dialog untouched.
    request.overwritePrompt = true;
    EXPECT_EQ(dialog.ChooseSave(request).path, "/srv/reports/x.tdp");
    EXPECT_EQ(dialog.seenRequest.filter, "Progress Reports (*.tdp)|*.tdp");
    EXPECT_EQ(dialog.seenRequest.initialFolder, "/srv/reports");
    EXPECT_TRUE(dialog.seenRequest.overwritePrompt);
    EXPECT_EQ(dialog.ChooseColor(0xC00000), 0x00FF00u);
    // seenColor is the colour the caller offered as the start value, not the one chosen.
    EXPECT_EQ(dialog.seenColor, 0xC00000u);
    EXPECT_EQ(dialog.ChoosePrinter(), 3);
}

TEST(CommonDialogTest, FileNamesThatCannotNameAFileAreInvalid) {
    // Each length case is one byte over the limit. 252 'a' plus ".tdp" is 256 bytes, and 126 'é'
    // take 252 bytes in UTF-8, plus four.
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
    // Dots inside a name are allowed; only a leading dot is refused. The length cases sit exactly
    // at 255 bytes: 251 + 4, and 125 × 2 + 5.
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

// The extension test ignores case ("a.TDP" stays), never replaces another extension ("notes.txt"
// gains ".tdp"), and keeps a trailing dot ("Anna." becomes "Anna..tdp"). A dot inside the stem, as
// in "Op. 12", does not count as an extension.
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
        // Open and save must both append the extension in the same way.
        for (const bool saving : {true, false}) {
            FakeCommonDialog dialog;
            CommonDialog::FileRequest request;
            request.defaultExt = QString::fromLatin1(c.defaultExt);
            dialog.choices = {Choice{true, QString::fromLatin1(c.chosen), 0, 1}};
            const CommonDialog::FileChoice choice =
                saving ? dialog.ChooseSave(request) : dialog.ChooseOpen(request);
            ASSERT_TRUE(choice.path) << c.chosen;
            EXPECT_EQ(choice.path->toStdString(), c.file);
            EXPECT_EQ(choice.Title(), QFileInfo(QString::fromLatin1(c.file)).fileName()) << c.file;
        }
    }
}

TEST(CommonDialogTest, ASaveNameThatIsHiddenBlankOrTooLongIsInvalid) {
    // A leading dot, a blank name and a 300-character name are all refused at save time, and
    // refusedName must say so.
    for (const QString& typed : {QStringLiteral("/r/.Anna"), QStringLiteral("/r/   "),
                                 QStringLiteral("/r/") + QString(300, QLatin1Char('a'))}) {
        FakeCommonDialog dialog;
        dialog.choices = {Choice{true, typed, 0, 1}};
        const CommonDialog::FileChoice choice = dialog.ChooseSave(Reports());
        EXPECT_EQ(choice.path, std::nullopt) << typed.size();
        EXPECT_FALSE(choice.refusedName.isEmpty()) << typed.size();
    }
}

} // namespace
