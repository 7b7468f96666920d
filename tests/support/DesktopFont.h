#pragma once
// The application font a desktop of a given font size gives the program, set as the program sets it.

#include "widgets/WindowGeometry.h"

#include <QApplication>

inline void UseDesktopFontOf(qreal points) {
    QFont desktop = QApplication::font();
    desktop.setPointSizeF(points);
    UseDesktopFont(desktop);
}

// Keeps the application font of a test to itself.
class SavedApplicationFont {
public:
    SavedApplicationFont() : font_(QApplication::font()) {}
    ~SavedApplicationFont() { QApplication::setFont(font_); }
    SavedApplicationFont(const SavedApplicationFont&) = delete;
    SavedApplicationFont& operator=(const SavedApplicationFont&) = delete;

private:
    QFont font_;
};
