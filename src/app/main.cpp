// Reads the command line, builds the real implementations of every port and starts the program.

#include "app/AppRoot.h"
#include "app/CommandLine.h"
#include "app/GuardedApplication.h"
#include "app/MainForm.h"
#include "app/ProgramFolder.h"
#include "app/QtCommonDialog.h"
#include "app/QtLinePrinter.h"
#include "app/QtPrompts.h"
#include "app/SystemClock.h"
#include "app/SystemRandom.h"
#include "app/Translations.h"
#include "core/AppContext.h"
#include "core/ProgramSettings.h"
#include "midi/FluidSynthMidiOut.h"
#include "widgets/WindowGeometry.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <cstdio>
#include <optional>

namespace {

// What the command line asks that needs no window: the exit code once it is done, nothing when the program
// is to run.
std::optional<int> Answer(const CommandLine& command) {
    switch (command.action) {
    case CommandLine::Action::Run:
        return std::nullopt;
    case CommandLine::Action::Print:
        std::fputs(qPrintable(command.text), stdout);
        return 0;
    case CommandLine::Action::ListSoundFonts:
        for (const QString& font : FluidSynthEngine::FindSoundFonts())
            std::printf("%s\n", qPrintable(font));
        return 0;
    case CommandLine::Action::Fail:
        std::fprintf(stderr, "%s\n", qPrintable(command.text));
        return 1;
    }
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("Triadix"));
    QCoreApplication::setOrganizationName(QStringLiteral("Triadix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TRIADIX_VERSION));

    // Help, the version and the SoundFont list are answered before the windowing system is asked for a
    // display, so they work in a terminal without one.
    CommandLine command;
    {
        const QCoreApplication early(argc, argv);
        const ProgramTranslations translations(QLocale::system().uiLanguages());
        command = ParseCommandLine(ProgramArguments(argc, argv));
    }
    if (command.action != CommandLine::Action::Fail)
        if (const auto exitCode = Answer(command))
            return *exitCode;

    GuardedApplication app(argc, argv);
    const ProgramTranslations translations(QLocale::system().uiLanguages());
    // The toolkit's own options (-platform, -style ...) are known once it has taken them out of the line.
    if (command.action == CommandLine::Action::Fail) {
        command = ParseCommandLine(ProgramArguments(argc, argv));
        if (const auto exitCode = Answer(command))
            return *exitCode;
    }
    // Lets the desktop match the window with the installed entry and its icon.
    QGuiApplication::setDesktopFileName(DesktopId());
    // The desktop's own font, read before the program sets any.
    UseDesktopFont(QGuiApplication::font());
    // Where QSettings keeps them by default, unless a settings file there is a FIFO or a device.
    KeepSettingsIn(QSettings::UserScope,
                   QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    KeepSettingsIn(QSettings::SystemScope, QLibraryInfo::path(QLibraryInfo::SettingsPath));

    QtPrompts prompts;
    app.SetPrompts(&prompts);
    SystemClock clock;
    SystemRandom random;
    QtCommonDialog dialog;
    QtLinePrinter printer(dialog.Printer());
    FluidSynthMidiOut midiOut;
    if (!command.soundFont.isEmpty())
        midiOut.UseSoundFont(command.soundFont);
    const QString folder = ProgramDataFolder(QCoreApplication::applicationDirPath());

    AppRoot root(AppContext{prompts, clock, random, dialog, midiOut, printer, folder});
    prompts.SetParent(&root.Window());
    dialog.SetParent(&root.Window());
    root.Startup(command);
    const int result = app.exec();
    // The prompts go before the application does.
    app.SetPrompts(nullptr);
    return result;
}
