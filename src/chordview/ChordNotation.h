#pragma once
// Where a shown chord goes on paper: each voice spelled in the run's key and placed on the grand staff
// (soprano and alto on the treble staff, tenor and bass on the bass staff, unless the note lies nearer the
// other staff), and the chord's numeral with its figures. Pure functions, so what the window draws is tested
// without a display.

#include "core/ChordShown.h"
#include "harmony/Spelling.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

enum class Clef { Treble, Bass };

// A note's place on a five-line staff: position 0 is the bottom line, 1 the space above it, 8 the top line;
// below 0 and above 8 the note needs ledger lines.
struct StaffPlace {
    int position = 0;
    int ledgerLines = 0; // short lines between the staff and the note, the note's own line included
    bool OnLine() const { return position % 2 == 0; }
    friend bool operator==(const StaffPlace&, const StaffPlace&) = default;
};

// The grand staff as it is drawn: staff steps from the treble staff's bottom line (E4) down to the bass
// staff's top line (A3), six spaces, room for three ledger lines below the one and above the other.
inline constexpr int kStaffGap = 12;

// `diatonicStep` counts staff steps from middle C (SpelledNote::DiatonicStep).
StaffPlace PlaceOnStaff(int diatonicStep, Clef clef);

// The key signature's symbols on a staff, left to right: the staff position of each sharp or flat.
std::vector<int> SignaturePositions(int signature, Clef clef);

// One voice of the shown chord as it is written.
struct PlacedVoice {
    int voice = 0; // 0 bass, 1 tenor, 2 alto, 3 soprano
    int midiNote = 0;
    SpelledNote spelled;
    // The voice's own staff, or the other one when the note lies past the middle between the staves: its
    // ledger lines would run up to the other staff and the note read as one of that staff's.
    Clef clef = Clef::Bass;
    StaffPlace place;
    bool showAccidental = false; // the note differs from what the key signature gives its letter
    // A lower voice on the same staff writes the same note: one notehead serves both, drawn with the lower
    // voice (this one is then not drawn).
    bool sharesNotehead = false;
    // A second above the next lower notehead of its staff (itself in line): its head goes beside, to the
    // right.
    bool besideLower = false;
};

// The four voices, bass first.
std::array<PlacedVoice, 4> PlaceChord(const ShownChord& chord);

// The numeral as analysis writes it: "vii" with the quality "°" over the figures {"6", "5"}; "It" over {"6"}.
struct Numeral {
    QString symbol;
    QString quality;     // "°" diminished, "ø" half-diminished, set small and raised after the symbol
    QStringList figures; // top to bottom
};
Numeral ChordNumeral(const QString& chordName, int mode);

// "You: IV6 — Played: ii6".
QString WrongAnswerLine(const QString& answer, const QString& played);

// "S", "A", "T", "B" for voices 3 to 0.
QString VoiceLetter(int voice);

// A note as a speech engine should say it: "E flat 3", "F double sharp 4", "B"; the sign alone ("E♭") would
// be read as a letter or not at all.
QString SpokenNote(const SpelledNote& note, bool withOctave = true);

// What the view shows, as one text for a screen reader: "Bass E flat 3, tenor B flat 3, alto G 4, soprano E
// flat 5; five seven in A flat major; you answered one major" (a right answer says nothing more), or, with no
// chord, what the numeral's place says then.
QString ChordReading(const std::optional<ShownChord>& chord);
