#pragma once
// Window places and sizes are laid out in twips (1/1440 inch); Qt scales the pixels for high-dpi screens.

#include <QFont>
#include <QRect>

class QPushButton;
class QString;
class QWidget;

// 15 twips make one pixel at 96 dpi.
constexpr int TwipsToPixels(int twips) {
    return (twips + 7) / 15;
}

inline QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

// The point size of the classic dialog font the twips layout is measured for; windows grow from it with
// their texts (widgets/TextFit.h).
inline constexpr qreal kClassicDialogPoints = 8.25;
// The size the toolkit gives its font when the desktop sets none.
inline constexpr qreal kToolkitDefaultPoints = 9;
// Makes the application font the desktop's font (as the platform theme gives it at start-up) where the
// desktop asks for more than the toolkit's default size; else the classic dialog font, at which every window
// keeps its documented size.
void UseDesktopFont(QFont desktop);

// Places a window in the middle of the screen it is on (or the primary screen).
void CenterOnScreen(QWidget& window);
// Places a window in the middle of another.
void CenterOnWindow(QWidget& window, const QWidget& over);

// A command button at a place of its window, named for the code that finds it; Enter is left to the window's
// default button.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, QRect rect);
// The same, as the button Enter presses.
QPushButton* MakeDefaultButton(QWidget* parent, const char* name, const QString& text, QRect rect);
