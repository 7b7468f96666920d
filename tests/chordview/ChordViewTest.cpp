// The chord view in the running program: nothing of a chord before the answer, the chord played after it, the
// chord of an answer button's pop-up and the tonic at the start; the menu item; the main window keeps the
// keys; open or closed and where are remembered.

#include "chordview/ChordView.h"
#include "chordview/CChordDisplay.h"
#include "harmony/Spelling.h"
#include "harmony/SpokenNames.h"
#include "support/ExerciseFixture.h"
#include "support/SavedGeometry.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>

namespace {

class ChordViewTest : public ExerciseFixture {
protected:
    ChordView& View() { return *root->ChordWindow(); }
    QAction* Toggle() { return form->ChordViewAction(); }
    int KeyPitchClass() { return Ex().KeyCenter() >= 0 ? Ex().KeyCenter() : Ex().KeyCenter() + 12; }
    // The program ended and started again on the same settings.
    void Restart() {
        ui.reset();
        root.reset();
        prompts.typed = {std::nullopt};
        root = std::make_unique<AppRoot>(
            AppContext{prompts, clock, random, dialog, midi, printer, folder.path()});
        form = &root->Window();
        ui = std::make_unique<MainFormControls>(*form);
        root->Startup();
    }

    void ExpectNothingShown() {
        EXPECT_TRUE(View().Staff().Voices().empty());
        EXPECT_TRUE(View().Keyboard().Marks().empty());
        EXPECT_TRUE(View().NumeralPart().Shown().symbol.isEmpty());
        EXPECT_TRUE(View().NumeralPart().KeyLine().isEmpty());
        EXPECT_FALSE(View().ArpeggioButton()->isEnabled());
    }
    // The view shows `notes` as the chord `name` of the run's key.
    void ExpectShown(const std::vector<int>& notes, const QString& name) {
        const auto& voices = View().Staff().Voices();
        ASSERT_EQ(voices.size(), 4u);
        for (int v = 0; v < 4; ++v) {
            EXPECT_EQ(voices[v].midiNote, notes[v]);
            EXPECT_EQ(voices[v].spelled,
                      SpellNote(KeyPitchClass(), Ex().Selection().mode, name, notes[static_cast<size_t>(v)]));
            EXPECT_TRUE(View().Keyboard().Marks().at(notes[static_cast<size_t>(v)]).contains(VoiceLetter(v)));
        }
        EXPECT_EQ(View().NumeralPart().Shown().symbol, ChordNumeral(name, Ex().Selection().mode).symbol);
        EXPECT_EQ(View().NumeralPart().Shown().quality, ChordNumeral(name, Ex().Selection().mode).quality);
        EXPECT_EQ(View().NumeralPart().KeyLine(), KeyDisplayName(KeyPitchClass(), Ex().Selection().mode));
        EXPECT_TRUE(View().ArpeggioButton()->isEnabled());
    }
};

TEST_F(ChordViewTest, MenuItemClosesTheOptionsMenu) {
    QAction* item = ui->mnuOptions->actions().last();
    EXPECT_EQ(item, Toggle());
    EXPECT_EQ(item->text(), QStringLiteral("Chord &View"));
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(View().isVisible());
    Toggle()->trigger();
    EXPECT_TRUE(View().isVisible());
    View().close();
    EXPECT_FALSE(Toggle()->isChecked());
}

TEST_F(ChordViewTest, ShowsNothingBeforeTheAnswerAndThePlayedChordAfterIt) {
    Toggle()->trigger();
    Select(4, 0, 1); // Chapter Five, Part One, minor
    ExpectNothingShown();
    ui->StartButton->click();
    ExpectShown(ChordNotes(Ex().tonic), QStringLiteral("i"));

    ui->StartButton->click();
    ExpectNothingShown();

    const QString played = Ex().CorrectAnswer();
    const QString answered = WrongButton()->text();
    AnswerWrong();
    ExpectShown(ChordNotes(Ex().generator.CurrentChord()), played);
    EXPECT_EQ(View().NumeralPart().AnswerLine(), WrongAnswerLine(answered, played));

    ui->StartButton->click();
    ExpectNothingShown();
    AnswerRight();
    ExpectShown(ChordNotes(Ex().generator.CurrentChord()), Ex().CorrectAnswer());
    EXPECT_TRUE(View().NumeralPart().AnswerLine().isEmpty());
}

TEST_F(ChordViewTest, AnswerButtonPopUpShowsTheChordItPlays) {
    Select(2, 0, 0);
    ui->StartButton->click();
    ui->StartButton->click();
    // The pop-up of the third button, as a right click opens it.
    QTest::mouseClick(ui->AnsButton[2], Qt::RightButton);
    ui->mnuButton->hide();
    ui->mnuButtonItem[0]->trigger();
    ExpectShown(ChordNotes(Ex().generator.AnswerChord(3)), ui->AnsButton[2]->text());
}

TEST_F(ChordViewTest, PlayButtonsSoundTheShownChordThroughTheProgramsPlayer) {
    Toggle()->trigger();
    Select(15, 2, 1);
    ui->StartButton->click();
    ui->StartButton->click();
    AnswerRight();
    const CChord& chord = Ex().generator.CurrentChord();
    // Channel 0, velocity 127.
    auto on = [&](int v) { return 0x7F0090u + static_cast<std::uint32_t>(chord.Notes(v)) * 0x100u; };
    auto off = [&](int v) { return 0x7F0080u + static_cast<std::uint32_t>(chord.Notes(v)) * 0x100u; };
    midi.sent.clear();
    clock.sleeps.clear();
    View().findChild<QPushButton*>(QStringLiteral("ArpeggioButton"))->click();
    View().findChild<QPushButton*>(QStringLiteral("BassButton"))->click();
    View().findChild<QPushButton*>(QStringLiteral("SopranoButton"))->click();
    EXPECT_EQ(Sent(), (std::vector<std::uint32_t>{on(0),  off(0), on(1), off(1), on(2), off(2), on(3),
                                                  off(3), on(0),  on(1), on(2),  on(3), off(0), off(1),
                                                  off(2), off(3), on(0), off(0), on(3), off(3)}));
    EXPECT_EQ(clock.sleeps, (std::vector<int>{250, 250, 250, 250, kDefaultChordDuration,
                                              kDefaultChordDuration, kDefaultChordDuration}));
}

TEST_F(ChordViewTest, FocusAndKeysStayInTheMainWindow) {
    form->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), form);
    Select(0, 0, 0);
    ui->StartButton->click();
    ui->StartButton->click();
    QWidget* const focus = QApplication::focusWidget();
    ASSERT_TRUE(focus && focus->window() == form);
    QTest::keyClick(focus, Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(View().isVisible());
    QCoreApplication::processEvents();
    QTest::mouseClick(View().ArpeggioButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), form);
    EXPECT_EQ(QApplication::focusWidget(), focus);

    // The keys go where the focus is: F-keys answer, Enter plays the next chord, Esc stops.
    const int right =
        static_cast<int>(std::find_if(ui->AnsButton.begin(), ui->AnsButton.end(),
                                      [&](QPushButton* b) { return b->text() == Ex().CorrectAnswer(); }) -
                         ui->AnsButton.begin());
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Qt::Key_F1 + right));
    EXPECT_EQ(Ex().TotalCorrect(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Ex().TotalChords(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(Ex().isExercise);
}

// What a screen reader finds in the view, through Qt's accessibility layer: the staff reads the whole chord,
// the numeral its name; nothing of a chord before its answer.
TEST_F(ChordViewTest, StaffAndNumeralReadTheChordShown) {
    Toggle()->trigger();
    auto name = [](const QWidget& w) {
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(&w));
        return item ? item->text(QAccessible::Name) : QString();
    };
    const QString nothing = ChordReading(std::nullopt);
    EXPECT_EQ(name(View().Staff()), nothing);
    Select(4, 0, 1);
    ui->StartButton->click();
    ui->StartButton->click();
    EXPECT_EQ(name(View().Staff()), nothing);
    EXPECT_EQ(name(View().NumeralPart()), nothing);

    const QString played = Ex().CorrectAnswer();
    const QString answered = WrongButton()->text();
    AnswerWrong();
    const int mode = Ex().Selection().mode;
    ShownChord shown{KeyPitchClass(), mode, played, answered, {}, {}};
    for (int v = 0; v < 4; ++v)
        shown.notes[static_cast<size_t>(v)] = Ex().generator.CurrentChord().Notes(v);
    EXPECT_EQ(name(View().Staff()), ChordReading(shown));
    EXPECT_TRUE(
        name(View().Staff()).endsWith(QStringLiteral("; you answered ") + SpokenChordsIn(answered, mode)));
    EXPECT_EQ(name(View().NumeralPart()), SpokenChordsIn(played, mode));
    EXPECT_NE(name(View().NumeralPart()), played);

    ui->StartButton->click();
    EXPECT_EQ(name(View().Staff()), nothing);
}

// Ctrl+1, Ctrl+2 and Ctrl+3 play the view's chord from the main window, as its three buttons do; a closed
// view plays nothing, and neither does a view with no chord.
TEST_F(ChordViewTest, ShortcutsFromTheMainWindowPlayTheViewsButtons) {
    form->activateWindow();
    QCoreApplication::processEvents();
    Select(15, 2, 1);
    ui->StartButton->click();
    ui->StartButton->click();
    Toggle()->trigger();
    midi.sent.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_TRUE(Sent().empty()) << "no chord shown before the answer";

    AnswerRight();
    const CChord& chord = Ex().generator.CurrentChord();
    auto on = [&](int v) { return 0x7F0090u + static_cast<std::uint32_t>(chord.Notes(v)) * 0x100u; };
    auto off = [&](int v) { return 0x7F0080u + static_cast<std::uint32_t>(chord.Notes(v)) * 0x100u; };
    QWidget* const focus = QApplication::focusWidget();
    ASSERT_TRUE(focus && focus->window() == form);
    midi.sent.clear();
    QTest::keyClick(focus, Qt::Key_3, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_2, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(Sent(), (std::vector<std::uint32_t>{on(3),  off(3), on(0),  off(0), on(0),  off(0), on(1),
                                                  off(1), on(2),  off(2), on(3),  off(3), on(0),  on(1),
                                                  on(2),  on(3),  off(0), off(1), off(2), off(3)}));
    // The buttons tell their keys.
    for (const auto& [button, key] :
         {std::pair{"ArpeggioButton", Qt::Key_1}, {"BassButton", Qt::Key_2}, {"SopranoButton", Qt::Key_3}})
        EXPECT_TRUE(View()
                        .findChild<QPushButton*>(QLatin1String(button))
                        ->toolTip()
                        .endsWith(QKeySequence(Qt::CTRL | key).toString(QKeySequence::NativeText)))
            << button;
    // The keys answer nothing and leave the focus where it was.
    EXPECT_EQ(Ex().TotalChords(), 1);
    EXPECT_EQ(QApplication::focusWidget(), focus);

    Toggle()->trigger();
    midi.sent.clear();
    QTest::keyClick(focus, Qt::Key_1, Qt::ControlModifier);
    EXPECT_TRUE(Sent().empty());
}

// Ctrl+Shift+K brings the keyboard into the view, onto the staff that reads the chord; Tab and Space play its
// buttons there, as the Ctrl keys do; Esc or Ctrl+Shift+K give it back to the main window's control that had
// it. A closed view is opened.
TEST_F(ChordViewTest, KeyboardGoesIntoTheViewAndBack) {
    form->activateWindow();
    QCoreApplication::processEvents();
    Select(0, 0, 0);
    ui->StartButton->click();
    ui->StartButton->click();
    AnswerRight();
    ui->AnsButton[1]->setFocus();
    QWidget* const focus = QApplication::focusWidget();
    ASSERT_EQ(focus, ui->AnsButton[1]);
    const CChord& chord = Ex().generator.CurrentChord();
    auto on = [&](int v) { return 0x7F0090u + static_cast<std::uint32_t>(chord.Notes(v)) * 0x100u; };
    auto off = [&](int v) { return 0x7F0080u + static_cast<std::uint32_t>(chord.Notes(v)) * 0x100u; };
    const QWidget* staff = &View().Staff();

    Toggle()->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), form);
    QTest::keyClick(focus, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &View());
    EXPECT_EQ(QApplication::focusWidget(), staff);

    midi.sent.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), View().findChild<QPushButton*>(QStringLiteral("ArpeggioButton")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), View().findChild<QPushButton*>(QStringLiteral("BassButton")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(Sent(), (std::vector<std::uint32_t>{on(0), off(0), on(3), off(3)}));
    // The main window's keys stay with the main window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Ex().TotalChords(), 1);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), form);
    EXPECT_EQ(QApplication::focusWidget(), focus);
    EXPECT_TRUE(Ex().isExercise) << "Esc in the view stops no run";

    QTest::keyClick(focus, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), staff);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), form);
    EXPECT_EQ(QApplication::focusWidget(), focus);

    // Given back, the view refuses the focus again: a click leaves the keyboard in the main window.
    QTest::mouseClick(View().ArpeggioButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), form);
    EXPECT_EQ(QApplication::focusWidget(), focus);
    EXPECT_TRUE(View().windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));

    Toggle()->trigger();
    ASSERT_FALSE(View().isVisible());
    QTest::keyClick(focus, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(View().isVisible());
    EXPECT_TRUE(Toggle()->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), staff);
}

