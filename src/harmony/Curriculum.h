#pragma once
// The chord lists the sixteen chapters teach, as construction calls: one entry per answer slot, in slot
// order.

#include <span>

struct CurriculumEntry {
    int func;     // function number 0-10 (8 It6, 9 Gr6, 10 Fr6)
    int theType;  // -1 triad, 0 seventh chord
    int position; // inversion, 0 root position
};

// The list of a chapter's part (chapter 0-15, part 0-3); empty when the chapter has no such part. Chapter
// Nine has one list whatever the part.
std::span<const CurriculumEntry> CurriculumList(int chapter, int part);

// How many parts a chapter offers (0 outside 0-15).
int CurriculumPartCount(int chapter);
