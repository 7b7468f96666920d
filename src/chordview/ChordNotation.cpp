#include "chordview/ChordNotation.h"

#include "harmony/SpokenNames.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>

namespace {

// The step of each clef's bottom line from middle C: E4 and G2.
int BottomLineStep(Clef clef) {
    return clef == Clef::Treble ? 2 : -10;
}

// Where the signature's symbols stand on the treble staff, in their order of adding (F C G D A E B sharps,
// B E A D G C F flats); the bass staff has them one line lower.
constexpr int kSharpPositions[7] = {8, 5, 9, 6, 3, 7, 4};
constexpr int kFlatPositions[7] = {4, 7, 3, 6, 2, 5, 1};

// Bass and tenor on the bass staff, alto and soprano on the treble staff, each while its note stays on its
// own staff's side of the middle between the two.
Clef StaffOf(int voice, int diatonicStep) {
    if (voice <= 1)
        return PlaceOnStaff(diatonicStep, Clef::Bass).position <= 8 + kStaffGap / 2 ? Clef::Bass
                                                                                    : Clef::Treble;
    return PlaceOnStaff(diatonicStep, Clef::Treble).position >= -kStaffGap / 2 ? Clef::Treble : Clef::Bass;
}

} // namespace

StaffPlace PlaceOnStaff(int diatonicStep, Clef clef) {
    StaffPlace place;
    place.position = diatonicStep - BottomLineStep(clef);
    if (place.position < 0)
        place.ledgerLines = -place.position / 2;
    else if (place.position > 8)
        place.ledgerLines = (place.position - 8) / 2;
    return place;
}

std::vector<int> SignaturePositions(int signature, Clef clef) {
    std::vector<int> positions;
    const int shift = clef == Clef::Treble ? 0 : -2;
    for (int i = 0; i < std::abs(signature) && i < 7; ++i)
        positions.push_back((signature > 0 ? kSharpPositions[i] : kFlatPositions[i]) + shift);
    return positions;
}

std::array<PlacedVoice, 4> PlaceChord(const ShownChord& chord) {
    const KeySpelling key = SpellKey(chord.keyPitchClass, chord.mode);
    std::array<PlacedVoice, 4> voices;
    for (int v = 0; v < 4; ++v) {
        PlacedVoice& p = voices[static_cast<size_t>(v)];
        p.voice = v;
        p.midiNote = chord.notes[static_cast<size_t>(v)];
        p.spelled = SpellNote(chord.keyPitchClass, chord.mode, chord.name, p.midiNote);
        p.clef = StaffOf(v, p.spelled.DiatonicStep());
        p.place = PlaceOnStaff(p.spelled.DiatonicStep(), p.clef);
        p.showAccidental = p.spelled.accidental != SignatureAccidental(key.signature, p.spelled.letter);
    }
    // A staff may hold any of the voices: from its lowest note up, each note either shares the notehead below
    // it, or goes beside it a second above, or stands in line.
    for (Clef clef : {Clef::Bass, Clef::Treble}) {
        std::vector<PlacedVoice*> staff;
        for (PlacedVoice& p : voices)
            if (p.clef == clef)
                staff.push_back(&p);
        std::stable_sort(staff.begin(), staff.end(), [](const PlacedVoice* a, const PlacedVoice* b) {
            return a->place.position < b->place.position;
        });
        const PlacedVoice* below = nullptr;
        for (PlacedVoice* p : staff) {
            if (below && p->spelled == below->spelled) {
                p->sharesNotehead = true;
                continue;
            }
            p->besideLower = below && !below->besideLower && p->place.position - below->place.position == 1;
            below = p;
        }
    }
    return voices;
}

Numeral ChordNumeral(const QString& chordName, int mode) {
    const ChordNameParts parts = SplitChordName(chordName);
    Numeral numeral;
    numeral.symbol = parts.symbol;
    if (!parts.figure.isEmpty())
        numeral.figures = parts.figure.split(QLatin1Char('/'));
    const bool seventh = !numeral.figures.isEmpty() && numeral.figures != QStringList{QStringLiteral("6")} &&
                         numeral.figures != QStringList{QStringLiteral("6"), QStringLiteral("4")};
    // The leading-tone chords are diminished (their seventh too: the curriculum's is the diminished seventh);
    // the supertonic of minor is diminished as a triad and half-diminished as a seventh chord.
    const QString degree = parts.symbol.toLower();
    if (degree == QLatin1String("vii"))
        numeral.quality = QChar(0x00B0);
    else if (degree == QLatin1String("ii") && mode != 0)
        numeral.quality = seventh ? QChar(0x00F8) : QChar(0x00B0);
    return numeral;
}

