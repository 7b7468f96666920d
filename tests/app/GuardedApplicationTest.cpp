/*
 * Checks that GuardedApplication catches exceptions thrown while Qt delivers an event, whether
 * from a connected slot or from an event handler. Each one is reported in a critical box through
 * the installed IPrompts, and events keep flowing afterwards. The fixture swaps in FakePrompts,
 * which records each box, and restores the earlier prompts afterwards. A failure while a box is up
 * opens no second box. A box that throws leaves the guard ready for the next failure.
 */
#include "app/GuardedApplication.h"
#include "support/FakePrompts.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// An object whose event handler does whatever the test gives it.
class Handler : public QObject {
public:
    std::function<void()> onEvent;
    // Only QEvent::User runs onEvent; other events go to QObject as usual.
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        onEvent();
        return true;
    }
};

// Derives from nothing, so the guard's catch-all path is exercised and reports "an exception of
// unknown type".
struct NotAStdException {};

class GuardedApplicationTest : public ::testing::Test {
protected:
    // Instance gives null unless the test program's application object is a GuardedApplication,
    // which SetUp asserts.
    GuardedApplication* app = GuardedApplication::Instance();
    IPrompts* previous = nullptr;

    void SetUp() override {
        ASSERT_NE(app, nullptr) << "the tests run on the program's own application class";
        // Kept so TearDown can restore the prompts other tests rely on.
        previous = app->Prompts();
        app->SetPrompts(&prompts);
    }
    void TearDown() override { app->SetPrompts(previous); }

    FakePrompts prompts;
};

TEST_F(GuardedApplicationTest, ExceptionFromAClickedButtonIsReportedAndTheProgramGoesOn) {
    QWidget window;
    auto* failing = new QPushButton(QStringLiteral("Fail"), &window);
    auto* working = new QPushButton(QStringLiteral("Work"), &window);
    working->move(0, 40);
    // The box text is the fixed lead line, then the exception's what() text.
    QObject::connect(failing, &QPushButton::clicked, [] { throw std::out_of_range("CGrade::TotChords"); });
    QSignalSpy worked(working, &QPushButton::clicked);
    window.show();

    QTest::mouseClick(failing, Qt::LeftButton);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "An internal error stopped the last action:\nCGrade::TotChords");
    EXPECT_EQ(prompts.boxes[0].title, "Triadix");
    EXPECT_EQ(prompts.boxes[0].buttons, IPrompts::Buttons::Ok);
    EXPECT_EQ(prompts.boxes[0].icon, IPrompts::Icon::Critical);

    // A second click on another button shows that event delivery goes on after a caught failure.
    QTest::mouseClick(working, Qt::LeftButton);
    EXPECT_EQ(worked.count(), 1) << "the window still takes clicks";
    QTest::mouseClick(failing, Qt::LeftButton);
    EXPECT_EQ(prompts.boxes.size(), 2u) << "each failure is reported";
}

TEST_F(GuardedApplicationTest, PostedEventWhoseHandlerThrowsAnythingIsReported) {
    Handler handler;
    handler.onEvent = [] { throw NotAStdException{}; };
    QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
    // Delivers the posted event at once, so the throw happens inside this call.
    QCoreApplication::sendPostedEvents(&handler, QEvent::User);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text,
              "An internal error stopped the last action:\nan exception of unknown type");
}

TEST_F(GuardedApplicationTest, FailureWhileTheBoxIsUpOpensNoSecondBox) {
    // The box's own event loop delivers another failing event; then a box that fails itself.
    struct NestingPrompts : FakePrompts {
        QObject* target = nullptr;
        bool throwInstead = false;
        // The box is recorded before anything else. Then it either throws or sends a second
        // failing event to the handler, as the box's own event loop would while it is open.
        Result MsgBox(const QString& text, const QString& title, Buttons buttons, Icon icon) override {
            FakePrompts::MsgBox(text, title, buttons, icon);
            if (throwInstead)
                throw std::runtime_error("the box failed");
            QEvent nested(QEvent::User);
            QCoreApplication::sendEvent(target, &nested);
            return Result::Ok;
        }
    } nesting;
    Handler handler;
    handler.onEvent = [] { throw std::runtime_error("first"); };
    nesting.target = &handler;
    app->SetPrompts(&nesting);

    QEvent event(QEvent::User);
    EXPECT_NO_THROW(QCoreApplication::sendEvent(&handler, &event));
    // The nested failure arrived while the first box was up, so only one box was recorded.
    ASSERT_EQ(nesting.boxes.size(), 1u);

    nesting.throwInstead = true;
    // The box is counted before it throws, and the guard absorbs the box's own exception, so
    // sendEvent still returns normally.
    EXPECT_NO_THROW(QCoreApplication::sendEvent(&handler, &event));
    EXPECT_EQ(nesting.boxes.size(), 2u);
    nesting.throwInstead = false;
    EXPECT_NO_THROW(QCoreApplication::sendEvent(&handler, &event));
    EXPECT_EQ(nesting.boxes.size(), 3u) << "a failed box leaves the guard ready for the next failure";
}

} // namespace
