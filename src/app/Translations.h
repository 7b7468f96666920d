#pragma once
// The program's texts, and Qt's own (its dialogs, the command line's "Usage:"), in the student's language.

#include <QString>
#include <QStringList>
#include <QTranslator>

// Installs the catalogue of the first of the student's languages that has one, for as long as it lives. The
// languages are the system's, in its order of preference (QLocale::system().uiLanguages(): LANGUAGE, then
// LC_ALL, LC_MESSAGES, LANG); English, the language the program is written in, ends the search, so a student
// who puts English before German gets English. Where no language has a catalogue the program stays English.
class ProgramTranslations {
public:
    explicit ProgramTranslations(const QStringList& uiLanguages);
    ~ProgramTranslations();
    ProgramTranslations(const ProgramTranslations&) = delete;
    ProgramTranslations& operator=(const ProgramTranslations&) = delete;

    // The catalogue's language ("de", "fr"), empty while the program speaks English.
    QString Language() const;

private:
    QTranslator program_;
    QTranslator qt_;
};

// Where the program's catalogues are looked for, first to last: installed beside the program
// (<prefix>/share/triadix/translations), then the copies built into it.
QStringList TranslationFolders();
