#pragma once
// An in-process General MIDI synthesizer: FluidSynth with the system's SoundFont. It can play through an
// audio driver (FluidSynthMidiOut) or render into memory.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;

class FluidSynthEngine {
public:
    static constexpr double kSampleRate = 44100.0;

    FluidSynthEngine();
    ~FluidSynthEngine();
    FluidSynthEngine(const FluidSynthEngine&) = delete;
    FluidSynthEngine& operator=(const FluidSynthEngine&) = delete;

    // Where Debian installs its .sf2 General MIDI SoundFonts. Its .sf3 ones go to /usr/share/sounds/sf3,
    // which is not searched: the one packaged there takes seconds to load.
    static QString SoundFontFolder() { return QStringLiteral("/usr/share/sounds/sf2"); }
    // The font played first, whatever Debian's default points at: the larger General MIDI fonts have the
    // better piano but start 0.1 s or more later, which the student waits for at every start.
    static QString PreferredSoundFontName() { return QStringLiteral("TimGM6mb.sf2"); }
    static QString DefaultSoundFontName() { return QStringLiteral("default-GM.sf2"); }
    static QStringList SoundFontPatterns() { return {QStringLiteral("*.sf2"), QStringLiteral("*.sf3")}; }

    // The system's General MIDI SoundFont: the preferred one, then the default one, else any .sf2/.sf3 in the
    // same folder; empty when there is none.
    static QString FindSoundFont(const QString& folder = SoundFontFolder());
    // Every readable SoundFont of the folder, in the order they are preferred (FindSoundFont gives the
    // first), each file once however many links lead to it.
    static QStringList FindSoundFonts(const QString& folder = SoundFontFolder());

    // False when `path` is not a regular file or holds no SoundFont.
    bool LoadSoundFont(const QString& path);
    // Channels 0-15; keys, velocities and programs 0-127. A note-on of velocity 0 ends the note.
    void NoteOn(int channel, int key, int velocity);
    void NoteOff(int channel, int key);
    void ProgramChange(int channel, int program);
    // The loaded SoundFont's name for a preset; empty when it has none there.
    QString PresetName(int bank, int program) const;
    // Renders `frames` frames of the left channel into memory.
    std::vector<float> RenderMono(int frames);

    fluid_settings_t* Settings() const { return settings_; }
    fluid_synth_t* Synth() const { return synth_; }

private:
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
};
