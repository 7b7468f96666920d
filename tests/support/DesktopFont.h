#pragma once
// The application font a desktop of a given font size gives the program.

#include "widgets/WindowGeometry.h"

#include <QApplication>
#include <algorithm>

// Sets the application font to `points`, as the program does for a desktop font of that size. A desktop at
// the toolkit's default of 9 pt gets the classic font; the tests measure 9 pt all the same, as the nearest
// size a desktop of its own can ask for.
inline void UseDesktopFontOf(qreal points) {
    QFont desktop = QApplication::font();
    desktop.setPointSizeF(std::max(points, kClassicDialogPoints));
    QApplication::setFont(desktop);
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
