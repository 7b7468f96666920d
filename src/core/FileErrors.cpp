/*
 * Maps an errno value or a std::error_code onto the classic file-error numbers of FileErrors.h.
 * The error_code overload sends values of the generic and system categories to the errno overload
 * and turns any other category into a device I/O error (57). Only ENOENT looks at the file system,
 * to tell a missing folder from a missing file.
 */
#include "core/FileErrors.h"

#include "core/FileNames.h"

#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

namespace {

// Tests the folder of the absolute, byte-kept path, so a name that is no UTF-8 still reaches the
// right folder: "a/b.txt" in /home/u checks /home/u/a. Any stat failure counts as no folder.
bool FolderExists(const QString& path) {
    struct stat info {};
    return ::stat(EncodeFileName(QFileInfo(AbsoluteFileName(path)).path()).constData(), &info) == 0 &&
           S_ISDIR(info.st_mode);
}

} // namespace

int ClassicFileError(int errnoValue, const QString& path) {
    switch (errnoValue) {
    case ENOENT:
        // An empty path skips the folder test and always gives 53.
        if (!path.isEmpty() && !FolderExists(path))
            return ClassicError::PathNotFound;
        return ClassicError::FileNotFound;
    case ENOTDIR:
        return ClassicError::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return ClassicError::PermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return ClassicError::DiskFull;
    case EMFILE:
    case ENFILE:
        return ClassicError::TooManyFiles;
    case EIO:
        return ClassicError::DeviceIOError;
    case EEXIST:
        return ClassicError::FileAlreadyExists;
    case EBUSY:
    case ETXTBSY:
        return ClassicError::FileAlreadyOpen;
    case ENXIO:
    case ENODEV:
        return ClassicError::DeviceUnavailable;
    case EAGAIN:
#ifdef ENOMEDIUM
    case ENOMEDIUM: // a removable drive without its disk
#endif
        return ClassicError::DeviceNotReady;
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP: // also a symbolic link where a plain file must be
    case EISDIR:
        return ClassicError::PathFileError;
    case EBADF:
        return ClassicError::BadFileMode;
    default:
        // Reported under its own number, which shows without a text, unless that number would read as one of
        // the classic errors.
        if (errnoValue >= ClassicError::FileNotFound && errnoValue <= ClassicError::PathNotFound)
            return ClassicError::DeviceIOError;
        return errnoValue;
    }
}

int ClassicFileError(const std::error_code& error, const QString& path) {
    if (error.category() == std::generic_category() || error.category() == std::system_category())
        return ClassicFileError(error.value(), path);
    return ClassicError::DeviceIOError;
}
