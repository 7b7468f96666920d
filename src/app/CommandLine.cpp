/*
 * Turns the program's arguments into a CommandLine. The first of help, version and the SoundFont
 * list that is set decides the result, and the parse ends there. Otherwise it reads an optional
 * SoundFont path and at most one file, which is sorted by its suffix into a report or an exercise.
 * A parse fault, a second file or an unknown suffix gives Fail, with the reason and a pointer to
 * --help. ProgramArguments supplies the list, spelling each raw argument so that a file name
 * survives bytes that are not UTF-8.
 */
#include "app/CommandLine.h"

#include "core/FileNames.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Both suffixes are compared without regard to case, so "A.TDP" opens as a report.
const QString kReportSuffix = QStringLiteral("tdp");
const QString kExerciseSuffix = QStringLiteral("tdc");

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(CommandLine::tr("Triadix trains the ear for four-part harmony."));
    // Qt's own help option would offer a --help-all that lists the toolkit's options, which this program
    // cannot print before it has a display.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLine::tr("Print this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     CommandLine::tr("Print the version and exit."));
    // The options are added before the parse, because QCommandLineParser fails on any option it
    // was not given, and that failure comes back through fail with its error text.
    parser.addOption(help);
    parser.addOption(version);
    const QCommandLineOption soundFont(
        QStringLiteral("soundfont"),
        CommandLine::tr("Play <file> (.sf2 or .sf3) instead of the system's SoundFont."),
        CommandLine::tr("file"));
    const QCommandLineOption listSoundFonts(
        QStringLiteral("list-soundfonts"),
        CommandLine::tr("Print the SoundFonts found, one a line, the one played first, and exit."));
    parser.addOption(soundFont);
    parser.addOption(listSoundFonts);
    parser.addPositionalArgument(
        CommandLine::tr("file"),
        CommandLine::tr("A progress report (.tdp) to open instead of asking who the student is, "
                        "or a custom exercise (.tdc) to open in the custom exercise editor."),
        CommandLine::tr("[file]"));

    CommandLine command;
    // The lambda returns a copy of `command` marked Fail, so a caller need check only `action`. A
    // SoundFont path read before the fault stays in that copy.
    auto fail = [&command](const QString& why) {
        command.action = CommandLine::Action::Fail;
        command.text = CommandLine::tr("%1\nTry --help for the options.").arg(why);
        return command;
    };
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    // The order matters: --help beats --version, which beats --list-soundfonts. Each returns
    // before the file is looked at, so "-h notes.doc" prints the help rather than failing.
    if (parser.isSet(help)) {
        command.action = CommandLine::Action::Print;
        command.text = parser.helpText();
        return command;
    }
    if (parser.isSet(version)) {
        command.action = CommandLine::Action::Print;
        command.text = QCoreApplication::applicationName() + QLatin1Char(' ') +
                       QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return command;
    }
    if (parser.isSet(listSoundFonts)) {
        command.action = CommandLine::Action::ListSoundFonts;
        return command;
    }
    // The path is made absolute against the working folder at the time of the parse.
    if (parser.isSet(soundFont))
        command.soundFont = QFileInfo(parser.value(soundFont)).absoluteFilePath();

    const QStringList files = parser.positionalArguments();
    // Two files fail even when both are valid, such as a.tdp with b.tdc.
    if (files.size() > 1)
        return fail(CommandLine::tr("Only one file can be opened at a time."));
    if (files.size() == 1) {
        // Only the suffix decides, and the file need not exist yet. "x.TDC" becomes exerciseFile,
        // while "song.mid" fails and is named as ShownFileName spells it.
        const QFileInfo file(files.first());
        if (file.suffix().compare(kReportSuffix, Qt::CaseInsensitive) == 0)
            command.reportFile = AbsoluteFileName(files.first());
        else if (file.suffix().compare(kExerciseSuffix, Qt::CaseInsensitive) == 0)
            command.exerciseFile = AbsoluteFileName(files.first());
        else
            return fail(
                CommandLine::tr("%1 is neither a progress report (.tdp) nor a custom exercise (.tdc).")
                    .arg(ShownFileName(files.first())));
    }
    return command;
}

QStringList ProgramArguments(int argc, char* const* argv) {
    QStringList arguments;
    // argv[0] is kept, because ParseCommandLine expects the program first.
    for (int i = 0; i < argc; ++i)
        arguments.append(DecodeFileName(QByteArray(argv[i])));
    return arguments;
}
