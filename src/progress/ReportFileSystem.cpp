#include "progress/ReportFileSystem.h"

#include "app/FileErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace {

std::filesystem::path ToPath(const QString& path) {
    const QByteArray local = QFile::encodeName(path);
    return std::filesystem::path(std::string(local.constData(), static_cast<std::size_t>(local.size())));
}

// Qt leaves errno as the failing system call set it; when it did not, the folder tells what went wrong.
int Failure(int errnoValue, const QString& path) {
    if (errnoValue != 0)
        return ClassicFileError(errnoValue, path);
    if (!QFileInfo(path).absoluteDir().exists())
        return ClassicFileError(ENOENT, path);
    return ClassicFileError(EIO, path);
}

} // namespace

std::error_code ReportFileSystem::ListReports(const QString& folder, QStringList& fileNames) {
    fileNames.clear();
    std::error_code error;
    std::filesystem::directory_iterator it(ToPath(folder), error);
    if (error)
        return error;
    for (const std::filesystem::directory_iterator end; it != end; it.increment(error)) {
        if (error)
            return error;
        const QString name = QFile::decodeName(QByteArray::fromStdString(it->path().filename().string()));
        if (name.startsWith(QLatin1Char('.')) || !name.endsWith(QLatin1String(".tdp"), Qt::CaseInsensitive))
            continue;
        std::error_code kindError;
        if (!it->is_regular_file(kindError))
            continue;
        fileNames.append(name);
    }
    if (error)
        return error;
    std::sort(fileNames.begin(), fileNames.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return {};
}

int ReportFileSystem::ReadAll(const QString& path, QByteArray& bytes) {
    bytes.clear();
    QFile file(path);
    const QFileInfo info(path);
    if (info.isDir())
        return ClassicFileError(EISDIR, path);
    if (!info.exists()) {
        errno = 0;
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return Failure(errno, path);
        file.close();
    }
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return Failure(errno, path);
    errno = 0;
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return Failure(errno, path);
    }
    return 0;
}

int ReportFileSystem::Replace(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    if (target.isDir())
        return ClassicFileError(EISDIR, path);
    // A report marked read-only stays as it is, even for a user the system would let through.
    if (target.exists() && !(target.permissions() & QFileDevice::WriteOwner))
        return ClassicFileError(EACCES, path);
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return Failure(errno, path);
    if (const int error = WriteBytes(file, bytes); error != 0) {
        file.cancelWriting();
        return ClassicFileError(error, path);
    }
    errno = 0;
    if (!file.commit())
        return Failure(errno, path);
    return 0;
}

bool ReportFileSystem::Exists(const QString& path) const {
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

int ReportFileSystem::WriteBytes(QSaveFile& file, const QByteArray& bytes) {
    errno = 0;
    if (file.write(bytes) != bytes.size())
        return errno != 0 ? errno : EIO;
    return 0;
}
