#include "core/SafeFile.h"

#include "core/FileDescriptor.h"
#include "core/FileErrors.h"
#include "core/FileNames.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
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

// Temporary files are named ".triadix-<random>.tmp" in the folder of the file they replace: a name that
// starts with a dot is no file of the user's (the program refuses such names) and no listing of the folder's
// files takes it for one of them.
constexpr char kTemporaryPrefix[] = ".triadix-";
constexpr char kTemporarySuffix[] = ".tmp";

QByteArray NewTemporaryName(const QByteArray& folder) {
    return folder + '/' + kTemporaryPrefix +
           QByteArray::number(QRandomGenerator::global()->generate64(), 36) + kTemporarySuffix;
}

// The errno under which opening an unnamed file says the file system has none.
bool NoUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// A save killed between making its temporary file and putting it in place leaves that file behind. A save
// under way holds a lock on its own until it is done, so a temporary file that can be locked is one whose
// save died, and goes.
void RemoveStaleTemporaries(const QByteArray& folder) {
    DIR* listing = ::opendir(folder.constData());
    if (!listing)
        return;
    const int folderFd = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(kTemporaryPrefix) || !name.endsWith(kTemporarySuffix))
            continue;
        const FileDescriptor file(
            ::openat(folderFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat info {};
        if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (::flock(file.Get(), LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(folderFd, entry->d_name, 0);
    }
    ::closedir(listing);
}

// A new file of its own in the folder of the target, locked for as long as it is open (see
// RemoveStaleTemporaries), and removed again unless it was put in the target's place. Where the file
// system allows, it has no name until it is whole, so a save killed before then leaves nothing behind.
class TemporaryFile {
public:
    explicit TemporaryFile(QByteArray folder) : folder_(std::move(folder)) {}
    ~TemporaryFile() {
        if (!name_.isEmpty())
            ::unlink(name_.constData());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // 0 or the errno of the failure.
    int CreateUnnamed() {
        const int fd = ::open(folder_.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd < 0)
            return errno;
        file_ = std::make_unique<FileDescriptor>(fd);
        // Nobody else can reach the file before it has a name, so the lock is there before anyone looks.
        if (::flock(fd, LOCK_EX) != 0)
            return errno;
        return 0;
    }
    int CreateNamed() {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = NewTemporaryName(folder_);
            const int fd =
                ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd < 0 && errno == EEXIST)
                continue;
            if (fd < 0)
                return errno;
            auto file = std::make_unique<FileDescriptor>(fd);
            struct stat info {};
            if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &info) != 0)
                return errno;
            // Between the open and the lock another save took the file for a stale one and removed it.
            if (info.st_nlink == 0)
                continue;
            name_ = name;
            file_ = std::move(file);
            return 0;
        }
        return EEXIST;
    }
    // Gives a file made without a name one, so that it can be renamed into place. 0 or the errno.
    int Link() {
        if (!name_.isEmpty())
            return 0;
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(file_->Get());
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = NewTemporaryName(folder_);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
                name_ = name;
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }
    FileDescriptor& File() { return *file_; }
    const QByteArray& Name() const { return name_; }
    void Kept() { name_.clear(); }

private:
    QByteArray folder_;
    QByteArray name_;
    std::unique_ptr<FileDescriptor> file_;
};

} // namespace

namespace SafeFile {

int ReadRecords(const QString& path, int recordSize, const std::function<bool(const char* record)>& record,
                bool createMissing) {
    const QByteArray name = EncodeFileName(path);
    // Without O_NONBLOCK a FIFO under the file's name would hold the open until a writer came.
    constexpr int kReading = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(name.constData(), kReading);
    if (fd < 0 && errno == ENOENT && createMissing) {
        FileDescriptor created(::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (created.Get() < 0)
            return ClassicFileError(errno, path);
        fd = ::open(name.constData(), kReading);
    }
    if (fd < 0)
        return ClassicFileError(errno, path);
    FileDescriptor file(fd);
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
    const QByteArray name = EncodeFileName(path);
    struct stat target {};
    const bool exists = ::lstat(name.constData(), &target) == 0;
    if (!exists && errno != ENOENT)
        return ClassicFileError(errno, path);
    if (exists && !S_ISREG(target.st_mode))
        return ClassicFileError(NotAPlainFile(target.st_mode), path);
    // A file marked read-only stays as it is, even for a user the system would let through.
    if (exists && !(target.st_mode & S_IWUSR))
        return ClassicFileError(EACCES, path);

    const QByteArray folder = EncodeFileName(QFileInfo(path).path());
    RemoveStaleTemporaries(folder);
    // First a file without a name; where the file system has none (or no /proc to name one by), a named one.
    for (const bool unnamed : {true, false}) {
        TemporaryFile temp(folder);
        if (const int error = unnamed ? temp.CreateUnnamed() : temp.CreateNamed(); error != 0) {
            if (unnamed && NoUnnamedFiles(error))
                continue;
            return ClassicFileError(error, path);
        }
        const int fd = temp.File().Get();
        if (exists && ::fchmod(fd, target.st_mode & 07777) != 0)
            return ClassicFileError(errno, path);
        if (!WriteFully(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())))
            return ClassicFileError(errno, path);
        if (::fsync(fd) != 0)
            return ClassicFileError(errno, path);
        if (const int error = temp.Link(); error != 0) {
            if (unnamed && error == ENOENT)
                continue;
            return ClassicFileError(error, path);
        }
        // The lock goes with the last descriptor, and must hold until the rename: another save would take
        // the named file for a stale one.
        const FileDescriptor locked(::dup(fd));
        if (!temp.File().Close())
            return ClassicFileError(errno, path);
        if (::rename(temp.Name().constData(), name.constData()) != 0)
            return ClassicFileError(errno, path);
        temp.Kept();
        // The new file is complete in either case; syncing the folder only makes its new name outlast a
        // power cut, so a failure here is no failure of the save.
        const FileDescriptor directory(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (directory.Get() >= 0)
            ::fsync(directory.Get());
        return 0;
    }
    return ClassicFileError(EOPNOTSUPP, path);
}

} // namespace SafeFile
