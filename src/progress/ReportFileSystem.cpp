/*
 * Lists a folder's report files and tells whether a path exists; reading and replacing pass
 * straight to SafeFile. Names cross between QString and the platform's bytes only through
 * EncodeFileName and DecodeFileName, so a listed name opens the same file.
 */
#include "progress/ReportFileSystem.h"

#include "core/FileNames.h"
#include "core/NameOrder.h"
#include "core/SafeFile.h"

#include <filesystem>
#include <sys/stat.h>

namespace {

std::filesystem::path ToPath(const QString& path) {
    const QByteArray local = EncodeFileName(path);
    return std::filesystem::path(std::string(local.constData(), static_cast<std::size_t>(local.size())));
}

} // namespace

std::error_code ReportFileSystem::ListReports(const QString& folder, QStringList& fileNames) {
    fileNames.clear();
    std::error_code error;
    // With the error-code overload, an unreadable folder returns its error instead of throwing,
    // and fileNames stays empty because it was cleared first.
    std::filesystem::directory_iterator it(ToPath(folder), error);
    if (error)
        return error;
    // A failure while stepping is returned, here or below, with the names gathered so far left in
    // fileNames, unsorted.
    for (const std::filesystem::directory_iterator end; it != end; it.increment(error)) {
        if (error)
            return error;
        const QString name = DecodeFileName(QByteArray::fromStdString(it->path().filename().string()));
        // Names are filtered before the disk is asked about their kind; the suffix test ignores
        // case, so "A.TDP" is listed.
        if (name.startsWith(QLatin1Char('.')) || !name.endsWith(QLatin1String(".tdp"), Qt::CaseInsensitive))
            continue;
        // An entry whose kind cannot be read is skipped rather than failing the whole listing.
        std::error_code kindError;
        if (!it->is_regular_file(kindError))
            continue;
        fileNames.append(name);
    }
    if (error)
        return error;
    SortNamesIgnoringCase(fileNames);
    return {};
}

int ReportFileSystem::ReadRecords(const QString& path, int recordSize,
                                  const std::function<bool(const char* record)>& record, bool createMissing) {
    return SafeFile::ReadRecords(path, recordSize, record, createMissing);
}

int ReportFileSystem::Replace(const QString& path, const QByteArray& bytes) {
    return SafeFile::Replace(path, bytes);
}

bool ReportFileSystem::Exists(const QString& path) const {
    struct stat info {};
    // lstat does not follow links, so a symbolic link counts as existing even when its target is
    // gone.
    return ::lstat(EncodeFileName(path).constData(), &info) == 0;
}
