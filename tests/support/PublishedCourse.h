/*
 * Holds the course as it is published, for tests to compare the program against: the kPublished
 * table lists chapters 1 to 16 in order, and each PublishedChapter owns its PublishedPart rows in
 * part order. The two flags at the end of a chapter row default to false. The shown table sets
 * oneListForEveryPart only for chapter Nine, and repeatsAllowed only for chapter One. PrintTo
 * below makes a failing row show as "Chapter " plus its word.
 */
#pragma once
// The course as it is published: each chapter's number word, menu item, report entry, and each part's
// captions and chords in both modes, written as the student reads them. The curriculum table is checked
// against it, and the generator's set-up is checked to build exactly these chord sets.

#include <ostream>
#include <vector>

// One part of a chapter, with a major and a minor spelling of each text. The captions name only
// the chords that the part brings in. For example, chapter Four part 2 has the caption "Part 2:
// IV, ii", while its major list also holds I, V, V7, V4/2 and vii6.
struct PublishedPart {
    // The text after "Part N: " names the new chords, not the whole list that follows in the chord
    // fields.
    const char* majorCaption;
    // Same as the major caption, except where a chord's case changes in minor: IV becomes iv, vi
    // becomes VI and iii becomes III, while V7, ii and vii7 keep their spelling.
    const char* minorCaption;
    // The whole set for the part as one string, with names joined by a comma and a space, in the
    // order written here. Earlier chords may drop out: chapter Seven part 4 ("I, V, I6, IV, ...")
    // has no V7, although parts 1 to 3 do.
    const char* majorChords;
    // Follows the major list item for item, with the minor spellings; the dominant chords (V, V7,
    // V6/5) stay as they are.
    const char* minorChords;
};

// One published chapter: the strings the student sees for it in the menu and in the report, plus
// its parts.
struct PublishedChapter {
    // Counts from 1. In kPublished it equals the row's position plus one.
    int number;
    // The number spelled out in English ("One" to "Sixteen"). PrintTo prints this word to name a
    // failing row.
    const char* word;
    // The menu text with one "&" inside it, placed before the digit for chapters 1 to 9 ("&1:
    // ...") and after the leading 1 for chapters 10 to 16 ("1&0: ...").
    const char* menuItem;
    // Written as published, so the format is not uniform. Chapters 1 to 14 begin "ChN: " and
    // chapters 15 and 16 begin "Chapter N: ". Some entries separate chords with commas ("Ch1: I,
    // V, V7"), others with spaces ("Ch4: IV ii ii6").
    const char* reportEntry;
    // Between one and four parts per chapter in kPublished; only chapter Nine has a single part.
    std::vector<PublishedPart> parts;
    // Left false by every chapter row except chapter Nine's, which passes true as the element
    // after its parts.
    bool oneListForEveryPart = false;
    // "Play New Chord" may choose the chord it chose last.
    bool repeatsAllowed = false;
};

