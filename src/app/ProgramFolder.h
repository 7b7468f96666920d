#pragma once

#include <QString>

// The program's name on the desktop: its desktop entry, icon and metainfo are named after it.
QString DesktopId();

// The folder that holds the program, when it can be written and is not an installed program's folder (one
// beside the installed desktop entry: bin/ next to share/applications/); otherwise the user's data folder,
// created when missing, so that reports and the device file still have a home.
QString ProgramDataFolder(const QString& programFolder);