TEST_F(ChordViewTest, OpenAndPlaceAreRememberedBetweenRuns) {
    Toggle()->trigger();
    View().move(321, 234);
    const QPoint placed = View().pos();
    prompts.answers = {IPrompts::Result::Yes};
    form->close();

    Restart();
    EXPECT_TRUE(Toggle()->isChecked());
    EXPECT_TRUE(View().isVisible());
    EXPECT_EQ(View().pos(), placed);

    // Closed, it stays closed the next time.
    Toggle()->trigger();
    Restart();
    EXPECT_FALSE(View().isVisible());
}

// Where the view goes the first time it is opened, on the screens the tests run with (the offscreen
// platform's own, and others given to it by the test command): beside the main window where there is room,
// else away from its buttons; wholly on the screen.
TEST_F(ChordViewTest, FirstOpenedItCoversNoneOfTheMainWindowsButtons) {
    struct Screen {
        QSize size;
        bool room;
    };
    const Screen screens[] = {{QSize(800, 800), false},
                              {QSize(1024, 768), true},
                              {QSize(1280, 1024), true},
                              {QSize(640, 512), false},
                              {QSize(1920, 1080), true}};
    const QRect screen = form->screen()->availableGeometry();
    const auto known = std::find_if(std::begin(screens), std::end(screens),
                                    [&](const Screen& s) { return s.size == screen.size(); });
    if (known == std::end(screens))
        GTEST_SKIP() << "no expectation for a screen of " << screen.width() << "x" << screen.height();
    Select(15, 1, 0);
    ui->StartButton->click();
    ui->StartButton->click();
    Toggle()->setChecked(true);
    const QRect view = View().frameGeometry();
    const QRect main = form->frameGeometry();
    EXPECT_TRUE(screen.contains(view));
    for (QPushButton* b : form->findChildren<QPushButton*>())
        if (b->window() == form) {
            const QRect button(b->mapToGlobal(QPoint(0, 0)), b->size());
            EXPECT_FALSE(view.intersects(button)) << b->objectName().toStdString();
        }
    if (known->room) {
        EXPECT_FALSE(view.intersects(main));
    }
}

