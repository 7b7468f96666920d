#pragma once
// Where the program's settings (QSettings in its native format) are kept. QSettings opens its files by
// name, for reading with an open that waits for a writer: a FIFO in a settings file's place would hold the
// start-up for ever, and a device there would be read and written through.

#include <QSettings>
#include <QString>

// Keeps the settings of `scope` in `folder` (QSettings::setPath), unless a file that QSettings would open
// there is not a plain file: then this run keeps them in an empty folder of its own, so that it starts from
// the defaults and leaves that file alone. Call it before anything reads the settings.
void KeepSettingsIn(QSettings::Scope scope, const QString& folder);
