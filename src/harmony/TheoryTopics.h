#pragma once
// The manual's theory page of a chord: its topic id, which the page generator writes into the manual's index
// and the windows ask for ("About this chord").

#include "core/Chord.h"

#include <QString>

// "chord.major.V.65": the mode, the function (I-VII, N, It, Ger, Fr) and the figure ("53", "6", "64", "7",
// "65", "43", "42"). Throws std::out_of_range for a mode outside 0-1.
QString TheoryTopic(const Chord& chord, int mode);
