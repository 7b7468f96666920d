#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

QStringList TranslationFolders() {
    // The installed catalogues come first, so that one corrected after release can be dropped in; the
    // built-in ones serve a program run from its build folder.
    return {QDir::cleanPath(QCoreApplication::applicationDirPath() +
                            QStringLiteral("/../share/triadix/translations")),
            QStringLiteral(":/i18n")};
}

ProgramTranslations::ProgramTranslations(const QStringList& uiLanguages) {
    const QStringList folders = TranslationFolders();
    for (const QString& name : uiLanguages) {
        const QLocale locale(name);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return;
        for (const QString& folder : folders)
            if (program_.load(locale, QStringLiteral("triadix"), QStringLiteral("_"), folder))
                break;
        if (!program_.isEmpty())
            break;
    }
    if (program_.isEmpty())
        return;
    QCoreApplication::installTranslator(&program_);
    // Qt's own texts in the same language, where Qt's catalogues are installed.
    if (qt_.load(QLocale(program_.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

ProgramTranslations::~ProgramTranslations() {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&program_);
}

QString ProgramTranslations::Language() const {
    return program_.language();
}
