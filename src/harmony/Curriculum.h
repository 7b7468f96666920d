#pragma once
// The generator's view of the curriculum table (core/Curriculum.h): the chord list of a selection, by the
// 0-based chapter index that ExerciseSelection holds.

#include "core/Curriculum.h"

#include <span>

// The list of a chapter's part (chapter 0-15, part 0-3); empty when the chapter has no such part. Chapter
// Nine has one list whatever the part.
std::span<const CurriculumEntry> CurriculumList(int chapter, int part);

// How many parts a chapter offers (0 outside 0-15).
int CurriculumPartCount(int chapter);
