#pragma once
// What a SoundFont says about itself: the INFO list at the start of a SoundFont 2 (or 3) file — its name,
// copyright, engineers, comment, format version and sound engine. Only that list is read, and never more
// than a bounded number of bytes whatever the file's chunks claim; anything but a regular file (a FIFO, a
// directory, a device, a link to one) is refused without waiting on it.

#include <QString>

struct SoundFontInfo {
    // True when the file is a SoundFont whose INFO list was found; the texts are then those it holds
    // (each may be empty), and `versionMajor`/`versionMinor` its ifil version (0.0 when it gives none).
    bool read = false;
    int versionMajor = 0;
    int versionMinor = 0;
    QString engine;    // isng, the sound engine it was made for
    QString name;      // INAM
    QString copyright; // ICOP
    QString engineers; // IENG
    QString comment;   // ICMT
};

// The INFO list of the SoundFont at `path` (spelled as core/FileNames decodes it).
SoundFontInfo ReadSoundFontInfo(const QString& path);

// The credit of a SoundFont the Debian package of the program depends on, as that package's copyright file
// states it, for when the file itself names nobody (TimGM6mb's INFO list holds only its name). `info` is what
// the file says; the credit is given only when its file (links followed) and its INFO name are the packaged
// ones. Empty for any other file.
QString PackagedSoundFontCredit(const QString& path, const SoundFontInfo& info);
