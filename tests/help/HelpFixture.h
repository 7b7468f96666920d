#pragma once
// The program built through its composition root, whose help desk opens the manual of this build in a help
// collection of its own, in a private cache folder.

#include "help/HelpWindow.h"
#include "help/ManualHelp.h"
#include "support/ExerciseFixture.h"

#include <QTemporaryDir>
#include <QUrl>

inline QUrl ManualPage(const QString& page) {
    return QUrl(QStringLiteral("qthelp://io.github.triadix.manual/doc/") + page);
}

// XDG_CACHE_HOME and HOME in a folder of the test's own while it lives.
class PrivateHome {
public:
    PrivateHome() : cache_(qgetenv("XDG_CACHE_HOME")), home_(qgetenv("HOME")) {
        qputenv("XDG_CACHE_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("cache"))));
        qputenv("HOME", QFile::encodeName(dir_.path()));
    }
    ~PrivateHome() {
        qputenv("XDG_CACHE_HOME", cache_);
        qputenv("HOME", home_);
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;
    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray cache_;
    QByteArray home_;
};

class HelpFixture : public ExerciseFixture {
protected:
    std::unique_ptr<PrivateHome> home;

    void BeforeStartup() override {
        home = std::make_unique<PrivateHome>();
        ExerciseFixture::BeforeStartup();
    }
    void TearDown() override {
        ExerciseFixture::TearDown();
        home.reset();
    }
    HelpWindow* Help() const { return root->Help().Window(); }
};
