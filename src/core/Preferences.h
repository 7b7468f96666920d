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
// "Wrong" is red where the display has its default background.
inline constexpr std::uint32_t kWrongRed = 0x0000FF;
// While high contrast is on the display shows these, whatever colours were chosen (they are kept for when it
// is off): white text (21:1), and "Wrong" in a light red (7.1:1), on black.
inline constexpr std::uint32_t kHighContrastBackColor = 0x000000;
inline constexpr std::uint32_t kHighContrastTextColor = 0xFFFFFF;
inline constexpr std::uint32_t kHighContrastWrongColor = 0x6060FF;

struct Preferences {
    int chordDuration = kDefaultChordDuration; // ms
    // Where the report's open and save start, and where the custom exercise's open starts (empty: the
    // program's folder).
    QString progressFolder;
    QString customFolder;
    std::uint32_t backColor = kDefaultBackColor;
    std::uint32_t textColor = kDefaultTextColor;
    bool highContrast = false;
};

// The display's colours in force (0x00BBGGRR): its background, its texts, and "Wrong".
struct DisplayColors {
    std::uint32_t back;
    std::uint32_t text;
    std::uint32_t wrong;
};

inline DisplayColors DisplayColorsOf(const Preferences& preferences) {
    if (preferences.highContrast)
        return {kHighContrastBackColor, kHighContrastTextColor, kHighContrastWrongColor};
    // Red reads well only on the default dark blue; elsewhere "Wrong" keeps the colour of the texts.
    const bool defaultBack = preferences.backColor == kDefaultBackColor;
    return {preferences.backColor, preferences.textColor, defaultBack ? kWrongRed : preferences.textColor};
}
