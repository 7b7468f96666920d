// Where the view writes a chord: staff places with ledger lines in both clefs, the key signature, accidentals
// against it, shared noteheads and seconds, and the numeral with its figures.

#include "chordview/ChordNotation.h"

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

TEST(NumeralTest, FiguresStackAndQualityIsMarked) {
    struct Case {
        const char* name;
        int mode;
        const char* symbol;
        QStringList figures;
    };
    const Case cases[] = {
        {"V6/5", 0, "V", {"6", "5"}}, {"V7", 1, "V", {"7"}},           {"I", 0, "I", {}},
        {"I6/4", 0, "I", {"6", "4"}}, {"vii7", 1, "vii°", {"7"}},      {"vii6", 0, "vii°", {"6"}},
        {"ii", 1, "ii°", {}},         {"ii6/5", 1, "iiø", {"6", "5"}}, {"ii6/5", 0, "ii", {"6", "5"}},
        {"It6", 0, "It", {"6"}},      {"N6", 1, "N", {"6"}},           {"III4/2", 1, "III", {"4", "2"}},
    };
    for (const Case& c : cases) {
        const Numeral n = ChordNumeral(QString::fromLatin1(c.name), c.mode);
        EXPECT_EQ(n.symbol, QString::fromUtf8(c.symbol)) << c.name;
        EXPECT_EQ(n.figures, c.figures) << c.name;
    }
    EXPECT_EQ(WrongAnswerLine(QStringLiteral("IV6"), QStringLiteral("ii6")),
              QString::fromUtf8("You: IV6 — Played: ii6"));
}

} // namespace
