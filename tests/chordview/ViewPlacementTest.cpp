// Where the chord view goes when it is first opened: beside the main window where there is room, else below
// or above it, else at the screen's edge away from the main window's buttons; and which saved places are used
// again. Screens of the sizes the program meets, at scale 1 and 2 (in logical pixels).

#include "chordview/ViewPlacement.h"
#include "support/SavedGeometry.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The view laid out wide (staff beside the numeral) and tall (one under the other), as the window measures
// them at the classic font; the frame openbox draws.
const std::vector<ViewShape> kShapes = {{QSize(420, 368), QSize(290, 270)},
                                        {QSize(244, 562), QSize(166, 420)}};
const QMargins kFrame(1, 20, 1, 1);
constexpr int kWide = 0, kTall = 1;
const QSize kMainFrame(515, 371);

QRect Centred(const QRect& screen, QSize size) {
    return QRect(screen.center() - QPoint(size.width() / 2, size.height() / 2), size);
}

// The answer buttons and the control buttons of a main window whose frame is `main`.
std::vector<QRect> Buttons(const QRect& main) {
    const QPoint client = main.topLeft() + QPoint(kFrame.left(), kFrame.top());
    return {QRect(client + QPoint(24, 52), QSize(146, 233)), QRect(client + QPoint(208, 52), QSize(282, 70))};
}

enum class Where { Right, Left, Below, Above, Edge };

Where Relation(const QRect& view, const QRect& main) {
    if (view.left() > main.right())
        return Where::Right;
    if (view.right() < main.left())
        return Where::Left;
    if (view.top() > main.bottom())
        return Where::Below;
    if (view.bottom() < main.top())
        return Where::Above;
    return Where::Edge;
}

TEST(ViewPlacementTest, BesideWhereThereIsRoomElseBelowOrAboveElseAwayFromTheButtons) {
    struct Case {
        const char* what;
        QRect screen;
        QRect main; // empty: centred, as start-up puts it
        Where where;
        int shape;
        bool fullSize;
    };
    const Case cases[] = {
        {"1920x1080", QRect(0, 0, 1920, 1080), {}, Where::Right, kWide, true},
        {"3840x2160 at scale 2", QRect(0, 0, 1920, 1080), {}, Where::Right, kWide, true},
        {"1280x1024", QRect(0, 0, 1280, 1024), {}, Where::Right, kTall, true},
        {"1366x768 under a panel", QRect(0, 32, 1366, 736), {}, Where::Right, kTall, true},
        {"1024x768", QRect(0, 0, 1024, 768), {}, Where::Right, kTall, true},
        {"2560x1440 at scale 2", QRect(0, 0, 1280, 720), {}, Where::Right, kTall, true},
        {"main window at the right edge", QRect(0, 0, 1920, 1080), QRect(QPoint(1400, 300), kMainFrame),
         Where::Left, kWide, true},
        {"a narrow, tall screen", QRect(0, 0, 640, 1024), {}, Where::Below, kWide, false},
        {"main window at the bottom of a narrow screen", QRect(0, 0, 640, 1024),
         QRect(QPoint(60, 1024 - 371), kMainFrame), Where::Above, kWide, true},
        {"800x600", QRect(0, 0, 800, 600), {}, Where::Edge, kWide, false},
        {"1280x1024 at scale 2", QRect(0, 0, 640, 512), {}, Where::Edge, kWide, false},
    };
    for (const Case& c : cases) {
        const QRect main = c.main.isEmpty() ? Centred(c.screen, kMainFrame) : c.main;
        const std::vector<QRect> buttons = Buttons(main);
        const ViewPlace place = PlaceView(c.screen, main, buttons, kFrame, kShapes);
        const QRect client = place.frame.marginsRemoved(kFrame);
        const ViewShape& shape = kShapes[static_cast<size_t>(place.shape)];
        EXPECT_EQ(Relation(place.frame, main), c.where) << c.what;
        EXPECT_EQ(place.shape, c.shape) << c.what;
        EXPECT_EQ(client.size() == shape.natural, c.fullSize) << c.what;
        EXPECT_GE(client.width(), shape.smallest.width()) << c.what;
        EXPECT_GE(client.height(), shape.smallest.height()) << c.what;
        EXPECT_TRUE(c.screen.contains(place.frame)) << c.what;
        for (const QRect& b : buttons)
            EXPECT_FALSE(place.frame.intersects(b)) << c.what;
        if (c.where != Where::Edge) {
            EXPECT_FALSE(place.frame.intersects(main.adjusted(-kViewGap, -kViewGap, kViewGap, kViewGap)))
                << c.what;
            // Level with the main window, as far as the screen allows.
            if (c.where == Where::Right || c.where == Where::Left) {
                EXPECT_TRUE(place.frame.top() == main.top() || place.frame.bottom() == c.screen.bottom())
                    << c.what;
            }
        }
    }
}

