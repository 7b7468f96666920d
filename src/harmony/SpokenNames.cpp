/*
 * Turns chords, keys and exercise results into sentences for speech, each word looked up in the
 * "SpokenNames" translation context. A diatonic chord is spoken as its degree word, a quality word
 * worked out from its root-position tones in the mode, and its figure words; the Neapolitan and
 * the augmented sixths have names of their own. SpokenChordsIn scans a text for chord symbols,
 * matches each against the names ChordName writes in the text's mode or else the other one, and
 * puts the spoken name in its place.
 */
#include "harmony/SpokenNames.h"

#include "core/Globals.h"
#include "harmony/ChordTones.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Declares only tr(), so that SpokenNames::tr looks its strings up in the same context the tables'
// QT_TRANSLATE_NOOP entries are filed under.
class SpokenNames {
    Q_DECLARE_TR_FUNCTIONS(SpokenNames)
};

// Indexed by the ChordFunction value of a diatonic chord, 0 to 6.
constexpr const char* kDegreeWords[7] = {
    QT_TRANSLATE_NOOP("SpokenNames", "one"),   QT_TRANSLATE_NOOP("SpokenNames", "two"),
    QT_TRANSLATE_NOOP("SpokenNames", "three"), QT_TRANSLATE_NOOP("SpokenNames", "four"),
    QT_TRANSLATE_NOOP("SpokenNames", "five"),  QT_TRANSLATE_NOOP("SpokenNames", "six"),
    QT_TRANSLATE_NOOP("SpokenNames", "seven"),
};

// Indexed by Figure; root position says nothing.
constexpr const char* kFigureWords[kChordFigures] = {
    "",
    QT_TRANSLATE_NOOP("SpokenNames", "six"),
    QT_TRANSLATE_NOOP("SpokenNames", "six four"),
    QT_TRANSLATE_NOOP("SpokenNames", "seven"),
    QT_TRANSLATE_NOOP("SpokenNames", "six five"),
    QT_TRANSLATE_NOOP("SpokenNames", "four three"),
    QT_TRANSLATE_NOOP("SpokenNames", "four two"),
};

// Whole names, so that a language says each key its own way; the same keys as the key label writes.
constexpr const char* kSpokenKeys[kPitchClasses][kModes] = {
    {QT_TRANSLATE_NOOP("SpokenNames", "C major"), QT_TRANSLATE_NOOP("SpokenNames", "C minor")},
    {QT_TRANSLATE_NOOP("SpokenNames", "C sharp or D flat major"),
     QT_TRANSLATE_NOOP("SpokenNames", "C sharp minor")},
    {QT_TRANSLATE_NOOP("SpokenNames", "D major"), QT_TRANSLATE_NOOP("SpokenNames", "D minor")},
    {QT_TRANSLATE_NOOP("SpokenNames", "E flat major"),
     QT_TRANSLATE_NOOP("SpokenNames", "E flat or D sharp minor")},
    {QT_TRANSLATE_NOOP("SpokenNames", "E major"), QT_TRANSLATE_NOOP("SpokenNames", "E minor")},
    {QT_TRANSLATE_NOOP("SpokenNames", "F major"), QT_TRANSLATE_NOOP("SpokenNames", "F minor")},
    {QT_TRANSLATE_NOOP("SpokenNames", "F sharp or G flat major"),
     QT_TRANSLATE_NOOP("SpokenNames", "F sharp minor")},
    {QT_TRANSLATE_NOOP("SpokenNames", "G major"), QT_TRANSLATE_NOOP("SpokenNames", "G minor")},
    {QT_TRANSLATE_NOOP("SpokenNames", "A flat major"),
     QT_TRANSLATE_NOOP("SpokenNames", "A flat or G sharp minor")},
    {QT_TRANSLATE_NOOP("SpokenNames", "A major"), QT_TRANSLATE_NOOP("SpokenNames", "A minor")},
    {QT_TRANSLATE_NOOP("SpokenNames", "B flat major"),
     QT_TRANSLATE_NOOP("SpokenNames", "B flat or A sharp minor")},
    {QT_TRANSLATE_NOOP("SpokenNames", "B or C flat major"), QT_TRANSLATE_NOOP("SpokenNames", "B minor")},
};

// The tables hold untranslated source text; the lookup happens here, in the context they were
// marked with.
QString Word(const char* source) {
    return QCoreApplication::translate("SpokenNames", source);
}

// Two parts of a name in the language's order.
QString Join(const QString& first, const QString& second) {
    if (second.isEmpty())
        return first;
    return SpokenNames::tr("%1 %2", "a chord's name followed by its quality or figure").arg(first, second);
}

// Semitones upward from `from` to `to`, 0 to 11; adding 12 brings a negative remainder into range,
// so 10 to 1 gives -9 + 12 = 3.
int Interval(int from, int to) {
    return ((to - from) % 12 + 12) % 12;
}