// The texts are the chord view's: they are translated in its context.
QString WrongAnswerLine(const QString& answer, const QString& played) {
    return QCoreApplication::translate("ChordView", "You: %1 — Played: %2").arg(answer, played);
}

QString VoiceLetter(int voice) {
    static constexpr struct {
        const char* letter;
        const char* voice;
    } kLetters[] = {
        QT_TRANSLATE_NOOP3("ChordView", "B", "the bass voice"),
        QT_TRANSLATE_NOOP3("ChordView", "T", "the tenor voice"),
        QT_TRANSLATE_NOOP3("ChordView", "A", "the alto voice"),
        QT_TRANSLATE_NOOP3("ChordView", "S", "the soprano voice"),
    };
    const auto& entry = kLetters[voice & 3];
    return QCoreApplication::translate("ChordView", entry.letter, entry.voice);
}

QString SpokenNote(const SpelledNote& note, bool withOctave) {
    struct Text {
        const char* source;
        const char* comment;
    };
    static constexpr Text kLetters[] = {
        QT_TRANSLATE_NOOP3("ChordView", "C", "the note C, spoken"),
        QT_TRANSLATE_NOOP3("ChordView", "D", "the note D, spoken"),
        QT_TRANSLATE_NOOP3("ChordView", "E", "the note E, spoken"),
        QT_TRANSLATE_NOOP3("ChordView", "F", "the note F, spoken"),
        QT_TRANSLATE_NOOP3("ChordView", "G", "the note G, spoken"),
        QT_TRANSLATE_NOOP3("ChordView", "A", "the note A, spoken"),
        QT_TRANSLATE_NOOP3("ChordView", "B", "the note B, spoken"),
    };
    // From the double flat to the double sharp; the natural is the letter alone.
    static constexpr Text kAccidentals[] = {
        QT_TRANSLATE_NOOP3("ChordView", "%1 double flat", "the note %1 lowered two semitones, spoken"),
        QT_TRANSLATE_NOOP3("ChordView", "%1 flat", "the note %1 lowered a semitone, spoken"),
        {"%1", nullptr},
        QT_TRANSLATE_NOOP3("ChordView", "%1 sharp", "the note %1 raised a semitone, spoken"),
        QT_TRANSLATE_NOOP3("ChordView", "%1 double sharp", "the note %1 raised two semitones, spoken"),
    };
    auto translated = [](const Text& text) {
        return QCoreApplication::translate("ChordView", text.source, text.comment);
    };
    const QString name = translated(kLetters[std::clamp(note.letter, 0, 6)]);
    const int accidental = std::clamp(note.accidental, -2, 2);
    const QString inflected = accidental == 0 ? name : translated(kAccidentals[accidental + 2]).arg(name);
    if (!withOctave)
        return inflected;
    return QCoreApplication::translate("ChordView", "%1 %2", "a spoken note's name and its octave")
        .arg(inflected)
        .arg(note.octave);
}

QString ChordReading(const std::optional<ShownChord>& chord) {
    if (!chord)
        return QCoreApplication::translate("ChordView", "The chord is shown after your answer.");
    const std::array<PlacedVoice, 4> voices = PlaceChord(*chord);
    // The key as the view writes it: the spelling its notes are read in.
    const KeySpelling key = SpellKey(chord->keyPitchClass, chord->mode);
    const QString tonic = SpokenNote({key.letter, key.accidental, 4}, false);
    const QString keyName =
        chord->mode == 0 ? QCoreApplication::translate("ChordView", "%1 major", "a key, spoken").arg(tonic)
                         : QCoreApplication::translate("ChordView", "%1 minor", "a key, spoken").arg(tonic);
    QString reading =
        QCoreApplication::translate("ChordView", "Bass %1, tenor %2, alto %3, soprano %4; %5 in %6",
                                    "the chord shown, spoken: its notes, its name and its key")
            .arg(SpokenNote(voices[0].spelled), SpokenNote(voices[1].spelled), SpokenNote(voices[2].spelled),
                 SpokenNote(voices[3].spelled), SpokenChordsIn(chord->name, chord->mode), keyName);
    if (chord->AnsweredWrong())
        reading = QCoreApplication::translate("ChordView", "%1; you answered %2",
                                              "the chord shown, spoken, then the wrong answer given to it")
                      .arg(reading, SpokenChordsIn(chord->answer, chord->mode));
    return reading;
}
