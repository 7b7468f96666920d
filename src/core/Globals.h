#pragma once
// What every window and model shares: the fixed vocabulary tables, the selection of an exercise and the small
// message routines several windows use. The tables are built on first use and never change;
// the chapter and part names come from the curriculum table (core/Curriculum.h).

#include "core/Curriculum.h" // kChapters and kParts, counted from the curriculum
#include "core/ExerciseSelection.h"

#include <QString>
#include <array>
#include <cstdint>

class IExerciseHost;
class IPrompts;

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

// Ends the host's exercise and makes a new one of the selection the current one: a part of a chapter, or the
// custom exercise of `customChords` (a copy: later edits reach no exercise until selected again).
void SelectExercise(IExerciseHost& host, int chapter, int part, int mode);
void SelectCustomExercise(IExerciseHost& host, int mode, std::vector<Chord> customChords);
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
