/*
 * Tests ReadSoundFontInfo, which reads the RIFF header and the leading INFO list of a SoundFont
 * file into a SoundFontInfo, and PackagedSoundFontCredit. The helpers build files byte by byte:
 * U32 writes little-endian sizes, Chunk adds the id, size and even padding, and SoundFont wraps an
 * INFO list followed by a sample-data list. Each crafted case is written to a temporary file, read
 * back and compared field by field through Expected. Further tests check that a huge list is read
 * only up to a bound, that anything but a regular file is refused without blocking, and that the
 * installed SoundFont reads as expected.
 */
#include "midi/SoundFontInfo.h"
#include "support/FifoRescue.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A literal's bytes, NULs and all.
template <std::size_t N> QByteArray B(const char (&literal)[N]) {
    // N - 1 drops only the literal's closing NUL and keeps embedded ones such as
    // "Name\0\x01garbage", which a plain const char* constructor would cut at the first NUL.
    return QByteArray(literal, N - 1);
}

// Writes the lowest byte first, as RIFF sizes are stored, so U32(0x12345678) gives the bytes 78 56
// 34 12.
QByteArray U32(std::uint32_t n) {
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>(n >> (8 * i) & 0xFF);
    return bytes;
}

// A chunk as RIFF writes it: id, size, data, a pad byte to an even size. `size` overrides the size written.
QByteArray Chunk(const char* id, const QByteArray& data, std::optional<std::uint32_t> size = std::nullopt) {
    // The size field counts the data without its pad byte, so "Odd" makes 4 + 4 + 3 + 1 = 12 bytes
    // with size 3.
    QByteArray bytes = QByteArray(id, 4) + U32(size.value_or(static_cast<std::uint32_t>(data.size()))) + data;
    if (data.size() % 2)
        bytes += '\0';
    return bytes;
}

// A SoundFont file's start: the RIFF header, then an INFO list of `info` (its size written as `listSize` when
// given), then the sample data's list.
QByteArray SoundFont(const QByteArray& info, std::optional<std::uint32_t> listSize = std::nullopt) {
    // The list's data begins with its form type "INFO", and the RIFF size counts everything after
    // the 8-byte RIFF header, starting at "sfbk".
    const QByteArray list = QByteArray("INFO") + info;
    const QByteArray body = QByteArray("sfbk") + Chunk("LIST", list, listSize) +
                            Chunk("LIST", QByteArray("sdta") + Chunk("smpl", QByteArray(64, '\x11')));
    return QByteArray("RIFF") + U32(static_cast<std::uint32_t>(body.size())) + body;
}

// ifil's data is two little-endian 16-bit words, major then minor; one byte each holds only values
// below 256.
QByteArray Version(int major, int minor) {
    return QByteArray(1, char(major)) + '\0' + QByteArray(1, char(minor)) + '\0';
}

const QByteArray kFullInfo = Chunk("ifil", Version(2, 4)) + Chunk("isng", B("EMU8000\0")) +
                             Chunk("INAM", B("Test Piano\0")) + Chunk("ICOP", B("\xC2\xA9 2026 Someone\0")) +
                             Chunk("IENG", B("A. Engineer\0")) + Chunk("ICMT", B("Line one\r\nline two\0"));

// The defaults describe a file that was not read: read false, version 0.0 and empty texts. The
// table's {} and {true} entries rely on them.
struct Expected {
    bool read = false;
    int major = 0, minor = 0;
    const char* engine = "";
    const char* name = "";
    const char* copyright = "";
    const char* engineers = "";
    const char* comment = "";
};

struct Case {
    const char* what;
    QByteArray bytes;
    Expected expected;
};

void ExpectInfo(const SoundFontInfo& info, const Expected& e) {
    EXPECT_EQ(info.read, e.read);
    EXPECT_EQ(info.versionMajor, e.major);
    EXPECT_EQ(info.versionMinor, e.minor);
    EXPECT_EQ(info.engine, QString::fromUtf8(e.engine));
    EXPECT_EQ(info.name, QString::fromUtf8(e.name));
    EXPECT_EQ(info.copyright, QString::fromUtf8(e.copyright));
    EXPECT_EQ(info.engineers, QString::fromUtf8(e.engineers));
    EXPECT_EQ(info.comment, QString::fromUtf8(e.comment));
}

