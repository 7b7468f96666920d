// The program in the student's language: which catalogue the system's languages choose, the catalogues
// themselves (complete, every placeholder and accelerator kept, built into the program), the music names each
// language writes its own way, and the program run in a terminal with a language set.

#include "app/CommandLine.h"
#include "app/Translations.h"
#include "core/Globals.h"
#include "harmony/Spelling.h"
#include "support/ProgramRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

struct LanguageCase {
    QStringList uiLanguages;
    const char* chosen; // "" for English
};

TEST(LanguageTest, TheFirstLanguageWithACatalogueIsChosenAndEnglishEndsTheSearch) {
    const LanguageCase cases[] = {
        {{"de-DE", "de"}, "de"},
        {{"fr-CA"}, "fr"},
        {{"es-MX", "es"}, "es"},
        {{"pt-BR", "pt", "fr"}, "fr"}, // no Portuguese catalogue: the next language
        {{"en-US", "de"}, ""},         // English first is English, though German follows
        {{"en-GB"}, ""},
        {{"C"}, ""},
        {{"ja-JP", "ko"}, ""}, // no catalogue at all
        {{}, ""},
    };
    for (const LanguageCase& c : cases) {
        const ProgramTranslations translations(c.uiLanguages);
        EXPECT_EQ(translations.Language().toStdString(), c.chosen) << c.uiLanguages.join(u',').toStdString();
    }
    EXPECT_EQ(KeyName(11, 0), QStringLiteral("B/Cb Major")) << "a catalogue stayed installed";
}

TEST(LanguageTest, GermanWritesItsKeysWithHAndB) {
    const ProgramTranslations german({QStringLiteral("de")});
    ASSERT_EQ(german.Language(), QStringLiteral("de"));
    // Pitch class by pitch class, major and minor, as the main window names the key.
    const char* const expected[12][2] = {
        {"C-Dur", "c-Moll"},          {"Cis-/Des-Dur", "cis-Moll"}, {"D-Dur", "d-Moll"},
        {"Es-Dur", "es-/dis-Moll"},   {"E-Dur", "e-Moll"},          {"F-Dur", "f-Moll"},
        {"Fis-/Ges-Dur", "fis-Moll"}, {"G-Dur", "g-Moll"},          {"As-Dur", "as-/gis-Moll"},
        {"A-Dur", "a-Moll"},          {"B-Dur", "b-/ais-Moll"},     {"H-/Ces-Dur", "h-Moll"},
    };
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
        for (int mode = 0; mode < 2; ++mode)
            EXPECT_EQ(KeyName(pitchClass, mode).toStdString(), expected[pitchClass][mode])
                << "pitch class " << pitchClass << " mode " << mode;
    // The chord view writes the key as it is spelled.
    EXPECT_EQ(KeyDisplayName(11, 0), QStringLiteral("H-Dur"));
    EXPECT_EQ(KeyDisplayName(10, 0), QStringLiteral("B-Dur"));
    EXPECT_EQ(KeyDisplayName(3, 0), QStringLiteral("Es-Dur"));
    EXPECT_EQ(KeyDisplayName(6, 1), QStringLiteral("fis-Moll"));
}

TEST(LanguageTest, FrenchAndSpanishWriteTheFixedDo) {
    struct Expected {
        const char* language;
        int pitchClass;
        int mode;
        const char* mainWindow;
        const char* chordView;
    };
    const Expected cases[] = {
        {"fr", 2, 0, "Ré majeur", "Ré majeur"},      {"fr", 3, 1, "Mi♭/Ré♯ mineur", "Mi♭ mineur"},
        {"fr", 11, 0, "Si/Do♭ majeur", "Si majeur"}, {"es", 2, 0, "Re mayor", "Re mayor"},
        {"es", 3, 1, "Mi♭/Re♯ menor", "Mi♭ menor"},  {"es", 8, 0, "La♭ mayor", "La♭ mayor"},
    };
    for (const Expected& c : cases) {
        const ProgramTranslations translations({QString::fromLatin1(c.language)});
        EXPECT_EQ(KeyName(c.pitchClass, c.mode).toStdString(), c.mainWindow) << c.language;
        EXPECT_EQ(KeyDisplayName(c.pitchClass, c.mode).toStdString(), c.chordView) << c.language;
    }
}

// What a message of a catalogue holds.
struct Message {
    QString context;
    QString source;
    QStringList translations; // one, or one per plural form
    bool finished = true;
    bool plural = false;
};

