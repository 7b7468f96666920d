#include "harmony/Spelling.h"

#include <QCoreApplication>
#include <array>
#include <cstdlib>

namespace {

constexpr std::array<int, 7> kNaturalPitch = {0, 2, 4, 5, 7, 9, 11}; // C D E F G A B
constexpr std::array<int, 7> kMajorScale = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinorScale = {0, 2, 3, 5, 7, 8, 10};
// Places on the line of fifths, F -1 to B 5, of the natural letters.
constexpr std::array<int, 7> kFifths = {0, 2, 4, -1, 1, 3, 5};
// Sharps are added in this order of letters, flats in the reverse.
constexpr std::array<int, 7> kSharpOrder = {3, 0, 4, 1, 5, 2, 6}; // F C G D A E B

int Mod(int value, int modulus) {
    const int r = value % modulus;
    return r < 0 ? r + modulus : r;
}

// The distance from `from` to `to` around the twelve pitch classes, -6 to 5.
int PitchDistance(int from, int to) {
    return Mod(to - from + 6, 12) - 6;
}

struct TonicName {
    int letter;
    int accidental;
};

// The written tonic of each pitch class, major and minor.
constexpr std::array<TonicName, 12> kMajorTonics = {
    {{0, 0}, {1, -1}, {1, 0}, {2, -1}, {2, 0}, {3, 0}, {3, 1}, {4, 0}, {5, -1}, {5, 0}, {6, -1}, {6, 0}}};
constexpr std::array<TonicName, 12> kMinorTonics = {
    {{0, 0}, {0, 1}, {1, 0}, {2, -1}, {2, 0}, {3, 0}, {3, 1}, {4, 0}, {4, 1}, {5, 0}, {6, -1}, {6, 0}}};

// Each key's whole name, translated whole, so that a language writes it its own way ("Es-Dur", "fis-Moll",
// "Mi♭ majeur"). The tonics are the ones above.
constexpr const char* kKeyNames[2][12] = {
    {QT_TRANSLATE_NOOP("Spelling", "C major"), QT_TRANSLATE_NOOP("Spelling", "D♭ major"),
     QT_TRANSLATE_NOOP("Spelling", "D major"), QT_TRANSLATE_NOOP("Spelling", "E♭ major"),
     QT_TRANSLATE_NOOP("Spelling", "E major"), QT_TRANSLATE_NOOP("Spelling", "F major"),
     QT_TRANSLATE_NOOP("Spelling", "F♯ major"), QT_TRANSLATE_NOOP("Spelling", "G major"),
     QT_TRANSLATE_NOOP("Spelling", "A♭ major"), QT_TRANSLATE_NOOP("Spelling", "A major"),
     QT_TRANSLATE_NOOP("Spelling", "B♭ major"), QT_TRANSLATE_NOOP("Spelling", "B major")},
    {QT_TRANSLATE_NOOP("Spelling", "C minor"), QT_TRANSLATE_NOOP("Spelling", "C♯ minor"),
     QT_TRANSLATE_NOOP("Spelling", "D minor"), QT_TRANSLATE_NOOP("Spelling", "E♭ minor"),
     QT_TRANSLATE_NOOP("Spelling", "E minor"), QT_TRANSLATE_NOOP("Spelling", "F minor"),
     QT_TRANSLATE_NOOP("Spelling", "F♯ minor"), QT_TRANSLATE_NOOP("Spelling", "G minor"),
     QT_TRANSLATE_NOOP("Spelling", "G♯ minor"), QT_TRANSLATE_NOOP("Spelling", "A minor"),
     QT_TRANSLATE_NOOP("Spelling", "B♭ minor"), QT_TRANSLATE_NOOP("Spelling", "B minor")},
};

} // namespace

QChar LetterName(int letter) {
    return QLatin1Char("CDEFGAB"[Mod(letter, 7)]);
}

QString AccidentalSign(int accidental) {
    switch (accidental) {
    case -2:
        return QString::fromUtf8("\xF0\x9D\x84\xAB");
    case -1:
        return QString::fromUtf8("\xE2\x99\xAD");
    case 1:
        return QString::fromUtf8("\xE2\x99\xAF");
    case 2:
        return QString::fromUtf8("\xF0\x9D\x84\xAA");
    default:
        return QString::fromUtf8("\xE2\x99\xAE");
    }
}

QString SpelledNote::Text() const {
    static const char* const kAccidentals[] = {"bb", "b", "", "#", "x"};
    const int a = accidental < -2 ? -2 : accidental > 2 ? 2 : accidental;
    return QString(LetterName(letter)) + QLatin1String(kAccidentals[a + 2]) + QString::number(octave);
}

