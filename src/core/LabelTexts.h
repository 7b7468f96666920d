#pragma once
// The texts of the main window's display and status-bar labels, worked out from the selection and the
// current exercise's figures. The window only puts them on its labels, so they are testable without one.
// They are translated in the "LabelTexts" context.

#include "core/Globals.h"

#include <QString>

// "Chapter One Part Two"-style status text; empty for the custom exercise, whose label is hidden.
QString ChapterLabelText(const ExerciseSelection& selection);
// The chord list of the selected part, or the custom exercise's caption.
QString ChordsLabelText(const ExerciseSelection& selection, const QString& customCaption);
QString ModeLabelText(int mode);
QString KeyLabelText(int pitchClass, int mode);
QString ChordLabelText(int totalChords);
QString ScoreLabelText(int score);
QString YourAnswerLabelText(const QString& answer);
QString CorrectAnswerLabelText(const QString& answer);
QString RightWrongLabelText(bool right);
