#include "core/FileNames.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Names as a folder listing or a command line gives them: UTF-8, and bytes of other encodings or none.
const QByteArray kNames[] = {
    QByteArray("Anna.tdp"),
    QByteArray("Zo\xc3\xab.tdp"),                    // UTF-8
    QByteArray("Ann\xff.tdp"),                       // a byte that is never UTF-8
    QByteArray("Zo\xeb.tdp"),                        // Latin-1
    QByteArray("\xc3"),                              // a sequence cut short at the end
    QByteArray("\xc0\xaf/\xe0\x80\xaf"),             // overlong forms of "/"
    QByteArray("\xed\xa0\x80\xed\xb2\xa9"),          // surrogates written as UTF-8
    QByteArray("\xf4\x90\x80\x80 \xf0\x9f\x8e\xb5"), // above U+10FFFF, then a real four-byte sequence
    QByteArray("\xe2\x82"),                          // three-byte sequence missing its last byte
    QByteArray("\x80\x81\xfe"),                      // continuation bytes alone
};

TEST(FileNamesTest, EveryNameComesBackAsTheSameBytes) {
    for (const QByteArray& bytes : kNames)
        EXPECT_EQ(EncodeFileName(DecodeFileName(bytes)), bytes) << bytes.toHex().toStdString();
    // Every single byte and pair of bytes.
    for (int a = 1; a < 256; ++a) {
        for (int b = 1; b < 256; ++b) {
            const QByteArray bytes{static_cast<char>(a), static_cast<char>(b)};
            ASSERT_EQ(EncodeFileName(DecodeFileName(bytes)), bytes) << bytes.toHex().toStdString();
        }
    }
}

TEST(FileNamesTest, UnicodeTextIsUtf8AsQtWritesIt) {
    const QString texts[] = {QStringLiteral("Anna"), QString::fromUtf8("Zoë Ørsted – 音楽 🎵"), QString()};
    for (const QString& text : texts) {
        EXPECT_EQ(EncodeFileName(text), QFile::encodeName(text)) << text.toStdString();
        EXPECT_EQ(DecodeFileName(EncodeFileName(text)), text) << text.toStdString();
        EXPECT_EQ(ShownFileName(text), text);
    }
}

TEST(FileNamesTest, AByteThatIsNoTextShowsAsTheReplacementCharacter) {
    EXPECT_EQ(ShownFileName(DecodeFileName("Ann\xff.tdp")), QString::fromUtf8("Ann\xef\xbf\xbd.tdp"));
    EXPECT_EQ(ShownFileName(DecodeFileName("Zo\xeb and Zo\xc3\xab")),
              QString::fromUtf8("Zo\xef\xbf\xbd and Zoë"));
    // What Qt itself would show; only the name kept differs.
    EXPECT_EQ(ShownFileName(DecodeFileName("Ann\xff.tdp")), QFile::decodeName("Ann\xff.tdp"));
    EXPECT_NE(DecodeFileName("Ann\xff.tdp"), DecodeFileName("Ann\xfe.tdp"));
}

TEST(FileNamesTest, AnAbsoluteNameKeepsEveryByte) {
    const QString name = DecodeFileName("Ann\xff.tdp");
    EXPECT_EQ(AbsoluteFileName(QStringLiteral("/r/x/../") + name), QStringLiteral("/r/") + name);
    const QString relative = AbsoluteFileName(QStringLiteral("./") + name);
    EXPECT_EQ(relative, QDir::currentPath() + QLatin1Char('/') + name);
    EXPECT_EQ(EncodeFileName(relative).right(8), QByteArray("Ann\xff.tdp"));
}

} // namespace
