#pragma once
// File names as the system gives them, in QString and back without losing a byte. Linux names are bytes:
// most are UTF-8, but any byte but '/' and NUL may stand in one. Qt decodes a byte that is no UTF-8 into
// U+FFFD, so the name it hands back reaches another file or none. Here each such byte b is kept as the lone
// surrogate U+DC00 + b, which no decoded text can hold, and encoded back to b.

#include <QByteArray>
#include <QString>

// The name (or path) of `bytes` as the system spelled it.
QString DecodeFileName(const QByteArray& bytes);
// The bytes of `name` for the system: DecodeFileName undone. Text the user typed encodes as QFile would.
QByteArray EncodeFileName(const QString& name);
// `name` for the user to read: each byte kept from a name that was no UTF-8 shows as U+FFFD.
QString ShownFileName(const QString& name);
// `name` made absolute against the current folder and cleaned of "." and "..", every byte kept (QFileInfo's
// absolute paths go through Qt's lossy decoding).
QString AbsoluteFileName(const QString& name);
