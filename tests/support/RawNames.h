#pragma once
// Files whose names are bytes that need not be UTF-8, made and listed past Qt, which would decode such a
// name into another.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

// Writes `bytes` into a new file at `path`; false when it cannot.
inline bool WriteRawFile(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && written;
}

// The whole file at `path`, or "<unreadable>".
inline QByteArray ReadRawFile(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QByteArrayLiteral("<unreadable>");
    QByteArray all;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        all.append(buffer, n);
    ::close(fd);
    return all;
}

// The names in `folder`, hidden ones included, as bytes, sorted.
inline QList<QByteArray> RawEntries(const QByteArray& folder) {
    QList<QByteArray> names;
    if (DIR* listing = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(listing)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names.append(name);
        }
        ::closedir(listing);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A scratch folder for such files: emptied past Qt, which cannot name them to remove them, before it goes.
class RawFolder {
public:
    ~RawFolder() {
        for (const QByteArray& name : RawEntries(Bytes()))
            ::unlink((Bytes() + '/' + name).constData());
    }
    bool IsValid() const { return dir_.isValid(); }
    QString Path() const { return dir_.path(); }
    // The folder's path with a separator after it, as bytes.
    QByteArray Slashed() const { return Bytes() + '/'; }

private:
    QByteArray Bytes() const { return dir_.path().toUtf8(); }
    QTemporaryDir dir_;
};