KeySpelling SpellKey(int pitchClass, int mode) {
    const int pc = Mod(pitchClass, 12);
    const TonicName t = (mode == 0 ? kMajorTonics : kMinorTonics)[static_cast<size_t>(pc)];
    // A major key's signature is its tonic's place on the line of fifths; a minor key's, its relative
    // major's.
    const int fifths = kFifths[static_cast<size_t>(t.letter)] + 7 * t.accidental - (mode == 0 ? 0 : 3);
    return {t.letter, t.accidental, fifths};
}

int SignatureAccidental(int signature, int letter) {
    const int count = std::abs(signature);
    for (int i = 0; i < count && i < 7; ++i) {
        const int marked =
            signature > 0 ? kSharpOrder[static_cast<size_t>(i)] : kSharpOrder[static_cast<size_t>(6 - i)];
        if (marked == Mod(letter, 7))
            return signature > 0 ? 1 : -1;
    }
    return 0;
}

QString KeyDisplayName(int pitchClass, int mode) {
    return QCoreApplication::translate("Spelling", kKeyNames[mode == 0 ? 0 : 1][Mod(pitchClass, 12)]);
}

ChordNameParts SplitChordName(const QString& chordName) {
    for (const char* sixth : {"It", "Gr", "Fr"})
        if (chordName.startsWith(QLatin1String(sixth)))
            return {chordName.left(2), chordName.mid(2)};
    qsizetype end = 0;
    while (end < chordName.size() && chordName.at(end).isLetter())
        ++end;
    return {chordName.left(end), chordName.mid(end)};
}

std::vector<int> ChordDegrees(const QString& chordName) {
    const ChordNameParts parts = SplitChordName(chordName);
    // The augmented sixths: the lowered sixth degree in the bass, the tonic, (the lowered third or the
    // second,) and the raised fourth.
    if (parts.symbol == QLatin1String("It"))
        return {5, 0, 3};
    if (parts.symbol == QLatin1String("Gr"))
        return {5, 0, 2, 3};
    if (parts.symbol == QLatin1String("Fr"))
        return {5, 0, 1, 3};
    int root = -1;
    if (parts.symbol == QLatin1String("N")) {
        root = 1; // built on the lowered second degree
    } else {
        static const char* const kNumerals[] = {"i", "ii", "iii", "iv", "v", "vi", "vii"};
        const QString lower = parts.symbol.toLower();
        for (int d = 0; d < 7; ++d)
            if (lower == QLatin1String(kNumerals[d]))
                root = d;
    }
    if (root < 0)
        return {};
    // Any figure but a triad's (none, "6", "6/4") names a seventh chord.
    const QString& f = parts.figure;
    const bool triad = f.isEmpty() || f == QLatin1String("6") || f == QLatin1String("6/4");
    std::vector<int> degrees;
    for (int k = 0; k < (triad ? 3 : 4); ++k)
        degrees.push_back(Mod(root + 2 * k, 7));
    return degrees;
}

SpelledNote SpellNote(int keyPitchClass, int mode, const QString& chordName, int midiNote) {
    const KeySpelling key = SpellKey(keyPitchClass, mode);
    const int tonicPitch = Mod(kNaturalPitch[static_cast<size_t>(key.letter)] + key.accidental, 12);
    const int fromTonic = Mod(midiNote - tonicPitch, 12);
    const auto& scale = mode == 0 ? kMajorScale : kMinorScale;

    // Members lie a third apart, so the member whose degree lies nearest the note is the one it sounds; an
    // altered member (the raised leading tone, the raised fourth of an augmented sixth) is a semitone off.
    auto nearest = [&](const std::vector<int>& degrees) {
        int best = -1;
        int bestDistance = 99;
        for (int d : degrees) {
            const int distance = PitchDistance(scale[static_cast<size_t>(d)], fromTonic);
            // Between two degrees a sharp key raises the lower one, a flat key lowers the upper one.
            const bool better = std::abs(distance) < std::abs(bestDistance) ||
                                (std::abs(distance) == std::abs(bestDistance) &&
                                 (key.signature >= 0 ? distance > 0 : distance < 0));
            if (better) {
                best = d;
                bestDistance = distance;
            }
        }
        return std::abs(bestDistance) <= 2 ? best : -1;
    };
    int degree = nearest(ChordDegrees(chordName));
    if (degree < 0)
        degree = nearest({0, 1, 2, 3, 4, 5, 6});

    SpelledNote note;
    note.letter = Mod(key.letter + degree, 7);
    note.accidental = PitchDistance(kNaturalPitch[static_cast<size_t>(note.letter)], Mod(midiNote, 12));
    const int natural = midiNote - note.accidental;
    note.octave = (natural >= 0 ? natural / 12 : (natural - 11) / 12) - 1;
    return note;
}
