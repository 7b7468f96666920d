/*
 * Checks the start-up splash: that it is exposed and drawn before start-up's sleep begins, that a
 * wait for a display which never exposes it ends, that showing it again needs a new exposure, and
 * that a long translated subtitle stays within the picture. LateExposure is an application-wide
 * event filter that holds back the Expose events of a splash's window and resends them after a
 * delay, so the tests see the splash mapped late. SplashStartupTest installs it before start-up
 * and, at each sleep of the fake clock, records whether a splash is visible and already on screen.
 */
#include "app/SplashForm.h"
#include "support/MainFormFixture.h"

#include <QApplication>
#include <QExposeEvent>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

namespace {

// Returns the first visible SplashForm among the top-level widgets, or null when none is shown; a
// splash that still exists but is hidden does not count, which is how the start-up test tells that
// the splash is gone.
SplashForm* ShownSplash() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* splash = qobject_cast<SplashForm*>(w); splash && splash->isVisible())
            return splash;
    return nullptr;
}

// Stands in for a window manager that maps the splash late: the window system's first exposure of it is held
// back and handed on `delayMs` later, or never when the delay is negative.
class LateExposure : public QObject {
public:
    // Installed on the application, the filter sees the events of every object, windows included;
    // the destructor removes it, so the filter's lifetime bounds the late mapping.
    explicit LateExposure(int delayMs) : delayMs_(delayMs) { qApp->installEventFilter(this); }
    ~LateExposure() override { qApp->removeEventFilter(this); }
    // Counts the exposures held back; the tests assert it is above zero to show that the delay
    // really applied.
    int held = 0;

protected:
    // Only Expose events of a splash's window that is not yet released are held, and returning
    // true swallows them. Each held event schedules its own resend, so two early exposures give
    // two resends.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() != QEvent::Expose || !window || released_.contains(window) || !IsSplash(window))
            return false;
        ++held;
        if (delayMs_ >= 0) {
            // The QPointer turns null if the window is destroyed before the timer fires, and the
            // timer is tied to this filter, so it is dropped if the filter goes first.
            QPointer<QWindow> target(window);
            QTimer::singleShot(delayMs_, this, [this, target] {
                if (!target)
                    return;
                // The window is marked released before the resend, so the filter lets that very
                // event and all later ones through instead of holding them again.
                released_.append(target.data());
                QExposeEvent late(QRect(QPoint(0, 0), target->size()));
                QCoreApplication::sendEvent(target.data(), &late);
            });
        }
        return true;
    }

private:
    // Matches by window handle, since the filter sees QWindow objects and not the widgets.
    static bool IsSplash(const QWindow* window) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<SplashForm*>(w) && w->windowHandle() == window)
                return true;
        return false;
    }
    int delayMs_;
    QList<QWindow*> released_;
};

class SplashStartupTest : public MainFormFixture {
protected:
    std::unique_ptr<LateExposure> windowManager;
    struct Seen {
        bool splashShown = false;
        bool onScreen = false;
    };
    // One entry per sleep of the fake clock during start-up.
    std::vector<Seen> seenAtSleeps;

    void BeforeStartup() override {
        MainFormFixture::BeforeStartup();
        windowManager = std::make_unique<LateExposure>(30);
        // Records, at each sleep, whether a splash is visible and already on screen, which tells
        // the order of drawing and waiting.
        clock.onSleep = [this](int) {
            SplashForm* splash = ShownSplash();
            seenAtSleeps.push_back({splash != nullptr, splash && splash->IsOnScreen()});
        };
    }
    void TearDown() override {
        // The filter is removed before the fixture's own tear-down runs, so no exposure during it
        // is held.
        windowManager.reset();
        MainFormFixture::TearDown();
    }
};

TEST_F(SplashStartupTest, SplashIsExposedAndDrawnBeforeTheSecondStarts) {
    ASSERT_GT(windowManager->held, 0) << "the splash's first exposure came late";
    // Exactly one sleep is expected during start-up, and the splash must already be on screen when
    // it begins.
    ASSERT_EQ(seenAtSleeps.size(), 1u);
    EXPECT_TRUE(seenAtSleeps[0].splashShown);
    EXPECT_TRUE(seenAtSleeps[0].onScreen) << "the second of the splash began before it was on screen";
    EXPECT_EQ(ShownSplash(), nullptr) << "the splash is gone once start-up is done";
    EXPECT_TRUE(form->isVisible());
}

TEST(SplashFormTest, WaitingForADisplayThatNeverExposesEnds) {
    LateExposure never(-1);
    SplashForm splash;
    splash.show();
    // With a negative delay the filter never resends, so the bounded wait must end with false.
    EXPECT_FALSE(splash.WaitUntilOnScreen(50));
    EXPECT_GT(never.held, 0);
    EXPECT_FALSE(splash.IsOnScreen());
}

TEST(SplashFormTest, ShowingAgainWaitsForANewExposure) {
    SplashForm splash;
    splash.show();
    ASSERT_TRUE(splash.WaitUntilOnScreen(2000));
    // No events are processed between hiding and showing, so the on-screen flag must have been
    // cleared by the hide or the show itself.
    splash.hide();
    splash.show();
    EXPECT_FALSE(splash.IsOnScreen()) << "a picture drawn before the window was hidden does not count";
}

} // namespace

// A translator that gives the splash a subtitle far longer than the English one.
class LongSubtitle : public QTranslator {
public:
    // Returns a null QString for every other text; Qt takes an empty translation as none and keeps
    // the source text.
    QString translate(const char* context, const char* source, const char*, int) const override {
        return QLatin1String(context) == QLatin1String("SplashForm") &&
                       QLatin1String(source) == QLatin1String("Ear training in four-part harmony")
                   ? QStringLiteral("Entrenamiento auditivo en armonía a cuatro voces, y mucho más todavía")
                   : QString();
    }
    // A QTranslator counts itself empty when it has loaded no catalogue; this one answers from
    // code, so it says it is not.
    bool isEmpty() const override { return false; }
};

TEST(SplashFormTest, ALongerSubtitleIsDrawnSmallerWithinThePicture) {
    LongSubtitle translator;
    // Installed only while the picture is drawn, so no other test sees the long subtitle.
    QCoreApplication::installTranslator(&translator);
    const QSize size(358, 201);
    const QImage picture = SplashForm::ProductPicture(size).toImage();
    QCoreApplication::removeTranslator(&translator);
    // The subtitle's band; nothing of the text's colour in the outer twentieth on either side.
    const int top = size.height() / 3 + size.height() / 40;
    // With the size 358 by 201, top is 67 + 5 = 72 and the band is 201 / 12 = 16 rows high, so
    // rows 72 to 87 are checked, in columns 0, 1, 2, 17, 340 and 357.
    for (int y = top; y < top + size.height() / 12; ++y)
        for (int x : {0, 1, 2, size.width() / 20, size.width() - 1 - size.width() / 20, size.width() - 1}) {
            const QColor pixel = picture.pixelColor(x, y);
            // A pixel with green at 128 or more in these columns counts as subtitle text reaching
            // the edge.
            EXPECT_LT(pixel.green(), 128) << "text at " << x << "," << y;
        }
}
