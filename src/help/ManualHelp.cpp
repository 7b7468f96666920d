#include "help/ManualHelp.h"

#include "core/Prompts.h"
#include "help/HelpWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QLockFile>
#include <QStandardPaths>
#include <QtGlobal>

namespace {

const char* const kManualName = "triadix.qch";
// Another copy of the program setting up the same collection finishes in well under this.
constexpr int kLockWaitMs = 10000;

} // namespace

ManualHelp::ManualHelp(IPrompts& prompts, QStringList manualFiles, QString collectionFolder)
    : prompts_(prompts), manualFiles_(std::move(manualFiles)),
      collectionFolder_(std::move(collectionFolder)) {}

ManualHelp::~ManualHelp() {
    // The window holds the engine's widgets: it goes first.
    delete window_.data();
}

HelpWindow* ManualHelp::Window() const {
    return window_.data();
}

QStringList ManualHelp::ManualFiles() {
    // The installed manual first; the one of the build serves a program run from its build folder.
    return {QDir::cleanPath(QCoreApplication::applicationDirPath() +
                            QStringLiteral("/../share/triadix/help/") + QLatin1String(kManualName)),
            QStringLiteral(TRIADIX_HELP_DIR "/") + QLatin1String(kManualName)};
}

QString ManualHelp::CollectionFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/help");
}

void ManualHelp::Open(Tab tab) {
    if (!Ready())
        return;
    if (window_->Browser()->source().isEmpty())
        window_->ShowHome();
    Present();
    window_->ShowTab(tab);
}

void ManualHelp::ShowTopic(const QString& topic) {
    if (!Ready())
        return;
    if (!window_->ShowTopic(topic)) {
        qWarning("The manual has no page for the topic %s", qPrintable(topic));
        window_->ShowHome();
        window_->ShowTab(Tab::Contents);
    }
    Present();
}

void ManualHelp::Present() {
    window_->Present(QApplication::activeModalWidget());
}

bool ManualHelp::Ready() {
    if (window_)
        return true;
    QString manual;
    for (const QString& file : manualFiles_)
        if (QFileInfo(file).isFile()) {
            manual = QFileInfo(file).absoluteFilePath();
            break;
        }
    if (manual.isEmpty()) {
        Report(tr("The manual (%1) is not installed.").arg(QLatin1String(kManualName)));
        return false;
    }
    const QString why = SetUp(manual);
    if (!why.isEmpty()) {
        engine_.reset();
        Report(why);
        return false;
    }
    window_ = new HelpWindow(*engine_);
    return true;
}

QString ManualHelp::SetUp(const QString& manual) {
    if (!QDir().mkpath(collectionFolder_))
        return tr("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(collectionFolder_));
    const QString collection = collectionFolder_ + QStringLiteral("/triadix.qhc");
    // Two copies of the program starting at once must not both build the collection.
    QLockFile lock(collection + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs)) {
        if (lock.error() == QLockFile::LockFailedError)
            return tr("Another copy of Triadix is still setting up the manual.");
        return tr("The folder %1 cannot be written.").arg(QDir::toNativeSeparators(collectionFolder_));
    }
    engine_ = std::make_unique<QHelpEngine>(collection);
    // An engine opens its collection read-only unless told: then it registers nothing.
    engine_->setReadOnly(false);
    if (!engine_->setupData())
        return engine_->error();
    const QString space = QHelpEngineCore::namespaceName(manual);
    if (space.isEmpty())
        return tr("%1 is not a compiled manual.").arg(QDir::toNativeSeparators(manual));
    // A manual found elsewhere than last time (another build, an installation) replaces the one registered.
    const QString registered = engine_->documentationFileName(space);
    if (!registered.isEmpty() && QFileInfo(registered) != QFileInfo(manual))
        engine_->unregisterDocumentation(space);
    if (engine_->documentationFileName(space).isEmpty() && !engine_->registerDocumentation(manual))
        return engine_->error();
    // Nothing is indexed for the search until asked; it runs on a thread of its own.
    engine_->searchEngine()->scheduleIndexDocumentation();
    return QString();
}

void ManualHelp::Report(const QString& why) {
    prompts_.MsgBox(tr("Triadix cannot open its manual.\n\n%1").arg(why), tr("Triadix Help"),
                    IPrompts::Buttons::Ok, IPrompts::Icon::Exclamation);
}
