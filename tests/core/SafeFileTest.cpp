// Saves killed part-way, in a process of their own: the file saved over stays whole and no temporary file
// outlives the next save. The kill comes at a chosen system call, from a seccomp filter, so each case stops
// at the same point every time.

#include "core/SafeFile.h"
#include "core/FileNames.h"
#include "support/RawNames.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <string>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

#if defined(__x86_64__)
constexpr unsigned kAuditArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kAuditArch = AUDIT_ARCH_AARCH64;
#else
constexpr unsigned kAuditArch = 0;
#endif

enum class At { Write, Fsync, Linkat, Rename };

std::vector<unsigned> SyscallsOf(At at) {
    switch (at) {
    case At::Write:
        return {SYS_write};
    case At::Fsync:
        return {SYS_fsync};
    case At::Linkat:
        return {SYS_linkat};
    case At::Rename:
        return {
#ifdef SYS_rename
            SYS_rename,
#endif
            SYS_renameat, SYS_renameat2};
    }
    return {};
}

const char* NameOf(At at) {
    switch (at) {
    case At::Write:
        return "write";
    case At::Fsync:
        return "fsync";
    case At::Linkat:
        return "linkat";
    case At::Rename:
        return "rename";
    }
    return "?";
}

void KillNow(int) {
    ::kill(::getpid(), SIGKILL);
}

// From here on the process is killed (SIGKILL) on entering `at`; with `noUnnamedFiles`, opening an
// unnamed file fails as on a file system that has none. False when the kernel refuses the filter.
bool KillAt(At at, bool noUnnamedFiles) {
    constexpr unsigned kNr = offsetof(seccomp_data, nr);
    constexpr unsigned kArch = offsetof(seccomp_data, arch);
    // The low half of the flags of openat(dirfd, path, flags, mode).
    constexpr unsigned kOpenatFlags = offsetof(seccomp_data, args) + 2 * sizeof(__u64);
    std::vector<sock_filter> program{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kArch),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kAuditArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kNr),
    };
    for (const unsigned nr : SyscallsOf(at)) {
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, nr, 0, 1));
        program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP));
    }
    if (noUnnamedFiles) {
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat, 0, 4));
        program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kOpenatFlags));
        program.push_back(BPF_STMT(BPF_ALU | BPF_AND | BPF_K, O_TMPFILE));
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, O_TMPFILE, 0, 1));
        program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    struct sigaction action {};
    action.sa_handler = KillNow;
    return kAuditArch != 0 && ::sigaction(SIGSYS, &action, nullptr) == 0 &&
           ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &filter) == 0;
}

constexpr int kFilterRefused = 3;
constexpr int kSaveFinished = 4;

// Saves `bytes` to `path` in a child process killed at `at`; the child's wait status.
int SaveKilledAt(const QString& path, const QByteArray& bytes, At at, bool noUnnamedFiles) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (!KillAt(at, noUnnamedFiles))
            ::_exit(kFilterRefused);
        SafeFile::Replace(path, bytes);
        ::_exit(kSaveFinished);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// The folder's entries, hidden ones included, as "a, b".
std::string Entries(const QString& folder) {
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)
        .join(QStringLiteral(", "))
        .toStdString();
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("<unreadable>");
}

TEST(SafeFileTest, ASaveKilledPartWayKeepsTheFileWholeAndLeavesNoTemporaryFileBehind) {
    const QByteArray before(64 * 1024, 'a');
    const QByteArray killed(96 * 1024, 'b');
    const QByteArray after(32 * 1024, 'c');
    struct Case {
        At at;
        bool noUnnamedFiles;
        // Whether the save had put a temporary file under a name of its own when it was killed.
        bool named;
    } cases[] = {
        {At::Write, false, false}, {At::Fsync, false, false}, {At::Linkat, false, false},
        {At::Rename, false, true}, {At::Write, true, true},   {At::Fsync, true, true},
        {At::Rename, true, true},
    };
    for (const Case& c : cases) {
        const std::string where = std::string(NameOf(c.at)) + (c.noUnnamedFiles ? ", no unnamed files" : "");
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("Anna.tdp"));
        ASSERT_EQ(SafeFile::Replace(path, before), 0);

        const int status = SaveKilledAt(path, killed, c.at, c.noUnnamedFiles);
        if (WIFEXITED(status) && WEXITSTATUS(status) == kFilterRefused)
            GTEST_SKIP() << "the kernel refuses seccomp filters here";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << where << ": the save never reached that call (status " << status << ")";
        EXPECT_EQ(Contents(path), before) << where;
        if (!c.named) {
            EXPECT_EQ(Entries(folder.path()), "Anna.tdp") << where;
        }

        // The next save, in this process, finds what the killed one left.
        ASSERT_EQ(SafeFile::Replace(path, after), 0) << where;
        EXPECT_EQ(Contents(path), after) << where;
        EXPECT_EQ(Entries(folder.path()), "Anna.tdp") << where;
    }
}

// What looks like a temporary file of ours but belongs to a save still under way, or is no file at all,
// stays as it is, and nothing waits on it.
TEST(SafeFileTest, ASaveUnderWayAndWhatIsNoFileAreLeftAlone) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString live = folder.filePath(QStringLiteral(".triadix-live.tmp"));
    const int fd = ::open(QFile::encodeName(live).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral(".triadix-pipe.tmp"))).constData(), 0644),
        0);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral(".triadix-folder.tmp")));

    ASSERT_EQ(SafeFile::Replace(folder.filePath(QStringLiteral("Anna.tdp")), "grades"), 0);
    EXPECT_EQ(Entries(folder.path()), ".triadix-folder.tmp, .triadix-live.tmp, .triadix-pipe.tmp, Anna.tdp");
    ::close(fd);
}

// A name that is no UTF-8 is the file of that name, read and replaced where it is.
TEST(SafeFileTest, ANameOfAnyBytesIsReadAndReplacedInPlace) {
    RawFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const QByteArray bytes = folder.Slashed() + "Ann\xff.tdp";
    ASSERT_TRUE(WriteRawFile(bytes, "0123456789"));
    const QString path = DecodeFileName(bytes);

    QByteArray read;
    const auto record = [&](const char* r) {
        read.append(r, 5);
        return true;
    };
    EXPECT_EQ(SafeFile::ReadRecords(path, 5, record, false), 0);
    EXPECT_EQ(read, "0123456789");
    EXPECT_EQ(SafeFile::Replace(path, "new"), 0);
    EXPECT_EQ(ReadRawFile(bytes), "new");
    EXPECT_EQ(RawEntries(folder.Slashed()), QList<QByteArray>{"Ann\xff.tdp"});
}

} // namespace