// Crafted files: what the reader makes of each, never more than the INFO list at the start.
TEST(SoundFontInfoTest, ReadsTheInfoListOfCraftedFiles) {
    // In full, bytes 0–11 are RIFF, size and "sfbk", and bytes 12–23 are LIST, size and "INFO". So
    // left(12) ends after "sfbk", left(24) ends after the INFO tag, and indexOf("ICOP") + 6 stops
    // two bytes into that chunk's size field.
    const QByteArray full = SoundFont(kFullInfo);
    // The expectations show the rules the reader keeps. A text ends at its first NUL or at its
    // chunk's end. A padded odd chunk is followed correctly. Bytes that are not UTF-8 come out as
    // Latin-1, control characters become spaces and CRLF becomes \n. A chunk running past the file
    // or bound ends reading but keeps what came before. read is true only once RIFF, sfbk and a
    // first INFO list are seen.
    const Case cases[] = {
        {"a whole INFO list",
         full,
         {true, 2, 4, "EMU8000", "Test Piano", "© 2026 Someone", "A. Engineer", "Line one\nline two"}},
        {"texts without their NUL, of odd sizes, with their pad bytes",
         SoundFont(Chunk("INAM", B("Odd")) + Chunk("ICOP", B("NoNul")) + Chunk("IENG", B("Even"))),
         {true, 0, 0, "", "Odd", "NoNul", "Even", ""}},
        {"bytes after a text's NUL",
         SoundFont(Chunk("INAM", B("Name\0\x01garbage"))),
         {true, 0, 0, "", "Name", "", "", ""}},
        {"a text in Latin-1",
         SoundFont(Chunk("ICOP", B("\xA9 1999 F\xFC\x72st\0"))),
         {true, 0, 0, "", "", "© 1999 Fürst", "", ""}},
        {"control characters",
         SoundFont(Chunk("INAM", B("A\x01"
                                   "B\tC\x7F\0"))),
         {true, 0, 0, "", "A B C", "", "", ""}},
        {"an INFO list claiming 4 GiB",
         SoundFont(kFullInfo, 0xFFFFFFFFu),
         {true, 2, 4, "EMU8000", "Test Piano", "© 2026 Someone", "A. Engineer", "Line one\nline two"}},
        {"a text claiming 4 GiB, then another",
         SoundFont(Chunk("INAM", B("Kept\0")) + Chunk("ICOP", B("Lost\0"), 0xFFFFFFF0u) +
                   Chunk("IENG", B("Never\0"))),
         {true, 0, 0, "", "Kept", "", "", ""}},
        {"a file cut in a text",
         full.left(full.indexOf("A. Engineer") + 3),
         {true, 2, 4, "EMU8000", "Test Piano", "© 2026 Someone", "", ""}},
        {"a file cut in a chunk's header",
         full.left(full.indexOf("ICOP") + 6),
         {true, 2, 4, "EMU8000", "Test Piano", "", "", ""}},
        {"a version chunk too short",
         SoundFont(Chunk("ifil", B("\x02\0")) + Chunk("INAM", B("N\0"))),
         {true, 0, 0, "", "N", "", "", ""}},
        {"an empty INFO list", SoundFont(QByteArray()), {true}},
        {"the INFO list's header alone", full.left(24), {true}},
        {"no INFO list first",
         QByteArray("RIFF") + U32(100) + "sfbk" +
             Chunk("LIST", QByteArray("sdta") + Chunk("INAM", B("No\0"))),
         {}},
        {"a wave file",
         QByteArray("RIFF") + U32(100) + "WAVE" + Chunk("LIST", QByteArray("INFO") + kFullInfo),
         {}},
        {"not RIFF", QByteArray("This is a text file, not a SoundFont at all.\n"), {}},
        {"the RIFF header alone", full.left(12), {}},
        {"an empty file", QByteArray(), {}},
    };
    // Every case rewrites the same path with Truncate, so a shorter case never keeps bytes left
    // over from a longer one.
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("font.sf2"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(c.bytes), c.bytes.size());
        file.close();
        ExpectInfo(ReadSoundFontInfo(path), c.expected);
    }
}

