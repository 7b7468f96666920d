#pragma once
// The manual's window: contents, index and full-text search beside the page, which is read from the compiled
// manual through the help engine. Links inside the manual are followed here; links to the web and mail go to
// the desktop's programs.

#include "core/Help.h"

#include <QPointer>
#include <QTextBrowser>
#include <QWidget>

class QHelpEngine;
class QLineEdit;
class QSplitter;
class QTabWidget;
class QToolButton;

// A text browser that reads qthelp:// pages out of the compiled manual.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    HelpBrowser(QHelpEngine& engine, QWidget* parent);
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QHelpEngine& engine_;
};

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // The engine's contents, index and search widgets become this window's; the engine must outlive it.
    explicit HelpWindow(QHelpEngine& engine, QWidget* parent = nullptr);
    ~HelpWindow() override;

    void ShowTab(IHelp::Tab tab);
    // Shows a page of the manual, and its entry in the contents.
    void ShowUrl(const QUrl& url);
    // The page a keyword id names; false (and nothing changes) when the manual has no such id.
    bool ShowTopic(const QString& topic);
    // The manual's first page.
    void ShowHome();
    // Shows the window, raised, and usable while `modal` (the modal dialog that is up, or none) blocks the
    // other windows: it becomes that dialog's own window until the dialog closes.
    void Present(QWidget* modal);

    QTabWidget* Tabs() const { return tabs_; }
    HelpBrowser* Browser() const { return browser_; }
    QLineEdit* IndexFilter() const { return indexFilter_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A link clicked in a page: another page of the manual here, the web and mail outside.
    void FollowLink(const QUrl& link);
    void RestoreSize();
    void SaveSize() const;
    // Makes the window `owner`'s own window (none: a window of its own), where and as it was.
    void MoveUnder(QWidget* owner);

    QHelpEngine& engine_;
    QSplitter* splitter_;
    QTabWidget* tabs_;
    HelpBrowser* browser_;
    QLineEdit* indexFilter_;
    QToolButton* back_;
    QToolButton* forward_;
    QToolButton* home_;
    QPointer<QWidget> owner_;
};
