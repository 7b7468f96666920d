#pragma once
// One chord of a custom exercise: a function and an inversion figure, as the editor lists it and the files
// hold it.

#include "core/Chord.h"

#include <QString>
#include <optional>
#include <vector>

inline constexpr int kCustomFunctions = 11; // I ... Fr6
inline constexpr int kCustomInversions = 7; // "5/3" ... "4/2"
inline constexpr int kMaxCustomChords = 12; // the editor's limit and the generator's slots
inline constexpr int kFirstAugmentedSixth = 8;

// The inversion figures a function takes: the first `count` of the seven, the editor selecting `offered`
// first. A chord of one shape (an augmented sixth) takes none, and its entry keeps whatever index it has.
struct CustomFigures {
    int count;
    int offered;
};

class CCustom {
public:
    // Function indexes 0-10: I to vii, N, It6, Gr6, Fr6 (the symbols of FunctionNames).
    int Func() const { return func_; }
    void Func(int function) { func_ = function; }
    // Inversion figure index 0-6: "5/3", "6/3", "6/4" (triads), "7", "6/5", "4/3", "4/2" (sevenths).
    int Position() const { return position_; }
    void Position(int inversion) { position_ = inversion; }
    // The chord the entry stands for; none for a function outside the eleven. An augmented sixth is its one
    // shape whatever inversion index the entry keeps (the file keeps the index as it was given).
    std::optional<Chord> Value() const;
    const QString& Name() const { return name_; }
    void Name(const QString& name) { name_ = name; }
    // The display name in `curMode`: symbol, one space, figure ("V 7"); an augmented sixth alone ("Gr6").
    void CreateName(int curMode);

    // The figure of an inversion index, or the empty text outside 0-6.
    static QString Figure(int position);
    // The figures function `func` (0-10) takes; the one table the editor's inversion list and the file
    // reader share. Throws std::out_of_range for any other function.
    static CustomFigures FiguresOf(int func);
    // Whether an entry of function `func` with inversion index `position` is a chord of a custom exercise.
    static bool TakesFigure(int func, int position);

private:
    int func_ = 0;
    int position_ = 0;
    QString name_;
};

// The chords of a list, in order; entries that are no chord are left out.
std::vector<Chord> ChordsOf(const std::vector<CCustom>& entries);
