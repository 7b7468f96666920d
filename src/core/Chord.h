#pragma once
// The vocabulary of harmony: a chord as the student names it, a function and an inversion figure. The
// curriculum's lists, the custom exercises and the answers all speak of chords in these values.

#include <cstdint>

// I to vii, the Neapolitan and the three augmented sixths, in the order of the function names and the
// custom files' function numbers.
enum class ChordFunction : std::uint8_t { I, II, III, IV, V, VI, VII, Neapolitan, Italian, German, French };
inline constexpr int kChordFunctions = 11;

// The seven figures, in the order of the custom files' inversion numbers: the triad in root position, first
// and second inversion, then the seventh chord in root position and its three inversions.
enum class Figure : std::uint8_t { FiveThree, SixThree, SixFour, Seven, SixFive, FourThree, FourTwo };
inline constexpr int kChordFigures = 7;
inline constexpr int kTriadFigures = 3;

constexpr bool IsAugmentedSixth(ChordFunction function) {
    return function >= ChordFunction::Italian;
}
constexpr bool IsSeventh(Figure figure) {
    return static_cast<int>(figure) >= kTriadFigures;
}
// 0 root position, then the inversions: 0-2 for a triad, 0-3 for a seventh chord.
constexpr int Inversion(Figure figure) {
    const int index = static_cast<int>(figure);
    return index < kTriadFigures ? index : index - kTriadFigures;
}
// The figure of inversion `inversion` of a triad or a seventh chord.
constexpr Figure FigureOf(bool seventh, int inversion) {
    return static_cast<Figure>(seventh ? kTriadFigures + inversion : inversion);
}

class Chord {
public:
    constexpr Chord() = default;
    // An augmented sixth has one shape whatever figure it is given: the Italian is a triad, the German and
    // French seventh chords, each in its one position.
    constexpr Chord(ChordFunction function, Figure figure)
        : function_(function), figure_(IsAugmentedSixth(function) ? ShapeOf(function) : figure) {}

    constexpr ChordFunction function() const { return function_; }
    constexpr Figure figure() const { return figure_; }

    friend constexpr bool operator==(const Chord&, const Chord&) = default;

private:
    static constexpr Figure ShapeOf(ChordFunction function) {
        return function == ChordFunction::Italian ? Figure::FiveThree : Figure::Seven;
    }

    ChordFunction function_ = ChordFunction::I;
    Figure figure_ = Figure::FiveThree;
};
