/*
 * Converts between 0x00BBGGRR numbers and QColor: red sits in the low byte and blue in the third;
 * the top byte is ignored.
 */
#include "widgets/BgrColor.h"

QColor ColorFromBgr(std::uint32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

std::uint32_t BgrFromColor(const QColor& color) {
    return static_cast<std::uint32_t>(color.red()) | (static_cast<std::uint32_t>(color.green()) << 8) |
           (static_cast<std::uint32_t>(color.blue()) << 16);
}
