#pragma once
// The program's QApplication. An exception that escapes an event handler would end the program and take the
// student's unsaved grades with it; here it is reported in a box instead and the program goes on.

#include <QApplication>

class IPrompts;

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);

    // The running application, or none when the QApplication is of another kind.
    static GuardedApplication* Instance();

    // Where the box goes. Without prompts (before the windows exist) the error goes to the standard error.
    void SetPrompts(IPrompts* prompts) { prompts_ = prompts; }
    IPrompts* Prompts() const { return prompts_; }

    bool notify(QObject* receiver, QEvent* event) override;

    static QString InternalErrorText(const QString& what);

private:
    void ReportError(const QString& what);

    IPrompts* prompts_ = nullptr;
    bool reporting_ = false;
};
