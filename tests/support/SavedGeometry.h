#pragma once
// A window place in the layout QWidget::saveGeometry writes, for crafting the settings a test starts from.

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QRect>

// `version` 1 has no screen width, 2 no window geometry apart from the normal one.
inline QByteArray SavedGeometry(const QRect& frame, const QRect& client, qint32 screen, qint32 screenWidth,
                                int version = 3) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0);
    out << quint32(0x1D9D0CB) << quint16(version) << quint16(0) << frame << client << screen << quint8(0)
        << quint8(0);
    if (version >= 2)
        out << screenWidth;
    if (version >= 3)
        out << client;
    return bytes;
}