TEST(ViewPlacementTest, WithNoRoomAnywhereTheSmallestViewKeepsOffTheButtons) {
    // At scale 2 on 1280x1024 the main window leaves a strip of 62 pixels on either side and 70 below: the
    // view goes to the corner away from the answer and control buttons, over the rest of the main window.
    const QRect screen(0, 0, 640, 512);
    const QRect main = Centred(screen, kMainFrame);
    const ViewPlace place = PlaceView(screen, main, Buttons(main), kFrame, kShapes);
    EXPECT_EQ(place.frame.size(), kShapes[kWide].smallest.grownBy(kFrame));
    EXPECT_EQ(place.frame.bottomRight(), screen.bottomRight());
}

QByteArray Saved(int version, QRect frame, QRect client, qint32 screen, qint32 screenWidth) {
    return SavedGeometry(frame, client, screen, screenWidth, version);
}

TEST(SavedPlaceTest, UsedOnlyWhereItFitsOnTheScreenItWasSavedOn) {
    const std::vector<ScreenArea> screens = {{QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 1000)},
                                             {QRect(1280, 0, 1920, 1080), QRect(1280, 0, 1920, 1080)}};
    const QSize smallest(166, 270);
    const QRect client(900, 320, 244, 562);
    const QRect frame = client.marginsAdded(kFrame);
    struct Case {
        const char* what;
        QByteArray saved;
        bool used;
    };
    const int huge = 2000000000;
    const Case cases[] = {
        {"beside the main window", Saved(3, frame, client, 0, 1280), true},
        {"on the second screen", Saved(3, frame.translated(1280, 0), client.translated(1280, 0), 1, 1920),
         true},
        {"saved at another scale", Saved(3, frame, client, 0, 640), false},
        {"on a screen that is gone", Saved(3, frame, client, 2, 1280), false},
        {"a size of 2e9", Saved(3, QRect(0, 0, huge, huge), QRect(0, 20, huge, huge), 0, 1280), false},
        {"a size of 10000", Saved(3, QRect(0, 0, 10000, 10000), QRect(1, 20, 9998, 9979), 0, 1280), false},
        {"at the screen's edge", Saved(3, frame.translated(1270 - frame.left(), 0), client, 0, 1280), false},
        {"below the room the screen offers",
         Saved(3, frame.translated(0, 1000 - frame.top()), client, 0, 1280), false},
        {"smaller than the view can be", Saved(3, QRect(10, 10, 102, 121), QRect(11, 30, 100, 100), 0, 1280),
         false},
        {"saved without the screen's width", Saved(1, frame, client, 0, 1280), false},
    };
    for (const Case& c : cases) {
        const std::optional<SavedPlace> place = ReadSavedPlace(c.saved);
        ASSERT_TRUE(place) << c.what;
        EXPECT_EQ(SavedPlaceFits(*place, screens, smallest), c.used) << c.what;
    }
    for (const QByteArray& garbage : {QByteArray(), QByteArray("\x01\xD9\xD0\xCB\x00\x03", 6),
                                      Saved(3, frame, client, 0, 1280).left(20), QByteArray(64, '\xff')})
        EXPECT_FALSE(ReadSavedPlace(garbage)) << garbage.toHex().toStdString();
}

} // namespace
