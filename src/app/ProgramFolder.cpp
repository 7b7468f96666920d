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
} // namespace

QString ProgramDataFolder(const QString& programFolder) {
    if (!programFolder.isEmpty() && CanWriteIn(programFolder))
        return QDir::cleanPath(programFolder);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return QDir::cleanPath(data);
}
