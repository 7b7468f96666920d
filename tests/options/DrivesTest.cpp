/*
 * Checks the drive helpers: DriveList turns mount-table text into the folders offered as drives,
 * MachineDrives does the same for the running machine, DriveOf picks the drive a folder lies on,
 * and NearestExistingFolder climbs from a path to a folder that exists. The first test passes a
 * fixed mount table and a folder predicate, so the expected list can be exact. The machine test
 * can check only the ordering and exclusion rules that hold on any host.
 */
#include "options/Drives.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Root comes first and the home folder second, even when home is no mount point itself. The rest
// follow in path order, with each path listed once.
TEST(DrivesTest, OnlyTheVolumesAUserKeepsFoldersOnAreDrivesRootAndHomeFirst) {
    // The table mixes kernel and memory filesystems, a container overlay, a bind-mounted file, a
    // snap image and a repeated /home. Only the mounts in the expected list survive. The mount
    // table writes a space as the octal escape \040, which becomes "My Stick". A backslash not
    // followed by octal digits, as in odd\-12, is kept as written.
    const QString mounts =
        QStringLiteral("overlay / overlay rw,relatime,lowerdir=/var/lib/docker/overlay2/l/A 0 0\n"
                       "proc /proc proc rw,nosuid 0 0\n"
                       "sysfs /sys sysfs ro 0 0\n"
                       "cgroup2 /sys/fs/cgroup cgroup2 ro 0 0\n"
                       "devpts /dev/pts devpts rw 0 0\n"
                       "tmpfs /dev/shm tmpfs rw 0 0\n"
                       "tmpfs /run tmpfs rw 0 0\n"
                       "tmpfs /run/user/1000 tmpfs rw 0 0\n"
                       "/dev/sda2 /home ext4 rw 0 0\n"
                       "/dev/sdb1 /media/ann/My\\040Stick vfat rw 0 0\n"
                       "/dev/sdd1 /media/ann/odd\\-12 vfat rw 0 0\n"
                       "/dev/sdc1 /run/media/ann/CARD exfat rw 0 0\n"
                       "overlay /var/lib/docker/overlay2/abc/merged overlay rw 0 0\n"
                       "/dev/sda1 /etc/hosts ext4 rw 0 0\n"
                       "tmpfs /tmp tmpfs rw 0 0\n"
                       "/dev/sda1 /boot ext4 rw 0 0\n"
                       "/dev/sda2 /home ext4 rw 0 0\n"
                       "/dev/loop3 /snap/core/1234 squashfs ro 0 0\n");
    // This predicate accepts every path except /etc/hosts, which the table shows mounted as a
    // file, so DriveList drops that entry.
    const auto isFolder = [](const QString& path) { return path != QLatin1String("/etc/hosts"); };
    EXPECT_EQ(DriveList(mounts, QStringLiteral("/home/ann"), isFolder),
              (QStringList{"/", "/home/ann", "/boot", "/home", "/media/ann/My Stick", "/media/ann/odd\\-12",
                           "/run/media/ann/CARD", "/tmp"}));
    // A home that is a mount point of its own is listed once, in second place.
    EXPECT_EQ(DriveList(mounts, QStringLiteral("/home"), isFolder),
              (QStringList{"/", "/home", "/boot", "/media/ann/My Stick", "/media/ann/odd\\-12",
                           "/run/media/ann/CARD", "/tmp"}));
}

TEST(DrivesTest, ThisMachineOffersItsRootAndHomeFirst) {
    // This runs on the real mount table, so it asserts only what holds on any host: root first,
    // home next unless home is root, and no /proc or /sys entries.
    const QStringList drives = MachineDrives();
    ASSERT_GE(drives.size(), 1);
    EXPECT_EQ(drives.first(), "/");
    if (QDir::homePath() != QLatin1String("/")) {
        // The home path is compared in cleaned form, so a trailing separator would not fail the
        // match.
        EXPECT_EQ(drives.value(1), QDir::cleanPath(QDir::homePath()));
    }
    for (const QString& drive : drives)
        EXPECT_FALSE(drive.startsWith(QLatin1String("/proc")) || drive.startsWith(QLatin1String("/sys")))
            << drive.toStdString();
}

TEST(DrivesTest, AFolderIsOnTheLongestDriveThatHoldsIt) {
    // "/home/ann" is listed before "/home", so a first-prefix match would give other answers. The
    // cases show the choice goes by length.
    const QStringList drives{"/", "/home/ann", "/home", "/media/ann/My Stick"};
    // "/home/annex" maps to "/home", not "/home/ann", because a drive only holds a folder when the
    // match ends at a path separator or at the end of the path.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/ann/reports", "/home/ann"},
        {"/home/annex", "/home"},
        {"/home", "/home"},
        {"/media/ann/My Stick/x", "/media/ann/My Stick"},
        {"/usr/share", "/"},
        {"/", "/"},
    };
    for (const auto& [folder, drive] : cases)
        EXPECT_EQ(DriveOf(QString::fromUtf8(folder), drives), QString::fromUtf8(drive)) << folder;
}

TEST(DrivesTest, AVanishedFolderOpensAtItsNearestExistingParent) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("a/b")));
    const QString b = dir.filePath(QStringLiteral("a/b"));
    // An existing folder is its own nearest existing folder.
    EXPECT_EQ(NearestExistingFolder(b), b);
    ASSERT_TRUE(QDir(b).removeRecursively());
    // With b gone, b/c/d climbs past the missing c and b and stops at a.
    EXPECT_EQ(NearestExistingFolder(b + QStringLiteral("/c/d")), dir.filePath(QStringLiteral("a")));
    // A file where a folder was is no folder to open.
    QFile file(b);
    // This creates a plain file at b, so that path exists but is not a folder.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(NearestExistingFolder(b), dir.filePath(QStringLiteral("a")));
    // When no part of the path exists, the climb ends at root.
    EXPECT_EQ(NearestExistingFolder(QStringLiteral("/no-such-top-folder/x")), "/");
}

} // namespace