// A saved place is used again only when the window fits on the screen it was saved on; else the view goes
// where it goes when first opened.
TEST_F(ChordViewTest, ASavedPlaceThatNoLongerFitsIsPlacedAsWhenFirstOpened) {
    Toggle()->setChecked(true);
    const QRect first = View().geometry();
    const QRect screen = View().screen()->geometry();
    const QRect kept(screen.topLeft() + QPoint(4, 4), first.size());
    const int huge = 2000000000;
    struct Case {
        const char* what;
        QRect client;
        int screenWidth;
        bool used;
    };
    const Case cases[] = {
        {"where the student left it", kept, screen.width(), true},
        {"a size of 10000", QRect(0, 0, 10000, 10000), screen.width(), false},
        {"at the screen's edge", kept.translated(screen.width() - 12, 0), screen.width(), false},
        {"saved at another scale", kept, screen.width() * 2, false},
        {"a size of 2e9", QRect(0, 0, huge, huge), screen.width(), false},
    };
    for (const Case& c : cases) {
        QSettings settings;
        settings.setValue(QStringLiteral("ChordView/open"), true);
        settings.setValue(QStringLiteral("ChordView/geometry"),
                          SavedGeometry(c.client, c.client, 0, c.screenWidth));
        settings.sync();
        Restart();
        ASSERT_TRUE(View().isVisible()) << c.what;
        EXPECT_EQ(View().geometry(), c.used ? c.client : first) << c.what;
    }
}

