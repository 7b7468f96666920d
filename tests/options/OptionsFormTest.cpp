/*
 * Drives the options dialog through the main window's menu, with the fixture's modal runner
 * replaced so each dialog runs a test script instead of an event loop. The options form edits
 * colours on its own preview and two folders through the browse form, which it opens as a second
 * modal dialog. The tests check that nothing reaches the settings or the main window until OK, and
 * that Cancel applies nothing. They also check that typed paths are ignored and that the browser
 * starts at the folder being edited or its nearest existing parent. The fixture's colour dialog
 * replays queued choices, counts its openings and records the colour it was opened on.
 */
#include "options/OptionsForm.h"
#include "options/BrowseForm.h"
#include "progress/CProgressReport.h"
#include "support/ExerciseFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace {

class OptionsFormTest : public ExerciseFixture {
protected:
    // Opens the options from the menu and runs `script` on them; the browser, opened from them, runs
    // `browse`.
    void WithOptions(const std::function<void(OptionsForm&)>& script,
                     const std::function<void(BrowseForm&)>& browse = nullptr) {
        // The same runner serves both dialogs, because the browser is opened modally from inside
        // the options form. The dialog's type tells which script to run.
        bool ran = false;
        form->SetModalRunner([&](QDialog& dialog) {
            if (auto* browser = dynamic_cast<BrowseForm*>(&dialog)) {
                // A fatal assertion leaves only this lambda, so an unexpected browser is reported
                // and the options script carries on.
                ASSERT_TRUE(browse) << "the browser was not expected";
                browser->show();
                browse(*browser);
                return;
            }
            auto* options = dynamic_cast<OptionsForm*>(&dialog);
            ASSERT_NE(options, nullptr);
            ran = true;
            options->show();
            script(*options);
        });
        // Checking ran right after trigger relies on the runner being called before trigger
        // returns.
        ui->mnuOptionsItem->trigger();
        EXPECT_TRUE(ran);
    }
    // The form shows background and text colours through the Window and WindowText palette roles,
    // so these read back what it set.
    static QColor Background(const QWidget* widget) { return widget->palette().color(QPalette::Window); }
    static QColor Text(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }
    // Clicks the folder named `name` in the browser's folder list once, as a user marks it; where it was.
    static QPoint HighlightFolder(BrowseForm& browser, const QString& name) {
        // The folder list is a tree holding the chain of parents and then the subfolders, so the
        // search must be recursive. Exactly one match is expected.
        const auto found = browser.CurDirBox->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(found.size(), 1) << name.toStdString();
        if (found.isEmpty())
            return {};
        // Item views take mouse events on their viewport, so the click goes there, at the centre
        // of the item's rectangle.
        const QPoint at = browser.CurDirBox->visualItemRect(found.first()).center();
        QTest::mouseClick(browser.CurDirBox->viewport(), Qt::LeftButton, {}, at);
        return at;
    }
    // Double-clicks it, as a user opens it.
    static void OpenSubfolder(BrowseForm& browser, const QString& name) {
        const QPoint at = HighlightFolder(browser, name);
        // The highlighting click comes first and the double click lands on the same point, as a
        // user's double click would.
        QTest::mouseDClick(browser.CurDirBox->viewport(), Qt::LeftButton, {}, at);
    }
    // Creates the relative path under the fixture's folder and returns its full path, for use in
    // later comparisons.
    QString Made(const QString& relative) {
        EXPECT_TRUE(QDir(folder.path()).mkpath(relative));
        return QDir(folder.path()).filePath(relative);
    }

    // These are the default background and text colours, as the first checks and the Default
    // buttons show. Settings store colours as integers with blue in the high byte, so kDarkBlue is
    // 0xC00000 and kPaleCyan is 0xFFFFC0.
    static constexpr QColor kDarkBlue{0, 0, 192};
    static constexpr QColor kPaleCyan{192, 255, 255};
};

