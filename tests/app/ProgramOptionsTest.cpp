// The program itself, run as a terminal user runs it, for the options that answer without a window.

#include "midi/FluidSynthEngine.h"
#include "support/ProgramRun.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Starts from the environment `WithoutLanguage` gives and asks Qt for its offscreen platform
// plugin, so the program can build a window with no display to show it on.
QProcessEnvironment Offscreen() {
    QProcessEnvironment environment = WithoutLanguage();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// No display of any kind: a program that opened a window would fail to start.
QProcessEnvironment NoDisplay() {
    // With no platform named and neither an X11 nor a Wayland display set, Qt has nothing to
    // connect a window to.
    QProcessEnvironment environment = WithoutLanguage();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

// Each `TEST_P` below runs once for every parameter listed at the end of the file, so every option
// is checked both with the offscreen platform and with no display at all.
class ProgramOptionsTest : public ::testing::TestWithParam<const char*> {
protected:
    QProcessEnvironment Environment() const {
        // Any parameter other than "offscreen", which here means "none", gets the environment with
        // no display.
        return QString::fromLatin1(GetParam()) == QLatin1String("offscreen") ? Offscreen() : NoDisplay();
    }
};

TEST_P(ProgramOptionsTest, VersionIsPrinted) {
    const ProgramOutcome run = RunProgram({QStringLiteral("--version")}, Environment());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The whole standard output must be this one line, so nothing else may be printed with the
    // version.
    EXPECT_EQ(run.out, QStringLiteral("Triadix " TRIADIX_VERSION "\n"));
}

TEST_P(ProgramOptionsTest, HelpNamesEveryOptionAndTheFileKinds) {
    const ProgramOutcome run = RunProgram({QStringLiteral("--help")}, Environment());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // `TRIADIX_PROGRAM` is the path the program is run from, and the usage line must come first,
    // before any option is described.
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Usage: ") + QStringLiteral(TRIADIX_PROGRAM) +
                                   QStringLiteral(" [options] [file]\n")))
        << run.out.toStdString();
    for (const char* text :
         {"--help", "--version", "--soundfont <file>", "--list-soundfonts", "(.tdp)", "(.tdc)"})
        EXPECT_TRUE(run.out.contains(QString::fromLatin1(text))) << text;
}

TEST_P(ProgramOptionsTest, TheSoundFontsFoundArePrintedThePlayedOneFirst) {
    const ProgramOutcome run = RunProgram({QStringLiteral("--list-soundfonts")}, Environment());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // `SkipEmptyParts` drops the empty piece after the final newline, leaving one path per
    // SoundFont found.
    const QStringList fonts = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(fonts.isEmpty()) << "the General MIDI SoundFont is installed by scripts/install-deps.sh";
    // The first path printed must be the one `FindSoundFont` picks in this test's own process.
    EXPECT_EQ(fonts.first(), FluidSynthEngine::FindSoundFont());
    for (const QString& font : fonts)
        EXPECT_TRUE(QFileInfo(font).isFile()) << font.toStdString();
}

// What is wrong is known once the toolkit has taken its own options out, so this needs a display.
TEST(ProgramOptionsOffscreenTest, AWrongCommandLineSaysSoAndFails) {
    const ProgramOutcome run = RunProgram({QStringLiteral("--louder")}, Offscreen());
    EXPECT_EQ(run.exitCode, 1);
    // The toolkit may add remarks of its own.
    EXPECT_TRUE(run.err.contains("Unknown option 'louder'.\nTry --help for the options.\n"))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
}

TEST(ProgramOptionsOffscreenTest, TheToolkitsOwnOptionsAreNoMistake) {
    // The toolkit's own `-platform offscreen` is given on the command line while the environment
    // has no display; the program must accept it and still answer `--version` alone.
    const ProgramOutcome run = RunProgram(
        {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")}, NoDisplay());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("Triadix " TRIADIX_VERSION "\n"));
}

// "Display" prefixes the instantiated test names, for example
// "Display/ProgramOptionsTest.VersionIsPrinted/0".
INSTANTIATE_TEST_SUITE_P(Display, ProgramOptionsTest, ::testing::Values("offscreen", "none"));

} // namespace
