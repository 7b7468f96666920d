// The built manual has a theory page for every chord the program drills: each chord of every chapter, part
// and mode, and each chord the custom exercise editor offers, in both modes, is found by its topic id in the
// compiled help, on its function's page, in the section of its figure, which names the chord and spells its
// notes in C major or A minor.

#include "core/Curriculum.h"
#include "custom/CCustom.h"
#include "harmony/ChordTones.h"
#include "harmony/Curriculum.h"
#include "harmony/Spelling.h"
#include "harmony/TheoryTopics.h"

#include <QFile>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

struct DrilledChord {
    Chord chord;
    int mode;
    QString where; // for the failure message
};

// Every chord a student can meet: the curriculum's lists and the custom editor's offer, both modes.
std::vector<DrilledChord> DrilledChords() {
    std::vector<DrilledChord> chords;
    for (int mode = 0; mode < 2; ++mode) {
        for (int c = 0; c < kChapters; ++c)
            for (int p = 0; p < CurriculumPartCount(c); ++p)
                for (const Chord& chord : CurriculumList(c, p))
                    chords.push_back(
                        {chord, mode, QStringLiteral("chapter %1 part %2").arg(c + 1).arg(p + 1)});
        for (int f = 0; f < kCustomFunctions; ++f) {
            const int count = CCustom::FiguresOf(f).count;
            for (int p = 0; p < std::max(count, 1); ++p)
                chords.push_back({Chord(static_cast<ChordFunction>(f), static_cast<Figure>(p)), mode,
                                  QStringLiteral("custom editor")});
        }
    }
    return chords;
}

// The page of a function in a mode and the anchor of a figure, as the manual names them.
QString PagePath(const Chord& chord, int mode) {
    static const char* const kFunctions[] = {"I",   "II", "III", "IV",  "V", "VI",
                                             "VII", "N",  "It",  "Ger", "Fr"};
    return QStringLiteral("/doc/theory/%1-%2.html")
        .arg(mode == 0 ? QStringLiteral("major") : QStringLiteral("minor"))
        .arg(QLatin1String(kFunctions[static_cast<int>(chord.function())]));
}
QString FigureAnchor(const Chord& chord) {
    static const char* const kFigures[] = {"53", "6", "64", "7", "65", "43", "42"};
    return QStringLiteral("f") + QLatin1String(kFigures[static_cast<int>(chord.figure())]);
}

// "B, D, F, G": the chord's tones from the bass up, written in C major or A minor.
QString SpelledNotes(const Chord& chord, int mode) {
    const int tonic = mode == 0 ? 0 : 9;
    const int tonicMidi = mode == 0 ? 60 : 57;
    const ChordRow row = ChordTones(chord, mode);
    QStringList notes;
    for (int i = 0; i < kChordTones && row[static_cast<std::size_t>(i)] != 0; ++i) {
        const SpelledNote n =
            SpellNote(tonic, mode, ChordName(chord, mode), tonicMidi + row[static_cast<std::size_t>(i)] - 1);
        notes << QString(LetterName(n.letter)) +
                     (n.accidental == 0 ? QString() : AccidentalSign(n.accidental));
    }
    return notes.join(QStringLiteral(", "));
}

// The HTML of a page's section: from the heading with the anchor's id to the next heading of its level.
QString Section(const QString& page, const QString& anchor) {
    const qsizetype start = page.indexOf(QStringLiteral("<h2 id=\"%1\">").arg(anchor));
    if (start < 0)
        return {};
    const qsizetype end = page.indexOf(QStringLiteral("<h2"), start + 1);
    return page.mid(start, end < 0 ? -1 : end - start);
}

class TheoryPagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new QTemporaryDir;
        engine_ = new QHelpEngineCore(folder_->filePath(QStringLiteral("test.qhc")));
        engine_->setReadOnly(
            false); // the collection is the test's own, the documentation is registered in it
        ASSERT_TRUE(engine_->setupData()) << engine_->error().toStdString();
        const QString qch = QStringLiteral(TRIADIX_HELP_DIR "/triadix.qch");
        ASSERT_TRUE(QFile::exists(qch)) << qch.toStdString();
        ASSERT_TRUE(engine_->registerDocumentation(qch)) << engine_->error().toStdString();
    }
    static void TearDownTestSuite() {
        delete engine_;
        delete folder_;
    }

    static QTemporaryDir* folder_;
    static QHelpEngineCore* engine_;
};

QTemporaryDir* TheoryPagesTest::folder_ = nullptr;
QHelpEngineCore* TheoryPagesTest::engine_ = nullptr;

TEST_F(TheoryPagesTest, EveryDrilledChordHasItsSectionFoundByItsTopic) {
    const std::vector<DrilledChord> chords = DrilledChords();
    QStringList topics;
    for (const DrilledChord& d : chords) {
        const QString topic = TheoryTopic(d.chord, d.mode);
        const QString name = ChordName(d.chord, d.mode);
        SCOPED_TRACE((topic + QStringLiteral(" (") + name + QStringLiteral(", ") + d.where + QLatin1Char(')'))
                         .toStdString());
        topics << topic;
        const QList<QHelpLink> docs = engine_->documentsForIdentifier(topic);
        ASSERT_EQ(docs.size(), 1);
        const QUrl url = docs.first().url;
        EXPECT_EQ(url.path(), PagePath(d.chord, d.mode));
        EXPECT_EQ(url.fragment(), FigureAnchor(d.chord));

        const QString page = QString::fromUtf8(engine_->fileData(url.adjusted(QUrl::RemoveFragment)));
        const QString section = Section(page, url.fragment());
        ASSERT_FALSE(section.isEmpty()) << "no heading with the id " << url.fragment().toStdString();
        EXPECT_TRUE(section.contains(QStringLiteral(">%1</h2>").arg(name)));
        EXPECT_TRUE(section.contains(SpelledNotes(d.chord, d.mode)))
            << "notes " << SpelledNotes(d.chord, d.mode).toStdString() << " not in the section";
        EXPECT_TRUE(
            section.contains(d.mode == 0 ? QStringLiteral("in C major") : QStringLiteral("in A minor")));
    }
    topics.removeDuplicates();
    // Seven figures of I to vii, N and N6, the three augmented sixths, in each mode.
    EXPECT_EQ(topics.size(), 2 * (7 * 7 + 2 + 3));
}

} // namespace