// A list claiming 64 MiB of comment that is really there (a sparse file) is read no further than a
// bounded start: the name after the comment is never reached.
TEST(SoundFontInfoTest, ReadsNoMoreThanABoundedStartOfAHugeList) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.sf2"));
    // 64 << 20 is 67,108,864 bytes.
    constexpr std::uint32_t kComment = 64u << 20;
    // Both the RIFF and LIST sizes are 0xFFFFFFFF, so no declared size stops the reader; the ICMT
    // header claims kComment bytes and is followed by no written data.
    const QByteArray head = QByteArray("RIFF") + U32(0xFFFFFFFFu) + "sfbk" + "LIST" + U32(0xFFFFFFFFu) +
                            "INFO" + Chunk("INAM", B("Before\0")) + QByteArray("ICMT") + U32(kComment);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(head), head.size());
    // Resizing fills the comment's claimed length with zero bytes without writing them.
    ASSERT_TRUE(file.resize(head.size() + kComment));
    ASSERT_TRUE(file.seek(head.size() + kComment));
    // ICOP sits exactly where a reader that followed the comment's size would land.
    const QByteArray after = Chunk("ICOP", B("After\0"));
    ASSERT_EQ(file.write(after), after.size());
    file.close();
    const SoundFontInfo info = ReadSoundFontInfo(path);
    EXPECT_TRUE(info.read);
    EXPECT_EQ(info.name, QStringLiteral("Before"));
    EXPECT_TRUE(info.comment.isEmpty()) << "a comment cut by the bound is left out";
    EXPECT_TRUE(info.copyright.isEmpty()) << "nothing past the bound is read";
}

// Anything but a regular file is refused at once: a FIFO is never waited on, a device never read.
TEST(SoundFontInfoTest, RefusesWhatIsNoRegularFileWithoutWaiting) {
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.sf2"));
    {
        QFile file(good);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(SoundFont(Chunk("INAM", B("Linked\0"))));
    }
    const QString fifo = dir.filePath(QStringLiteral("pipe.sf2"));
    // Mode 0600 lets only this user use the pipe. A blocking open of a FIFO for reading waits
    // until a writer appears.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("folder.sf2"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString zero = dir.filePath(QStringLiteral("zero.sf2"));
    // /dev/zero is a character device that yields zero bytes without end.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString linkToFifo = dir.filePath(QStringLiteral("to-pipe.sf2"));
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));
    const QString dangling = dir.filePath(QStringLiteral("dangling.sf2"));
    // The link points at a file that is never created.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone.sf2")), dangling));
    const QString linkToGood = dir.filePath(QStringLiteral("default.sf2"));
    ASSERT_TRUE(QFile::link(good, linkToGood));

    const struct {
        QString path;
        bool read;
    } cases[] = {
        {fifo, false},
        {linkToFifo, false},
        {folder, false},
        {zero, false},
        {dangling, false},
        {dir.filePath(QStringLiteral("missing.sf2")), false},
        // The system's default SoundFont is a link: a link to a regular file is followed.
        {linkToGood, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Each case gets its own rescue on the FIFO, and Returned() is read as a sign that the
        // reader waited.
        FifoRescue rescue(fifo);
        const SoundFontInfo info = ReadSoundFontInfo(c.path);
        EXPECT_FALSE(rescue.Returned()) << "the reader waited";
        EXPECT_EQ(info.read, c.read);
        // Only the link to the good file yields its name "Linked"; every refused path leaves the
        // name empty.
        EXPECT_EQ(info.name, c.read ? QStringLiteral("Linked") : QString());
    }
}

// The SoundFont the system installs for the program, as its file describes itself.
TEST(SoundFontInfoTest, ReadsTheInstalledSoundFont) {
    const QString installed = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
    // isFile follows links, so a link to an installed regular file also counts.
    if (!QFileInfo(installed).isFile())
        GTEST_SKIP() << installed.toStdString() << " is not installed";
    const SoundFontInfo info = ReadSoundFontInfo(installed);
    // Installed file's own INFO list gives version 2.1, engine EMU8000, name "TimGM6mb1.sf2" and
    // no other texts.
    ExpectInfo(info, {true, 2, 1, "EMU8000", "TimGM6mb1.sf2", "", "", ""});
    // It names nobody, so its credit comes from its package; through a link (default-GM.sf2) too, and never
    // for another file that merely shares its name.
    EXPECT_THAT(PackagedSoundFontCredit(installed, info).toStdString(), testing::HasSubstr("Tim Brechbill"));
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("default-GM.sf2"));
    ASSERT_TRUE(QFile::link(installed, link));
    // The credit through the link equals the credit for the file itself.
    EXPECT_EQ(PackagedSoundFontCredit(link, ReadSoundFontInfo(link)),
              PackagedSoundFontCredit(installed, info));
    const QString namesake = dir.filePath(QStringLiteral("TimGM6mb.sf2"));
    ASSERT_TRUE(QFile::copy(installed, namesake));
    // Copy keeps the file name in another folder, but its read name is changed to "Other".
    SoundFontInfo renamed = info;
    renamed.name = QStringLiteral("Other");
    EXPECT_EQ(PackagedSoundFontCredit(namesake, renamed), QString());
}

} // namespace
