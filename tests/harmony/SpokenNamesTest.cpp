// What a screen reader is given to say for chord names and keys: words a speech engine reads right, and never
// the same words for two different chords.

#include "harmony/SpokenNames.h"
#include "HarmonyFixture.h"
#include "core/Curriculum.h"

#include <QRegularExpression>
#include <map>
#include <stdexcept>

namespace {

// Builds a chord from its function and figure so the case tables read as the chord they name.
Chord Parse(ChordFunction function, Figure figure) {
    return Chord(function, figure);
}

// The quality word follows the mode: the same function reads two minor in mode 0 and two
// diminished in mode 1. Among sevenths, the minor and dominant kinds carry no quality word (two
// seven, five seven), while major, half diminished and diminished sevenths name theirs.
TEST(SpokenNamesTest, EveryFunctionInRootPositionAndAsASeventhInBothModes) {
    using F = ChordFunction;
    struct Case {
        int mode;
        F function;
        const char* triad;
        const char* seventh;
    };
    const Case cases[] = {
        {0, F::I, "one major", "one major seven"},
        {0, F::II, "two minor", "two seven"},
        {0, F::III, "three minor", "three seven"},
        {0, F::IV, "four major", "four major seven"},
        {0, F::V, "five major", "five seven"},
        {0, F::VI, "six minor", "six seven"},
        {0, F::VII, "seven diminished", "seven diminished seven"},
        {1, F::I, "one minor", "one seven"},
        {1, F::II, "two diminished", "two half diminished seven"},
        {1, F::III, "three major", "three major seven"},
        {1, F::IV, "four minor", "four seven"},
        {1, F::V, "five major", "five seven"},
        {1, F::VI, "six major", "six major seven"},
        {1, F::VII, "seven diminished", "seven diminished seven"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ChordName(Parse(c.function, Figure::FiveThree), c.mode).toStdString());
        EXPECT_EQ(SpokenChordName(Parse(c.function, Figure::FiveThree), c.mode),
                  QString::fromLatin1(c.triad));
        EXPECT_EQ(SpokenChordName(Parse(c.function, Figure::Seven), c.mode), QString::fromLatin1(c.seventh));
    }
}

// An inversion adds its figure in words after the quality, so I6 in mode 0 gives one major six. A
// seventh keeps or drops its quality word as it does in root position, so ii6/5 is two six five in
// mode 0 and two half diminished six five in mode 1. Chromatic chords are named rather than
// numbered: N6 is the Neapolitan sixth, while the root-position Neapolitan is just Neapolitan.
TEST(SpokenNamesTest, FiguresAndTheChromaticChords) {
    using F = ChordFunction;
    using G = Figure;
    struct Case {
        Chord chord;
        int mode;
        const char* spoken;
    };
    const Case cases[] = {
        {Parse(F::I, G::SixThree), 0, "one major six"},
        {Parse(F::I, G::SixFour), 1, "one minor six four"},
        {Parse(F::II, G::SixFive), 0, "two six five"},
        {Parse(F::II, G::SixFive), 1, "two half diminished six five"},
        {Parse(F::V, G::FourThree), 0, "five four three"},
        {Parse(F::V, G::FourTwo), 1, "five four two"},
        {Parse(F::VII, G::SixFive), 1, "seven diminished six five"},
        {Parse(F::Neapolitan, G::SixThree), 1, "Neapolitan sixth"},
        {Parse(F::Neapolitan, G::FiveThree), 0, "Neapolitan"},
        {Parse(F::Neapolitan, G::SixFour), 0, "Neapolitan six four"},
        {Parse(F::Italian, G::FiveThree), 0, "Italian sixth"},
        {Parse(F::German, G::Seven), 1, "German sixth"},
        {Parse(F::French, G::Seven), 0, "French sixth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ChordName(c.chord, c.mode).toStdString());
        EXPECT_EQ(SpokenChordName(c.chord, c.mode), QString::fromLatin1(c.spoken));
    }
}

// Every chord any list can show, in both modes: a name in words only, and two names that differ on the
// buttons never sound alike.
TEST(SpokenNamesTest, NoTwoChordNamesSoundAlike) {
    // Maps each spoken name to the first written name that produced it. Because emplace leaves an
    // existing entry untouched, a later chord with the same spoken words is compared against that
    // first written name, and the test fails if the two are written differently. Equal written
    // names in the two modes may share words.
    std::map<QString, QString> writtenBySpoken;
    for (int mode = 0; mode < kModes; ++mode)
        for (int f = 0; f < kChordFunctions; ++f)
            for (int g = 0; g < kChordFigures; ++g) {
                const Chord chord(static_cast<ChordFunction>(f), static_cast<Figure>(g));
                const QString written = ChordName(chord, mode);
                const QString spoken = SpokenChordName(chord, mode);
                SCOPED_TRACE(written.toStdString() + " -> " + spoken.toStdString());
                // Each name must be words only: not empty, with no slash and no digit left over
                // from the written figure.
                EXPECT_FALSE(spoken.isEmpty());
                EXPECT_FALSE(spoken.contains(QLatin1Char('/')));
                EXPECT_FALSE(spoken.contains(QRegularExpression(QStringLiteral("\\d"))));
                const auto [it, inserted] = writtenBySpoken.emplace(spoken, written);
                EXPECT_EQ(it->second, written) << "sounds like " << it->second.toStdString();
            }
}

TEST(SpokenNamesTest, EveryKeyInBothModes) {
    // Rows follow pitch class from C and columns follow the mode; where a key is commonly written
    // two ways, both spellings are spoken, joined by or.
    const char* const expected[kPitchClasses][kModes] = {
        {"C major", "C minor"},
        {"C sharp or D flat major", "C sharp minor"},
        {"D major", "D minor"},
        {"E flat major", "E flat or D sharp minor"},
        {"E major", "E minor"},
        {"F major", "F minor"},
        {"F sharp or G flat major", "F sharp minor"},
        {"G major", "G minor"},
        {"A flat major", "A flat or G sharp minor"},
        {"A major", "A minor"},
        {"B flat major", "B flat or A sharp minor"},
        {"B or C flat major", "B minor"},
    };
    for (int key = 0; key < kPitchClasses; ++key)
        for (int mode = 0; mode < kModes; ++mode)
            EXPECT_EQ(SpokenKeyName(key, mode), QString::fromLatin1(expected[key][mode]))
                << KeyName(key, mode).toStdString();
    // A pitch class of 12 or a mode of 2, each one past its range, throws std::out_of_range.
    EXPECT_THROW(SpokenKeyName(12, 0), std::out_of_range);
    EXPECT_THROW(SpokenKeyName(0, 2), std::out_of_range);
}

// The lists write chord symbols among other words; each symbol is said in words in the list's mode, and
// what is no symbol stays.
TEST(SpokenNamesTest, ChordSymbolsInATextAreSpokenInItsMode) {
    struct Case {
        const char* text;
        int mode;
        const char* spoken;
    };
    // A symbol is replaced only when the whole word is one: Vx, IVV and V/ stay as written, and so
    // does the ordinary text around the symbols. Where the symbol's case disagrees with the mode,
    // as with III in mode 0, the case gives the quality, so III6/4 reads three major six four.
    const Case cases[] = {
        {"Part 2: IV, ii", 0, "Part 2: four major, two minor"},
        {"Part 2: iv, ii", 1, "Part 2: four minor, two diminished"},
        {"2: I6 V6 vii6", 0, "2: one major six five major six seven diminished six"},
        {"Ch6: ii7, ii6/5", 0, "Ch6: two seven, two six five"},
        {"Inversions of V7", 0, "Inversions of five seven"},
        {"15: N6 It6 Gr6 Fr6", 0, "15: Neapolitan sixth Italian sixth German sixth French sixth"},
        // A symbol only the other mode writes still reads.
        {"iii6/4, III6/4", 0, "three minor six four, three major six four"},
        {"Chapter One Part Two", 0, "Chapter One Part Two"},
        {"Vx IVV V/", 0, "Vx IVV V/"},
        {"", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpokenChordsIn(QString::fromLatin1(c.text), c.mode), QString::fromLatin1(c.spoken))
            << c.text;
}

// Every list the chooser and the menu show reads without a symbol left.
TEST(SpokenNamesTest, EveryPartsChordListReadsInWords) {
    // Covers every chapter, part and mode. The pattern flags any leftover word made only of I, V,
    // i or v with optional digits, such as V7 or ii.
    for (int chapter = 0; chapter < kChapters; ++chapter)
        for (int part = 0; part < kParts; ++part)
            for (int mode = 0; mode < kModes; ++mode) {
                const QString spoken = SpokenChordsIn(PartChords(chapter, part, mode), mode);
                EXPECT_FALSE(spoken.contains(QRegularExpression(QStringLiteral("\\b(I|V|i|v)+\\d*\\b"))))
                    << PartChords(chapter, part, mode).toStdString() << " -> " << spoken.toStdString();
            }
}

// The key text puts Key of before the spoken key name. The result text says Right or Wrong, gives
// the chord only when the answer was wrong, and ends with the score in percent.
TEST(SpokenNamesTest, Announcements) {
    EXPECT_EQ(SpokenKeyText(8, 0), QStringLiteral("Key of A flat major"));
    EXPECT_EQ(SpokenChordNumberText(6), QStringLiteral("Chord 6"));
    EXPECT_EQ(SpokenResultText(true, QStringLiteral("five seven"), 80),
              QStringLiteral("Right. Score 80 percent."));
    EXPECT_EQ(SpokenResultText(false, QStringLiteral("five seven"), 60),
              QStringLiteral("Wrong. It was five seven. Score 60 percent."));
}

} // namespace
