/*
 * Converts between the bytes of system file names and QString without losing any. DecodeFileName
 * walks the bytes, turning each well-formed UTF-8 sequence into its code point and every other
 * byte into a lone surrogate. EncodeFileName reverses that, writing kept bytes back raw and
 * everything else as UTF-8. ShownFileName and AbsoluteFileName work on names in this same form.
 */
#include "core/FileNames.h"

#include <QDir>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr char16_t kKeptByteBase = 0xDC00;
constexpr char16_t kReplacement = 0xFFFD;

// A byte kept from an undecodable name: only bytes 0x80-0xFF ever are.
bool IsKeptByte(char16_t unit) {
    // Bytes below 0x80 always decode as themselves, so U+DC00-U+DC7F are never kept bytes;
    // EncodeFileName writes them as U+FFFD like any other broken surrogate.
    return unit >= kKeptByteBase + 0x80 && unit <= kKeptByteBase + 0xFF;
}

// The length of the well-formed UTF-8 sequence at `at` (as the Unicode standard bounds it: no overlong
// form, no surrogate, nothing above U+10FFFF), or 0; its code point in `codePoint`.
int Utf8Sequence(const unsigned char* at, qsizetype left, char32_t& codePoint) {
    const unsigned char lead = at[0];
    int length = 0;
    char32_t low = 0;
    // Leads C0 and C1 could only start overlong forms, F5-FF would pass U+10FFFF, and a
    // continuation byte cannot lead, so all of these fail here.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
        low = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        low = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        low = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the name is never read past the buffer; its bytes are kept
    // one at a time.
    if (left < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((at[i] & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (at[i] & 0x3F);
    }
    // `low` rejects overlong forms: E0 80 80 builds 0, below 0x800, so it fails. ED A0 80 builds
    // U+D800, a surrogate, and fails too.
    if (codePoint < low || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

void AppendUtf8(QByteArray& out, char32_t c) {
    if (c < 0x80) {
        out.append(static_cast<char>(c));
    } else if (c < 0x800) {
        out.append(static_cast<char>(0xC0 | (c >> 6)));
        out.append(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(static_cast<char>(0xE0 | (c >> 12)));
        out.append(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.append(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.append(static_cast<char>(0xF0 | (c >> 18)));
        out.append(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.append(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.append(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace

QString DecodeFileName(const QByteArray& bytes) {
    QString name;
    name.reserve(bytes.size());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        if (data[i] < 0x80) {
            name.append(QChar(data[i]));
            ++i;
            continue;
        }
        char32_t c = 0;
        if (const int length = Utf8Sequence(data + i, size - i, c); length > 0) {
            name.append(QChar::fromUcs4(c));
            i += length;
        } else {
            // The Latin-1 byte 0xE9 without two continuation bytes after it becomes U+DCE9, which
            // EncodeFileName turns back into 0xE9.
            name.append(QChar(static_cast<char16_t>(kKeptByteBase + data[i])));
            ++i;
        }
    }
    return name;
}

QByteArray EncodeFileName(const QString& name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    const qsizetype size = name.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = name[i].unicode();
        // A valid pair is one code point above U+FFFF and takes four bytes; testing i + 1 first
        // keeps a trailing high surrogate from reading past the end.
        if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(name[i + 1].unicode())) {
            AppendUtf8(bytes, QChar::surrogateToUcs4(unit, name[i + 1].unicode()));
            ++i;
        } else if (IsKeptByte(unit)) {
            bytes.append(static_cast<char>(unit - kKeptByteBase));
        } else if (QChar::isSurrogate(unit)) {
            // A broken pair came from no name of the system; Qt writes it as U+FFFD too.
            AppendUtf8(bytes, kReplacement);
        } else {
            AppendUtf8(bytes, unit);
        }
    }
    return bytes;
}

QString ShownFileName(const QString& name) {
    QString shown = name;
    for (QChar& c : shown)
        if (IsKeptByte(c.unicode()))
            c = QChar(kReplacement);
    return shown;
}

QString AbsoluteFileName(const QString& name) {
    if (QDir::isAbsolutePath(name))
        return QDir::cleanPath(name);
    QString folder;
    // getcwd with a null buffer and size 0 allocates the result, which free releases. If it fails,
    // the folder stays empty and "x" resolves to "/x".
    if (char* current = ::getcwd(nullptr, 0)) {
        folder = DecodeFileName(QByteArray(current));
        std::free(current);
    }
    // cleanPath removes "." and ".." as text, without looking at links on disk.
    return QDir::cleanPath(folder + QLatin1Char('/') + name);
}
