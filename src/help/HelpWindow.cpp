/*
 * Builds the manual's window: the help engine's contents, index and search widgets sit in tabs
 * beside the page and its back, forward and start buttons. Contents entries, index hits, search
 * results, topic ids and the start page all end in ShowUrl, which loads the page and selects its
 * contents entry; links clicked in a page go through FollowLink. Present makes the window the
 * modal dialog's own one, and an event filter on that dialog frees it again when the dialog hides.
 * Size and splitter are read from the settings at construction and written on close.
 */
#include "help/HelpWindow.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char* const kGroup = "HelpWindow";

// The accessible name repeats the visible text, and StrongFocus lets both Tab and a click give the
// button focus.
QToolButton* MakeToolButton(QWidget* parent, const char* name, const QString& text, const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(tip);
    button->setAccessibleName(text);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAutoRaise(false);
    return button;
}

} // namespace

HelpBrowser::HelpBrowser(QHelpEngine& engine, QWidget* parent) : QTextBrowser(parent), engine_(engine) {}

// Asked for the page itself and for every image or style sheet it refers to; the resource type is
// not consulted, since the engine's raw bytes serve all of them.
QVariant HelpBrowser::loadResource(int, const QUrl& name) {
    if (name.scheme() == QLatin1String("qthelp"))
        return engine_.fileData(name);
    // Nothing outside the manual is read into the page.
    return QVariant();
}

HelpWindow::HelpWindow(QHelpEngine& engine, QWidget* parent) : QWidget(parent, Qt::Window), engine_(engine) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Triadix Help"));
    // The program ends with its main window, whatever help is still open.
    setAttribute(Qt::WA_QuitOnClose, false);

    splitter_ = new QSplitter(this);
    splitter_->setObjectName(QStringLiteral("HelpSplitter"));
    splitter_->setChildrenCollapsible(false);
    // Its tabs are added in the order contents, index, search, which are the indices 0, 1 and 2
    // that ShowTab selects.
    tabs_ = new QTabWidget(splitter_);
    tabs_->setObjectName(QStringLiteral("HelpTabs"));
    tabs_->setAccessibleName(tr("Contents, index and search"));

    QHelpContentWidget* contents = engine.contentWidget();
    contents->setAccessibleName(tr("Contents"));
    tabs_->addTab(contents, tr("&Contents"));

    auto* indexPage = new QWidget;
    indexFilter_ = new QLineEdit(indexPage);
    indexFilter_->setObjectName(QStringLiteral("IndexFilter"));
    indexFilter_->setAccessibleName(tr("Look for"));
    indexFilter_->setPlaceholderText(tr("Type a word of the index"));
    auto* indexLabel = new QLabel(tr("&Look for:"), indexPage);
    indexLabel->setBuddy(indexFilter_);
    QHelpIndexWidget* index = engine.indexWidget();
    index->setAccessibleName(tr("Index"));
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->addWidget(indexLabel);
    indexLayout->addWidget(indexFilter_);
    indexLayout->addWidget(index, 1);
    // Each keystroke narrows the index to the entries that match the typed text; Enter opens the
    // entry now selected.
    connect(indexFilter_, &QLineEdit::textChanged, index,
            [index](const QString& text) { index->filterIndices(text); });
    connect(indexFilter_, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    tabs_->addTab(indexPage, tr("&Index"));

    auto* searchPage = new QWidget;
    QHelpSearchEngine* search = engine.searchEngine();
    QHelpSearchQueryWidget* query = search->queryWidget();
    query->setAccessibleName(tr("Search for"));
    QHelpSearchResultWidget* results = search->resultWidget();
    results->setAccessibleName(tr("Pages found"));
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchLayout->addWidget(query);
    searchLayout->addWidget(results, 1);
    // The search signal carries no text, so the query is read from the widget and handed to the
    // engine, whose hits fill the results widget.
    connect(query, &QHelpSearchQueryWidget::search, search,
            [search, query] { search->search(query->searchInput()); });
    tabs_->addTab(searchPage, tr("&Search"));

    auto* pagePart = new QWidget(splitter_);
    back_ = MakeToolButton(pagePart, "BackButton", tr("Back"), tr("The page shown before (Alt+Left)"));
    forward_ =
        MakeToolButton(pagePart, "ForwardButton", tr("Forward"), tr("The next page again (Alt+Right)"));
    home_ = MakeToolButton(pagePart, "HomeButton", tr("Start Page"), tr("The manual's first page"));
    browser_ = new HelpBrowser(engine, pagePart);
    browser_->setObjectName(QStringLiteral("HelpPage"));
    browser_->setAccessibleName(tr("Help page"));
    // Because the browser opens no links itself, every click reaches FollowLink through
    // anchorClicked, which decides between this window and the desktop.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    browser_->setFocusPolicy(Qt::StrongFocus);
    // Disabled until the browser has history; backwardAvailable and forwardAvailable below switch
    // them on and off from then on.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    back_->setShortcut(QKeySequence::Back);
    forward_->setShortcut(QKeySequence::Forward);
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(home_, &QToolButton::clicked, this, &HelpWindow::ShowHome);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(home_);
    buttons->addStretch(1);
    auto* pageLayout = new QVBoxLayout(pagePart);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addLayout(buttons);
    pageLayout->addWidget(browser_, 1);

    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::ShowUrl);
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& document, const QString&) { ShowUrl(document.url); });
    // A keyword with several pages shows only the first of them; an empty list shows nothing.
    connect(index, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& documents, const QString&) {
                if (!documents.isEmpty())
                    ShowUrl(documents.first().url);
            });
    connect(results, &QHelpSearchResultWidget::requestShowLink, this, &HelpWindow::ShowUrl);

    // The tabs first, then the page and its buttons.
    setTabOrder(tabs_, back_);
    setTabOrder(back_, forward_);
    setTabOrder(forward_, home_);
    setTabOrder(home_, browser_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter_);
    // Stretch goes to the page part (index 1), so widening the window widens the page, not the
    // tabs.
    splitter_->setStretchFactor(1, 1);
    // Runs after the splitter has both its children, which restoreState and setSizes size.
    RestoreSize();
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::ShowTab(IHelp::Tab tab) {
    // Focus goes to the field a keyboard user types into on each tab.
    switch (tab) {
    case IHelp::Tab::Contents:
        tabs_->setCurrentIndex(0);
        engine_.contentWidget()->setFocus(Qt::OtherFocusReason);
        break;
    case IHelp::Tab::Index:
        tabs_->setCurrentIndex(1);
        indexFilter_->setFocus(Qt::OtherFocusReason);
        break;
    case IHelp::Tab::Search:
        tabs_->setCurrentIndex(2);
        // The query widget hands its focus to its text field.
        engine_.searchEngine()->queryWidget()->setFocus(Qt::OtherFocusReason);
        break;
    }
}

