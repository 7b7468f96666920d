// Chord notes written as theory writes them: every chord kind of the curriculum in a sharp key, a flat key
// and minor keys, checked against the tones the generator really builds.

#include "harmony/Spelling.h"
#include "harmony/HarmonyFixture.h"

#include <QStringList>

namespace {

// "F#" as a letter and accidental, and its MIDI note in `octave`.
SpelledNote Parse(const QString& name, int octave) {
    SpelledNote n;
    n.letter = static_cast<int>(QStringLiteral("CDEFGAB").indexOf(name.at(0)));
    const QString acc = name.mid(1);
    n.accidental = acc == QLatin1String("#")   ? 1
                   : acc == QLatin1String("x") ? 2
                                               : -static_cast<int>(acc.size());
    n.octave = octave;
    return n;
}

int Midi(const SpelledNote& n) {
    static const int kNatural[] = {0, 2, 4, 5, 7, 9, 11};
    return (n.octave + 1) * 12 + kNatural[n.letter] + n.accidental;
}

struct SpellingCase {
    int key;  // pitch class of the tonic
    int mode; // 0 major, 1 minor
    int func, theType, position;
    const char* notes; // the members as theory spells them
};

constexpr int T = -1; // triad
constexpr int S = 0;  // seventh chord

// clang-format off
const SpellingCase kCases[] = {
    // E major: four sharps.
    {4, 0, kI, T, 0, "E G# B"},      {4, 0, kI, S, 1, "E G# B D#"},
    {4, 0, kII, T, 1, "F# A C#"},    {4, 0, kII, S, 3, "F# A C# E"},
    {4, 0, kIII, T, 2, "G# B D#"},   {4, 0, kIII, S, 0, "G# B D# F#"},
    {4, 0, kIV, T, 0, "A C# E"},     {4, 0, kIV, S, 2, "A C# E G#"},
    {4, 0, kV, T, 1, "B D# F#"},     {4, 0, kV, S, 1, "B D# F# A"},
    {4, 0, kVI, T, 2, "C# E G#"},    {4, 0, kVI, S, 0, "C# E G# B"},
    {4, 0, kVII, T, 1, "D# F# A"},   {4, 0, kVII, S, 3, "D# F# A C"},
    {4, 0, kN, T, 1, "F A C"},       {4, 0, kIt, T, 0, "C E A#"},
    {4, 0, kGr, S, 0, "C E G A#"},   {4, 0, kFr, S, 0, "C E F# A#"},
    // E flat major: three flats.
    {3, 0, kI, T, 2, "Eb G Bb"},     {3, 0, kI, S, 0, "Eb G Bb D"},
    {3, 0, kII, T, 0, "F Ab C"},     {3, 0, kII, S, 1, "F Ab C Eb"},
    {3, 0, kIII, T, 0, "G Bb D"},    {3, 0, kIII, S, 2, "G Bb D F"},
    {3, 0, kIV, T, 1, "Ab C Eb"},    {3, 0, kIV, S, 3, "Ab C Eb G"},
    {3, 0, kV, T, 0, "Bb D F"},      {3, 0, kV, S, 2, "Bb D F Ab"},
    {3, 0, kVI, T, 0, "C Eb G"},     {3, 0, kVI, S, 1, "C Eb G Bb"},
    {3, 0, kVII, T, 0, "D F Ab"},    {3, 0, kVII, S, 0, "D F Ab Cb"},
    {3, 0, kN, T, 0, "Fb Ab Cb"},    {3, 0, kIt, T, 0, "Cb Eb A"},
    {3, 0, kGr, S, 0, "Cb Eb Gb A"}, {3, 0, kFr, S, 0, "Cb Eb F A"},
    // C minor: the raised leading tone, the lowered second.
    {0, 1, kI, T, 0, "C Eb G"},      {0, 1, kI, S, 2, "C Eb G Bb"},
    {0, 1, kII, T, 1, "D F Ab"},     {0, 1, kII, S, 1, "D F Ab C"},
    {0, 1, kIII, T, 2, "Eb G Bb"},   {0, 1, kIII, S, 0, "Eb G Bb D"},
    {0, 1, kIV, T, 1, "F Ab C"},     {0, 1, kIV, S, 3, "F Ab C Eb"},
    {0, 1, kV, T, 0, "G B D"},       {0, 1, kV, S, 1, "G B D F"},
    {0, 1, kVI, T, 0, "Ab C Eb"},    {0, 1, kVI, S, 2, "Ab C Eb G"},
    {0, 1, kVII, T, 1, "B D F"},     {0, 1, kVII, S, 0, "B D F Ab"},
    {0, 1, kN, T, 1, "Db F Ab"},     {0, 1, kIt, T, 0, "Ab C F#"},
    {0, 1, kGr, S, 0, "Ab C Eb F#"}, {0, 1, kFr, S, 0, "Ab C D F#"},
    // The examples every student knows, and the far sharp and flat minor keys.
    {9, 1, kV, S, 0, "E G# B D"},    {0, 0, kGr, S, 0, "Ab C Eb F#"},
    {8, 1, kV, S, 0, "D# Fx A# C#"}, {8, 1, kVII, S, 2, "Fx A# C# E"},
    {3, 1, kN, T, 1, "Fb Ab Cb"},    {3, 1, kVI, T, 0, "Cb Eb Gb"},
    {6, 0, kGr, S, 0, "D F# A B#"},  {1, 0, kFr, S, 0, "Bbb Db Eb G"},
};
// clang-format on

class SpellingTest : public HarmonyTest {};

TEST_F(SpellingTest, EveryChordKindIsSpelledAsTheoryWritesIt) {
    for (const SpellingCase& c : kCases) {
        const Chord chord = ChordOf(c.func, c.position, c.theType);
        const QString name = ChordName(chord, c.mode);
        const Row tones = ChordTones(chord, c.mode);
        const QStringList notes = QString::fromLatin1(c.notes).split(QLatin1Char(' '));
        const std::string what = KeyDisplayName(c.key, c.mode).toStdString() + " " + name.toStdString();

        // The table speaks of the chord the generator builds.
        std::set<int> built, written;
        for (int e = 0; e < 4; ++e)
            if (tones[e] != 0)
                built.insert(PitchClass(tones[e], c.key));
        for (const QString& n : notes)
            written.insert((Midi(Parse(n, 4)) % 12 + 12) % 12);
        EXPECT_EQ(built, written) << what;

        for (const QString& n : notes)
            for (int octave : {2, 5}) {
                const SpelledNote expected = Parse(n, octave);
                EXPECT_EQ(SpellNote(c.key, c.mode, name, Midi(expected)).Text(), expected.Text()) << what;
            }
    }
}

TEST_F(SpellingTest, OctaveFollowsTheLetterAcrossC) {
    // B sharp 3 sounds as middle C, C flat 4 as the B below it.
    EXPECT_EQ(SpellNote(1, 1, QStringLiteral("V"), 60).Text(), QStringLiteral("B#3"));
    EXPECT_EQ(SpellNote(3, 1, QStringLiteral("VI6"), 59).Text(), QStringLiteral("Cb4"));
    EXPECT_EQ(SpellNote(3, 1, QStringLiteral("VI6"), 59).DiatonicStep(), 0);
}

TEST(SpellKeyTest, EachKeyHasItsSignatureAndName) {
    struct Case {
        int pc, mode, signature;
        const char* name;
    };
    const Case cases[] = {
        {0, 0, 0, "C major"},   {7, 0, 1, "G major"},   {1, 0, -5, "D♭ major"},  {6, 0, 6, "F♯ major"},
        {11, 0, 5, "B major"},  {3, 0, -3, "E♭ major"}, {9, 1, 0, "A minor"},    {1, 1, 4, "C♯ minor"},
        {3, 1, -6, "E♭ minor"}, {8, 1, 5, "G♯ minor"},  {10, 1, -5, "B♭ minor"}, {5, 1, -4, "F minor"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpellKey(c.pc, c.mode).signature, c.signature) << c.name;
        EXPECT_EQ(KeyDisplayName(c.pc, c.mode), QString::fromUtf8(c.name));
    }
    // Every key's name is its spelled tonic and its mode.
    for (int mode = 0; mode < 2; ++mode)
        for (int pc = 0; pc < 12; ++pc) {
            const KeySpelling key = SpellKey(pc, mode);
            const QString tonic = QString(LetterName(key.letter)) +
                                  (key.accidental != 0 ? AccidentalSign(key.accidental) : QString());
            EXPECT_EQ(KeyDisplayName(pc, mode), tonic + (mode == 0 ? " major" : " minor"))
                << pc << " " << mode;
        }
    // Flats come B E A D G C F, sharps F C G D A E B.
    EXPECT_EQ(SignatureAccidental(-3, 5), -1); // A flat in E flat
    EXPECT_EQ(SignatureAccidental(-3, 1), 0);  // D in E flat
    EXPECT_EQ(SignatureAccidental(4, 1), 1);   // D sharp in E
    EXPECT_EQ(SignatureAccidental(4, 5), 0);   // A in E
}

} // namespace
