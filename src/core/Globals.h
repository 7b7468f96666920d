#pragma once
// Process-wide state shared by every window and model: the selected exercise, the shared values, the fixed
// vocabulary tables and the small message routines several windows use. The chapter and part names are
// filled from the curriculum table (core/Curriculum.h).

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
extern int chordDuration; // ms
inline constexpr int kDefaultChordDuration = 1000;
// The display area's colours (0x00BBGGRR) until the student picks others.
inline constexpr std::uint32_t kDefaultBackColor = 0xC00000;
inline constexpr std::uint32_t kDefaultTextColor = 0xFFFFC0;
extern QString progressFolder;
extern QString customFolder;
extern bool exerciseChosen;

extern QString majorSuffix;
extern QString minorSuffix;
extern QString keyPrefix;
extern QString chapterPrefix;

inline constexpr int kModes = 2;
inline constexpr int kFunctions = 12;
inline constexpr int kPitchClasses = 12;
inline constexpr int kOctaves = 5;

// Table lookups; an index outside the table's bounds throws std::out_of_range and reads nothing.
const QString& FunctionNames(int mode, int function);
const QString& KeyNames(int pitchClass, int mode);
int NoteTable(int octave, int pitchClass);
const QString& ChapterNames(int chapter);
const QString& PartNames(int chapter, int part, int mode);

void BuildChapterNames();
void BuildPartNames();
void BuildKeyNames();
void BuildNoteTable();
void BuildFunctionNames();
// All five, in start-up order.
void BuildTables();

// Puts every shared value back to its start-up state and empties the tables (for a fresh start and for
// tests).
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
