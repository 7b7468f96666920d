#pragma once
// The disk as the progress report sees it. Every failure comes back as a classic file-error number (through
// ClassicFileError) or as the platform's error code; nothing here shows a message.
//
// Writing is all or nothing: the bytes go to a new temporary file in the same folder and reach the disk
// before a rename puts that file in the target's place, so a failed save (a full disk, say) leaves the
// previous report exactly as it was. Nothing is ever written through a symbolic link or into anything but a
// plain file.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <system_error>

class ReportFileSystem {
public:
    virtual ~ReportFileSystem() = default;

    // The normal files (no folders, no hidden files) of `folder` whose names match "*.tdp", sorted
    // alphabetically without regard to case.
    virtual std::error_code ListReports(const QString& folder, QStringList& fileNames);
    // Hands the file's records of `recordSize` bytes to `record` one at a time, from the first, until less
    // than a whole record is left or `record` returns false; only one record is held at a time, whatever the
    // file's size. A file that does not exist is created empty first, unless `createMissing` is false. 0 or a
    // classic file-error number.
    int ReadRecords(const QString& path, int recordSize,
                    const std::function<bool(const char* record)>& record, bool createMissing = true);
    // Makes `path` hold exactly `bytes`. 0 or a classic file-error number; on failure the file is untouched.
    int Replace(const QString& path, const QByteArray& bytes);
    bool Exists(const QString& path) const;
};
