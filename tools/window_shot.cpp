// Shows one window of the program in a state worth a picture, in the language of the environment (LANG,
// LANGUAGE ...) and at a desktop font size, and saves a picture of it as the window manager frames it:
//   window_shot start | drill | report | chooser | options | custom | playback | about | help-search |
//               help-theory [--points N] --grab FILE.png
// start: the main window after start-up, before an exercise is chosen; drill: the main window after a few
// answers, the last one wrong; report: the report window with scores of chapter 16; help-search: the help
// window with the pages found for "chord"; help-theory: the help window as the chord view's "About this
// chord" opens it for the tonic of a minor run; the others: the window as its menu item opens it. The real
// windows and models are built through AppRoot; only the outside world is quiet: no sound, no pauses, no
// questions, settings in a temporary folder. The silent output names the SoundFont the program would load
// and the synthesizer's libraries.

#include "QuietProgram.h"
#include "app/ExerciseController.h"
#include "app/GuardedApplication.h"
#include "app/MainForm.h"
#include "app/Translations.h"
#include "chordview/ChordView.h"
#include "core/Globals.h"
#include "exercise/CExercise.h"
#include "exercise/ExerciseFactory.h"
#include "midi/FluidSynthMidiOut.h"
#include "help/HelpWindow.h"
#include "help/ManualHelp.h"
#include "progress/CGrade.h"
#include "progress/CProgressReport.h"
#include "progress/OleDate.h"
#include "widgets/WindowGeometry.h"

#include <QAction>
#include <QElapsedTimer>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace {

QString Option(int argc, char* argv[], const char* name) {
    for (int i = 1; i + 1 < argc; ++i)
        if (QLatin1String(argv[i]) == QLatin1String(name))
            return QString::fromLocal8Bit(argv[i + 1]);
    return {};
}

// The first shown window named `name` once the window manager has framed it and it is exposed, or none after
// ten seconds.
QWidget* WaitForWindow(const QString& name) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == name && w->windowHandle() &&
                w->windowHandle()->isExposed() && w->frameGeometry() != w->geometry()) {
                // The window manager may still move the framed window once; let it settle and paint.
                QElapsedTimer settle;
                settle.start();
                while (settle.elapsed() < 500)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                return w;
            }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return nullptr;
}

// Saves the window as framed on the screen, and ends the program there: a modal window's loop is left
// unfinished on purpose.
[[noreturn]] void GrabAndEnd(const QString& name, const QString& file) {
    QWidget* window = WaitForWindow(name);
    if (!window) {
        std::fprintf(stderr, "no window %s on the screen\n", qPrintable(name));
        std::_Exit(1);
    }
    QScreen* screen = window->screen();
    const qreal ratio = screen->devicePixelRatio();
    const QRect framed = window->frameGeometry() & screen->geometry();
    const QPixmap picture = screen->grabWindow(0);
    const bool saved = picture.copy(QRect(framed.topLeft() * ratio, framed.size() * ratio)).save(file);
    std::printf("%s %dx%d at %d,%d (screen %dx%d, scale %g)%s\n", qPrintable(name), window->width(),
                window->height(), framed.x(), framed.y(), screen->geometry().width(),
                screen->geometry().height(), ratio, saved ? "" : " NOT SAVED");
    std::fflush(stdout);
    std::_Exit(saved ? 0 : 1);
}

} // namespace

