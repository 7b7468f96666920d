// Where the view writes a chord: staff places with ledger lines in both clefs, the key signature, accidentals
// against it, shared noteheads and seconds, and the numeral with its figures.

#include "chordview/ChordNotation.h"
#include "harmony/Curriculum.h"
#include "harmony/HarmonyFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(StaffPlaceTest, StepsFromMiddleCLandOnTheirLinesAndSpaces) {
    struct Case {
        const char* note;
        int step;
        Clef clef;
        int position, ledgerLines;
    };
    const Case cases[] = {
        {"C4 treble", 0, Clef::Treble, -2, 1},  {"D4 treble", 1, Clef::Treble, -1, 0},
        {"E4 treble", 2, Clef::Treble, 0, 0},   {"F5 treble", 10, Clef::Treble, 8, 0},
        {"G5 treble", 11, Clef::Treble, 9, 0},  {"A5 treble", 12, Clef::Treble, 10, 1},
        {"B5 treble", 13, Clef::Treble, 11, 1}, {"C6 treble", 14, Clef::Treble, 12, 2},
        {"A3 treble", -2, Clef::Treble, -4, 2}, {"C4 bass", 0, Clef::Bass, 10, 1},
        {"B3 bass", -1, Clef::Bass, 9, 0},      {"A3 bass", -2, Clef::Bass, 8, 0},
        {"G2 bass", -10, Clef::Bass, 0, 0},     {"F2 bass", -11, Clef::Bass, -1, 0},
        {"E2 bass", -12, Clef::Bass, -2, 1},    {"C2 bass", -14, Clef::Bass, -4, 2},
    };
    for (const Case& c : cases) {
        const StaffPlace place = PlaceOnStaff(c.step, c.clef);
        EXPECT_EQ(place.position, c.position) << c.note;
        EXPECT_EQ(place.ledgerLines, c.ledgerLines) << c.note;
        EXPECT_EQ(place.OnLine(), c.position % 2 == 0) << c.note;
    }
}

TEST(StaffPlaceTest, KeySignatureStandsWhereItIsWritten) {
    // E major: F# C# G# D#; the bass staff one line lower.
    EXPECT_EQ(SignaturePositions(4, Clef::Treble), (std::vector<int>{8, 5, 9, 6}));
    EXPECT_EQ(SignaturePositions(4, Clef::Bass), (std::vector<int>{6, 3, 7, 4}));
    // E flat: Bb Eb Ab.
    EXPECT_EQ(SignaturePositions(-3, Clef::Treble), (std::vector<int>{4, 7, 3}));
    EXPECT_EQ(SignaturePositions(-3, Clef::Bass), (std::vector<int>{2, 5, 1}));
    EXPECT_TRUE(SignaturePositions(0, Clef::Treble).empty());
}

ShownChord Chord(int key, int mode, const char* name, std::array<int, 4> notes) {
    ShownChord c;
    c.keyPitchClass = key;
    c.mode = mode;
    c.name = QString::fromLatin1(name);
    c.notes = notes;
    return c;
}

struct Expected {
    const char* spelled;
    int position, ledgerLines;
    bool accidental;
};

void ExpectVoices(const ShownChord& chord, const std::array<Expected, 4>& expected) {
    const auto voices = PlaceChord(chord);
    for (int v = 0; v < 4; ++v) {
        const PlacedVoice& p = voices[static_cast<size_t>(v)];
        const Expected& e = expected[static_cast<size_t>(v)];
        const std::string what = chord.name.toStdString() + " " + VoiceLetter(v).toStdString();
        EXPECT_EQ(p.clef, v <= 1 ? Clef::Bass : Clef::Treble) << what;
        EXPECT_EQ(p.spelled.Text(), QString::fromLatin1(e.spelled)) << what;
        EXPECT_EQ(p.place.position, e.position) << what;
        EXPECT_EQ(p.place.ledgerLines, e.ledgerLines) << what;
        EXPECT_EQ(p.showAccidental, e.accidental) << what;
    }
}