// The quality word of a diatonic chord, from its root-position tones.
QString Quality(ChordFunction function, bool seventh, int mode) {
    // Root position puts the root at tones[0]: major vii has tones 12, 3, 6, so the third is 3,
    // the fifth 6, and the word is diminished.
    const ChordRow tones = ChordTones(Chord(function, seventh ? Figure::Seven : Figure::FiveThree), mode);
    const int third = Interval(tones[0], tones[1]);
    const int fifth = Interval(tones[0], tones[2]);
    if (!seventh) {
        if (fifth == 6)
            return SpokenNames::tr("diminished");
        if (fifth == 8)
            return SpokenNames::tr("augmented");
        return third == 4 ? SpokenNames::tr("major") : SpokenNames::tr("minor");
    }
    // Fifth 6 with seventh 9 is fully diminished (minor vii7: 12, 3, 6, 9); seventh 11 is major
    // (major I7: 1, 5, 8, 12).
    const int seventhInterval = Interval(tones[0], tones[3]);
    if (fifth == 6)
        return seventhInterval == 9 ? SpokenNames::tr("diminished") : SpokenNames::tr("half diminished");
    if (seventhInterval == 11)
        return SpokenNames::tr("major");
    // The dominant and the minor seventh: "five seven", "two seven".
    return QString();
}

// Root position's empty entry gives an empty string, which Join then leaves out.
QString FigureWords(Figure figure) {
    const char* words = kFigureWords[static_cast<int>(figure)];
    return *words ? Word(words) : QString();
}

} // namespace

QString SpokenChordName(const Chord& chord, int mode) {
    switch (chord.function()) {
    case ChordFunction::Italian:
        return SpokenNames::tr("Italian sixth");
    case ChordFunction::German:
        return SpokenNames::tr("German sixth");
    case ChordFunction::French:
        return SpokenNames::tr("French sixth");
    case ChordFunction::Neapolitan:
        // Its first inversion is the chord's own name.
        if (chord.figure() == Figure::SixThree)
            return SpokenNames::tr("Neapolitan sixth");
        return Join(SpokenNames::tr("Neapolitan"), FigureWords(chord.figure()));
    default:
        break;
    }
    // Join drops an empty part, so V6/5 in major (tones 8, 12, 3, 6: fifth 7, seventh 10, no
    // quality word) reads "five six five", and ii6 "two minor six".
    const bool seventh = IsSeventh(chord.figure());
    const QString degree = Word(kDegreeWords[static_cast<int>(chord.function())]);
    return Join(Join(degree, Quality(chord.function(), seventh, mode)), FigureWords(chord.figure()));
}

QString SpokenKeyName(int pitchClass, int mode) {
    // KeyName refuses what is out of range before the table is read.
    KeyName(pitchClass, mode);
    return Word(kSpokenKeys[pitchClass][mode]);
}

QString SpokenChordsIn(const QString& text, int mode) {
    // A symbol stands alone, between spaces, commas, colons or the ends of the text.
    static const QRegularExpression token(
        QStringLiteral("(?<![\\w/])([A-Za-z]+)(6/4|6/5|4/3|4/2|6|7)?(?![\\w/])"));
    QString result;
    // `last` marks the end of the text already copied; an unmatched symbol is not skipped past, so
    // it is copied unchanged with the next stretch.
    qsizetype last = 0;
    auto matches = token.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch m = matches.next();
        const QString symbol = m.captured(1);
        const QString figure = m.captured(2);
        QString spoken;
        // The text's own mode first; a symbol only the other mode writes ("III" in a major list) still reads.
        for (const int tryMode : {mode, 1 - mode}) {
            for (int f = 0; f < kChordFunctions && spoken.isEmpty(); ++f) {
                const Chord chord(static_cast<ChordFunction>(f), Figure::FiveThree);
                // ChordName writes an augmented sixth without its figure, so its whole name must
                // equal symbol plus figure; other functions compare only the symbol with
                // FunctionNames and match the figure below.
                const bool augmentedSixth = IsAugmentedSixth(chord.function());
                // The augmented sixths are written whole ("It6"), the others symbol then figure.
                const QString written =
                    augmentedSixth ? ChordName(chord, tryMode) : FunctionNames(tryMode, f);
                if (augmentedSixth ? symbol + figure != written : symbol != written)
                    continue;
                // Tries every figure until ChordName writes exactly the matched text; if none
                // does, the search goes on with the next function.
                for (int g = 0; g < kChordFigures; ++g) {
                    const Chord candidate(chord.function(), static_cast<Figure>(g));
                    if (ChordName(candidate, tryMode) == symbol + figure) {
                        spoken = SpokenChordName(candidate, tryMode);
                        break;
                    }
                }
            }
            if (!spoken.isEmpty())
                break;
        }
        if (spoken.isEmpty())
            continue;
        result += text.mid(last, m.capturedStart() - last) + spoken;
        last = m.capturedEnd();
    }
    // Text after the last replaced symbol is kept as it is.
    return result + text.mid(last);
}

QString SpokenKeyText(int pitchClass, int mode) {
    return SpokenNames::tr("Key of %1").arg(SpokenKeyName(pitchClass, mode));
}

QString SpokenChordNumberText(int number) {
    return SpokenNames::tr("Chord %1").arg(number);
}

QString SpokenScoreText(int score) {
    return SpokenNames::tr("Score %1 percent").arg(score);
}

// In English a wrong answer reads "Wrong. It was five seven. Score 80 percent."
QString SpokenResultText(bool right, const QString& spokenPlayed, int score) {
    return right ? SpokenNames::tr("Right. %1.").arg(SpokenScoreText(score))
                 : SpokenNames::tr("Wrong. It was %1. %2.").arg(spokenPlayed, SpokenScoreText(score));
}
