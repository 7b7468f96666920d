#pragma once
// A chord of the curriculum in a mode as the generator uses it: its tones, from which it is voiced, and its
// name as the answer buttons show it.

#include "core/Chord.h"

#include <QString>
#include <array>

// Elements 0-3 are the chord's tones from the bass up, 4-6 the tones a fourth voice may double; each a pitch
// number 1-12 above the tonic, 0 for none.
inline constexpr int kChordTones = 4;
inline constexpr int kChordRowElements = 7;
using ChordRow = std::array<int, kChordRowElements>;

// Both throw std::out_of_range for a mode outside 0-1. The augmented sixths read the same in both modes; the
// Neapolitan is always a triad, though its name takes the figure it is given.
ChordRow ChordTones(const Chord& chord, int mode);
QString ChordName(const Chord& chord, int mode);

// The figure as the name writes it: "", "6", "6/4", "7", "6/5", "4/3", "4/2".
QString FigureText(Figure figure);
