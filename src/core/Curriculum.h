#pragma once
// The curriculum: everything about each chapter in one row, numbered as the student counts them (1, 2 ...).
// The Chapters menu, the status bar, the chooser, the report window and the chord generator all read their
// chapter texts, chord lists and drill rules from here, and the number of chapters is the number of rows:
// adding a chapter means adding its row below and its row in the published-course test, nothing else.
//
// The rest of the program indexes chapters from 0 (the selection, the report's lists), so a reader holding
// such an index asks for chapter index + 1.

#include "core/Chord.h"

#include <QtGlobal>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

inline constexpr int kCurriculumSlots = 12;
inline constexpr int kParts = 4;

// The chord texts below are figures, the same in every language, except where a chord is named in words: those
// are marked for translation, and every reader passes the texts through the "Curriculum" context.
struct CurriculumPart {
    const char* major;                          // the part's chords, "IV7": the chooser's "Part 1: IV7"
    const char* minor;                          // "iv7"
    int count;                                  // slots in use, at least two
    std::array<Chord, kCurriculumSlots> chords; // in slot order; the same list serves both modes

    constexpr std::span<const Chord> Chords() const {
        return {chords.data(), static_cast<std::size_t>(count)};
    }
};

struct CurriculumChapter {
    int number;              // 1, 2 ...
    const char* word;       // "Seven": the status bar and the chooser's title
    const char* menuChords; // "IV7": the Chapters menu's "&7: IV7"
    // The report window's chapter list: "Ch%1: %2" or "Chapter %1: %2" with the chapter's number and chords.
    const char* reportPattern;
    const char* reportChords;
    int partCount;           // 1-4; the parts beyond are empty
    // Chapter Nine drills one list, whatever part is selected.
    bool oneListForEveryPart;
    // Whether "Play New Chord" may choose the chord it chose last (Chapter One, of two or three chords);
    // elsewhere the next chord always differs from the last.
    bool repeatsAllowed;
    std::array<CurriculumPart, kParts> parts;
};