TEST(PlaceChordTest, GermanSixthInCMajor) {
    const ShownChord gr6 = Chord(0, 0, "Gr6", {44, 60, 63, 66});
    ExpectVoices(gr6,
                 {{{"Ab2", 1, 0, true}, {"C4", 10, 1, false}, {"Eb4", 0, 0, true}, {"F#4", 1, 0, true}}});
    // Soprano F#4 a second above the alto's E flat: its head goes beside.
    EXPECT_TRUE(PlaceChord(gr6)[3].besideLower);
    EXPECT_FALSE(PlaceChord(gr6)[1].besideLower);
}

TEST(PlaceChordTest, RaisedLeadingToneInAMinorTakesItsSharp) {
    ExpectVoices(Chord(9, 1, "V7", {40, 56, 59, 74}),
                 {{{"E2", -2, 1, false}, {"G#3", 7, 0, true}, {"B3", -3, 1, false}, {"D5", 6, 0, false}}});
}

TEST(PlaceChordTest, NaturalSignWhereTheChordCancelsTheSignature) {
    // vii7 in E flat: D F Ab Cb; D is no flat, the key's flats cover A flat, C flat needs its sign.
    ExpectVoices(Chord(3, 0, "vii7", {50, 65, 68, 71}),
                 {{{"D3", 4, 0, false}, {"F4", 13, 2, false}, {"Ab4", 3, 0, false}, {"Cb5", 5, 0, true}}});
    // V in C minor: B natural against the B flat of the signature.
    const auto v = PlaceChord(Chord(0, 1, "V", {43, 59, 62, 67}));
    EXPECT_EQ(v[1].spelled.Text(), QStringLiteral("B3"));
    EXPECT_TRUE(v[1].showAccidental);
}

TEST(PlaceChordTest, TwoVoicesOnOnePitchShareANotehead) {
    const auto voices = PlaceChord(Chord(3, 0, "I", {51, 58, 67, 67}));
    EXPECT_TRUE(voices[3].sharesNotehead);
    EXPECT_FALSE(voices[2].sharesNotehead);
    EXPECT_FALSE(voices[1].sharesNotehead);
    // The same letter an octave apart is two notes.
    EXPECT_FALSE(PlaceChord(Chord(3, 0, "I", {51, 63, 67, 79}))[3].sharesNotehead);
}

// A note far from its voice's staff is written on the other staff, where it reads as itself: with ledger
// lines enough to reach past the middle between the staves it would sit on or beside the other staff's lines.
TEST(PlaceChordTest, ANoteNearerTheOtherStaffIsWrittenThere) {
    struct Case {
        const char* what;
        ShownChord chord;
        std::array<Clef, 4> clefs;
        std::array<int, 4> positions;
        std::array<bool, 4> shared;
    };
    constexpr Clef B = Clef::Bass, T = Clef::Treble;
    const Case cases[] = {
        // The alto's G sharp 2 would hang from six ledger lines onto the bass staff's top line (A3).
        {"I in E major: E2 E2 G#2 B2",
         Chord(4, 0, "I", {40, 40, 44, 47}),
         {B, B, B, B},
         {-2, -2, 0, 2},
         {false, true, false, false}},
        // The tenor's F5 would stand on five ledger lines on the treble staff's bottom line (E4).
        {"iii6/4 in D flat major: C4 F5 F5 Ab5",
         Chord(1, 0, "iii6/4", {60, 77, 77, 80}),
         {B, T, T, T},
         {10, 8, 8, 10},
         {false, false, true, false}},
        // Three ledger lines toward the other staff still read from their own staff: F3 above, G4 below.
        {"IV in C major: F2 C3 F3 A3",
         Chord(0, 0, "IV", {41, 48, 53, 57}),
         {B, B, T, T},
         {-1, 3, -6, -4},
         {false, false, false, false}},
        {"I in C major: C3 G4 C5 E5",
         Chord(0, 0, "I", {48, 67, 72, 76}),
         {B, B, T, T},
         {3, 14, 5, 7},
         {false, false, false, false}},
        // One step further they cross over.
        {"I in C major: C2 C3 E3 G3",
         Chord(0, 0, "I", {36, 48, 52, 55}),
         {B, B, B, T},
         {-4, 3, 5, -5},
         {false, false, false, false}},
        {"IV in C major: F3 A4 C5 F5",
         Chord(0, 0, "IV", {53, 69, 72, 77}),
         {B, T, T, T},
         {6, 3, 5, 8},
         {false, false, false, false}},
    };
    for (const Case& c : cases) {
        const auto voices = PlaceChord(c.chord);
        for (int v = 0; v < 4; ++v) {
            const PlacedVoice& p = voices[static_cast<size_t>(v)];
            const std::string what = std::string(c.what) + " " + VoiceLetter(v).toStdString();
            EXPECT_EQ(p.clef, c.clefs[static_cast<size_t>(v)]) << what;
            EXPECT_EQ(p.place.position, c.positions[static_cast<size_t>(v)]) << what;
            EXPECT_EQ(p.sharesNotehead, c.shared[static_cast<size_t>(v)]) << what;
        }
    }
}

