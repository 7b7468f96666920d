#pragma once
// The program's help desk: the compiled manual in the help window. Nothing of it is loaded until the first
// request. The manual is registered in a help collection of the program's own, in its cache folder: the
// full-text index is written beside the collection, so it must be writable, and a manual replaced by an
// upgrade is noticed and indexed again. When the manual cannot be opened, the student is told why.

#include "core/Help.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <memory>

class HelpWindow;
class IPrompts;
class QHelpEngine;
class QWidget;

class ManualHelp : public IHelp {
    Q_DECLARE_TR_FUNCTIONS(ManualHelp)

public:
    // `manualFiles`: where the compiled manual is looked for, the first that exists wins; `collectionFolder`:
    // where the program's own collection is kept.
    explicit ManualHelp(IPrompts& prompts, QStringList manualFiles = ManualFiles(),
                        QString collectionFolder = CollectionFolder());
    ~ManualHelp() override;
    ManualHelp(const ManualHelp&) = delete;
    ManualHelp& operator=(const ManualHelp&) = delete;

    void Open(Tab tab) override;
    void ShowTopic(const QString& topic) override;

    // The installed manual, then the one of the build.
    static QStringList ManualFiles();
    // The cache folder's "help".
    static QString CollectionFolder();

    // None before the first request that could open the manual.
    HelpWindow* Window() const;
    QHelpEngine* Engine() const { return engine_.get(); }

private:
    // Opens the manual the first time; false, once the student has been told why, when it cannot be opened.
    bool Ready();
    // Sets up the collection and registers the manual in it; the reason when that fails.
    QString SetUp(const QString& manual);
    // On screen above whatever window is up, even a modal dialog.
    void Present();
    void Report(const QString& why);

    IPrompts& prompts_;
    QStringList manualFiles_;
    QString collectionFolder_;
    std::unique_ptr<QHelpEngine> engine_;
    QPointer<HelpWindow> window_;
};