// However the program ends normally, the view is open at the next start when it was open at the end. The
// endings run in the application's event loop, as they do in the program: that is where quitting closes every
// window.
TEST_F(ChordViewTest, OpenAtTheEndIsOpenAtTheNextStart) {
    struct Ending {
        const char* name;
        std::function<void(MainForm&)> end;
    };
    const Ending endings[] = {
        {"File, Exit", [](MainForm& f) { f.findChild<QAction*>(QStringLiteral("mnuExit"))->trigger(); }},
        {"the main window's close button", [](MainForm& f) { f.windowHandle()->close(); }},
        {"the session ending",
         [](MainForm&) {
             QEvent quit(QEvent::Quit);
             QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
         }},
    };
    for (const Ending& ending : endings) {
        Toggle()->setChecked(true);
        ASSERT_TRUE(View().isVisible()) << ending.name;
        prompts.answers = {IPrompts::Result::Yes};
        QTimer::singleShot(0, form, [this, &ending] {
            ending.end(*form);
            // Leaves the loop should the program go on running.
            QTimer::singleShot(0, [] { QCoreApplication::exit(1); });
        });
        QApplication::exec();
        ASSERT_FALSE(form->isVisible()) << ending.name << ": the program did not end";
        EXPECT_TRUE(QSettings().value(QStringLiteral("ChordView/open")).toBool()) << ending.name;

        Restart();
        EXPECT_TRUE(Toggle()->isChecked()) << ending.name;
        EXPECT_TRUE(View().isVisible()) << ending.name;
    }
}

