#pragma once
// The About window: the program's name, version and licence, the SoundFont in use with the credits its file
// gives, and the libraries the program runs on with their versions and licences. Every text can be selected
// and copied.

#include "core/MidiOutPort.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

class AboutForm : public QDialog {
    Q_OBJECT
public:
    // `soundFont` is the path of the SoundFont the MIDI output plays (empty: none); `libraries` are those the
    // output runs on. Qt is named by the window itself.
    AboutForm(const QString& soundFont, const QList<RuntimeLibrary>& libraries, QWidget* parent = nullptr);

    QLabel* NameLabel;
    QLabel* VersionLabel;
    QLabel* CopyrightLabel;
    QLabel* LicenceLabel;
    QGroupBox* SoundFontFrame;
    QLabel* SoundFontLabel;
    QGroupBox* LibrariesFrame;
    QLabel* LibrariesLabel;
    QPushButton* CloseButton;

    // What the window says about the SoundFont at `path`, one line per fact.
    static QString SoundFontText(const QString& path);
    // One line per library: Qt's first, then `libraries`.
    static QString LibrariesText(const QList<RuntimeLibrary>& libraries);
};
