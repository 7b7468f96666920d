#pragma once
// The General MIDI instrument names, so that a program number tells the student what it sounds like.

#include <QString>

inline constexpr int kPrograms = 128;

// The name of program `program` (0-127, as sent; the student counts from 1) in the language of the
// program's texts; empty outside that range.
QString GeneralMidiName(int program);