void HelpWindow::ShowUrl(const QUrl& url) {
    browser_->setSource(url);
    // A URL with no contents entry gives an invalid index and leaves the contents selection as it
    // was.
    const QModelIndex entry = engine_.contentWidget()->indexOf(url);
    if (entry.isValid())
        engine_.contentWidget()->setCurrentIndex(entry);
}

bool HelpWindow::ShowTopic(const QString& topic) {
    const QList<QHelpLink> documents = engine_.documentsForIdentifier(topic);
    if (documents.isEmpty())
        return false;
    ShowUrl(documents.first().url);
    return true;
}

void HelpWindow::ShowHome() {
    const QStringList namespaces = engine_.registeredDocumentations();
    if (namespaces.isEmpty())
        return;
    ShowUrl(QUrl(QStringLiteral("qthelp://%1/doc/index.html").arg(namespaces.first())));
}

void HelpWindow::FollowLink(const QUrl& link) {
    // Resolved against the page shown, so a relative link such as other.html#part becomes a full
    // qthelp URL; manual pages go straight to the browser, leaving the contents selection
    // unchanged, and any scheme other than the four named is dropped.
    const QUrl target = browser_->source().resolved(link);
    const QString scheme = target.scheme();
    if (scheme == QLatin1String("qthelp")) {
        browser_->setSource(target);
        return;
    }
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("mailto"))
        QDesktopServices::openUrl(target);
}

void HelpWindow::Present(QWidget* modal) {
    // A modal that is this window or lies inside it counts as none, so the window is never made
    // its own parent.
    if (modal == this || (modal && modal->window() == this))
        modal = nullptr;
    // A modal dialog blocks every window but its own ones.
    if (modal && modal != owner_)
        MoveUnder(modal);
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void HelpWindow::MoveUnder(QWidget* owner) {
    // setParent hides the widget, so its visibility and geometry are taken first and given back
    // after the move.
    const bool wasVisible = isVisible();
    const QRect place = geometry();
    if (owner_)
        owner_->removeEventFilter(this);
    owner_ = owner;
    setParent(owner, windowFlags() | Qt::Window);
    if (owner)
        owner->installEventFilter(this);
    if (wasVisible) {
        setGeometry(place);
        show();
    }
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // The dialog is done (not just minimized): the window stays open on its own, before the dialog goes and
    // takes its windows with it.
    if (watched == owner_ && event->type() == QEvent::Hide && !event->spontaneous())
        MoveUnder(nullptr);
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    SaveSize();
    QWidget::closeEvent(event);
}

void HelpWindow::RestoreSize() {
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    const QSize size = settings.value(QStringLiteral("size")).toSize();
    // A saved size is grown to at least 320 by 240 (300 by 500 becomes 320 by 500); with none
    // saved, the window is 820 by 580.
    resize(size.isValid() ? size.expandedTo(QSize(320, 240)) : QSize(820, 580));
    // restoreState fails when no splitter state has been saved yet, and the split falls back to
    // 260 and 560 pixels.
    if (!splitter_->restoreState(settings.value(QStringLiteral("splitter")).toByteArray()))
        splitter_->setSizes({260, 560});
}

void HelpWindow::SaveSize() const {
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    settings.setValue(QStringLiteral("size"), size());
    settings.setValue(QStringLiteral("splitter"), splitter_->saveState());
}
