#pragma once
// What the student sets in Options and Playback and what the start-up gives them: the chord's length, the
// folders of reports and custom exercises and the display area's colours. The composition root owns the one
// set of them; the models and windows that read or change them are handed it.

#include <QString>
#include <cstdint>

inline constexpr int kDefaultChordDuration = 1000;
// The display area's colours (0x00BBGGRR) until the student picks others.
inline constexpr std::uint32_t kDefaultBackColor = 0xC00000;
inline constexpr std::uint32_t kDefaultTextColor = 0xFFFFC0;

struct Preferences {
    int chordDuration = kDefaultChordDuration; // ms
    // Where the report's open and save start, and where the custom exercise's open starts (empty: the
    // program's folder).
    QString progressFolder;
    QString customFolder;
    std::uint32_t backColor = kDefaultBackColor;
    std::uint32_t textColor = kDefaultTextColor;
};
