#pragma once
// The disk as the progress report sees it. Every failure comes back as a classic file-error number (through
// ClassicFileError) or as the platform's error code; nothing here shows a message. Reading and writing go
// through core/SafeFile: records one at a time, and all-or-nothing saves.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <system_error>

class ReportFileSystem {
public:
    virtual ~ReportFileSystem() = default;

    // The normal files (no folders, no hidden files) of `folder` whose names match "*.tdp", sorted
    // alphabetically without regard to case; each name as DecodeFileName spells it, so that it opens the
    // file listed whatever its bytes.
    virtual std::error_code ListReports(const QString& folder, QStringList& fileNames);
    // SafeFile::ReadRecords.
    int ReadRecords(const QString& path, int recordSize,
                    const std::function<bool(const char* record)>& record, bool createMissing = true);
    // SafeFile::Replace.
    int Replace(const QString& path, const QByteArray& bytes);
    bool Exists(const QString& path) const;
};
