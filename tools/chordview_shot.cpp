// Puts the program into one of the chord view's documented states and leaves it running for a screenshot:
//   chordview_shot sharp-major | minor-wrong | ger6
// or starts the program with the chord view open or closed and ends once the start-up is on screen, for
// measuring what the view costs:
//   chordview_shot startup-open | startup-closed
// The real windows and models are built through AppRoot; only the outside world is quiet: no sound, no
// pauses, no questions, and settings kept in a temporary folder.

#include "SilentMidiOut.h"
#include "app/AppRoot.h"
#include "app/GuardedApplication.h"
#include "app/MainForm.h"
#include "app/QtCommonDialog.h"
#include "app/QtLinePrinter.h"
#include "app/SystemRandom.h"
#include "core/Clock.h"
#include "core/Globals.h"
#include "core/MidiOutPort.h"
#include "core/Prompts.h"
#include "exercise/CExercise.h"
#include "exercise/ExerciseFactory.h"

#include <QAction>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {

class NoWaitClock : public IClock {
public:
    void Sleep(int) override {}
    QDate Today() override { return QDate::currentDate(); }
    QDateTime Now() override { return QDateTime::currentDateTime(); }
};

class QuietPrompts : public IPrompts {
public:
    Result MsgBox(const QString&, const QString&, Buttons buttons, Icon) override {
        return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Result::No : Result::Ok;
    }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
};

QPushButton* Button(MainForm& form, const QString& name) {
    return form.findChild<QPushButton*>(name);
}

// Clicks the answer button captioned `caption`, or the first other one when `wrong`.
void Answer(MainForm& form, const QString& caption, bool wrong) {
    for (int k = 0; k < IAnswerButtons::kCount; ++k) {
        QPushButton* b = Button(form, QStringLiteral("AnsButton%1").arg(k));
        if (!b->isHidden() && (b->text() == caption) != wrong) {
            b->click();
            return;
        }
    }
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
    if (startupOnly)
        QSettings().setValue(QStringLiteral("ChordView/open"), scenario == QLatin1String("startup-open"));

    QuietPrompts prompts;
    NoWaitClock clock;
    SystemRandom random;
    QtCommonDialog dialog;
    SilentMidiOut midi;
    QtLinePrinter printer(dialog.Printer());
    AppRoot root(AppContext{prompts, clock, random, dialog, midi, printer, folder.path()});
    root.Startup();
    MainForm& form = root.Window();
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

    SelectExercise(form, plan.chapter, plan.part, plan.mode);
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
        const CChord& chord = exercise.theGenerator.curChord;
        if (plan.chordFits(played) && chord.Notes(2) >= 62 && chord.Notes(1) <= 62) {
            Answer(form, played, plan.wrong);
            break;
        }
        Answer(form, played, false);
    }
    std::puts("READY");
    std::fflush(stdout);
    return app.exec();
}
