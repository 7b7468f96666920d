#pragma once
// What every window and model shares: the selected exercise, the shared values, the fixed vocabulary tables
// and the small message routines several windows use. The tables are built on first use and never change;
// the chapter and part names come from the curriculum table (core/Curriculum.h).

#include "core/Curriculum.h" // kChapters and kParts, counted from the curriculum

#include <QString>
#include <array>
#include <cstdint>

class IExerciseHost;
class IPrompts;

struct ExerciseSelectionRecord {
    int chapter = 0; // 0-15, or -1 for the custom exercise
    int part = 0;    // 0-3
    int mode = 0;    // 0 major, 1 minor
};

extern ExerciseSelectionRecord ExerciseSelection;
extern bool exerciseChosen;

inline const QString majorSuffix = QStringLiteral(" Major");
inline const QString minorSuffix = QStringLiteral(" Minor");
inline const QString keyPrefix = QStringLiteral("Key Of ");
inline const QString chapterPrefix = QStringLiteral("Chapter ");

inline constexpr int kModes = 2;
inline constexpr int kFunctions = 12;
inline constexpr int kPitchClasses = 12;
inline constexpr int kOctaves = 5;

// Table lookups, ready without any start-up call; an index outside the table's bounds throws
// std::out_of_range and reads nothing.
const QString& FunctionNames(int mode, int function);
const QString& KeyNames(int pitchClass, int mode);
int NoteTable(int octave, int pitchClass);
const QString& ChapterNames(int chapter);
const QString& PartNames(int chapter, int part, int mode);

// Puts every shared value back to its start-up state (for a fresh start and for tests).
void ResetGlobals();

void SelectExercise(IExerciseHost& host, int chapter, int part, int mode);
void ShowExerciseChooser(IExerciseHost& host, int chapter);

// The application's title, the title of its plain message boxes.
inline const QString kAppTitle = QStringLiteral("Triadix");

// Says what is wrong with `fileName` (with its extension, without its folder) as the name of a file of the
// program: the rule of CommonDialog::CheckFileName it breaks.
void ReportInvalidFileName(IPrompts& prompts, const QString& fileName);
// The message text ReportInvalidFileName shows.
QString InvalidFileNameMessage(const QString& fileName);
void ReportFileError(IPrompts& prompts, int theError);
// The message text ReportFileError shows.
QString FileErrorMessage(int theError);
