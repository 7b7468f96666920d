#pragma once
// What the program is asked for on its command line: help, its version, the SoundFonts it finds, a SoundFont
// for the run, and one file to open (a progress report or a custom exercise).

#include <QCoreApplication>
#include <QString>
#include <QStringList>

struct CommandLine {
    // The command line's texts (--help, the faults) are translated in a context of their own.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Action {
        Run,            // start the program
        Print,          // print `text` (help, version) and leave
        ListSoundFonts, // print the SoundFonts found and leave
        Fail,           // print `text` (what is wrong) on the standard error and leave with a failure
    };
    Action action = Action::Run;
    QString text;
    // Absolute paths; empty when not given.
    QString reportFile;
    QString exerciseFile;
    QString soundFont;
};

// `arguments` as ProgramArguments gives them: the program first.
CommandLine ParseCommandLine(const QStringList& arguments);

// main()'s arguments, each as DecodeFileName spells it, so that a file named there is the file opened
// whatever its bytes (QCoreApplication::arguments() puts U+FFFD for a byte that is no UTF-8).
QStringList ProgramArguments(int argc, char* const* argv);
