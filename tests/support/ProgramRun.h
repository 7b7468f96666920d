#pragma once
// The program built beside the tests, run as a terminal user runs it.

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

struct ProgramOutcome {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program with `arguments` in `environment`; exitCode stays -1 when it did not end normally.
inline ProgramOutcome RunProgram(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TRIADIX_PROGRAM), arguments);
    ProgramOutcome run;
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// The system's environment without a language setting, so the program answers in English.
inline QProcessEnvironment WithoutLanguage() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}