int main(int argc, char* argv[]) {
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Triadix"));
    QApplication::setOrganizationName(QStringLiteral("Triadix"));
    const ProgramTranslations translations(QLocale::system().uiLanguages());
    const QString scenario = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("drill");
    const QString file = Option(argc, argv, "--grab");
    const QString points = Option(argc, argv, "--points");
    if (file.isEmpty()) {
        std::fputs("usage: window_shot start|drill|report|chooser|options|custom|playback|about|help-search|"
                   "help-theory [--points N] --grab FILE\n",
                   stderr);
        return 2;
    }
    // The desktop's font, as the program takes it.
    QFont desktop = QApplication::font();
    if (!points.isEmpty())
        desktop.setPointSizeF(points.toDouble());
    UseDesktopFont(desktop);

    QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QuietProgram program(folder.path());
    program.Midi().soundFont = FluidSynthEngine::FindSoundFont();
    program.Midi().libraries = FluidSynthMidiOut().Libraries();
    AppRoot& root = program.root;
    root.Startup();
    MainForm& form = root.Window();

    const auto trigger = [&form](const char* action) {
        QTimer::singleShot(
            0, &form, [&form, action] { form.findChild<QAction*>(QString::fromLatin1(action))->trigger(); });
    };
    if (scenario == QLatin1String("start"))
        GrabAndEnd(form.objectName(), file);
    if (scenario == QLatin1String("drill")) {
        // Chapter 16, part 1, minor: the longest names of the course on the buttons.
        SelectExercise(root.Controller(), 15, 0, 1);
        CExercise& exercise = *root.Exercises()->Current();
        auto* start = form.findChild<QPushButton*>(QStringLiteral("StartButton"));
        start->click();
        for (int chord = 0; chord < 4; ++chord) {
            start->click();
            const QString played = exercise.CorrectAnswer();
            for (int k = 0; k < MainForm::kAnswerButtons; ++k) {
                auto* b = form.findChild<QPushButton*>(QStringLiteral("AnsButton%1").arg(k));
                // Right three times, then wrong.
                if (!b->isHidden() && (b->text() == played) == (chord < 3)) {
                    b->click();
                    break;
                }
            }
        }
        GrabAndEnd(form.objectName(), file);
    }
    if (scenario == QLatin1String("report")) {
        CProgressReport& report = *root.Report();
        report.UserName(QStringLiteral("Anna"));
        const int results[][4] = {{0, 0, 20, 85}, {1, 1, 20, 70}, {2, 0, 30, 93}, {3, 1, 25, 64}};
        for (int i = 0; i < 4; ++i) {
            auto grade = std::make_shared<CGrade>(program.Clock());
            grade->Exercise(0, 15);
            grade->Exercise(1, results[i][0]);
            grade->Exercise(2, results[i][1]);
            grade->TotChords(results[i][2]);
            grade->Score(results[i][3]);
            grade->GradeDate(ToOleDate(QDate(2026, 12, 7 + 2 * i)) + (9.0 + i) / 24.0);
            report.RecordScore(grade);
        }
        report.ShowChapter(15);
        trigger("mnuShowReport");
        GrabAndEnd(QStringLiteral("ProgressForm"), file);
    }
    const struct {
        const char* scenario;
        const char* action;
        const char* window;
    } menuWindows[] = {
        {"options", "mnuOptionsItem", "OptionsForm"},
        {"custom", "mnuCustom", "CustomForm"},
        {"playback", "mnuPlayback", "PlaybackForm"},
        {"about", "cmdHelpAbout", "AboutForm"},
    };
    for (const auto& w : menuWindows)
        if (scenario == QLatin1String(w.scenario)) {
            trigger(w.action);
            QTimer::singleShot(0, &form, [&w, &file] { GrabAndEnd(QString::fromLatin1(w.window), file); });
            return app.exec();
        }
    if (scenario == QLatin1String("help-search")) {
        root.Help().Open(IHelp::Tab::Search);
        QHelpEngine* engine = root.Help().Engine();
        if (!engine)
            return 1;
        QHelpSearchEngine* search = engine->searchEngine();
        // The search is run once the manual is indexed, and the picture taken once it has found its pages.
        QObject::connect(search, &QHelpSearchEngine::indexingFinished, &form, [search] {
            search->queryWidget()->setSearchInput(QStringLiteral("chord"));
            search->search(search->queryWidget()->searchInput());
        });
        QObject::connect(search, &QHelpSearchEngine::searchingFinished, &form,
                         [&file] { GrabAndEnd(QStringLiteral("HelpWindow"), file); });
        return app.exec();
    }
    if (scenario == QLatin1String("help-theory")) {
        SelectExercise(root.Controller(), 0, 1, 1);
        form.findChild<QPushButton*>(QStringLiteral("StartButton"))->click();
        root.ChordWindow()->SetOpen(true);
        root.ChordWindow()->AboutChordButton()->click();
        GrabAndEnd(QStringLiteral("HelpWindow"), file);
    }
    if (scenario == QLatin1String("chooser")) {
        QTimer::singleShot(0, &form, [&root] { ShowExerciseChooser(root.Controller(), 6); });
        QTimer::singleShot(0, &form, [&file] { GrabAndEnd(QStringLiteral("ChooseExForm"), file); });
        return app.exec();
    }
    std::fprintf(stderr, "no such window: %s\n", qPrintable(scenario));
    return 2;
}
