#pragma once
// What the chord view shows and plays: the chord last handed over by the exercise (none before the answer)
// and the three ways of hearing it again, through the program's one player on the channel in force then.

#include "core/ChordShown.h"

#include <functional>
#include <optional>

class CPlayer;
class IClock;
struct Preferences;

class CChordDisplay : public IChordShown {
public:
    static constexpr int kArpeggioNoteMs = 250;

    // The whole chord sounds for the chord duration of `preferences` as it is when it sounds.
    CChordDisplay(CPlayer& player, IClock& clock, const Preferences& preferences);

    void ShowChord(const ShownChord& chord) override;
    void ClearChord() override;
    const std::optional<ShownChord>& Current() const { return current_; }

    // Runs whenever the chord shown changes (the window repaints).
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

    // Bass upward, each voice alone for kArpeggioNoteMs, then the whole chord for the chord duration.
    void PlayArpeggio();
    void PlayBass();
    void PlaySoprano();

private:
    void PlayVoice(int voice, int milliseconds);

    CPlayer& player_;
    IClock& clock_;
    const Preferences& preferences_;
    std::optional<ShownChord> current_;
    std::function<void()> onChange_;
};
