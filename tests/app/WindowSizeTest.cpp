// The dialogs keep their documented twips size at the classic dialog font, grow with a larger desktop font
// and never outgrow their screen. Run under a small screen (see tests/CMakeLists.txt) the screen bound is the
// one the windows meet.

#include "exercise/ChooseExForm.h"
#include "support/DesktopFont.h"
#include "support/ExerciseFixture.h"
#include "widgets/WindowGeometry.h"

#include <QScreen>
#include <functional>
#include <memory>

namespace {

class WindowSizeTest;

struct WindowCase {
    const char* name;
    QSize twips; // the documented size
    std::function<std::unique_ptr<QWidget>(WindowSizeTest&)> make;
};

class WindowSizeTest : public ExerciseFixture, public testing::WithParamInterface<WindowCase> {
public:
    MainForm& Form() { return *form; }
    IExerciseHost& Host() { return *host; }

protected:
    SavedApplicationFont savedFont;
    std::unique_ptr<QWidget> window;

    void Make(qreal points) {
        UseDesktopFontOf(points);
        window = GetParam().make(*this);
    }
    void TearDown() override {
        window.reset();
        ExerciseFixture::TearDown();
    }
};

TEST_P(WindowSizeTest, AtTheClassicFontTheWindowHasItsDocumentedSize) {
    Make(kClassicDialogPoints);
    EXPECT_EQ(window->size(),
              QSize(TwipsToPixels(GetParam().twips.width()), TwipsToPixels(GetParam().twips.height())));
}

TEST_P(WindowSizeTest, AtSixteenPointsTheWindowGrowsButStaysWithinTheScreen) {
    Make(16);
    window->show();
    const QSize documented(TwipsToPixels(GetParam().twips.width()), TwipsToPixels(GetParam().twips.height()));
    const QRect available = window->screen()->availableGeometry();
    EXPECT_TRUE(window->width() > documented.width() || window->height() > documented.height())
        << window->width() << " x " << window->height();
    // Room is left for the window manager's frame and title bar.
    EXPECT_LE(window->width() + 12, available.width()) << "screen " << available.width();
    EXPECT_LE(window->height() + 40, available.height()) << "screen " << available.height();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, WindowSizeTest,
                         testing::Values(WindowCase{"Chooser",
                                                    {3735, 3150},
                                                    [](WindowSizeTest& t) {
                                                        return std::make_unique<ChooseExForm>(0, t.Host(),
                                                                                              &t.Form());
                                                    }}),
                         [](const testing::TestParamInfo<WindowCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
