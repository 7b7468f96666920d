#pragma once
// Outside the windows a colour is a 0x00BBGGRR number (the colour dialog's port and the display's colours);
// these turn it into the QColor a palette takes and back.

#include <QColor>
#include <cstdint>

QColor ColorFromBgr(std::uint32_t bgr);
std::uint32_t BgrFromColor(const QColor& color);
