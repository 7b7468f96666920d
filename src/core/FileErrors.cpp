#include "core/FileErrors.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

int ClassicFileError(int errnoValue, const QString& path) {
    switch (errnoValue) {
    case ENOENT:
        if (!path.isEmpty() && !QFileInfo(path).absoluteDir().exists())
            return 76;
        return 53;
    case ENOTDIR:
        return 76;
    case EACCES:
    case EPERM:
    case EROFS:
        return 70;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return 61;
    case EMFILE:
    case ENFILE:
        return 67;
    case EIO:
        return 57;
    case EEXIST:
        return 58;
    case EBUSY:
    case ETXTBSY:
        return 55;
    case ENXIO:
    case ENODEV:
        return 68;
    case EAGAIN:
#ifdef ENOMEDIUM
    case ENOMEDIUM: // a removable drive without its disk
#endif
        return 71;
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP: // also a symbolic link where a plain file must be
    case EISDIR:
        return 75;
    case EBADF:
        return 54;
    default:
        // Reported under its own number, which shows without a text, unless that number would read as one of
        // the classic errors.
        if (errnoValue >= 53 && errnoValue <= 76)
            return 57;
        return errnoValue;
    }
}

int ClassicFileError(const std::error_code& error, const QString& path) {
    if (error.category() == std::generic_category() || error.category() == std::system_category())
        return ClassicFileError(error.value(), path);
    return 57;
}
