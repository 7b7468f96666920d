/*
 * Answers questions about a custom exercise entry, which is a function index and an inversion
 * index. It can give the figure text, the figures a function takes, the display name, and the
 * chord the entry stands for. The shared table kFigures is read by FiguresOf, TakesFigure and the
 * file reader. Value turns one entry into a Chord, and ChordsOf gathers those chords for a whole
 * list.
 */
#include "custom/CCustom.h"

#include "core/Globals.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// I to vii in every figure; the Neapolitan as the triad in root position and first inversion, its sixth
// offered first; the augmented sixths in their one shape.
constexpr CustomFigures kFigures[kCustomFunctions] = {
    {7, 0}, {7, 0}, {7, 0}, {7, 0}, {7, 0}, {7, 0}, {7, 0}, {2, 1}, {0, 0}, {0, 0}, {0, 0},
};

} // namespace

QString CCustom::Figure(int position) {
    static const char* const kFigureTexts[kCustomInversions] = {"5/3", "6/3", "6/4", "7",
                                                                "6/5", "4/3", "4/2"};
    if (position < 0 || position >= kCustomInversions)
        return QString();
    return QString::fromLatin1(kFigureTexts[position]);
}

CustomFigures CCustom::FiguresOf(int func) {
    if (func < 0 || func >= kCustomFunctions)
        throw std::out_of_range("custom exercise function " + std::to_string(func) + " out of range");
    return kFigures[func];
}

bool CCustom::TakesFigure(int func, int position) {
    if (func < 0 || func >= kCustomFunctions)
        return false;
    const CustomFigures figures = kFigures[func];
    // A count of 0 accepts any index: function 9 with index 5 passes. N has a count of 2, so it
    // takes only 0 or 1, and index 2 ("6/4") is refused.
    return figures.count == 0 || (position >= 0 && position < figures.count);
}

void CCustom::CreateName(int curMode) {
    const QString& symbol = FunctionNames(curMode, func_);
    // Function 4 at index 3 is named with its symbol, a space and "7". Functions from index 8 up
    // are named with their symbol only.
    name_ = func_ >= kFirstAugmentedSixth ? symbol : symbol + QLatin1Char(' ') + Figure(position_);
}

std::optional<Chord> CCustom::Value() const {
    if (func_ < 0 || func_ >= kCustomFunctions)
        return std::nullopt;
    const auto function = static_cast<ChordFunction>(func_);
    // The entry's inversion index plays no part here, so any index still gives root position.
    if (IsAugmentedSixth(function))
        return Chord(function, ::Figure::FiveThree);
    // This checks the index against the figures a Chord can have. It does not check the function's
    // own count from kFigures.
    if (position_ < 0 || position_ >= kChordFigures)
        return std::nullopt;
    return Chord(function, static_cast<::Figure>(position_));
}

std::vector<Chord> ChordsOf(const std::vector<CCustom>& entries) {
    std::vector<Chord> chords;
    // At most one chord per entry, so one allocation is enough.
    chords.reserve(entries.size());
    for (const CCustom& entry : entries)
        if (const auto chord = entry.Value())
            chords.push_back(*chord);
    return chords;
}
