#pragma once

#include <QString>

// The folder that holds the program, when it can be written; otherwise (a system-wide install) the user's
// data folder, created when missing, so that reports and the device file still have a home.
QString ProgramDataFolder(const QString& programFolder);
