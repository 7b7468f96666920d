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

inline constexpr int kModes = 2;
inline constexpr int kFunctions = 12;
inline constexpr int kPitchClasses = 12;
inline constexpr int kOctaves = 5;

// Table lookups, ready without any start-up call; an index outside the table's bounds throws
// std::out_of_range and reads nothing. The functions' symbols are the same in every language; the names come
// through translation: the keys in the "KeyNames" context, the chapters' and parts' texts in "Curriculum".
const QString& FunctionNames(int mode, int function);
// The whole name of a key as the program shows it: "Ab Major", "Eb/D# Minor".
QString KeyName(int pitchClass, int mode);
// The mode as a score line and the report's Mode column name it: "Major", "Minor".
QString ModeName(int mode);
int NoteTable(int octave, int pitchClass);
// The chapter's number word ("Seven"); chapter is 0-based, as in the selection.
QString ChapterNames(int chapter);
// The chooser's caption of a part, "Part 1: IV7"; empty for a part the chapter does not have.
QString PartNames(int chapter, int part, int mode);
// The chords of a part as the status bar lists them, "IV7"; empty for a part the chapter does not have.
QString PartChords(int chapter, int part, int mode);
// The Chapters menu's item, "&7: IV7", its shortcut on the number's last digit.
QString ChapterMenuItem(int chapter);
// The report window's entry of a chapter, "Ch7: IV7".
QString ChapterReportEntry(int chapter);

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
void ReportFileError(IPrompts& prompts, int error);
// The message text ReportFileError shows: "Error 53", and the error's text on a second line.
QString FileErrorMessage(int error);