namespace curriculum_rows {

// Functions by their major symbols, so that a list reads like the chord names the student sees.
inline constexpr ChordFunction I = ChordFunction::I;
inline constexpr ChordFunction II = ChordFunction::II;
inline constexpr ChordFunction III = ChordFunction::III;
inline constexpr ChordFunction IV = ChordFunction::IV;
inline constexpr ChordFunction V = ChordFunction::V;
inline constexpr ChordFunction VI = ChordFunction::VI;
inline constexpr ChordFunction VII = ChordFunction::VII;

// One helper per figure ("V6/5" is F65(V)).
constexpr Chord R(ChordFunction f) {
    return {f, Figure::FiveThree};
}
constexpr Chord F6(ChordFunction f) {
    return {f, Figure::SixThree};
}
constexpr Chord F64(ChordFunction f) {
    return {f, Figure::SixFour};
}
constexpr Chord F7(ChordFunction f) {
    return {f, Figure::Seven};
}
constexpr Chord F65(ChordFunction f) {
    return {f, Figure::SixFive};
}
constexpr Chord F43(ChordFunction f) {
    return {f, Figure::FourThree};
}
constexpr Chord F42(ChordFunction f) {
    return {f, Figure::FourTwo};
}
inline constexpr Chord N{ChordFunction::Neapolitan, Figure::FiveThree};
inline constexpr Chord N6{ChordFunction::Neapolitan, Figure::SixThree};
inline constexpr Chord It6{ChordFunction::Italian, Figure::FiveThree};
inline constexpr Chord Gr6{ChordFunction::German, Figure::Seven};
inline constexpr Chord Fr6{ChordFunction::French, Figure::Seven};

// The counts are taken from the lists, so a row cannot disagree with itself; a list longer than the slots
// stops the build (at() throws during constant evaluation).
constexpr CurriculumPart Part(const char* major, const char* minor, std::initializer_list<Chord> chords) {
    CurriculumPart part{major, minor, static_cast<int>(chords.size()), {}};
    std::size_t slot = 0;
    for (const Chord& e : chords)
        part.chords.at(slot++) = e;
    return part;
}

struct ChapterRules {
    bool oneListForEveryPart = false;
    bool repeatsAllowed = false;
};

struct ReportEntry {
    const char* pattern;
    const char* chords;
};

// The report's chapter list abbreviates, except for the chapters named in words.
constexpr ReportEntry Ch(const char* chords) {
    return {QT_TRANSLATE_NOOP("Curriculum", "Ch%1: %2"), chords};
}
constexpr ReportEntry SpelledOut(const char* chords) {
    return {QT_TRANSLATE_NOOP("Curriculum", "Chapter %1: %2"), chords};
}

constexpr CurriculumChapter Chapter(int number, const char* word, const char* menuChords, ReportEntry report,
                                    std::initializer_list<CurriculumPart> parts, ChapterRules rules = {}) {
    CurriculumChapter chapter{number,
                              word,
                              menuChords,
                              report.pattern,
                              report.chords,
                              static_cast<int>(parts.size()),
                              rules.oneListForEveryPart,
                              rules.repeatsAllowed,
                              {}};
    std::size_t p = 0;
    for (const CurriculumPart& part : parts)
        chapter.parts.at(p++) = part;
    return chapter;
}

inline constexpr ChapterRules kOneListForEveryPart{.oneListForEveryPart = true};
inline constexpr ChapterRules kRepeatsAllowed{.repeatsAllowed = true};

// The chapters in the student's order.
// clang-format off
inline constexpr std::array kCurriculum = {
    Chapter(1, QT_TRANSLATE_NOOP("Curriculum", "One"), "I V V7", Ch("I, V, V7"), {
        Part("I, V", "i, V", {R(I), R(V)}),
        Part("I, V, V7", "i, V, V7", {R(I), R(V), F7(V)}),
    }, kRepeatsAllowed),
    Chapter(2, QT_TRANSLATE_NOOP("Curriculum", "Two"), "I6 V6 vii6", Ch("I6, V6, vii6"), {
        Part("I6", "i6", {R(I), R(V), F7(V), F6(I)}),
        Part("I6, V6", "i6, V6", {R(I), R(V), F7(V), F6(I), F6(V)}),
        Part("I6, V6, vii6", "i6, V6, vii6", {R(I), R(V), F7(V), F6(I), F6(V), F6(VII)}),
    }),
    Chapter(3, QT_TRANSLATE_NOOP("Curriculum", "Three"), QT_TRANSLATE_NOOP("Curriculum", "Inversions of V7"),
            Ch(QT_TRANSLATE_NOOP("Curriculum", "Inversions of V7")), {
        Part("V7, V6/5", "V7, V6/5", {R(I), R(V), F7(V), F6(V), F65(V)}),
        Part("V7, V6/5, V4/3", "V7, V6/5, V4/3", {R(I), R(V), F7(V), F6(V), F65(V), F43(V)}),
        Part("V7, V6/5, V4/3, V4/2", "V7, V6/5, V4/3, V4/2",
             {R(I), R(V), F7(V), F6(V), F65(V), F43(V), F42(V)}),
    }),
    Chapter(4, QT_TRANSLATE_NOOP("Curriculum", "Four"), "IV ii ii6", Ch("IV ii ii6"), {
        Part("IV", "iv", {R(I), R(V), F7(V), F42(V), R(IV)}),
        Part("IV, ii", "iv, ii", {R(I), R(V), F7(V), F42(V), R(IV), R(II), F6(VII)}),
        Part("IV, ii, ii6", "iv, ii, ii6",
             {R(I), R(V), F7(V), F42(V), R(IV), R(II), F6(II), F6(VII)}),
    }),
    Chapter(5, QT_TRANSLATE_NOOP("Curriculum", "Five"), "vi IV6", Ch("vi IV6"), {
        Part("vi", "VI", {R(I), R(V), F7(V), R(IV), R(II), F6(II), R(VI)}),
        Part("vi, IV6", "VI, iv6", {R(I), R(V), F7(V), R(IV), R(II), F6(II), R(VI), F6(IV)}),
    }),
    Chapter(6, QT_TRANSLATE_NOOP("Curriculum", "Six"), "ii7", Ch("ii7"), {
        Part("ii7", "ii7", {R(I), R(V), F7(V), R(II), F7(II), F6(II), R(IV)}),
        Part("ii7, ii6/5", "ii7, ii6/5",
             {R(I), R(V), F7(V), R(II), F7(II), F6(II), F65(II), R(IV)}),
        Part("ii7, ii6/5, ii4/3", "ii7, ii6/5, ii4/3",
             {R(I), R(V), F7(V), R(II), F7(II), F6(II), F65(II), R(IV), F43(II), R(VI), F6(IV)}),
        Part("ii7, ii6/5, ii4/3, ii4/2", "ii7, ii6/5, ii4/3, ii4/2",
             {R(I), R(V), F7(V), R(II), F7(II), F6(II), F65(II), R(IV), F43(II), R(VI), F6(IV), F42(II)}),
    }),
    Chapter(7, QT_TRANSLATE_NOOP("Curriculum", "Seven"), "IV7", Ch("IV7"), {
        Part("IV7", "iv7", {R(I), R(V), F7(V), R(IV), R(II), F6(II), F7(IV), F6(IV), F42(V)}),
        Part("IV7, IV6/5", "iv7, iv6/5",
             {R(I), R(V), F7(V), R(IV), R(II), F6(II), F7(IV), F6(IV), F65(IV), R(VI)}),
        Part("IV7, IV6/5, IV4/3", "iv7, iv6/5, iv4/3",
             {R(I), R(V), F7(V), R(IV), R(II), F6(II), F7(IV), F6(IV), F65(IV), R(VI), F43(IV)}),
        Part("IV7, IV6/5, IV4/3, IV4/2", "iv7, iv6/5, iv4/3, iv4/2",
             {R(I), R(V), F6(I), R(IV), R(II), F6(II), F7(IV), F6(IV), F65(IV), R(VI), F43(IV), F42(IV)}),
    }),
    Chapter(8, QT_TRANSLATE_NOOP("Curriculum", "Eight"), "vii7", Ch("vii7"), {
        Part("vii7", "vii7", {R(I), R(V), F7(V), F6(V), F65(V), F7(VII)}),
        Part("vii7, vii6/5", "vii7, vii6/5",
             {R(I), R(V), F7(V), F6(V), F65(V), F43(V), F6(VII), F7(VII), F65(VII)}),
        Part("vii7, vii6/5, vii4/3", "vii7, vii6/5, vii4/3",
             {R(I), R(V), R(IV), F6(II), F65(II), F7(IV), F7(VII), F65(VII), F43(VII), F6(VII)}),
        Part("vii7, vii6/5, vii4/3, vii4/2", "vii7, vii6/5, vii4/3, vii4/2",
             {R(I), R(V), R(IV), F6(IV), R(VI), F6(II), F65(II), F7(VII), F65(VII), F43(VII), F42(VII), F6(VII)}),
    }),
    Chapter(9, QT_TRANSLATE_NOOP("Curriculum", "Nine"), "iii", Ch("iii"), {
        Part("iii", "III", {R(I), R(V), F6(V), F6(I), R(III), F42(IV), R(IV)}),
    }, kOneListForEveryPart),
    Chapter(10, QT_TRANSLATE_NOOP("Curriculum", "Ten"), "I6/4 ii6/4 V6/4", Ch("I6/4, ii6/4, V6/4"), {
        Part("I6/4", "i6/4", {R(I), R(V), F6(I), F64(I), F7(V)}),
        Part("I6/4, ii6/4", "i6/4, ii6/4",
             {R(I), R(V), F6(V), F64(I), F7(V), F6(IV), R(VI), F64(II), F65(IV), F43(II)}),
        Part("I6/4, ii6/4, V6/4", "i6/4, ii6/4, V6/4",
             {R(I), R(V), F7(II), F64(I), F6(IV), R(VI), F64(II), F65(IV), F43(II), F43(V), F65(VII), F64(V)}),
    }),
    Chapter(11, QT_TRANSLATE_NOOP("Curriculum", "Eleven"), "iii6/4 IV6/4 vi6/4", Ch("iii6/4, IV6/4, vi6/4"), {
        Part("iii6/4", "III6/4", {R(I), R(V), R(III), F6(V), F65(V), F7(VII), F64(III)}),
        Part("iii6/4, IV6/4", "III6/4, iv6/4",
             {R(I), R(V), R(IV), F6(IV), F64(IV), F43(IV), F42(II), F64(III)}),
        Part("iii6/4, IV6/4, vi6/4", "III6/4, iv6/4, VI6/4",
             {R(I), R(V), R(VI), F6(IV), F64(VI), F6(I), R(III), F42(IV), F64(III), F64(IV)}),
    }),
    Chapter(12, QT_TRANSLATE_NOOP("Curriculum", "Twelve"), "I7", Ch("I7"), {
        Part("I7", "i7", {R(I), R(V), F6(I), R(III), F7(I), F6(VI), F64(IV)}),
        Part("I7, I6/5", "i7, i6/5", {R(I), R(V), F6(I), R(III), F7(I), F65(I), F42(IV), F64(VI)}),
        Part("I7, I6/5, I4/3", "i7, i6/5, i4/3",
             {R(I), R(V), F6(I), R(III), F7(I), F65(I), F43(I), F6(III), F64(I)}),
        Part("I7, I6/5, I4/3, I4/2", "i7, i6/5, i4/3, i4/2",
             {R(I), R(V), F6(I), R(III), F7(I), F65(I), F43(I), F42(I), F64(III), F64(VI)}),
    }),
    Chapter(13, QT_TRANSLATE_NOOP("Curriculum", "Thirteen"), "iii7", Ch("iii7"), {
        Part("iii7", "III7", {R(I), R(V), F6(I), R(III), F7(III), F42(IV), F64(VI)}),
        Part("iii7, iii6/5", "III7, III6/5",
             {R(I), R(V), F6(I), R(III), F7(III), F65(III), F64(I), F6(III), F7(V)}),
        Part("iii7, iii6/5, iii4/3", "III7, III6/5, III4/3",
             {R(I), R(V), F6(I), R(III), F7(III), F65(III), F43(III), F64(III), F6(V), F65(V), F7(VII)}),
        Part("iii7, iii6/5, iii4/3, iii4/2", "III7, III6/5, III4/3, III4/2",
             {R(I), R(V), F6(I), R(III), F7(III), F65(III), F43(III), F42(III), R(II), F64(V), F43(V), F6(VII)}),
    }),
    Chapter(14, QT_TRANSLATE_NOOP("Curriculum", "Fourteen"), "vi7", Ch("vi7"), {
        Part("vi7", "VI7", {R(I), R(V), R(VI), F7(VI), F6(IV), F65(IV), F43(II)}),
        Part("vi7, vi6/5", "VI7, VI6/5",
             {R(I), R(V), R(VI), F7(VI), F65(VI), F6(VI), F43(IV), F42(II)}),
        Part("vi7, vi6/5, vi4/3", "VI7, VI6/5, VI4/3",
             {R(I), R(V), R(VI), F7(VI), F65(VI), F43(VI), F64(VI), F42(IV), R(III), F6(I)}),
        Part("vi7, vi6/5, vi4/3, vi4/2", "VI7, VI6/5, VI4/3, VI4/2",
             {R(I), R(V), R(VI), F7(VI), F65(VI), F43(VI), F42(VI), F64(I), F6(III), F65(III), F7(V), F43(I)}),
    }),
    Chapter(15, QT_TRANSLATE_NOOP("Curriculum", "Fifteen"), QT_TRANSLATE_NOOP("Curriculum", "Neapolitan"),
            SpelledOut(QT_TRANSLATE_NOOP("Curriculum", "Neapolitan")), {
        Part(QT_TRANSLATE_NOOP("Curriculum", "Neapolitan 5/3"),
             QT_TRANSLATE_NOOP("Curriculum", "Neapolitan 5/3"), {R(I), R(V), R(II), F7(II), N, F6(II), F65(II)}),
        Part(QT_TRANSLATE_NOOP("Curriculum", "Neapolitan Sixth"),
             QT_TRANSLATE_NOOP("Curriculum", "Neapolitan Sixth"),
             {R(I), R(V), R(II), F7(II), N, F6(II), F65(II), N6, R(IV)}),
    }),
    Chapter(16, QT_TRANSLATE_NOOP("Curriculum", "Sixteen"), QT_TRANSLATE_NOOP("Curriculum", "Augmented Sixth"),
            SpelledOut(QT_TRANSLATE_NOOP("Curriculum", "Augmented Sixth")), {
        Part(QT_TRANSLATE_NOOP("Curriculum", "Italian Augmented Sixth"),
             QT_TRANSLATE_NOOP("Curriculum", "Italian Augmented Sixth"),
             {R(I), R(V), F7(V), R(VI), F6(IV), F65(IV), F43(II), It6}),
        Part(QT_TRANSLATE_NOOP("Curriculum", "German Augmented Sixth"),
             QT_TRANSLATE_NOOP("Curriculum", "German Augmented Sixth"),
             {R(I), R(V), F7(V), R(VI), F6(IV), F65(IV), F43(II), It6, Gr6}),
        Part(QT_TRANSLATE_NOOP("Curriculum", "French Augmented Sixth"),
             QT_TRANSLATE_NOOP("Curriculum", "French Augmented Sixth"),
             {R(I), R(V), F7(V), R(VI), F6(IV), F65(IV), F43(II), It6, Gr6, Fr6}),
    }),
};
// clang-format on

// Readers rely on this shape: rows in the student's order, every chapter with at least one part and no gap
// before its last, every list at least two chords long, and only a single-part chapter sharing its list.
constexpr bool CurriculumIsWellFormed() {
    for (std::size_t c = 0; c < kCurriculum.size(); ++c) {
        const CurriculumChapter& chapter = kCurriculum[c];
        if (chapter.number != static_cast<int>(c) + 1 || !chapter.word || !chapter.menuChords ||
            !chapter.reportPattern || !chapter.reportChords)
            return false;
        if (chapter.partCount < 1 || (chapter.oneListForEveryPart && chapter.partCount != 1))
            return false;
        for (int p = 0; p < kParts; ++p) {
            const CurriculumPart& part = chapter.parts[static_cast<std::size_t>(p)];
            const bool used = p < chapter.partCount;
            if (used != (part.major != nullptr) || used != (part.minor != nullptr))
                return false;
            if (used ? part.count < 2 : part.count != 0)
                return false;
        }
    }
    return true;
}
static_assert(CurriculumIsWellFormed(), "a curriculum row is out of order, has a gap or a too short list");

} // namespace curriculum_rows

using curriculum_rows::kCurriculum;
inline constexpr int kChapters = static_cast<int>(kCurriculum.size());

// The chapters in the student's order.
std::span<const CurriculumChapter, kChapters> Curriculum();

// The chapter the student calls `number`; throws std::out_of_range outside 1 to kChapters.
const CurriculumChapter& CurriculumChapterNumbered(int number);
