#include "core/SafeFile.h"

#include "core/FileErrors.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The errno under which something other than a plain file is refused.
int NotAPlainFile(mode_t mode) {
    if (S_ISLNK(mode))
        return ELOOP;
    if (S_ISDIR(mode))
        return EISDIR;
    return EINVAL;
}

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closing can be the first moment a delayed write fails (network file systems); false then, with errno.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteFully(int fd, const char* from, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, from, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        from += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A new file of its own in the folder of the target, removed again unless it was put in the target's place.
// Its name starts with a dot, so no listing of the folder's files takes it for one of them.
class TemporaryFile {
public:
    ~TemporaryFile() {
        if (!name_.isEmpty())
            ::unlink(name_.constData());
    }
    // 0 or the errno of the failure.
    int Create(const QString& folder) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = QFile::encodeName(folder) + "/.triadix-" +
                                    QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
            const int fd =
                ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd >= 0) {
                name_ = name;
                file_ = std::make_unique<Descriptor>(fd);
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }
    Descriptor& File() { return *file_; }
    const QByteArray& Name() const { return name_; }
    void Kept() { name_.clear(); }

private:
    QByteArray name_;
    std::unique_ptr<Descriptor> file_;
};

} // namespace

namespace SafeFile {

int ReadRecords(const QString& path, int recordSize, const std::function<bool(const char* record)>& record,
                bool createMissing) {
    const QByteArray name = QFile::encodeName(path);
    // Without O_NONBLOCK a FIFO under the file's name would hold the open until a writer came.
    constexpr int kReading = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(name.constData(), kReading);
    if (fd < 0 && errno == ENOENT && createMissing) {
        Descriptor created(::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (created.Get() < 0)
            return ClassicFileError(errno, path);
        fd = ::open(name.constData(), kReading);
    }
    if (fd < 0)
        return ClassicFileError(errno, path);
    Descriptor file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return ClassicFileError(errno, path);
    if (!S_ISREG(info.st_mode))
        return ClassicFileError(NotAPlainFile(info.st_mode), path);

    // Many records to a read: one system call per record made a long report slow to open. Each record is
    // handed on as soon as it is whole, so a failing read still leaves every record before it read.
    const std::size_t size = static_cast<std::size_t>(recordSize);
    const std::size_t capacity = size * std::max<std::size_t>(1, 65536 / size);
    std::vector<char> buffer(capacity);
    std::size_t held = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data() + held, capacity - held);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return ClassicFileError(errno, path);
        // What is left at the end, less than a whole record, holds none.
        if (n == 0)
            return 0;
        held += static_cast<std::size_t>(n);
        std::size_t used = 0;
        for (; held - used >= size; used += size)
            if (!record(buffer.data() + used))
                return 0;
        std::memmove(buffer.data(), buffer.data() + used, held - used);
        held -= used;
    }
}

int Replace(const QString& path, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path);
    struct stat target {};
    const bool exists = ::lstat(name.constData(), &target) == 0;
    if (!exists && errno != ENOENT)
        return ClassicFileError(errno, path);
    if (exists && !S_ISREG(target.st_mode))
        return ClassicFileError(NotAPlainFile(target.st_mode), path);
    // A file marked read-only stays as it is, even for a user the system would let through.
    if (exists && !(target.st_mode & S_IWUSR))
        return ClassicFileError(EACCES, path);

    const QString folder = QFileInfo(path).path();
    TemporaryFile temp;
    if (const int error = temp.Create(folder); error != 0)
        return ClassicFileError(error, path);
    const int fd = temp.File().Get();
    if (exists && ::fchmod(fd, target.st_mode & 07777) != 0)
        return ClassicFileError(errno, path);
    if (!WriteFully(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())))
        return ClassicFileError(errno, path);
    if (::fsync(fd) != 0 || !temp.File().Close())
        return ClassicFileError(errno, path);
    if (::rename(temp.Name().constData(), name.constData()) != 0)
        return ClassicFileError(errno, path);
    temp.Kept();
    // The new file is complete in either case; syncing the folder only makes its new name outlast a
    // power cut, so a failure here is no failure of the save.
    Descriptor directory(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0)
        ::fsync(directory.Get());
    return 0;
}

} // namespace SafeFile
