#include "chordview/ViewPlacement.h"

#include <QDataStream>
#include <algorithm>
#include <array>
#include <tuple>

namespace {

enum class Side { Right, Left, Below, Above };

qint64 Area(const QRect& r) {
    return r.isEmpty() ? 0 : qint64(r.width()) * r.height();
}

// The room on one side of the main window, the whole height (or width) of the screen; empty where there is
// none.
QRect Room(Side side, const QRect& screen, const QRect& main) {
    switch (side) {
    case Side::Right:
        return QRect(QPoint(main.right() + 1 + kViewGap, screen.top()), screen.bottomRight());
    case Side::Left:
        return QRect(screen.topLeft(), QPoint(main.left() - 1 - kViewGap, screen.bottom()));
    case Side::Below:
        return QRect(QPoint(screen.left(), main.bottom() + 1 + kViewGap), screen.bottomRight());
    case Side::Above:
        return QRect(screen.topLeft(), QPoint(screen.right(), main.top() - 1 - kViewGap));
    }
    return {};
}

// How large a shape is drawn in a room: the window's size and its drawing's scale, nothing when even its
// smallest does not fit.
struct Fit {
    QSize client;
    double scale = 0;
};
std::optional<Fit> FitIn(const QRect& room, const QMargins& frame, const ViewShape& shape) {
    const int width = room.width() - frame.left() - frame.right();
    const int height = room.height() - frame.top() - frame.bottom();
    if (width < shape.smallest.width() || height < shape.smallest.height() || shape.natural.isEmpty())
        return std::nullopt;
    const double scale =
        std::min({1.0, double(width) / shape.natural.width(), double(height) / shape.natural.height()});
    return Fit{QSize(std::max(shape.smallest.width(), int(shape.natural.width() * scale)),
                     std::max(shape.smallest.height(), int(shape.natural.height() * scale))),
               scale};
}

// A frame of `size` in the room on `side`, next to the main window and level with its top (or left) edge as
// far as the room allows.
QRect PlaceIn(Side side, const QRect& room, const QRect& main, const QSize& size) {
    const int y = std::clamp(main.top(), room.top(), room.bottom() + 1 - size.height());
    const int x = std::clamp(main.left(), room.left(), room.right() + 1 - size.width());
    switch (side) {
    case Side::Right:
        return QRect(QPoint(room.left(), y), size);
    case Side::Left:
        return QRect(QPoint(room.right() + 1 - size.width(), y), size);
    case Side::Below:
        return QRect(QPoint(x, room.top()), size);
    case Side::Above:
        return QRect(QPoint(x, room.bottom() + 1 - size.height()), size);
    }
    return {};
}

} // namespace

ViewPlace PlaceView(const QRect& screen, const QRect& mainFrame, const std::vector<QRect>& buttons,
                    const QMargins& frame, const std::vector<ViewShape>& shapes) {
    for (Side side : {Side::Right, Side::Left, Side::Below, Side::Above}) {
        const QRect room = Room(side, screen, mainFrame);
        std::optional<Fit> best;
        int bestShape = 0;
        for (int i = 0; i < static_cast<int>(shapes.size()); ++i) {
            const auto fit = FitIn(room, frame, shapes[static_cast<size_t>(i)]);
            if (fit && (!best || fit->scale > best->scale)) {
                best = fit;
                bestShape = i;
            }
        }
        if (best)
            return {bestShape, PlaceIn(side, room, mainFrame, best->client.grownBy(frame))};
    }

    // No room beside the main window anywhere: at its smallest, where the screen's edges and corners leave
    // the most of the buttons in sight, then of the rest of the main window. A shape too large for the screen
    // is the last resort.
    ViewPlace chosen;
    std::optional<std::tuple<bool, qint64, qint64>> least;
    for (int i = 0; i < static_cast<int>(shapes.size()); ++i) {
        const QSize smallest = shapes[static_cast<size_t>(i)].smallest.grownBy(frame);
        const bool tooLarge = smallest.width() > screen.width() || smallest.height() > screen.height();
        const QSize size = smallest.boundedTo(screen.size());
        const std::array<int, 3> xs = {screen.left(), screen.center().x() - size.width() / 2,
                                       screen.right() + 1 - size.width()};
        const std::array<int, 3> ys = {screen.top(), screen.center().y() - size.height() / 2,
                                       screen.bottom() + 1 - size.height()};
        for (size_t xi = 0; xi < xs.size(); ++xi)
            for (size_t yi = 0; yi < ys.size(); ++yi) {
                if (xi == 1 && yi == 1)
                    continue;
                const QRect candidate(QPoint(xs[xi], ys[yi]), size);
                qint64 overButtons = 0;
                for (const QRect& b : buttons)
                    overButtons += Area(candidate & b);
                const auto cost = std::make_tuple(tooLarge, overButtons, Area(candidate & mainFrame));
                if (!least || cost < *least) {
                    least = cost;
                    chosen = {i, candidate};
                }
            }
    }
    return chosen;
}

std::optional<SavedPlace> ReadSavedPlace(const QByteArray& geometry) {
    // The layout QWidget::saveGeometry writes: a magic number, a version, the frame and the normal geometry,
    // the screen, two states; from version 2 the screen's width, from version 3 the window's geometry.
    constexpr quint32 kMagic = 0x1D9D0CB;
    QDataStream in(geometry);
    in.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0, minor = 0;
    in >> magic >> major >> minor;
    if (in.status() != QDataStream::Ok || magic != kMagic || major < 1)
        return std::nullopt;
    SavedPlace place;
    qint32 screen = -1;
    quint8 maximized = 0, fullScreen = 0;
    in >> place.frame >> place.client >> screen >> maximized >> fullScreen;
    place.screen = screen;
    if (major >= 2) {
        qint32 width = 0;
        in >> width;
        place.screenWidth = width;
    }
    if (major >= 3)
        in >> place.client;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return place;
}

bool SavedPlaceFits(const SavedPlace& place, const std::vector<ScreenArea>& screens, const QSize& smallest) {
    if (place.screen < 0 || place.screen >= static_cast<int>(screens.size()))
        return false;
    const ScreenArea& screen = screens[static_cast<size_t>(place.screen)];
    return place.screenWidth == screen.geometry.width() && place.frame.isValid() && place.client.isValid() &&
           screen.available.contains(place.frame) && place.frame.contains(place.client) &&
           place.client.width() >= smallest.width() && place.client.height() >= smallest.height();
}
