// One application for every test, offscreen, with settings and data folders kept apart from the user's. It is
// the program's own guarded application, so an exception that escapes an event handler fails the test that
// caused it instead of ending the test program.

#include "app/GuardedApplication.h"
#include "core/Prompts.h"

#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

class UnexpectedErrorPrompts : public IPrompts {
public:
    Result MsgBox(const QString& text, const QString& title, Buttons, Icon) override {
        ADD_FAILURE() << "box \"" << title.toStdString() << "\": " << text.toStdString();
        return Result::Ok;
    }
    std::optional<QString> InputBox(const QString& prompt, const QString&, const QString&) override {
        ADD_FAILURE() << "input box: " << prompt.toStdString();
        return std::nullopt;
    }
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Triadix"));
    UnexpectedErrorPrompts unexpected;
    app.SetPrompts(&unexpected);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    app.SetPrompts(nullptr);
    return result;
}