std::vector<Message> ReadCatalogue(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringView element = xml.name();
        if (element == u"name") {
            context = xml.readElementText();
        } else if (element == u"message") {
            messages.push_back({context, {}, {}, true});
            messages.back().plural = xml.attributes().value(QLatin1String("numerus")) == u"yes";
        } else if (element == u"source") {
            messages.back().source = xml.readElementText();
        } else if (element == u"translation") {
            // "unfinished", or "vanished" and "obsolete" for texts the program no longer has.
            messages.back().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            if (!messages.back().plural)
                messages.back().translations << xml.readElementText();
        } else if (element == u"numerusform") {
            messages.back().translations << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QStringList Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found << match.next().captured();
    found.sort();
    return found;
}

// A single '&' marks an accelerator; "&&" is a literal ampersand.
int Accelerators(const QString& text) {
    QString plain = text;
    plain.remove(QStringLiteral("&&"));
    return static_cast<int>(plain.count(QLatin1Char('&')));
}

QStringList Catalogues() {
    const QDir folder(QStringLiteral(TRIADIX_TRANSLATIONS_DIR));
    QStringList paths;
    for (const QString& name : folder.entryList({QStringLiteral("triadix_*.ts")}, QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

TEST(LanguageTest, EveryCatalogueTranslatesEveryTextKeepingItsPlaceholdersAndAccelerator) {
    const QStringList catalogues = Catalogues();
    ASSERT_GE(catalogues.size(), 3);
    for (const QString& path : catalogues) {
        const std::vector<Message> messages = ReadCatalogue(path);
        EXPECT_GT(messages.size(), 400u) << path.toStdString();
        for (const Message& m : messages) {
            const std::string where = QFileInfo(path).fileName().toStdString() + " " +
                                      m.context.toStdString() + " \"" + m.source.toStdString() + "\"";
            EXPECT_TRUE(m.finished) << where << " is unfinished";
            ASSERT_FALSE(m.translations.isEmpty()) << where;
            for (const QString& t : m.translations) {
                EXPECT_FALSE(t.isEmpty()) << where << " has an empty translation";
                // A plural form may leave out the number ("ein Element"); every other text keeps its places.
                QStringList wanted = Placeholders(m.source);
                QStringList have = Placeholders(t);
                if (m.plural) {
                    wanted.removeAll(QStringLiteral("%n"));
                    have.removeAll(QStringLiteral("%n"));
                }
                EXPECT_EQ(have, wanted) << where << " -> \"" << t.toStdString() << "\"";
                EXPECT_EQ(Accelerators(t), Accelerators(m.source))
                    << where << " -> \"" << t.toStdString() << "\"";
                EXPECT_EQ(t.count(QLatin1Char('\n')), m.source.count(QLatin1Char('\n')))
                    << where << " -> \"" << t.toStdString() << "\"";
            }
        }
    }
}

TEST(LanguageTest, EveryCatalogueIsBuiltIntoTheProgram) {
    for (const QString& path : Catalogues()) {
        const QString name = QFileInfo(path).completeBaseName();
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/i18n/") + name + QStringLiteral(".qm")))
            << name.toStdString();
    }
}

// The program's --help, run as a terminal user runs it with `variables` set and no other language setting.
QString HelpWith(const QStringList& variables) {
    QProcessEnvironment environment = WithoutLanguage();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QString& variable : variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    const ProgramOutcome run = RunProgram({QStringLiteral("--help")}, environment);
    return run.exitCode == 0 ? run.out : QString();
}

// The line --help gives its own option, in `language` ("" for English).
QString HelpLineIn(const char* language) {
    const ProgramTranslations translations(*language ? QStringList{QString::fromLatin1(language)}
                                                     : QStringList{QStringLiteral("en")});
    return CommandLine::tr("Print this help and exit.");
}

TEST(LanguageTest, TheProgramSpeaksTheLanguageOfItsEnvironment) {
    struct Case {
        QStringList variables;
        const char* language;
    };
    const Case cases[] = {
        {{"LANG=de_DE.UTF-8"}, "de"},
        {{"LANG=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"}, "fr"},
        {{"LANG=de_DE.UTF-8", "LC_ALL=es_ES.UTF-8"}, "es"},
        {{"LANG=de_DE.UTF-8", "LANGUAGE=es:de"}, "es"},
        {{"LANG=fr_FR.UTF-8", "LANGUAGE=pt_BR:de"}, "de"},
        {{"LANG=C"}, ""},
        {{}, ""},
        {{"LANG=ja_JP.UTF-8"}, ""},
    };
    for (const Case& c : cases) {
        const QString help = HelpWith(c.variables);
        const QString line = HelpLineIn(c.language);
        EXPECT_TRUE(help.contains(line))
            << c.variables.join(u' ').toStdString() << ": no \"" << line.toStdString() << "\" in\n"
            << help.toStdString();
    }
    // Qt's own part of the help is in the same language where Qt's catalogues are installed.
    if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm"))) {
        EXPECT_FALSE(HelpWith({QStringLiteral("LANG=de_DE.UTF-8")}).startsWith(QStringLiteral("Usage:")));
    }
}

} // namespace
