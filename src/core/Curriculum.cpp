/*
 * Hands out the constant chapter table; lookup by the student's number reads index number - 1,
 * throwing outside 1 to kChapters.
 */
#include "core/Curriculum.h"

#include <stdexcept>
#include <string>

std::span<const CurriculumChapter, kChapters> Curriculum() {
    return kCurriculum;
}

const CurriculumChapter& CurriculumChapterNumbered(int number) {
    if (number < 1 || number > kChapters)
        throw std::out_of_range("curriculum chapter " + std::to_string(number) + " out of range");
    return kCurriculum[static_cast<std::size_t>(number - 1)];
}
