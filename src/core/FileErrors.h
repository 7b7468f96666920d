#pragma once
// The one place where a platform file failure becomes a classic file-error number (53 "File Not Found" ...
// 76 "Path Not Found") for ReportFileError.

#include <QString>
#include <system_error>

// The classic error numbers the program reports; FileErrorMessage gives each its text.
namespace ClassicError {
enum : int {
    SubscriptOutOfRange = 9, // a report record names a chapter the curriculum does not have
    FileNotFound = 53,
    BadFileMode = 54,
    FileAlreadyOpen = 55,
    DeviceIOError = 57,
    FileAlreadyExists = 58,
    DiskFull = 61,
    TooManyFiles = 67,
    DeviceUnavailable = 68,
    PermissionDenied = 70,
    DeviceNotReady = 71,
    PathFileError = 75,
    PathNotFound = 76,
};
} // namespace ClassicError

// `path` (optional) is the file the operation was about: a missing file whose folder is missing too is a
// missing path (76), not a missing file (53).
int ClassicFileError(int errnoValue, const QString& path = QString());
int ClassicFileError(const std::error_code& error, const QString& path = QString());
