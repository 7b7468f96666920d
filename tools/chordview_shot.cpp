// Puts the program into one of the chord view's documented states and leaves it running for a screenshot:
//   chordview_shot sharp-major | minor-wrong | ger6
// or opens the view for the first time beside the main window where start-up put it, after a German sixth
// (beside) or at start-up, as when it was open when the program last ended (beside-at-start); once both
// windows are on the screen it prints their window ids and the main window's buttons (in the main window's
// logical pixels), and with --grab saves a picture of the screen around the two:
//   chordview_shot beside | beside-at-start [--grab FILE.png]
// or starts the program with the chord view open or closed and ends once the start-up is on screen, for
// measuring what the view costs:
//   chordview_shot startup-open | startup-closed
// The real windows and models are built through AppRoot; only the outside world is quiet: no sound, no
// pauses, no questions, and settings kept in a temporary folder.

#include "QuietProgram.h"
#include "app/ExerciseController.h"
#include "app/GuardedApplication.h"
#include "app/MainForm.h"
#include "chordview/ChordView.h"
#include "core/Globals.h"
#include "exercise/CExercise.h"
#include "exercise/ExerciseFactory.h"

#include <QAction>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <functional>

namespace {

QPushButton* Button(MainForm& form, const QString& name) {
    return form.findChild<QPushButton*>(name);
}

// Clicks the answer button captioned `caption`, or the first other one when `wrong`.
void Answer(MainForm& form, const QString& caption, bool wrong) {
    for (int k = 0; k < MainForm::kAnswerButtons; ++k) {
        QPushButton* b = Button(form, QStringLiteral("AnsButton%1").arg(k));
        if (!b->isHidden() && (b->text() == caption) != wrong) {
            b->click();
            return;
        }
    }
}

// Handles window-system events until both windows are shown, exposed and decorated by the window manager,
// for at most `limitMs`.
bool WaitUntilDecorated(const std::vector<QWidget*>& windows, int limitMs) {
    auto ready = [&] {
        for (QWidget* w : windows)
            if (!w->windowHandle() || !w->windowHandle()->isExposed() || w->frameGeometry() == w->geometry())
                return false;
        return true;
    };
    QElapsedTimer waited;
    waited.start();
    while (!ready() && waited.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // What the last events asked to be painted.
    QCoreApplication::processEvents();
    return ready();
}

// The screen around the two windows, as the window manager shows them.
void Grab(const QWidget& main, const QWidget& view, const QString& file) {
    QScreen* screen = main.screen();
    const qreal ratio = screen->devicePixelRatio();
    const QRect both =
        (main.frameGeometry() | view.frameGeometry()).adjusted(-16, -16, 16, 16) & screen->geometry();
    const QPixmap picture = screen->grabWindow(0);
    const QRect pixels(both.topLeft() * ratio, both.size() * ratio);
    picture.copy(pixels).save(file);
}

} // namespace

int main(int argc, char* argv[]) {
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Triadix"));
    QApplication::setOrganizationName(QStringLiteral("Triadix"));
    const QString scenario = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("ger6");
    QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());

    const bool startupOnly = scenario.startsWith(QLatin1String("startup-"));
    const bool atStart = scenario == QLatin1String("beside-at-start");
    const bool beside = atStart || scenario == QLatin1String("beside");
    const QString grab = argc > 3 && QLatin1String(argv[2]) == QLatin1String("--grab")
                             ? QString::fromLocal8Bit(argv[3])
                             : QString();
    if (startupOnly || atStart)
        QSettings().setValue(QStringLiteral("ChordView/open"), scenario != QLatin1String("startup-closed"));

    QuietProgram program(folder.path());
    AppRoot& root = program.root;
    root.Startup();
    MainForm& form = root.Window();
    // The documented states leave room for the view beside the main window on any screen; "beside" keeps the
    // main window where start-up put it.
    if (!beside)
        form.move(40, 40);
    if (startupOnly) {
        // exit, not quit: quit would ask the windows to close, and the main window asks first.
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
        return app.exec();
    }

    struct Plan {
        int chapter, part, mode;
        std::function<bool(int keyPitchClass)> keyFits;
        std::function<bool(const QString& chord)> chordFits;
        bool wrong;
    };
    auto sharpMajor = [](int pc) { return pc == 2 || pc == 4 || pc == 6 || pc == 7 || pc == 9 || pc == 11; };
    auto any = [](int) { return true; };
    const Plan plan =
        scenario == QLatin1String("sharp-major")
            ? Plan{2, 2, 0, sharpMajor, [](const QString& c) { return c == QLatin1String("V6/5"); }, false}
        : scenario == QLatin1String("minor-wrong")
            ? Plan{2, 2, 1, any, [](const QString& c) { return c == QLatin1String("V7"); }, true}
            : Plan{15, 1, 0, any, [](const QString& c) { return c == QLatin1String("Gr6"); }, false};

    SelectExercise(root.Controller(), plan.chapter, plan.part, plan.mode);
    CExercise& exercise = *root.Exercises()->Current();
    QPushButton* start = Button(form, QStringLiteral("StartButton"));
    QPushButton* stop = Button(form, QStringLiteral("StopButton"));
    start->click();
    while (!plan.keyFits(exercise.KeyCenter() < 0 ? exercise.KeyCenter() + 12 : exercise.KeyCenter())) {
        stop->click();
        start->click();
    }
    form.ChordViewAction()->setChecked(true);
    for (;;) {
        start->click();
        const QString played = exercise.CorrectAnswer();
        // An open voicing with the upper voices on the treble staff reads best.
        const CChord& chord = exercise.generator.CurrentChord();
        if (plan.chordFits(played) && chord.Notes(2) >= 62 && chord.Notes(1) <= 62) {
            Answer(form, played, plan.wrong);
            break;
        }
        Answer(form, played, false);
    }
    if (beside) {
        QWidget& view = *root.ChordWindow();
        if (!WaitUntilDecorated({&form, &view}, 10000))
            std::puts("not decorated");
        if (!grab.isEmpty())
            Grab(form, view, grab);
        std::printf("main %#llx\nview %#llx\n", static_cast<unsigned long long>(form.winId()),
                    static_cast<unsigned long long>(view.winId()));
        for (const QPushButton* b : form.findChildren<QPushButton*>())
            if (b->window() == &form) {
                const QPoint at = b->mapTo(&form, QPoint(0, 0));
                std::printf("button %d %d %d %d\n", at.x(), at.y(), b->width(), b->height());
            }
    }
    std::puts("READY");
    std::fflush(stdout);
    return app.exec();
}
