// The program itself, started as a student starts it, in a home folder of its own.

#include "support/PrivateSoundServer.h"
#include "support/WaitingWriter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

bool IsFifo(const QByteArray& path) {
    struct stat info {};
    return ::stat(path.constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// A settings file that is a FIFO is left alone: the start-up goes on past the main window and the chord view
// to the report named on the command line. That report is a FIFO as well, so the moment the program opens it
// is seen; the program then says it cannot read it, and is ended there.
TEST(ProgramStartupTest, ASettingsFileThatIsAFifoDoesNotHoldTheStartUp) {
    // A sound server that answers, or the start-up would stop at the box that says there is no sound.
    PrivateSoundServer sound;
    if (const QString why = sound.Start(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral(".config/Triadix")));
    // The program runs from a folder of its own, where it keeps its files.
    const QString program = home.filePath(QStringLiteral("triadix"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TRIADIX_PROGRAM), program));
    const QByteArray settingsFile =
        QFile::encodeName(home.filePath(QStringLiteral(".config/Triadix/Triadix.conf")));
    const QByteArray reportFile = QFile::encodeName(home.filePath(QStringLiteral("Ann.tdp")));
    ASSERT_EQ(::mkfifo(settingsFile.constData(), 0644), 0);
    ASSERT_EQ(::mkfifo(reportFile.constData(), 0644), 0);
    WaitingWriter settings(settingsFile, "[ChordView]\nopen=true\n");
    WaitingWriter report(reportFile, QByteArray());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
        environment.remove(QString::fromLatin1(name));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(program, {QFile::decodeName(reportFile)});
    ASSERT_TRUE(run.waitForStarted(-1));
    EXPECT_TRUE(report.WaitForReaderOrExit(static_cast<pid_t>(run.processId())))
        << "the program ended before it opened the report";
    EXPECT_EQ(settings.Opened(), 0) << "the settings were read through the FIFO";
    run.kill();
    run.waitForFinished(-1);
    settings.Stop();
    report.Stop();
    EXPECT_TRUE(IsFifo(settingsFile));
}

} // namespace
