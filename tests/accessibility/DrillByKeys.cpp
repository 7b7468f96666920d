// A drill played by keys alone, as a blind student plays it: Enter starts and asks for each chord, F1-F12
// answer, Esc stops. The keys go through the X server (XTest), so the program and a screen reader get them as
// they get the student's. The program is the real one, built through AppRoot, with a silent MIDI output.
//
//   drill_by_keys [--chapter C --part P --mode major|minor] [--chords N] [--wrong 3,6] [--pause MS]
//                 [--ack FIFO] [--expect FILE] [--real-prompts] [--menu] [--view]
//
// After each key that should make the program announce something, the drill waits --pause milliseconds (for a
// screen reader to speak) or, with --ack, for one line on the FIFO per announcement: the listener of
// tests/accessibility/check_announcements.py writes one when it has read a notification. --expect gets what
// the exercise's own signals say should be announced, one message per line. Exit 0 when the drill ran to its
// end (the grade recorded), 1 otherwise, 77 without an X display. --menu chooses the exercise through the
// Chapters menu and the chooser; --view visits the chord view by its keys after the last answer;
// --real-prompts asks the real boxes (Stop's question is answered by Enter).

#include "app/AppRoot.h"
#include "app/CommandLine.h"
#include "app/ExerciseController.h"
#include "app/MainForm.h"
#include "app/QtCommonDialog.h"
#include "app/QtPrompts.h"
#include "app/SystemClock.h"
#include "app/Translations.h"
#include "core/AppContext.h"
#include "core/Globals.h"
#include "exercise/CExercise.h"
#include "exercise/ExerciseFactory.h"
#include "harmony/ChordTones.h"
#include "harmony/SpokenNames.h"
#include "progress/CProgressReport.h"
#include "support/FakeMidiOut.h"
#include "support/FakePrompts.h"
#include "support/RecordingPrinter.h"
#include "support/SeededRandom.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <initializer_list>
#include <memory>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace {

constexpr int kWindowManagerLimitMs = 10000;
// X keysyms.
constexpr xcb_keysym_t kReturn = 0xff0d;
constexpr xcb_keysym_t kEscape = 0xff1b;
constexpr xcb_keysym_t kF1 = 0xffbe;
constexpr xcb_keysym_t kAlt = 0xffe9;
constexpr xcb_keysym_t kControl = 0xffe3;
constexpr xcb_keysym_t kShift = 0xffe1;
constexpr xcb_keysym_t kLetterK = 0x6b;
constexpr xcb_keysym_t kDigit1 = 0x31;
constexpr xcb_keysym_t kLetterC = 0x63;

xcb_connection_t* Connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_keycode_t KeycodeOf(xcb_keysym_t keysym) {
    xcb_connection_t* c = Connection();
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto* reply = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<std::uint8_t>(count)), nullptr);
    if (!reply)
        return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
    xcb_keycode_t code = 0;
    for (int k = 0; k < count && code == 0; ++k)
        for (int s = 0; s < reply->keysyms_per_keycode; ++s)
            if (syms[k * reply->keysyms_per_keycode + s] == keysym) {
                code = static_cast<xcb_keycode_t>(setup->min_keycode + k);
                break;
            }
    std::free(reply);
    return code;
}