TEST_F(OptionsFormTest, ColoursChangeThePreviewOnlyUntilOk) {
    WithOptions([&](OptionsForm& options) {
        EXPECT_EQ(options.windowTitle(), "Options");
        EXPECT_FALSE(options.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(options.ProgressLocText->text(), folder.path());
        EXPECT_EQ(options.CustomLocText->text(), folder.path());
        EXPECT_EQ(Background(options.SampleBox), kDarkBlue);
        EXPECT_EQ(Text(options.SampleLabel), kPaleCyan);

        // Choices are consumed one per dialog, and the first member says whether that dialog is
        // accepted. Here: black for the background, then a cancel, then 0x0000FF, which is red
        // because the low byte is red.
        dialog.choices = {{true, {}, 0x000000}, {false, {}, 0x00FF00}, {true, {}, 0x0000FF}};
        options.ScreenBgButton->click();
        // 0xC00000 is kDarkBlue in the stored layout.
        EXPECT_EQ(dialog.seenColor, 0xC00000u) << "the dialog starts on the colour being edited";
        EXPECT_EQ(Background(options.SampleBox), QColor(0, 0, 0));
        options.ScreenTextButton->click();
        EXPECT_EQ(dialog.seenColor, 0xFFFFC0u);
        // Two openings so far, because a cancelled dialog is still counted.
        EXPECT_EQ(dialog.colors, 2);
        EXPECT_EQ(Text(options.SampleLabel), kPaleCyan) << "a cancelled colour dialog changes nothing";
        options.ScreenTextButton->click();
        EXPECT_EQ(Text(options.SampleLabel), QColor(255, 0, 0));
        EXPECT_EQ(Background(ui->DisplayArea), kDarkBlue) << "nothing reaches the main window before OK";

        // Default Text resets only the text, so the black background chosen earlier stays.
        options.DefaultTextButton->click();
        EXPECT_EQ(Text(options.SampleLabel), kPaleCyan);
        EXPECT_EQ(Background(options.SampleBox), QColor(0, 0, 0));
        options.OKButton->click();
        EXPECT_FALSE(options.isVisible());
    });
    // Black is stored as 0, and the text is 0xFFFFC0 because Default Text was the last change made
    // to it.
    EXPECT_EQ(root->Settings().backColor, 0u);
    EXPECT_EQ(root->Settings().textColor, 0xFFFFC0u);
    EXPECT_EQ(Background(ui->DisplayArea), QColor(0, 0, 0));

    WithOptions([&](OptionsForm& options) {
        // A second opening starts from the applied colours, not the defaults.
        EXPECT_EQ(Background(options.SampleBox), QColor(0, 0, 0)) << "loaded from the main window";
        options.DefaultBgButton->click();
        EXPECT_EQ(Background(options.SampleBox), kDarkBlue);
        EXPECT_EQ(Background(ui->DisplayArea), QColor(0, 0, 0));
        options.OKButton->click();
    });
    EXPECT_EQ(Background(ui->DisplayArea), kDarkBlue);
}

TEST_F(OptionsFormTest, OnABlackBackgroundWrongIsInTheTextColour) {
    const QColor white(255, 255, 255);
    // Black background, then white text.
    dialog.choices = {{true, {}, 0x000000}, {true, {}, 0xFFFFFF}};
    WithOptions([&](OptionsForm& options) {
        options.ScreenBgButton->click();
        options.ScreenTextButton->click();
        options.OKButton->click();
    });
    // Every result label takes the chosen text colour.
    for (QLabel* label : {ui->KeyLabel, ui->ChordLabel, ui->ScoreLabel, ui->YourAnswerLabel,
                          ui->CorrectAnswerLabel, ui->RightWrongLabel})
        EXPECT_EQ(Text(label), white) << label->objectName().toStdString();
    Select(0, 0, 0);
    ui->StartButton->click();
    ui->StartButton->click();
    // On a black background the Wrong mark keeps the text colour instead of turning red.
    AnswerWrong();
    EXPECT_EQ(ui->RightWrongLabel->text(), "Wrong");
    EXPECT_EQ(Text(ui->RightWrongLabel), white);

    WithOptions([&](OptionsForm& options) {
        options.DefaultBgButton->click();
        options.OKButton->click();
    });
    ui->StartButton->click();
    AnswerWrong();
    // The fixture's run continues after the options are applied, and the mark is red once the
    // background is the default again.
    EXPECT_EQ(Text(ui->RightWrongLabel), QColor(255, 0, 0)) << "red again on the default background";
}

TEST_F(OptionsFormTest, BrowseOkTakesTheFolderAndCancelKeepsTheOldOne) {
    const QString reports = Made(QStringLiteral("reports"));
    Made(QStringLiteral("reports/other"));
    WithOptions(
        [&](OptionsForm& options) {
            options.ProgressLocBrowse->click();
            EXPECT_EQ(options.ProgressLocText->text(), reports);
            options.ProgressLocBrowse->click();
            EXPECT_EQ(options.ProgressLocText->text(), reports) << "the browser was cancelled";
            // Browser OK only fills the form. The settings wait for the form's own OK.
            EXPECT_EQ(root->Settings().progressFolder, folder.path()) << "nothing is applied before OK";
            options.OKButton->click();
        },
        [&, calls = 0](BrowseForm& browser) mutable {
            EXPECT_EQ(browser.windowTitle(), "Progress Report Location");
            if (calls++ == 0) {
                EXPECT_EQ(browser.CurrentFolder(), folder.path());
                OpenSubfolder(browser, QStringLiteral("reports"));
                EXPECT_EQ(browser.CurrentFolder(), reports);
                EXPECT_EQ(browser.CurDirLabel->text(), reports);
                browser.OKButton->click();
            } else {
                // The second opening starts at the folder the first one filled in, not at the
                // stored setting.
                EXPECT_EQ(browser.CurrentFolder(), reports) << "it starts in the folder being edited";
                OpenSubfolder(browser, QStringLiteral("other"));
                // Opening "other" and then cancelling must leave the form showing reports.
                browser.CancelButton->click();
            }
        });
    EXPECT_EQ(root->Settings().progressFolder, reports);
    // Only the folder that was browsed changes.
    EXPECT_EQ(root->Settings().customFolder, folder.path());
}

TEST_F(OptionsFormTest, TheCustomBrowserIsTitledForItAndStartsInItsFolder) {
    root->Settings().customFolder = Made(QStringLiteral("custom/set"));
    WithOptions(
        [&](OptionsForm& options) {
            options.CustomLocBrowse->click();
            options.CancelButton->click();
        },
        [&](BrowseForm& browser) {
            EXPECT_EQ(browser.windowTitle(), "Custom Exercise Location");
            EXPECT_EQ(browser.CurrentFolder(), root->Settings().customFolder);
            // The drive box shows the drive that holds the folder, found the same way DriveOf
            // finds it among the machine's drives.
            EXPECT_EQ(browser.CurDriveBox->currentText(),
                      DriveOf(root->Settings().customFolder, MachineDrives()));
            // The chain down to the folder, then its subfolders; the current one is marked.
            EXPECT_EQ(browser.CurDirBox->currentItem()->text(0), "set");
            browser.CancelButton->click();
            // wasOK stays false after Cancel, which is how the options form knows to keep its
            // text.
            EXPECT_FALSE(browser.wasOK);
        });
}

TEST_F(OptionsFormTest, ATypedPathIsNotTakenAndCancelAppliesNothing) {
    const QString reports = Made(QStringLiteral("reports"));
    WithOptions(
        [&](OptionsForm& options) {
            options.ProgressLocBrowse->click();
            // Typing into either field changes nothing that is applied. Only the browser's choice
            // is taken.
            QTest::keyClicks(options.ProgressLocText, QStringLiteral("/typed"));
            QTest::keyClicks(options.CustomLocText, QStringLiteral("/typed"));
            // Even a text put there some other way is only shown.
            options.ProgressLocText->setText(QStringLiteral("/elsewhere"));
            options.OKButton->click();
        },
        [&](BrowseForm& browser) {
            OpenSubfolder(browser, QStringLiteral("reports"));
            browser.OKButton->click();
        });
    EXPECT_EQ(root->Settings().progressFolder, reports);
    EXPECT_EQ(root->Settings().customFolder, folder.path());

    // Only one colour choice is queued, for the background click in this second opening.
    dialog.choices = {{true, {}, 0x000000}};
    WithOptions(
        [&](OptionsForm& options) {
            EXPECT_EQ(options.ProgressLocText->text(), reports);
            options.ScreenBgButton->click();
            options.CustomLocBrowse->click();
            // Cancel drops both the new colour and the folder taken from the browser.
            options.CancelButton->click();
        },
        [&](BrowseForm& browser) { browser.OKButton->click(); });
    // The background is still the default 0xC00000, so the black chosen before Cancel was
    // discarded.
    EXPECT_EQ(root->Settings().backColor, 0xC00000u);
    EXPECT_EQ(root->Settings().customFolder, folder.path());
}

TEST_F(OptionsFormTest, AVanishedFolderOpensAtItsNearestParent) {
    const QString gone = Made(QStringLiteral("kept/gone"));
    root->Settings().progressFolder = gone;
    ASSERT_TRUE(QDir(gone).removeRecursively());
    WithOptions(
        [&](OptionsForm& options) {
            // The field shows the stored path as it is until the browser is used.
            EXPECT_EQ(options.ProgressLocText->text(), gone);
            options.ProgressLocBrowse->click();
            // Browsing from a vanished path starts at, and with OK takes, its nearest existing
            // parent.
            EXPECT_EQ(options.ProgressLocText->text(), QDir(folder.path()).filePath(QStringLiteral("kept")));
            options.OKButton->click();
        },
        [&](BrowseForm& browser) {
            EXPECT_EQ(browser.CurrentFolder(), QDir(folder.path()).filePath(QStringLiteral("kept")));
            browser.OKButton->click();
        });
}

// Changing the progress folder does not move the report already open. Only later file dialogs
// start in the new folder.
TEST_F(OptionsFormTest, ANewProgressFolderIsWhereTheNextOpenAndSaveStart) {
    const QString reports = Made(QStringLiteral("reports"));
    const QString reportFile = report->FileName();
    WithOptions(
        [&](OptionsForm& options) {
            options.ProgressLocBrowse->click();
            options.OKButton->click();
        },
        [&](BrowseForm& browser) {
            OpenSubfolder(browser, QStringLiteral("reports"));
            browser.OKButton->click();
        });
    EXPECT_EQ(report->FileName(), reportFile) << "the open report stays where it is";
    report->OpenReport();
    // The open dialog's initial folder carries a trailing separator.
    EXPECT_EQ(dialog.seenRequest.initialFolder, reports + QLatin1Char('/'));
}

// One click marks a folder and OK takes it: a subfolder of the one opened, the one opened or one above it.
TEST_F(OptionsFormTest, BrowseOkTakesTheFolderHighlightedWithOneClick) {
    const QString reports = Made(QStringLiteral("reports"));
    Made(QStringLiteral("reports/2024"));
    QDir above(folder.path());
    above.cdUp();
    // The three cases are a subfolder of the opened folder, the opened folder itself and its
    // parent. The tree lists the chain of parents, so each can be found by its name.
    const QString cases[] = {reports, folder.path(), above.path()};
    for (const QString& chosen : cases) {
        // Resetting each round makes every browser start at the fixture folder.
        root->Settings().progressFolder = folder.path();
        WithOptions(
            [&](OptionsForm& options) {
                options.ProgressLocBrowse->click();
                EXPECT_EQ(options.ProgressLocText->text(), chosen);
                options.OKButton->click();
            },
            [&](BrowseForm& browser) {
                HighlightFolder(browser, QDir(chosen).dirName());
                EXPECT_EQ(browser.CurrentFolder(), folder.path()) << "one click opens nothing";
                // The label's tooltip shows the full highlighted path, which is what OK takes,
                // while the current folder stays put.
                EXPECT_EQ(browser.CurDirLabel->toolTip(), chosen) << "the path shown is the one OK takes";
                browser.OKButton->click();
            });
        EXPECT_EQ(root->Settings().progressFolder, chosen);
    }
}

} // namespace
