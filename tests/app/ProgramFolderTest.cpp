#include "app/ProgramFolder.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ProgramFolderTest, AWritableProgramFolderIsKept) {
    QTemporaryDir dir;
    EXPECT_EQ(ProgramDataFolder(dir.path()), QDir::cleanPath(dir.path()));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << "the probe leaves nothing";
}

TEST(ProgramFolderTest, AFolderThatCannotBeWrittenGivesWayToTheUsersDataFolder) {
    QTemporaryDir dir;
    // A plain file where the folder should be: nothing can be created in it, even as root.
    const QString notAFolder = dir.filePath(QStringLiteral("file"));
    QFile(notAFolder).open(QIODevice::WriteOnly);
    const QString chosen = ProgramDataFolder(notAFolder);
    EXPECT_EQ(chosen, QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    EXPECT_TRUE(QDir(chosen).exists());
}

// Even where it can be written (as root), an installed program's folder holds no student's files.
TEST(ProgramFolderTest, AnInstalledProgramsFolderGivesWayToTheUsersDataFolder) {
    QTemporaryDir prefix;
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    ASSERT_TRUE(QDir().mkpath(prefix.filePath(QStringLiteral("share/applications"))));
    EXPECT_EQ(ProgramDataFolder(bin), QDir::cleanPath(bin)) << "not installed yet";
    QFile entry(
        prefix.filePath(QStringLiteral("share/applications/") + DesktopId() + QStringLiteral(".desktop")));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    EXPECT_EQ(ProgramDataFolder(bin),
              QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
}

} // namespace
