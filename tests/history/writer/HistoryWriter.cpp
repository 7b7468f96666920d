// history_writer FOLDER N M: keeps N answers in FOLDER's answer history as one run, stops it, keeps M more in
// a second run and kills itself before that run stops, as a crash between two answers would. Answer i of a
// run is chord function i % 11 in root position, answered after i + 1 ms.

#include "core/Preferences.h"
#include "history/AnswerHistory.h"
#include "support/FakeClock.h"
#include "support/FakePrompts.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fputs("usage: history_writer FOLDER N M\n", stderr);
        return 2;
    }
    FakePrompts prompts;
    FakeClock clock;
    Preferences preferences;
    preferences.progressFolder = QString::fromLocal8Bit(argv[1]);
    AnswerHistory history(prompts, clock, preferences, [] { return QStringLiteral("Writer"); });
    auto run = [&](int answers) {
        history.BeginRun(ExerciseSelection{0, 0, 0, {}}, QString(), 0);
        for (int i = 0; i < answers; ++i) {
            history.ChordSounding();
            clock.now = clock.now.addMSecs(i + 1);
            const Chord chord(static_cast<ChordFunction>(i % 11), Figure::FiveThree);
            history.Answer(chord, chord, true);
        }
    };
    run(std::atoi(argv[2]));
    history.EndRun();
    run(std::atoi(argv[3]));
    for (const auto& box : prompts.boxes)
        std::fprintf(stderr, "%s\n", qPrintable(box.text));
    std::fflush(stderr);
    std::raise(SIGKILL);
    return 1;
}
