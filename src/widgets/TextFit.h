#pragma once
// Windows laid out in twips grow with their texts. A window places its controls at their twips rectangles and
// then calls FitToTexts: every rectangle, and the window, is stretched by one factor across and one down, the
// least that lets every text fit with the font and style it is drawn with. At the classic dialog font the
// factors are 1 and the window keeps its documented size and arrangement to the pixel.

#include <QSize>
#include <QStringList>

class QWidget;

// Texts a control will show later (a caption that changes, a message filled in on an event): the fit makes
// room for the widest of them as well as for the text it shows now.
void AddLaterTexts(QWidget& control, const QStringList& texts);

// Fits a window to its texts. Call it at the end of the constructor and again whenever a text that can grow
// changes (a caption, a list refilled, the language). The first call remembers each control's rectangle and
// the window's size as the base; later calls scale from that base, so fits never compound. A window larger
// than its screen's available room (less the window manager's frame and title) takes that room at most and
// its controls scroll; a main window keeps its menu bar and status bar outside the scrolling part.
void FitToTexts(QWidget& window);
// The same for a screen whose available room is `available`.
void FitToTexts(QWidget& window, QSize available);
