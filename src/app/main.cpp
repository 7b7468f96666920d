// Builds the real implementations of every port and starts the program.

#include "app/AppRoot.h"
#include "app/GuardedApplication.h"
#include "app/MainForm.h"
#include "app/ProgramFolder.h"
#include "app/QtCommonDialog.h"
#include "app/QtPrompts.h"
#include "app/SystemClock.h"
#include "app/SystemRandom.h"
#include "core/AppContext.h"
#include "midi/FluidSynthMidiOut.h"
#include "widgets/WindowGeometry.h"

int main(int argc, char* argv[]) {
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Triadix"));
    QApplication::setOrganizationName(QStringLiteral("Triadix"));
    UseClassicDialogFont();

    QtPrompts prompts;
    app.SetPrompts(&prompts);
    SystemClock clock;
    SystemRandom random;
    QtCommonDialog dialog;
    FluidSynthMidiOut midiOut;
    const QString folder = ProgramDataFolder(QCoreApplication::applicationDirPath());

    AppRoot root(AppContext{prompts, clock, random, dialog, midiOut, folder});
    prompts.SetParent(&root.Window());
    dialog.SetParent(&root.Window());
    root.Startup();
    const int result = app.exec();
    // The prompts go before the application does.
    app.SetPrompts(nullptr);
    return result;
}
