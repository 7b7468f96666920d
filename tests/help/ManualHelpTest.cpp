// The help desk on the manual of this build: every topic the windows ask for has its page, the full-text
// search finds the manual's words, the help window stays usable above a modal dialog, and a manual that
// cannot be opened is reported, once, with its reason.

#include "help/HelpFixture.h"

#include "core/Help.h"
#include "support/FakePrompts.h"
#include "support/SmallDisk.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHelpEngine>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResult>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <map>

namespace {

// Keys through the window system, as the keyboard sends them: a window a modal dialog blocks receives none.
void TypeInto(QWindow* window, const char* text) {
    for (const char* c = text; *c; ++c)
        QTest::keyClick(window, *c);
}

const QString kBuiltManual = QStringLiteral(TRIADIX_HELP_DIR "/triadix.qch");

class ManualHelpTest : public ::testing::Test {
protected:
    PrivateHome home;
    FakePrompts prompts;
    QTemporaryDir scratch;

    QString Cache() const { return scratch.filePath(QStringLiteral("cache/help")); }
};

TEST_F(ManualHelpTest, EveryTopicTheWindowsAskForHasExactlyOnePage) {
    ManualHelp help(prompts, {kBuiltManual}, Cache());
    help.Open(IHelp::Tab::Contents);
    ASSERT_NE(help.Engine(), nullptr) << (prompts.boxes.empty() ? "" : prompts.boxes[0].text.toStdString());
    const char* const topics[] = {HelpTopic::Chooser,      HelpTopic::Playback, HelpTopic::Options,
                                  HelpTopic::Browse,       HelpTopic::Print,    HelpTopic::CustomEditor,
                                  HelpTopic::ChooseStudent};
    for (const char* topic : topics) {
        const QList<QHelpLink> documents = help.Engine()->documentsForIdentifier(QLatin1String(topic));
        ASSERT_EQ(documents.size(), 1) << topic;
        EXPECT_FALSE(help.Engine()->fileData(documents.first().url).isEmpty()) << topic;
    }
}

TEST_F(ManualHelpTest, TheCollectionIsTheProgramsOwnInTheCacheAndFollowsTheManualWhereItMoved) {
    QTemporaryDir first, second;
    for (const QTemporaryDir* dir : {&first, &second})
        ASSERT_TRUE(QFile::copy(kBuiltManual, dir->filePath(QStringLiteral("triadix.qch"))));
    const QString space = QHelpEngineCore::namespaceName(kBuiltManual);
    for (const QTemporaryDir* dir : {&first, &second}) {
        const QString manual = dir->filePath(QStringLiteral("triadix.qch"));
        ManualHelp help(prompts, {scratch.filePath(QStringLiteral("none/triadix.qch")), manual}, Cache());
        help.ShowTopic(QLatin1String(HelpTopic::Options));
        ASSERT_NE(help.Window(), nullptr);
        EXPECT_EQ(help.Window()->Browser()->source(), ManualPage(QStringLiteral("settings.html#options")));
        EXPECT_TRUE(QFile::exists(Cache() + QStringLiteral("/triadix.qhc")));
        EXPECT_EQ(help.Engine()->documentationFileName(space), manual);
        EXPECT_EQ(help.Engine()->registeredDocumentations(), QStringList{space});
    }
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(ManualHelpTest, SearchingForAWordOfTheManualFindsItsPage) {
    ManualHelp help(prompts, {kBuiltManual}, Cache());
    help.Open(IHelp::Tab::Search);
    ASSERT_NE(help.Window(), nullptr);
    EXPECT_EQ(help.Window()->Tabs()->currentIndex(), 2);
    QHelpSearchEngine* search = help.Engine()->searchEngine();
    QSignalSpy indexed(search, &QHelpSearchEngine::indexingFinished);
    ASSERT_TRUE(indexed.wait(30000));

    auto* field = search->queryWidget()->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    const struct {
        const char* words;
        bool found;
    } cases[] = {{"harmony", true}, {"qzxvwkjq", false}};
    for (const auto& c : cases) {
        QSignalSpy searched(search, &QHelpSearchEngine::searchingFinished);
        field->clear();
        QTest::keyClicks(field, QLatin1String(c.words));
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_TRUE(searched.wait(30000)) << c.words;
        const int hits = search->searchResultCount();
        EXPECT_EQ(hits > 0, c.found) << c.words;
        for (const QHelpSearchResult& hit : search->searchResults(0, hits)) {
            EXPECT_TRUE(hit.url().toString().startsWith(ManualPage(QString()).toString()))
                << hit.url().toString().toStdString();
            EXPECT_TRUE(QString::fromUtf8(help.Engine()->fileData(hit.url()))
                            .contains(QLatin1String(c.words), Qt::CaseInsensitive))
                << hit.url().toString().toStdString();
        }
    }
}

TEST_F(ManualHelpTest, AnUnknownTopicShowsTheContentsAtTheStartPage) {
    ManualHelp help(prompts, {kBuiltManual}, Cache());
    help.ShowTopic(QStringLiteral("dialog.nothing-of-that-name"));
    ASSERT_NE(help.Window(), nullptr);
    EXPECT_TRUE(help.Window()->isVisible());
    EXPECT_EQ(help.Window()->Browser()->source(), ManualPage(QStringLiteral("index.html")));
    EXPECT_EQ(help.Window()->Tabs()->currentIndex(), 0);
}

// Opens what the desktop would open with a link, for the test to read.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened << url; }
};

// A link in a page: another page of the manual here, the web and mail in the desktop's programs, nothing
// else.
TEST_F(ManualHelpTest, LinksInAPageAreFollowedHereOrHandedToTheDesktop) {
    LinkCatcher desktop;
    for (const char* scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &desktop, "Open");
    ManualHelp help(prompts, {kBuiltManual}, Cache());
    help.ShowTopic(QLatin1String(HelpTopic::Options));
    ASSERT_NE(help.Window(), nullptr);
    HelpBrowser* page = help.Window()->Browser();
    emit page->anchorClicked(QUrl(QStringLiteral("keys.html")));
    EXPECT_EQ(page->source(), ManualPage(QStringLiteral("keys.html")));
    emit page->anchorClicked(QUrl(QStringLiteral("https://example.org/harmony")));
    emit page->anchorClicked(QUrl(QStringLiteral("mailto:someone@example.org")));
    emit page->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
    EXPECT_EQ(page->source(), ManualPage(QStringLiteral("keys.html")));
    EXPECT_EQ(desktop.opened, (QList<QUrl>{QUrl(QStringLiteral("https://example.org/harmony")),
                                           QUrl(QStringLiteral("mailto:someone@example.org"))}));
    help.Window()->findChild<QToolButton*>(QStringLiteral("BackButton"))->click();
    EXPECT_EQ(page->source(), ManualPage(QStringLiteral("settings.html#options")));
    for (const char* scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

// Whether Qt counts a window blocked by a modal dialog, from the events it sends the window's widgets.
class BlockWatch : public QObject {
public:
    BlockWatch() { qApp->installEventFilter(this); }
    std::map<const QObject*, bool> blocked;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked)
            blocked[watched] = event->type() == QEvent::WindowBlocked;
        return false;
    }
};

// A modal dialog blocks the input of every other window; the help it opened must still take the keyboard
// and the mouse.
TEST_F(ManualHelpTest, TheHelpWindowTakesInputAboveTheModalDialogThatOpenedIt) {
    BlockWatch watch;
    ManualHelp help(prompts, {kBuiltManual}, Cache());
    auto* dialog = new QDialog;
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    help.Open(IHelp::Tab::Index);
    QPointer<HelpWindow> window = help.Window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_FALSE(watch.blocked[window.data()]) << "the dialog does not block its help";
    ASSERT_EQ(window->focusWidget(), window->IndexFilter());
    TypeInto(window->windowHandle(), "chord");
    EXPECT_EQ(window->IndexFilter()->text(), QStringLiteral("chord")) << "typed through the window system";

    // The dialog is done: the help stays open on its own and outlives it.
    dialog->hide();
    delete dialog;
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_FALSE(watch.blocked[window.data()]);
    window->IndexFilter()->clear();
    TypeInto(window->windowHandle(), "key");
    EXPECT_EQ(window->IndexFilter()->text(), QStringLiteral("key"));

    // Opened again under another modal dialog, and that one done.
    QDialog other;
    other.setWindowModality(Qt::ApplicationModal);
    other.show();
    help.ShowTopic(QLatin1String(HelpTopic::Print));
    EXPECT_FALSE(watch.blocked[window.data()]);
    EXPECT_EQ(window->parentWidget(), &other);
    other.hide();
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_TRUE(window->isVisible());
}

// A manual that cannot be opened: one message with its reason for each request, no help window, and the
// program goes on; once the cause is gone the manual opens.
TEST_F(ManualHelpTest, AManualThatCannotBeOpenedIsReportedOnceWithItsReason) {
    QTemporaryDir empty;
    const QString blocked = scratch.filePath(QStringLiteral("blocked"));
    {
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct {
        const char* what;
        QStringList manuals;
        QString cache;
        QString reason;
    } cases[] = {
        {"no manual",
         {empty.filePath(QStringLiteral("triadix.qch"))},
         Cache(),
         QStringLiteral("is not installed")},
        {"a file where the cache folder goes",
         {kBuiltManual},
         blocked + QStringLiteral("/help"),
         QStringLiteral("cannot be made")},
    };
    for (const auto& c : cases) {
        prompts.boxes.clear();
        ManualHelp help(prompts, c.manuals, c.cache);
        help.ShowTopic(QLatin1String(HelpTopic::Options));
        help.Open(IHelp::Tab::Search);
        ASSERT_EQ(prompts.boxes.size(), 2u) << c.what << ": one message for each request";
        for (const FakePrompts::Box& box : prompts.boxes) {
            EXPECT_TRUE(box.text.startsWith(QStringLiteral("Triadix cannot open its manual."))) << c.what;
            EXPECT_TRUE(box.text.contains(c.reason)) << c.what << ": " << box.text.toStdString();
            EXPECT_EQ(box.title, QStringLiteral("Triadix Help"));
            EXPECT_EQ(box.icon, IPrompts::Icon::Exclamation);
        }
        EXPECT_EQ(help.Window(), nullptr) << c.what;
        EXPECT_EQ(help.Engine(), nullptr) << c.what;
    }

    // The file taken away, the same desk opens the manual.
    prompts.boxes.clear();
    ManualHelp help(prompts, {kBuiltManual}, blocked + QStringLiteral("/help"));
    help.Open(IHelp::Tab::Contents);
    EXPECT_EQ(prompts.boxes.size(), 1u);
    ASSERT_TRUE(QFile::remove(blocked));
    help.Open(IHelp::Tab::Contents);
    EXPECT_EQ(prompts.boxes.size(), 1u);
    ASSERT_NE(help.Window(), nullptr);
    EXPECT_TRUE(help.Window()->isVisible());
}

// A cache folder on a disk mounted read-only: the collection cannot be written.
TEST_F(ManualHelpTest, ACacheOnAReadOnlyDiskIsReported) {
    SmallDisk disk(256);
    if (!disk.Mounted())
        GTEST_SKIP() << disk.WhyNot().toStdString();
    ASSERT_TRUE(QDir().mkpath(disk.FilePath(QStringLiteral("help"))));
    if (!disk.Seal())
        GTEST_SKIP() << "cannot make the tmpfs read-only: " << std::strerror(errno);
    {
        ManualHelp help(prompts, {kBuiltManual}, disk.FilePath(QStringLiteral("help")));
        help.Open(IHelp::Tab::Contents);
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_TRUE(prompts.boxes[0].text.contains(QStringLiteral("cannot be written")))
            << prompts.boxes[0].text.toStdString();
        EXPECT_EQ(help.Window(), nullptr);
    }
}

} // namespace

#include "ManualHelpTest.moc"
