#include "app/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {
// Asks the file system rather than the permission bits, which say nothing of read-only mounts or ACLs.
bool CanWriteIn(const QString& folder) {
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".triadix-write-probe-XXXXXX")));
    return probe.open();
}
// Installed system-wide, a folder that root can write is still everybody's program folder, not a student's.
bool IsInstalledProgramFolder(const QString& folder) {
    return QFileInfo::exists(QDir(folder).filePath(QStringLiteral("../share/applications/") + DesktopId() +
                                                   QStringLiteral(".desktop")));
}

} // namespace

QString DesktopId() {
    return QStringLiteral(TRIADIX_DESKTOP_ID);
}

QString ProgramDataFolder(const QString& programFolder) {
    if (!programFolder.isEmpty() && !IsInstalledProgramFolder(programFolder) && CanWriteIn(programFolder))
        return QDir::cleanPath(programFolder);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return QDir::cleanPath(data);
}
