#pragma once
// Where the chord view goes on the screen when it is first opened, or when the place it had no longer fits:
// beside the main window where there is room, else below or above it, else at the screen's edge where it
// covers least of the main window's buttons. A saved place is used again only on the screen set-up it was
// saved on. Places are in the screen's logical pixels; a frame is a window with its decorations.

#include <QByteArray>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

// One way of laying out the view's contents: the window's size (without its frame) at full size, and the
// smallest it can be drawn at.
struct ViewShape {
    QSize natural;
    QSize smallest;
};

struct ViewPlace {
    int shape = 0; // which of the shapes offered
    QRect frame;
};

// Pixels between the main window's frame and the view's.
inline constexpr int kViewGap = 8;

// `screen` is the room the screen offers (its available area), `mainFrame` the main window with its frame,
// `buttons` the main window's buttons on the screen, `frame` what the window manager adds around the view.
// The shapes are tried in their order where they fit equally well; the larger drawing wins.
ViewPlace PlaceView(const QRect& screen, const QRect& mainFrame, const std::vector<QRect>& buttons,
                    const QMargins& frame, const std::vector<ViewShape>& shapes);

// A place as QWidget::saveGeometry keeps it.
struct SavedPlace {
    QRect frame;
    QRect client;
    int screen = -1;     // the screen's index among the screens then
    int screenWidth = 0; // that screen's width then, 0 when the place does not say
};
// Nothing when `geometry` is no saved place.
std::optional<SavedPlace> ReadSavedPlace(const QByteArray& geometry);

// A screen as it is now: its whole area and the room it offers windows.
struct ScreenArea {
    QRect geometry;
    QRect available;
};
// Whether a saved place may be used again: it was saved on a screen that is there now with the same width
// (a change of scale or resolution moves the main window), its frame lies wholly in that screen's room and
// its window is no smaller than `smallest`.
bool SavedPlaceFits(const SavedPlace& place, const std::vector<ScreenArea>& screens, const QSize& smallest);
