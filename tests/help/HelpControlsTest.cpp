// Every Help control of the program, pressed as the student presses it, opens the manual on its page: the
// three items of the Help menu at their tabs, each dialog's Help button and F1 in each dialog at the dialog's
// page.

#include "help/HelpFixture.h"

#include "app/MainForm.h"
#include "core/Help.h"
#include "midi/PlaybackForm.h"
#include "progress/GetUserForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <map>

namespace {

class HelpControlsTest : public HelpFixture {
protected:
    // The window on screen at `page`.
    void ExpectPage(const QUrl& page, const char* how) {
        HelpWindow* help = Help();
        ASSERT_NE(help, nullptr) << how;
        EXPECT_TRUE(help->isVisible()) << how;
        EXPECT_EQ(help->Browser()->source(), page) << how;
        EXPECT_FALSE(help->Browser()->toPlainText().trimmed().isEmpty()) << how << ": the page has text";
    }

    // The dialog's Help button, then F1 in the dialog, each with the help window closed and elsewhere first.
    void PressHelpIn(QWidget& dialog, const char* buttonName, const QString& page) {
        const std::string name = dialog.metaObject()->className();
        if (!dialog.isVisible()) {
            dialog.setWindowModality(Qt::ApplicationModal);
            dialog.show();
        }
        auto* button = dialog.findChild<QAbstractButton*>(QLatin1String(buttonName));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->isVisible() && button->isEnabled()) << name;
        button->click();
        ExpectPage(ManualPage(page), (name + "'s Help button").c_str());
        if (!Help())
            return;

        Help()->ShowHome();
        Help()->close();
        // QWindow counts a window active while its owner is; the dialog itself must have the keys.
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; })) << name;
        QTest::keyClick(&dialog, Qt::Key_F1);
        ExpectPage(ManualPage(page), (name + "'s F1").c_str());
        Help()->close();
    }
};

TEST_F(HelpControlsTest, TheHelpMenuOpensTheManualAtEachTab) {
    const struct {
        const char* action;
        int tab;
    } cases[] = {{"mnuHelpContents", 0}, {"mnuHelpIndex", 1}, {"mnuHelpSearch", 2}};
    EXPECT_EQ(Help(), nullptr) << "nothing of the manual is loaded before Help is asked for";
    for (const auto& c : cases) {
        auto* action = form->findChild<QAction*>(QLatin1String(c.action));
        ASSERT_NE(action, nullptr) << c.action;
        action->trigger();
        ExpectPage(ManualPage(QStringLiteral("index.html")), c.action);
        ASSERT_NE(Help(), nullptr);
        EXPECT_EQ(Help()->Tabs()->currentIndex(), c.tab) << c.action;
        EXPECT_EQ(Help()->windowTitle(), QStringLiteral("Triadix Help")) << c.action;
        Help()->close();
    }
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(HelpControlsTest, SearchForHelpOnPutsTheKeyboardInTheSearchField) {
    form->findChild<QAction*>(QStringLiteral("mnuHelpSearch"))->trigger();
    ASSERT_NE(Help(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Help()));
    QWidget* query = root->Help().Engine()->searchEngine()->queryWidget();
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(field, nullptr) << "the focus is on a text field";
    EXPECT_TRUE(query->isAncestorOf(field));
}

TEST_F(HelpControlsTest, EveryDialogsHelpButtonAndF1OpenItsPage) {
    // The dialogs the main window runs modally, by their class, with their Help button and page.
    const std::map<std::string, std::pair<const char*, QString>> modal = {
        {"ChooseExForm", {"HelpButton", QStringLiteral("chapters.html#chooser")}},
        {"OptionsForm", {"HelpButton", QStringLiteral("settings.html#options")}},
        {"BrowseForm", {"HelpButton", QStringLiteral("settings.html#folders")}},
        {"PrintForm", {"HelpBtn", QStringLiteral("printing.html#report")}},
        {"CustomForm", {"HelpButton", QStringLiteral("custom.html")}},
    };
    std::vector<std::string> seen;
    form->SetModalRunner([&](QDialog& dialog) {
        const std::string name = dialog.metaObject()->className();
        seen.push_back(name);
        const auto known = modal.find(name);
        ASSERT_NE(known, modal.end()) << name;
        PressHelpIn(dialog, known->second.first, known->second.second);
        // The folder browser is the options' own dialog.
        if (name == "OptionsForm")
            dialog.findChild<QAbstractButton*>(QStringLiteral("ProgressLocBrowse"))->click();
        dialog.reject();
        dialog.hide();
    });
    ui->cmdChap[0]->trigger();
    ui->mnuOptionsItem->trigger();
    form->findChild<QAction*>(QStringLiteral("mnuPrintReport"))->trigger();
    form->CustomExercisesAction()->trigger();
    EXPECT_EQ(seen, (std::vector<std::string>{"ChooseExForm", "OptionsForm", "BrowseForm", "PrintForm",
                                              "CustomForm"}));

    // Playback Settings is a window of its own, not modal.
    ui->mnuPlayback->trigger();
    ASSERT_NE(form->playbackForm(), nullptr);
    PressHelpIn(*form->playbackForm(), "HelpButton", QStringLiteral("settings.html#playback"));
    form->playbackForm()->close();

    // The report's choice of student, as the report window runs it.
    GetUserForm chooser(QStringList{QStringLiteral("Ann")}, form);
    PressHelpIn(chooser, "HelpButton", QStringLiteral("report.html#choose-student"));
    chooser.reject();
    EXPECT_TRUE(prompts.boxes.empty());
}

// The main window keeps F1 for its first answer button: there it opens no help.
TEST_F(HelpControlsTest, F1InTheMainWindowAnswersAndOpensNoHelp) {
    Select(0, 0, 0);
    ui->StartButton->click();
    ui->StartButton->click();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form; }));
    QTest::keyClick(form, Qt::Key_F1);
    EXPECT_EQ(Help(), nullptr);
    EXPECT_EQ(Ex().AnsweredSlot(), 0);
}

} // namespace