// Quitting closes the windows one by one, this view before the main window asks whether to exit; No keeps the
// program as it was, the view open.
TEST_F(ChordViewTest, AnEndingRefusedLeavesTheViewOpen) {
    Toggle()->setChecked(true);
    prompts.answers = {IPrompts::Result::No};
    QTimer::singleShot(0, form, [] {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
        QTimer::singleShot(0, [] { QCoreApplication::exit(1); });
    });
    QApplication::exec();
    ASSERT_TRUE(form->isVisible());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(Toggle()->isChecked());
    EXPECT_TRUE(View().isVisible());
    EXPECT_TRUE(QSettings().value(QStringLiteral("ChordView/open")).toBool());
}

// The quality sign after the numeral: the half-diminished sign is set small and raised, as the diminished one
// is, and drawn there.
TEST(NumeralWidgetTest, QualitySignsAreSetSmallAndRaised) {
    NumeralWidget widget(nullptr);
    widget.resize(widget.sizeHint());
    auto shown = [&](const char* name) {
        ShownChord chord;
        chord.keyPitchClass = 9;
        chord.mode = 1;
        chord.name = QString::fromLatin1(name);
        chord.notes = {47, 57, 62, 65};
        widget.SetChord(chord);
        return widget.Arrange();
    };
    const NumeralWidget::Arrangement diminished = shown("vii7");
    const NumeralWidget::Arrangement half = shown("ii6/5");
    ASSERT_EQ(diminished.quality.text, QStringLiteral("\u00B0"));
    ASSERT_EQ(half.quality.text, QStringLiteral("\u00F8"));
    for (const auto* a : {&diminished, &half}) {
        const std::string what = a->quality.text.toStdString();
        const QRectF letters = a->symbol.ink;
        EXPECT_LT(a->quality.ink.bottom(), letters.center().y()) << what;
        EXPECT_LT(a->quality.ink.height(), 0.5 * letters.height()) << what;
        EXPECT_GE(a->quality.ink.left(), letters.right()) << what;
        EXPECT_GE(a->figures.front().ink.left(), a->quality.ink.right()) << what;
    }
    const qreal height = diminished.symbol.ink.height();
    EXPECT_NEAR(half.quality.ink.top(), diminished.quality.ink.top(), 0.1 * height);
    EXPECT_NEAR(half.quality.ink.height(), diminished.quality.ink.height(), 0.1 * height);

    // Drawn where it is arranged: ink in the sign's box, none under it down to the baseline.
    const QImage image = widget.grab().toImage();
    const QRect sign = half.quality.ink.toAlignedRect();
    auto inkIn = [&](const QRect& r) {
        int dark = 0;
        for (int y = std::max(0, r.top()); y <= std::min(image.height() - 1, r.bottom()); ++y)
            for (int x = std::max(0, r.left()); x <= std::min(image.width() - 1, r.right()); ++x)
                dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return dark;
    };
    EXPECT_GT(inkIn(sign), 0);
    EXPECT_EQ(inkIn(QRect(QPoint(sign.left() + 1, sign.bottom() + 2),
                          QPoint(sign.right() - 1, static_cast<int>(half.symbol.origin.y())))),
              0);
}

} // namespace
