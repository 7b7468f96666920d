/*
 * Looks each chapter up by number, the 0-based index plus one, and answers an index outside 0 to
 * kChapters - 1 with an empty list, zero parts or no repeats.
 */
#include "harmony/Curriculum.h"

std::span<const Chord> CurriculumList(int chapter, int part) {
    if (chapter < 0 || chapter >= kChapters)
        return {};
    const CurriculumChapter& row = CurriculumChapterNumbered(chapter + 1);
    // Such a chapter ignores `part`, even one out of range.
    if (row.oneListForEveryPart)
        return row.parts[0].Chords();
    if (part < 0 || part >= row.partCount)
        return {};
    return row.parts[static_cast<std::size_t>(part)].Chords();
}

int CurriculumPartCount(int chapter) {
    if (chapter < 0 || chapter >= kChapters)
        return 0;
    return CurriculumChapterNumbered(chapter + 1).partCount;
}

bool CurriculumRepeatsAllowed(int chapter) {
    if (chapter < 0 || chapter >= kChapters)
        return false;
    return CurriculumChapterNumbered(chapter + 1).repeatsAllowed;
}