// A moved note joins the voices of the staff it goes to: it shares a notehead with the same note there, and
// of a second the upper head goes beside the lower one.
TEST(PlaceChordTest, AMovedNoteSharesTheOtherStaffsNoteheadsAndSeconds) {
    // V4/2 in C written low: F2 G2 B2 D3 all on the bass staff, the tenor's G beside the bass's F.
    const auto low = PlaceChord(Chord(0, 0, "V4/2", {41, 43, 47, 50}));
    const std::array<int, 4> positions = {-1, 0, 2, 4};
    const std::array<bool, 4> beside = {false, true, false, false};
    for (size_t v = 0; v < 4; ++v) {
        EXPECT_EQ(low[v].clef, Clef::Bass) << v;
        EXPECT_EQ(low[v].place.position, positions[v]) << v;
        EXPECT_EQ(low[v].besideLower, beside[v]) << v;
        EXPECT_FALSE(low[v].sharesNotehead) << v;
    }
    // I in C: C2 E3 E3 G3: the alto's E3 moves down onto the tenor's notehead.
    const auto doubled = PlaceChord(Chord(0, 0, "I", {36, 52, 52, 55}));
    EXPECT_EQ(doubled[2].clef, Clef::Bass);
    EXPECT_TRUE(doubled[2].sharesNotehead);
    EXPECT_FALSE(doubled[1].sharesNotehead);
    EXPECT_EQ(doubled[3].clef, Clef::Treble);
}

// Every chord the exercises drill, in every part, mode and key: each note is written nearer its own staff
// than the other, and on its voice's staff whenever that holds there.
class DrilledChordsTest : public HarmonyTest {};

TEST_F(DrilledChordsTest, NoNoteIsWrittenNearerTheOtherStaff) {
    random.values = UniformStream(12);
    int chords = 0, moved = 0;
    for (int chapter = 0; chapter < kChapters; ++chapter)
        for (int part = 0; part < CurriculumPartCount(chapter); ++part)
            for (int mode = 0; mode < 2; ++mode)
                for (int key = -5; key <= 6; ++key) {
                    Start(chapter, part, mode, key);
                    for (int i = 0; i < 40; ++i) {
                        if (!generator->GetExerciseChord())
                            continue;
                        ShownChord shown;
                        shown.keyPitchClass = (key + 12) % 12;
                        shown.mode = mode;
                        shown.name = generator->ChosenName();
                        for (int v = 0; v < 4; ++v)
                            shown.notes[static_cast<size_t>(v)] = generator->CurrentChord().Notes(v);
                        ++chords;
                        for (const PlacedVoice& p : PlaceChord(shown)) {
                            const Clef own = p.voice <= 1 ? Clef::Bass : Clef::Treble;
                            const int onOwn = PlaceOnStaff(p.spelled.DiatonicStep(), own).position;
                            const bool nearOwn =
                                own == Clef::Treble ? onOwn >= -kStaffGap / 2 : onOwn <= 8 + kStaffGap / 2;
                            EXPECT_EQ(p.clef == own, nearOwn)
                                << shown.name.toStdString() << " key " << key << " mode " << mode << " "
                                << VoiceLetter(p.voice).toStdString() << " "
                                << p.spelled.Text().toStdString();
                            moved += p.clef == own ? 0 : 1;
                        }
                    }
                }
    EXPECT_GT(chords, 30000);
    // The extreme voicings do come up.
    EXPECT_GT(moved, 0);
}