// A key pressed and released on the keyboard, as far as the X server knows, with `modifiers` held.
void PressKey(xcb_keysym_t keysym, std::initializer_list<xcb_keysym_t> modifiers = {}) {
    xcb_connection_t* c = Connection();
    for (xcb_keysym_t m : modifiers)
        xcb_test_fake_input(c, XCB_KEY_PRESS, KeycodeOf(m), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    const xcb_keycode_t code = KeycodeOf(keysym);
    xcb_test_fake_input(c, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    for (xcb_keysym_t m : modifiers)
        xcb_test_fake_input(c, XCB_KEY_RELEASE, KeycodeOf(m), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
}

// Message boxes from one, input boxes from the other.
class HybridPrompts : public IPrompts {
public:
    HybridPrompts(IPrompts& boxes, IPrompts& inputs) : boxes_(&boxes), inputs_(inputs) {}
    void SetBoxes(IPrompts& boxes) { boxes_ = &boxes; }
    Result MsgBox(const QString& text, const QString& title, Buttons buttons, Icon icon) override {
        return boxes_->MsgBox(text, title, buttons, icon);
    }
    std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText = QString()) override {
        return inputs_.InputBox(prompt, title, defaultText);
    }

private:
    IPrompts* boxes_;
    IPrompts& inputs_;
};

struct Options {
    int chords = 10;
    QList<int> wrong{3, 6, 7};
    int pauseMs = 0;
    QString ack;
    QString expect;
    bool realPrompts = false;
    bool menu = false;
    bool view = false;
    int chapter = 1;
    int part = 2;
    int mode = 0;
};

Options ParseOptions(const QStringList& args) {
    Options o;
    for (int i = 1; i + 1 < args.size(); ++i) {
        const QString& a = args[i];
        const QString& v = args[i + 1];
        if (a == QLatin1String("--chords"))
            o.chords = v.toInt();
        else if (a == QLatin1String("--chapter"))
            o.chapter = v.toInt();
        else if (a == QLatin1String("--part"))
            o.part = v.toInt();
        else if (a == QLatin1String("--mode"))
            o.mode = v == QLatin1String("minor") ? 1 : 0;
        else if (a == QLatin1String("--pause"))
            o.pauseMs = v.toInt();
        else if (a == QLatin1String("--ack"))
            o.ack = v;
        else if (a == QLatin1String("--expect"))
            o.expect = v;
        else if (a == QLatin1String("--wrong")) {
            o.wrong.clear();
            for (const QString& n : v.split(QLatin1Char(','), Qt::SkipEmptyParts))
                o.wrong << n.toInt();
        } else
            continue;
        ++i;
    }
    o.realPrompts = args.contains(QStringLiteral("--real-prompts"));
    o.menu = args.contains(QStringLiteral("--menu"));
    o.view = args.contains(QStringLiteral("--view"));
    return o;
}

// Steps run one after another; each waits for what its key should make the program say to have been heard.
class Drill {
public:
    Drill(const Options& options, AppRoot& root, QWidget& window)
        : o_(options), root_(root), window_(window) {
        if (!o_.ack.isEmpty()) {
            ackFd_ = ::open(QFile::encodeName(o_.ack).constData(), O_RDONLY | O_NONBLOCK);
            ackNotifier_ = std::make_unique<QSocketNotifier>(ackFd_, QSocketNotifier::Read);
            QObject::connect(ackNotifier_.get(), &QSocketNotifier::activated, [this] { ReadAcks(); });
        }
    }
    ~Drill() {
        if (ackFd_ >= 0)
            ::close(ackFd_);
    }

    QStringList expected;
    bool finished = false;

    // The exercise: chapter 1, part 2, major unless told. With --menu it is chosen by keys too: the Chapters
    // menu (Alt+C), its first item (Enter: the menu opens on it), the chooser's OK (Enter). Then Start
    // (Enter): the key is announced.
    void Run() {
        const auto start = [this] {
            Press(
                kReturn, 1, [this] { NextChord(); }, [this] { return !names_.isEmpty() && !Sounding(); });
        };
        if (!o_.menu) {
            SelectExercise(root_.Controller(), o_.chapter - 1, o_.part - 1, o_.mode);
            start();
            return;
        }
        const auto chooserClosed = [this] {
            return !QApplication::activeModalWidget() && QApplication::activeWindow() == &window_;
        };
        const auto chooserOpen = [] {
            return QApplication::activeModalWidget() &&
                   QApplication::activeWindow() == QApplication::activeModalWidget();
        };
        const auto menuOpen = [] { return QApplication::activePopupWidget() != nullptr; };
        Press(kLetterC, 0,
              [=, this] {
                  Press(
                      kReturn, 0, [=, this] { Press(kReturn, 0, start, chooserClosed); }, chooserOpen);
              },
              menuOpen, {kAlt});
    }

private:
    void Watch(CExercise& exercise) {
        QObject::connect(&exercise, &CExercise::runStarted, [this](int key, int mode) {
            mode_ = mode;
            expected << SpokenKeyText(key, mode);
        });
        QObject::connect(&exercise, &CExercise::answersOffered,
                         [this](const QStringList& names) { names_ = names; });
        QObject::connect(&exercise, &CExercise::chordPlayed, [this](const Chord& chord, int, int number) {
            played_ = chord;
            playedNumber_ = number;
            expected << SpokenChordNumberText(number);
        });
        QObject::connect(&exercise, &CExercise::answerJudged,
                         [this](const Chord& played, const Chord&, bool right) {
                             ++answered_;
                             right_ += right ? 1 : 0;
                             expected << SpokenResultText(right, SpokenChordName(played, mode_),
                                                          static_cast<int>(100 * right_ / answered_));
                         });
    }

    void NextChord() {
        if (number_ == o_.chords && o_.view && !viewed_) {
            // The chord view: the keyboard into it (Ctrl+Shift+K), its arpeggio (Ctrl+1), back (Esc).
            viewed_ = true;
            Press(
                kLetterK, 0,
                [this] {
                    Press(
                        kDigit1, 0,
                        [this] {
                            Press(
                                kEscape, 0, [this] { NextChord(); },
                                [this] { return QApplication::activeWindow() == &window_; });
                        },
                        [this] { return !Sounding(); }, {kControl});
                },
                [] { return true; }, {kControl, kShift});
            return;
        }
        if (number_ == o_.chords) {
            // Stop; the grade is recorded. A real box asks first and Enter says yes.
            Press(kEscape, 0, [this] {
                const auto finish = [this] {
                    finished = true;
                    // exit(), not quit(): quit() would close the windows first and ask the exit question.
                    QTimer::singleShot(std::max(o_.pauseMs, 200), qApp, [] { QCoreApplication::exit(0); });
                };
                if (o_.realPrompts)
                    Press(kReturn, 0, finish);
                else
                    finish();
            });
            return;
        }
        ++number_;
        Press(
            kReturn, 1, [this] { Answer(); }, [this] { return playedNumber_ == number_ && !Sounding(); });
    }

    void Answer() {
        const QString playedName = ChordName(played_, mode_);
        int slot = static_cast<int>(names_.indexOf(playedName));
        if (o_.wrong.contains(number_)) // the next shown answer that is not the chord played
            for (int k = 0; k < names_.size() && !names_[k].isEmpty(); ++k)
                if (names_[k] != playedName) {
                    slot = k;
                    break;
                }
        Press(
            kF1 + static_cast<xcb_keysym_t>(slot), 1, [this] { NextChord(); },
            [this] { return answered_ == number_; });
    }

    // Presses `key`; `then` runs once `announcements` messages are heard (with --ack) and `ready` holds, and
    // the pause is over.
    void Press(xcb_keysym_t key, int announcements, std::function<void()> then,
               std::function<bool()> ready = {}, std::initializer_list<xcb_keysym_t> modifiers = {}) {
        then_ = std::move(then);
        ready_ = ready ? std::move(ready) : [] { return true; };
        awaited_ = o_.ack.isEmpty() ? 0 : announcements;
        PressKey(key, modifiers);
        QTimer::singleShot(o_.pauseMs, qApp, [this] { WaitUntilReady(); });
    }

    bool Sounding() const { return root_.Controller().Sounding(); }

    void WaitUntilReady() {
        if (qEnvironmentVariableIsSet("DRILL_DEBUG") && ++waits_ % 50 == 0)
            std::fprintf(stderr, "waiting: %d announcements, popup %p, modal %p, active %s\n", awaited_,
                         static_cast<void*>(QApplication::activePopupWidget()),
                         static_cast<void*>(QApplication::activeModalWidget()),
                         QApplication::activeWindow() ? qPrintable(QApplication::activeWindow()->objectName())
                                                      : "none");
        if (awaited_ > 0 || !ready_()) {
            QTimer::singleShot(20, qApp, [this] { WaitUntilReady(); });
            return;
        }
        if (auto next = std::exchange(then_, {}))
            next();
    }

    void ReadAcks() {
        char buffer[256];
        const ssize_t n = ::read(ackFd_, buffer, sizeof buffer);
        for (ssize_t i = 0; i < n; ++i)
            if (buffer[i] == '\n' && awaited_ > 0)
                --awaited_;
    }

public:
    void WatchExercises() {
        QObject::connect(&root_.Controller(), &ExerciseController::exerciseCreated,
                         [this](CExercise* exercise) { Watch(*exercise); });
        if (CExercise* current = root_.Exercises()->Current())
            Watch(*current);
    }

private:
    const Options& o_;
    AppRoot& root_;
    QWidget& window_;
    int ackFd_ = -1;
    std::unique_ptr<QSocketNotifier> ackNotifier_;
    std::function<void()> then_;
    std::function<bool()> ready_;
    int awaited_ = 0;
    int waits_ = 0;
    int mode_ = 0;
    int number_ = 0;
    int playedNumber_ = 0;
    bool viewed_ = false;
    long long answered_ = 0;
    long long right_ = 0;
    QStringList names_;
    Chord played_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "drill_by_keys: needs an X display (tests/support/xvfb-openbox.sh)\n");
        return 77;
    }
    const Options options = ParseOptions(app.arguments());
    // In the desktop's language, as the program speaks.
    const ProgramTranslations translations(QLocale::system().uiLanguages());
    QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    // The student's name at start-up is typed in by the fake; with --real-prompts the boxes are the real
    // ones.
    FakePrompts fakePrompts;
    fakePrompts.typed = {QStringLiteral("Student")};
    QtPrompts realPrompts;
    HybridPrompts prompts(options.realPrompts ? static_cast<IPrompts&>(realPrompts) : fakePrompts,
                          fakePrompts);
    SystemClock clock;
    SeededRandom random{7};
    QtCommonDialog dialog;
    RecordingPrinter printer;
    FakeMidiOut midi;
    auto root =
        std::make_unique<AppRoot>(AppContext{prompts, clock, random, dialog, midi, printer, folder.path()});
    MainForm& form = root->Window();
    realPrompts.SetParent(&form);
    root->Startup(ParseCommandLine({QStringLiteral("triadix")}));
    if (!QTest::qWaitForWindowExposed(&form, kWindowManagerLimitMs))
        return 1;
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form, kWindowManagerLimitMs))
        return 1;
    root->Settings().chordDuration = 300;

    Drill drill(options, *root, form);
    drill.WatchExercises();
    QTimer::singleShot(options.pauseMs, &app, [&] { drill.Run(); });
    app.exec();

    if (!options.expect.isEmpty()) {
        QFile out(options.expect);
        if (out.open(QIODevice::WriteOnly | QIODevice::Text))
            QTextStream(&out) << drill.expected.join(QLatin1Char('\n')) << '\n';
    }
    const bool recorded = root->Report() && !root->Report()->Scores(options.chapter - 1).empty();
    std::printf("drill_by_keys: %s; %lld announcements expected\n",
                drill.finished && recorded ? "done" : "NOT done",
                static_cast<long long>(drill.expected.size()));
    // The drill is over: the exit's questions are answered without a box.
    prompts.SetBoxes(fakePrompts);
    root.reset();
    return drill.finished && recorded ? 0 : 1;
}
