#pragma once
// A real disk that runs out of space: a tiny tmpfs mounted on a scratch folder for the life of the object.
// Mounting needs root (the CI runs the tests as root); where it fails, Mounted() is false and WhyNot() says
// why, for the test's skip message.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

class SmallDisk {
public:
    explicit SmallDisk(int kilobytes = 64) {
        if (!dir_.isValid()) {
            whyNot_ = QStringLiteral("no scratch folder for the small disk");
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
        if (::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options.constData()) != 0) {
            whyNot_ = QStringLiteral("cannot mount a small tmpfs to fill up (%1); run the tests as root to "
                                     "write to a really full disk")
                          .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        mounted_ = true;
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    const QString& WhyNot() const { return whyNot_; }
    QString FilePath(const QString& name) const { return QDir(dir_.path()).filePath(name); }
    QStringList Entries() const {
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // The disk's folder itself.
    QString Path() const { return dir_.path(); }
    // Remounts the disk read-only, as a read-only mount refuses every write even to root; false where it
    // cannot.
    bool Seal() {
        return ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs",
                       MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
    }

    // Takes every free block into the file `name`; true once the disk said it was full.
    bool Fill(const QString& name) {
        const int fd =
            ::open(QFile::encodeName(FilePath(name)).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'x');
        int error = 0;
        while (error == 0) {
            if (::write(fd, block.constData(), static_cast<size_t>(block.size())) < 0 && errno != EINTR)
                error = errno;
        }
        ::close(fd);
        return error == ENOSPC;
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    QString whyNot_;
};