// clang-format off
inline const PublishedChapter kPublished[] = {
    {1, "One", "&1: I V V7", "Ch1: I, V, V7", {
        {"Part 1: I, V", "Part 1: i, V", "I, V", "i, V"},
        {"Part 2: I, V, V7", "Part 2: i, V, V7", "I, V, V7", "i, V, V7"},
    }, false, true},
    {2, "Two", "&2: I6 V6 vii6", "Ch2: I6, V6, vii6", {
        {"Part 1: I6", "Part 1: i6", "I, V, V7, I6", "i, V, V7, i6"},
        {"Part 2: I6, V6", "Part 2: i6, V6", "I, V, V7, I6, V6", "i, V, V7, i6, V6"},
        {"Part 3: I6, V6, vii6", "Part 3: i6, V6, vii6", "I, V, V7, I6, V6, vii6", "i, V, V7, i6, V6, vii6"},
    }},
    {3, "Three", "&3: Inversions of V7", "Ch3: Inversions of V7", {
        {"Part 1: V7, V6/5", "Part 1: V7, V6/5", "I, V, V7, V6, V6/5", "i, V, V7, V6, V6/5"},
        {"Part 2: V7, V6/5, V4/3", "Part 2: V7, V6/5, V4/3", "I, V, V7, V6, V6/5, V4/3", "i, V, V7, V6, V6/5, V4/3"},
        {"Part 3: V7, V6/5, V4/3, V4/2", "Part 3: V7, V6/5, V4/3, V4/2",
         "I, V, V7, V6, V6/5, V4/3, V4/2", "i, V, V7, V6, V6/5, V4/3, V4/2"},
    }},
    {4, "Four", "&4: IV ii ii6", "Ch4: IV ii ii6", {
        {"Part 1: IV", "Part 1: iv", "I, V, V7, V4/2, IV", "i, V, V7, V4/2, iv"},
        {"Part 2: IV, ii", "Part 2: iv, ii", "I, V, V7, V4/2, IV, ii, vii6", "i, V, V7, V4/2, iv, ii, vii6"},
        {"Part 3: IV, ii, ii6", "Part 3: iv, ii, ii6",
         "I, V, V7, V4/2, IV, ii, ii6, vii6", "i, V, V7, V4/2, iv, ii, ii6, vii6"},
    }},
    {5, "Five", "&5: vi IV6", "Ch5: vi IV6", {
        {"Part 1: vi", "Part 1: VI", "I, V, V7, IV, ii, ii6, vi", "i, V, V7, iv, ii, ii6, VI"},
        {"Part 2: vi, IV6", "Part 2: VI, iv6", "I, V, V7, IV, ii, ii6, vi, IV6", "i, V, V7, iv, ii, ii6, VI, iv6"},
    }},
    {6, "Six", "&6: ii7", "Ch6: ii7", {
        {"Part 1: ii7", "Part 1: ii7", "I, V, V7, ii, ii7, ii6, IV", "i, V, V7, ii, ii7, ii6, iv"},
        {"Part 2: ii7, ii6/5", "Part 2: ii7, ii6/5",
         "I, V, V7, ii, ii7, ii6, ii6/5, IV", "i, V, V7, ii, ii7, ii6, ii6/5, iv"},
        {"Part 3: ii7, ii6/5, ii4/3", "Part 3: ii7, ii6/5, ii4/3",
         "I, V, V7, ii, ii7, ii6, ii6/5, IV, ii4/3, vi, IV6", "i, V, V7, ii, ii7, ii6, ii6/5, iv, ii4/3, VI, iv6"},
        {"Part 4: ii7, ii6/5, ii4/3, ii4/2", "Part 4: ii7, ii6/5, ii4/3, ii4/2",
         "I, V, V7, ii, ii7, ii6, ii6/5, IV, ii4/3, vi, IV6, ii4/2",
         "i, V, V7, ii, ii7, ii6, ii6/5, iv, ii4/3, VI, iv6, ii4/2"},
    }},
    {7, "Seven", "&7: IV7", "Ch7: IV7", {
        {"Part 1: IV7", "Part 1: iv7",
         "I, V, V7, IV, ii, ii6, IV7, IV6, V4/2", "i, V, V7, iv, ii, ii6, iv7, iv6, V4/2"},
        {"Part 2: IV7, IV6/5", "Part 2: iv7, iv6/5",
         "I, V, V7, IV, ii, ii6, IV7, IV6, IV6/5, vi", "i, V, V7, iv, ii, ii6, iv7, iv6, iv6/5, VI"},
        {"Part 3: IV7, IV6/5, IV4/3", "Part 3: iv7, iv6/5, iv4/3",
         "I, V, V7, IV, ii, ii6, IV7, IV6, IV6/5, vi, IV4/3", "i, V, V7, iv, ii, ii6, iv7, iv6, iv6/5, VI, iv4/3"},
        {"Part 4: IV7, IV6/5, IV4/3, IV4/2", "Part 4: iv7, iv6/5, iv4/3, iv4/2",
         "I, V, I6, IV, ii, ii6, IV7, IV6, IV6/5, vi, IV4/3, IV4/2",
         "i, V, i6, iv, ii, ii6, iv7, iv6, iv6/5, VI, iv4/3, iv4/2"},
    }},
    {8, "Eight", "&8: vii7", "Ch8: vii7", {
        {"Part 1: vii7", "Part 1: vii7", "I, V, V7, V6, V6/5, vii7", "i, V, V7, V6, V6/5, vii7"},
        {"Part 2: vii7, vii6/5", "Part 2: vii7, vii6/5",
         "I, V, V7, V6, V6/5, V4/3, vii6, vii7, vii6/5", "i, V, V7, V6, V6/5, V4/3, vii6, vii7, vii6/5"},
        {"Part 3: vii7, vii6/5, vii4/3", "Part 3: vii7, vii6/5, vii4/3",
         "I, V, IV, ii6, ii6/5, IV7, vii7, vii6/5, vii4/3, vii6", "i, V, iv, ii6, ii6/5, iv7, vii7, vii6/5, vii4/3, vii6"},
        {"Part 4: vii7, vii6/5, vii4/3, vii4/2", "Part 4: vii7, vii6/5, vii4/3, vii4/2",
         "I, V, IV, IV6, vi, ii6, ii6/5, vii7, vii6/5, vii4/3, vii4/2, vii6",
         "i, V, iv, iv6, VI, ii6, ii6/5, vii7, vii6/5, vii4/3, vii4/2, vii6"},
    }},
    {9, "Nine", "&9: iii", "Ch9: iii", {
        {"Part 1: iii", "Part 1: III", "I, V, V6, I6, iii, IV4/2, IV", "i, V, V6, i6, III, iv4/2, iv"},
    }, true},
    {10, "Ten", "1&0: I6/4 ii6/4 V6/4", "Ch10: I6/4, ii6/4, V6/4", {
        {"Part 1: I6/4", "Part 1: i6/4", "I, V, I6, I6/4, V7", "i, V, i6, i6/4, V7"},
        {"Part 2: I6/4, ii6/4", "Part 2: i6/4, ii6/4",
         "I, V, V6, I6/4, V7, IV6, vi, ii6/4, IV6/5, ii4/3", "i, V, V6, i6/4, V7, iv6, VI, ii6/4, iv6/5, ii4/3"},
        {"Part 3: I6/4, ii6/4, V6/4", "Part 3: i6/4, ii6/4, V6/4",
         "I, V, ii7, I6/4, IV6, vi, ii6/4, IV6/5, ii4/3, V4/3, vii6/5, V6/4",
         "i, V, ii7, i6/4, iv6, VI, ii6/4, iv6/5, ii4/3, V4/3, vii6/5, V6/4"},
    }},
    {11, "Eleven", "1&1: iii6/4 IV6/4 vi6/4", "Ch11: iii6/4, IV6/4, vi6/4", {
        {"Part 1: iii6/4", "Part 1: III6/4", "I, V, iii, V6, V6/5, vii7, iii6/4", "i, V, III, V6, V6/5, vii7, III6/4"},
        {"Part 2: iii6/4, IV6/4", "Part 2: III6/4, iv6/4",
         "I, V, IV, IV6, IV6/4, IV4/3, ii4/2, iii6/4", "i, V, iv, iv6, iv6/4, iv4/3, ii4/2, III6/4"},
        {"Part 3: iii6/4, IV6/4, vi6/4", "Part 3: III6/4, iv6/4, VI6/4",
         "I, V, vi, IV6, vi6/4, I6, iii, IV4/2, iii6/4, IV6/4", "i, V, VI, iv6, VI6/4, i6, III, iv4/2, III6/4, iv6/4"},
    }},
    {12, "Twelve", "1&2: I7", "Ch12: I7", {
        {"Part 1: I7", "Part 1: i7", "I, V, I6, iii, I7, vi6, IV6/4", "i, V, i6, III, i7, VI6, iv6/4"},
        {"Part 2: I7, I6/5", "Part 2: i7, i6/5",
         "I, V, I6, iii, I7, I6/5, IV4/2, vi6/4", "i, V, i6, III, i7, i6/5, iv4/2, VI6/4"},
        {"Part 3: I7, I6/5, I4/3", "Part 3: i7, i6/5, i4/3",
         "I, V, I6, iii, I7, I6/5, I4/3, iii6, I6/4", "i, V, i6, III, i7, i6/5, i4/3, III6, i6/4"},
        {"Part 4: I7, I6/5, I4/3, I4/2", "Part 4: i7, i6/5, i4/3, i4/2",
         "I, V, I6, iii, I7, I6/5, I4/3, I4/2, iii6/4, vi6/4", "i, V, i6, III, i7, i6/5, i4/3, i4/2, III6/4, VI6/4"},
    }},
    {13, "Thirteen", "1&3: iii7", "Ch13: iii7", {
        {"Part 1: iii7", "Part 1: III7", "I, V, I6, iii, iii7, IV4/2, vi6/4", "i, V, i6, III, III7, iv4/2, VI6/4"},
        {"Part 2: iii7, iii6/5", "Part 2: III7, III6/5",
         "I, V, I6, iii, iii7, iii6/5, I6/4, iii6, V7", "i, V, i6, III, III7, III6/5, i6/4, III6, V7"},
        {"Part 3: iii7, iii6/5, iii4/3", "Part 3: III7, III6/5, III4/3",
         "I, V, I6, iii, iii7, iii6/5, iii4/3, iii6/4, V6, V6/5, vii7",
         "i, V, i6, III, III7, III6/5, III4/3, III6/4, V6, V6/5, vii7"},
        {"Part 4: iii7, iii6/5, iii4/3, iii4/2", "Part 4: III7, III6/5, III4/3, III4/2",
         "I, V, I6, iii, iii7, iii6/5, iii4/3, iii4/2, ii, V6/4, V4/3, vii6",
         "i, V, i6, III, III7, III6/5, III4/3, III4/2, ii, V6/4, V4/3, vii6"},
    }},
    {14, "Fourteen", "1&4: vi7", "Ch14: vi7", {
        {"Part 1: vi7", "Part 1: VI7", "I, V, vi, vi7, IV6, IV6/5, ii4/3", "i, V, VI, VI7, iv6, iv6/5, ii4/3"},
        {"Part 2: vi7, vi6/5", "Part 2: VI7, VI6/5",
         "I, V, vi, vi7, vi6/5, vi6, IV4/3, ii4/2", "i, V, VI, VI7, VI6/5, VI6, iv4/3, ii4/2"},
        {"Part 3: vi7, vi6/5, vi4/3", "Part 3: VI7, VI6/5, VI4/3",
         "I, V, vi, vi7, vi6/5, vi4/3, vi6/4, IV4/2, iii, I6", "i, V, VI, VI7, VI6/5, VI4/3, VI6/4, iv4/2, III, i6"},
        {"Part 4: vi7, vi6/5, vi4/3, vi4/2", "Part 4: VI7, VI6/5, VI4/3, VI4/2",
         "I, V, vi, vi7, vi6/5, vi4/3, vi4/2, I6/4, iii6, iii6/5, V7, I4/3",
         "i, V, VI, VI7, VI6/5, VI4/3, VI4/2, i6/4, III6, III6/5, V7, i4/3"},
    }},
    {15, "Fifteen", "1&5: Neapolitan", "Chapter 15: Neapolitan", {
        {"Part 1: Neapolitan 5/3", "Part 1: Neapolitan 5/3",
         "I, V, ii, ii7, N, ii6, ii6/5", "i, V, ii, ii7, N, ii6, ii6/5"},
        {"Part 2: Neapolitan Sixth", "Part 2: Neapolitan Sixth",
         "I, V, ii, ii7, N, ii6, ii6/5, N6, IV", "i, V, ii, ii7, N, ii6, ii6/5, N6, iv"},
    }},
    {16, "Sixteen", "1&6: Augmented Sixth", "Chapter 16: Augmented Sixth", {
        {"Part 1: Italian Augmented Sixth", "Part 1: Italian Augmented Sixth",
         "I, V, V7, vi, IV6, IV6/5, ii4/3, It6", "i, V, V7, VI, iv6, iv6/5, ii4/3, It6"},
        {"Part 2: German Augmented Sixth", "Part 2: German Augmented Sixth",
         "I, V, V7, vi, IV6, IV6/5, ii4/3, It6, Gr6", "i, V, V7, VI, iv6, iv6/5, ii4/3, It6, Gr6"},
        {"Part 3: French Augmented Sixth", "Part 3: French Augmented Sixth",
         "I, V, V7, vi, IV6, IV6/5, ii4/3, It6, Gr6, Fr6", "i, V, V7, VI, iv6, iv6/5, ii4/3, It6, Gr6, Fr6"},
    }},
};
// clang-format on

// Failures name the chapter rather than dumping the row's bytes.
inline void PrintTo(const PublishedChapter& chapter, std::ostream* os) {
    *os << "Chapter " << chapter.word;
}
