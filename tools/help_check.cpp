// Opens the manual as the program's Help does, from wherever this program is (copied beside an installed
// triadix, it finds the installed manual), searches it for a word and says which manual it opened and how
// many pages it found:
//   help_check WORD
// Exits 1 when the manual cannot be opened (the message the student would see goes to stderr) or nothing is
// found.

#include "core/Prompts.h"
#include "help/ManualHelp.h"

#include <QApplication>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QTimer>
#include <cstdio>

namespace {

class PrintedPrompts : public IPrompts {
public:
    Result MsgBox(const QString& text, const QString&, Buttons, Icon) override {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return Result::Ok;
    }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Triadix"));
    QApplication::setOrganizationName(QStringLiteral("Triadix"));
    if (argc != 2) {
        std::fputs("usage: help_check WORD\n", stderr);
        return 2;
    }
    const QString word = QString::fromLocal8Bit(argv[1]);
    PrintedPrompts prompts;
    ManualHelp help(prompts);
    help.Open(IHelp::Tab::Search);
    QHelpEngine* engine = help.Engine();
    if (!engine)
        return 1;
    const QString space = engine->registeredDocumentations().value(0);
    std::printf("manual: %s\n", qPrintable(engine->documentationFileName(space)));
    QHelpSearchEngine* search = engine->searchEngine();
    QObject::connect(search, &QHelpSearchEngine::indexingFinished, &app,
                     [search, word] { search->search(word); });
    QObject::connect(search, &QHelpSearchEngine::searchingFinished, &app, [search, word](int hits) {
        std::printf("pages with %s: %d\n", qPrintable(word), hits);
        for (const QHelpSearchResult& hit : search->searchResults(0, hits))
            std::printf("  %s\n", qPrintable(hit.url().toString()));
        QCoreApplication::exit(hits > 0 ? 0 : 1);
    });
    // A manual that never finishes indexing is a failure too.
    QTimer::singleShot(60000, &app, [] {
        std::fputs("the search did not finish\n", stderr);
        QCoreApplication::exit(1);
    });
    return app.exec();
}
