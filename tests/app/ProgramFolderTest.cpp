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

} // namespace
