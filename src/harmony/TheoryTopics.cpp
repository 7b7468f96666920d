/*
 * Turns a chord and a mode into the manual's topic id by looking up its function and its figure in
 * fixed name tables.
 */
#include "harmony/TheoryTopics.h"

#include <array>
#include <stdexcept>

QString TheoryTopic(const Chord& chord, int mode) {
    if (mode < 0 || mode > 1)
        throw std::out_of_range("mode out of range");
    // Indexed by the enum's value, so the entries of each table must stay in the order of their
    // enum.
    static constexpr std::array<const char*, kChordFunctions> functions = {"I",  "II", "III", "IV", "V",  "VI",
                                                                          "VII", "N",  "It",  "Ger", "Fr"};
    static constexpr std::array<const char*, kChordFigures> figures = {"53", "6", "64", "7", "65", "43", "42"};
    return QStringLiteral("chord.%1.%2.%3")
        .arg(mode == 0 ? QStringLiteral("major") : QStringLiteral("minor"))
        .arg(QLatin1String(functions[static_cast<int>(chord.function())]))
        .arg(QLatin1String(figures[static_cast<int>(chord.figure())]));
}
