#pragma once
// The one place where a platform file failure becomes a classic file-error number (53 "File Not Found" ...
// 76 "Path Not Found") for ReportFileError.

#include <QString>
#include <system_error>

// `path` (optional) is the file the operation was about: a missing file whose folder is missing too is a
// missing path (76), not a missing file (53).
int ClassicFileError(int errnoValue, const QString& path = QString());
int ClassicFileError(const std::error_code& error, const QString& path = QString());
