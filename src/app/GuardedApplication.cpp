/*
 * Wraps every event delivery in a try block. An exception from a handler is turned into text and
 * shown in a critical box through the prompts. It goes to the standard error instead when there
 * are no prompts or a box is already up. notify then returns false, as it does for an unhandled
 * event.
 */
#include "app/GuardedApplication.h"

#include "core/Prompts.h"

#include <exception>

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

GuardedApplication* GuardedApplication::Instance() {
    // dynamic_cast gives null both for another kind of application and for none at all.
    return dynamic_cast<GuardedApplication*>(QCoreApplication::instance());
}

QString GuardedApplication::InternalErrorText(const QString& what) {
    return QCoreApplication::translate("GuardedApplication", "An internal error stopped the last action:\n%1")
        .arg(what);
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        // The exception's message is read in the local 8-bit encoding.
        ReportError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ReportError(QCoreApplication::translate("GuardedApplication", "an exception of unknown type"));
    }
    return false;
}

void GuardedApplication::ReportError(const QString& what) {
    // The box runs its own event loop: a failure while it is up is not worth a box upon the box.
    if (!prompts_ || reporting_) {
        qCritical("Triadix: internal error: %s", qPrintable(what));
        return;
    }
    reporting_ = true;
    try {
        prompts_->MsgBox(InternalErrorText(what), QStringLiteral("Triadix"), IPrompts::Buttons::Ok,
                         IPrompts::Icon::Critical);
    } catch (...) {
        qCritical("Triadix: internal error: %s", qPrintable(what));
    }
    reporting_ = false;
}
