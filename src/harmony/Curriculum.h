#pragma once
// The generator's view of the curriculum table (core/Curriculum.h): the chord list of a selection, by the
// 0-based chapter index of the selection.

#include "core/Curriculum.h"

#include <span>

// The list of a chapter's part (chapter 0 to kChapters - 1, part 0-3); empty when the chapter has no such
// part. Chapter Nine has one list whatever the part.
std::span<const Chord> CurriculumList(int chapter, int part);

// How many parts a chapter offers (0 outside the curriculum).
int CurriculumPartCount(int chapter);

// Whether "Play New Chord" may choose the chord it chose last in this chapter (0-based); false outside the
// curriculum.
bool CurriculumRepeatsAllowed(int chapter);
