#include "core/ProgramSettings.h"

#include "core/FileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace {

// The files QSettings opens for a scope in `folder`: the program's own and the organization's, each with
// the lock file that guards writing it.
QStringList SettingsFiles(const QString& folder) {
    QString organization = QCoreApplication::organizationName();
    if (organization.isEmpty())
        organization = QStringLiteral("Unknown Organization");
    const QDir dir(folder);
    QStringList files;
    for (const QString& file : {dir.filePath(organization + QLatin1Char('/') +
                                             QCoreApplication::applicationName() + QStringLiteral(".conf")),
                                dir.filePath(organization + QStringLiteral(".conf"))})
        files << file << file + QStringLiteral(".lock");
    return files;
}

// A missing file is no obstacle: QSettings starts without it and creates it as a plain file.
bool IsPlainOrMissing(const QString& file) {
    struct stat info {};
    if (::stat(EncodeFileName(file).constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR;
    return S_ISREG(info.st_mode);
}

} // namespace

void KeepSettingsIn(QSettings::Scope scope, const QString& folder) {
    QString kept = folder;
    for (const QString& file : SettingsFiles(folder)) {
        if (IsPlainOrMissing(file))
            continue;
        // Lives as long as the program; what is written there in this run goes with it.
        static std::vector<std::unique_ptr<QTemporaryDir>> instead;
        instead.push_back(std::make_unique<QTemporaryDir>());
        kept = instead.back()->path();
        break;
    }
    QSettings::setPath(QSettings::NativeFormat, scope, kept);
}
