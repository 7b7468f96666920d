#pragma once
// The disk as the progress report sees it. Every failure comes back as a classic file-error number (through
// ClassicFileError) or as the platform's error code; nothing here shows a message.
//
// Writing is all or nothing: the bytes go to a temporary file in the same folder, which replaces the target
// only once everything is on disk, so a failed save leaves the previous report exactly as it was.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <system_error>

class QSaveFile;

class ReportFileSystem {
public:
    virtual ~ReportFileSystem() = default;

    // The normal files (no folders, no hidden files) of `folder` whose names match "*.tdp", sorted
    // alphabetically without regard to case.
    virtual std::error_code ListReports(const QString& folder, QStringList& fileNames);
    // The whole file; a file that does not exist is created empty first. 0 or a classic file-error number.
    virtual int ReadAll(const QString& path, QByteArray& bytes);
    // Makes `path` hold exactly `bytes`. 0 or a classic file-error number; on failure the file is untouched.
    int Replace(const QString& path, const QByteArray& bytes);
    bool Exists(const QString& path) const;

protected:
    // Puts the bytes into the open temporary file; 0 or the errno of the failure. Tests override it to fail
    // the way a full disk does.
    virtual int WriteBytes(QSaveFile& file, const QByteArray& bytes);
};
