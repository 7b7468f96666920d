#pragma once
// What the student chose to drill: a part of a chapter in a mode, or the custom exercise with its chords as
// they stood at the editor's OK. The exercise factory keeps the one in force and hands it to each run.

#include "core/Chord.h"

#include <vector>

struct ExerciseSelection {
    static constexpr int kCustomChapter = -1;

    int chapter = 0; // a chapter of the curriculum, or kCustomChapter
    int part = 0;    // 0-3
    int mode = 0;    // 0 major, 1 minor
    // The custom exercise's chords; empty for a chapter.
    std::vector<Chord> customChords{};

    bool IsCustom() const { return chapter == kCustomChapter; }
    friend bool operator==(const ExerciseSelection&, const ExerciseSelection&) = default;
};
