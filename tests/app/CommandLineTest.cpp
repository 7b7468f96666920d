/*
 * Checks that ParseCommandLine turns the program name plus its arguments into one action and at
 * most one report, exercise and SoundFont path, and that it explains its failures. A file's kind
 * comes from its extension, whatever its letter case, and relative paths come back joined to the
 * current directory. A second file, an unknown option, an unknown extension or a missing SoundFont
 * file gives Action::Fail with a message that points to --help.
 */
#include "app/CommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {

using Action = CommandLine::Action;

TEST(CommandLineTest, ReadsTheOptionsAndTheFileByItsKind) {
    // The trailing slash lets expected paths be built by plain joining, so "class/week1.tdc" is
    // expected as the current directory, then "/class/week1.tdc".
    const QString here = QDir::currentPath() + QLatin1Char('/');
    struct Case {
        const char* name;
        QStringList arguments;
        Action action;
        QString reportFile;
        QString exerciseFile;
        QString soundFont;
    };
    const Case cases[] = {
        {"nothing", {}, Action::Run, {}, {}, {}},
        {"a report", {"/tmp/Anna.tdp"}, Action::Run, "/tmp/Anna.tdp", {}, {}},
        {"a report in capitals, relative", {"Anna.TDP"}, Action::Run, here + "Anna.TDP", {}, {}},
        {"a custom exercise", {"class/week1.tdc"}, Action::Run, {}, here + "class/week1.tdc", {}},
        {"a SoundFont", {"--soundfont", "fonts/piano.sf2"}, Action::Run, {}, {}, here + "fonts/piano.sf2"},
        {"a SoundFont and a report",
         {"--soundfont=/f.sf3", "/r/B.tdp"},
         Action::Run,
         "/r/B.tdp",
         {},
         "/f.sf3"},
        {"the SoundFont list", {"--list-soundfonts"}, Action::ListSoundFonts, {}, {}, {}},
        {"help", {"--help"}, Action::Print, {}, {}, {}},
        {"the version", {"--version"}, Action::Print, {}, {}, {}},
        {"a file of another kind", {"notes.txt"}, Action::Fail, {}, {}, {}},
        {"two files", {"a.tdp", "b.tdc"}, Action::Fail, {}, {}, {}},
        {"an unknown option", {"--louder"}, Action::Fail, {}, {}, {}},
        {"a SoundFont option without its file", {"--soundfont"}, Action::Fail, {}, {}, {}},
    };
    for (const Case& c : cases) {
        // The program name goes first, as in QCoreApplication::arguments, so the parser sees the
        // cases' arguments after it.
        const CommandLine command = ParseCommandLine(QStringList{QStringLiteral("triadix")} + c.arguments);
        // Each failure is tagged with the case's name, since the loop shares one test.
        EXPECT_EQ(command.action, c.action) << c.name;
        EXPECT_EQ(command.reportFile, c.reportFile) << c.name;
        EXPECT_EQ(command.exerciseFile, c.exerciseFile) << c.name;
        EXPECT_EQ(command.soundFont, c.soundFont) << c.name;
    }
}

// Each message names the offending file or option, quoting the option without its dashes, and ends
// with the pointer to --help.
TEST(CommandLineTest, SaysWhatIsWrong) {
    EXPECT_EQ(ParseCommandLine({"triadix", "notes.txt"}).text,
              "notes.txt is neither a progress report (.tdp) nor a custom exercise (.tdc).\n"
              "Try --help for the options.");
    EXPECT_EQ(ParseCommandLine({"triadix", "a.tdp", "b.tdp"}).text,
              "Only one file can be opened at a time.\nTry --help for the options.");
    EXPECT_EQ(ParseCommandLine({"triadix", "--louder"}).text,
              "Unknown option 'louder'.\nTry --help for the options.");
}

} // namespace
