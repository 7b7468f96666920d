// Settings files that are FIFOs, with the real QSettings reading and writing them as the chord view does.

#include "core/ProgramSettings.h"
#include "support/WaitingWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(ProgramSettingsTest, ASettingsFileThatIsAFifoIsNeverOpenedAndTheRunStartsFromTheDefaults) {
    QString organization = QCoreApplication::organizationName();
    if (organization.isEmpty())
        organization = QStringLiteral("Unknown Organization");
    const QString program = organization + QLatin1Char('/') + QCoreApplication::applicationName();
    // The program's own file, the organization's, and the lock guarding the program's.
    for (const QString& fifoName : {program + QStringLiteral(".conf"), organization + QStringLiteral(".conf"),
                                    program + QStringLiteral(".conf.lock")}) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkpath(organization));
        const QByteArray fifo = QFile::encodeName(folder.filePath(fifoName));
        ASSERT_EQ(::mkfifo(fifo.constData(), 0644), 0);
        // Were the settings read through it, they would say the chord view was open.
        WaitingWriter writer(fifo, "[ChordView]\nopen=true\n");

        KeepSettingsIn(QSettings::UserScope, folder.path());
        {
            QSettings settings;
            // Checked before anything is written: writing through a FIFO would wait for a reader.
            ASSERT_FALSE(settings.value(QStringLiteral("ChordView/open"), false).toBool())
                << fifoName.toStdString();
            ASSERT_EQ(writer.Opened(), 0) << fifoName.toStdString() << " was read";
            settings.setValue(QStringLiteral("ChordView/open"), true);
            settings.sync();
        }
        // This run keeps what it set, somewhere else.
        EXPECT_TRUE(QSettings().value(QStringLiteral("ChordView/open"), false).toBool())
            << fifoName.toStdString();
        writer.Stop();
        EXPECT_EQ(writer.Opened(), 0) << fifoName.toStdString() << " was opened";
        struct stat info {};
        ASSERT_EQ(::stat(fifo.constData(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode)) << fifoName.toStdString();
    }
}

TEST(ProgramSettingsTest, PlainSettingsFilesAreKeptInTheFolderGiven) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    KeepSettingsIn(QSettings::UserScope, folder.path());
    QSettings().setValue(QStringLiteral("ChordView/open"), true);
    KeepSettingsIn(QSettings::UserScope, folder.path());
    QSettings settings;
    EXPECT_TRUE(settings.value(QStringLiteral("ChordView/open"), false).toBool());
    EXPECT_TRUE(settings.fileName().startsWith(folder.path())) << settings.fileName().toStdString();
}

} // namespace
