#pragma once
// The curriculum: everything about each of the sixteen chapters in one row, numbered as the student counts
// them (1-16). The Chapters menu, the status bar, the chooser, the report window and the chord generator all
// read their chapter texts and chord lists from here; adding or changing a chapter means editing its row in
// Curriculum.cpp and nothing else.
//
// The rest of the program indexes chapters from 0 (ExerciseSelection.chapter, the report's lists), so a
// reader holding such an index asks for chapter index + 1.

#include "core/Globals.h"

#include <array>
#include <span>

// One answer slot as a construction call.
struct CurriculumEntry {
    int func;     // function number 0-10 (7 N, 8 It6, 9 Gr6, 10 Fr6)
    int theType;  // -1 triad, 0 seventh chord
    int position; // inversion, 0 root position
};

inline constexpr int kCurriculumSlots = 12;

struct CurriculumPart {
    const char* major;                                    // the chooser's caption, "Part 1: IV7"
    const char* minor;                                    // "Part 1: iv7"
    int count;                                            // slots in use, at least two
    std::array<CurriculumEntry, kCurriculumSlots> chords; // in slot order; the same list serves both modes

    std::span<const CurriculumEntry> Chords() const {
        return {chords.data(), static_cast<std::size_t>(count)};
    }
};

struct CurriculumChapter {
    int number;              // 1-16
    const char* word;        // "Seven": the status bar and the chooser's title
    const char* menuItem;    // "&7: IV7"
    const char* reportEntry; // "Ch7: IV7": the report window's chapter list
    int partCount;           // 1-4; the parts beyond are empty
    // Chapter Nine drills one list, whatever part is selected.
    bool oneListForEveryPart;
    std::array<CurriculumPart, kParts> parts;
};

// The chapters in the student's order.
std::span<const CurriculumChapter, kChapters> Curriculum();

// The chapter the student calls `number`; throws std::out_of_range outside 1-16.
const CurriculumChapter& CurriculumChapterNumbered(int number);
