#include "midi/SoundFontInfo.h"

#include "core/FileDescriptor.h"
#include "core/FileNames.h"

#include <QByteArray>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The INFO list holds a few short texts (the format allows 256 bytes each, 64 KiB for the comment): no
// more than this is ever read, whatever size its header gives.
constexpr qint64 kMostInfoBytes = 256 * 1024;
constexpr qsizetype kMostTextBytes = 64 * 1024;

// Up to `size` bytes from `offset`; fewer where the file ends or a read fails.
QByteArray ReadAt(int fd, qint64 offset, qint64 size) {
    QByteArray bytes(static_cast<qsizetype>(std::max<qint64>(size, 0)), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + got, static_cast<std::size_t>(bytes.size() - got),
                                  static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

std::uint32_t LittleEndian32(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
           std::uint32_t(b[3]) << 24;
}

int LittleEndian16(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return b[0] | b[1] << 8;
}

// A chunk's text: up to its first NUL (the format asks for one, files do not always give it), as UTF-8
// where it is that, else as Latin-1; line ends made "\n" and other control characters spaces.
QString Text(QByteArray bytes) {
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0)
        bytes.truncate(nul);
    bytes.truncate(kMostTextBytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (QChar& c : text)
        if (c == QLatin1Char('\r'))
            c = QLatin1Char('\n');
        else if (c.category() == QChar::Other_Control && c != QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return text.trimmed();
}

} // namespace

SoundFontInfo ReadSoundFontInfo(const QString& path) {
    SoundFontInfo info;
    // Links are followed (the system's default SoundFont is one); what they lead to must be a regular file.
    // Opening without waiting keeps a FIFO from holding the caller until a writer comes.
    const FileDescriptor file(
        ::open(EncodeFileName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return info;
    const qint64 fileSize = status.st_size;

    // "RIFF" <size> "sfbk", then the INFO list, which the format puts first: "LIST" <size> "INFO".
    const QByteArray head = ReadAt(file.Get(), 0, 24);
    if (head.size() < 24 || std::memcmp(head.constData(), "RIFF", 4) != 0 ||
        std::memcmp(head.constData() + 8, "sfbk", 4) != 0 ||
        std::memcmp(head.constData() + 12, "LIST", 4) != 0 ||
        std::memcmp(head.constData() + 20, "INFO", 4) != 0)
        return info;
    info.read = true;
    const qint64 claimed = qint64(LittleEndian32(head.constData() + 16)) - 4;
    const QByteArray list = ReadAt(file.Get(), 24, std::min({claimed, fileSize - 24, kMostInfoBytes}));

    // Each sub-chunk: an id, a size, the data and a pad byte to an even size. One that the list or the file
    // cuts short is left out.
    qint64 at = 0;
    while (at + 8 <= list.size()) {
        const char* id = list.constData() + at;
        const qint64 size = LittleEndian32(id + 4);
        if (at + 8 + size > list.size())
            break;
        const QByteArray data = list.mid(at + 8, size);
        const auto is = [id](const char* name) { return std::memcmp(id, name, 4) == 0; };
        if (is("ifil") && size >= 4) {
            info.versionMajor = LittleEndian16(data.constData());
            info.versionMinor = LittleEndian16(data.constData() + 2);
        } else if (is("isng")) {
            info.engine = Text(data);
        } else if (is("INAM")) {
            info.name = Text(data);
        } else if (is("ICOP")) {
            info.copyright = Text(data);
        } else if (is("IENG")) {
            info.engineers = Text(data);
        } else if (is("ICMT")) {
            info.comment = Text(data);
        }
        at += 8 + size + (size & 1);
    }
    return info;
}

QString PackagedSoundFontCredit(const QString& path, const SoundFontInfo& info) {
    struct Packaged {
        const char* file;
        const char* name; // INAM
        const char* credit;
    };
    static constexpr Packaged packaged[] = {
        {"TimGM6mb.sf2", "TimGM6mb1.sf2", "Tim Brechbill (2004), David Bolton (2010); GPL-2.0"},
    };
    const QString file = QFileInfo(QFileInfo(path).canonicalFilePath()).fileName();
    for (const Packaged& p : packaged)
        if (info.read && file == QLatin1String(p.file) && info.name == QLatin1String(p.name))
            return QString::fromLatin1(p.credit);
    return {};
}