TEST(NumeralTest, FiguresStackAndQualityIsMarked) {
    struct Case {
        const char* name;
        int mode;
        const char* symbol;
        const char* quality;
        QStringList figures;
    };
    const Case cases[] = {
        {"V6/5", 0, "V", "", {"6", "5"}},
        {"V7", 1, "V", "", {"7"}},
        {"I", 0, "I", "", {}},
        {"I6/4", 0, "I", "", {"6", "4"}},
        {"vii7", 1, "vii", "°", {"7"}},
        {"vii6", 0, "vii", "°", {"6"}},
        {"ii", 1, "ii", "°", {}},
        {"ii6/5", 1, "ii", "ø", {"6", "5"}},
        {"ii6/5", 0, "ii", "", {"6", "5"}},
        {"It6", 0, "It", "", {"6"}},
        {"N6", 1, "N", "", {"6"}},
        {"III4/2", 1, "III", "", {"4", "2"}},
    };
    for (const Case& c : cases) {
        const Numeral n = ChordNumeral(QString::fromLatin1(c.name), c.mode);
        EXPECT_EQ(n.symbol, QString::fromUtf8(c.symbol)) << c.name;
        EXPECT_EQ(n.quality, QString::fromUtf8(c.quality)) << c.name;
        EXPECT_EQ(n.figures, c.figures) << c.name;
    }
    EXPECT_EQ(WrongAnswerLine(QStringLiteral("IV6"), QStringLiteral("ii6")),
              QString::fromUtf8("You: IV6 — Played: ii6"));
}

// What a screen reader is given for the chord shown: each voice spelled as the staff writes it, in words, the
// chord's and the key's spoken names, and a wrong answer.
TEST(ChordReadingTest, ReadsTheVoicesTheChordAndAWrongAnswerInWords) {
    auto answered = [](ShownChord chord, const char* answer) {
        chord.answer = QString::fromLatin1(answer);
        return chord;
    };
    const struct {
        ShownChord chord;
        const char* reading;
    } cases[] = {
        {answered(Chord(8, 0, "V7", {51, 58, 67, 75}), "I"),
         "Bass E flat 3, tenor B flat 3, alto G 4, soprano E flat 5; five seven in A flat major; you "
         "answered "
         "one major"},
        // A right answer adds nothing; no answer (the tonic at the start, a pop-up's chord) neither.
        {answered(Chord(8, 0, "V7", {51, 58, 67, 73}), "V7"),
         "Bass E flat 3, tenor B flat 3, alto G 4, soprano D flat 5; five seven in A flat major"},
        {Chord(0, 0, "Gr6", {44, 60, 63, 66}),
         "Bass A flat 2, tenor C 4, alto E flat 4, soprano F sharp 4; German sixth in C major"},
        // The raised leading tone of G sharp minor is F double sharp, the Italian sixth of D flat B double
        // flat.
        {answered(Chord(8, 1, "V7", {51, 58, 61, 67}), "i"),
         "Bass D sharp 3, tenor A sharp 3, alto C sharp 4, soprano F double sharp 4; five seven in G sharp "
         "minor; you answered one minor"},
        {Chord(1, 0, "It6", {45, 61, 67, 73}),
         "Bass B double flat 2, tenor D flat 4, alto G 4, soprano D flat 5; Italian sixth in D flat major"},
        {answered(Chord(9, 1, "ii6/5", {50, 59, 65, 69}), "iv"),
         "Bass D 3, tenor B 3, alto F 4, soprano A 4; two half diminished six five in A minor; you answered "
         "four "
         "minor"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChordReading(c.chord), QString::fromLatin1(c.reading)) << c.reading;
    EXPECT_EQ(ChordReading(std::nullopt), QStringLiteral("The chord is shown after your answer."));
}

} // namespace
