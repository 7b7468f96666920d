#include "midi/FluidSynthEngine.h"

#include <QDir>
#include <QFileInfo>
#include <fluidsynth.h>
#ifdef TRIADIX_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace {

void QuietLog(int, const char*, void*) {}

#ifdef TRIADIX_HAVE_ALSA
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

// FluidSynth and ALSA report every missing audio back-end on stderr; the program says what matters itself.
void SilenceLibraryLog() {
    static const bool done = [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, QuietLog, nullptr);
#ifdef TRIADIX_HAVE_ALSA
        snd_lib_error_set_handler(QuietAlsa);
#endif
        return true;
    }();
    (void)done;
}

} // namespace

FluidSynthEngine::FluidSynthEngine() {
    SilenceLibraryLog();
    settings_ = new_fluid_settings();
    fluid_settings_setnum(settings_, "synth.sample-rate", kSampleRate);
    // Samples load when a preset is first used, so a full-size font costs little memory.
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings_, "synth.reverb.active", 0);
    fluid_settings_setint(settings_, "synth.chorus.active", 0);
    // Short periods keep the time from a click to the sound small.
    fluid_settings_setint(settings_, "audio.period-size", 256);
    fluid_settings_setint(settings_, "audio.periods", 4);
    synth_ = new_fluid_synth(settings_);
}

FluidSynthEngine::~FluidSynthEngine() {
    if (synth_)
        delete_fluid_synth(synth_);
    if (settings_)
        delete_fluid_settings(settings_);
}

QString FluidSynthEngine::FindSoundFont(const QString& folder) {
    return FindSoundFonts(folder).value(0);
}

QStringList FluidSynthEngine::FindSoundFonts(const QString& folder) {
    const QDir dir(folder);
    QFileInfoList candidates = {QFileInfo(dir.filePath(PreferredSoundFontName())),
                                QFileInfo(dir.filePath(DefaultSoundFontName()))};
    candidates += dir.entryInfoList(SoundFontPatterns(), QDir::Files | QDir::Readable, QDir::Name);
    QStringList fonts, files;
    for (const QFileInfo& font : candidates) {
        const QString file = font.canonicalFilePath();
        if (font.isFile() && font.isReadable() && !files.contains(file)) {
            files.append(file);
            fonts.append(font.absoluteFilePath());
        }
    }
    return fonts;
}

bool FluidSynthEngine::LoadSoundFont(const QString& path) {
    // Only a regular file is read: FluidSynth would wait on a FIFO for a writer for ever.
    if (!synth_ || path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    return fluid_synth_sfload(synth_, QFile::encodeName(path).constData(), 1) != FLUID_FAILED;
}

void FluidSynthEngine::NoteOn(int channel, int key, int velocity) {
    if (velocity == 0)
        fluid_synth_noteoff(synth_, channel, key);
    else
        fluid_synth_noteon(synth_, channel, key, velocity);
}

void FluidSynthEngine::NoteOff(int channel, int key) {
    fluid_synth_noteoff(synth_, channel, key);
}

void FluidSynthEngine::ProgramChange(int channel, int program) {
    fluid_synth_program_change(synth_, channel, program);
}

QString FluidSynthEngine::PresetName(int bank, int program) const {
    if (!synth_ || fluid_synth_sfcount(synth_) == 0)
        return QString();
    // The most recently loaded font is the one the synthesizer plays from.
    fluid_sfont_t* font = fluid_synth_get_sfont(synth_, 0);
    fluid_preset_t* preset = font ? fluid_sfont_get_preset(font, bank, program) : nullptr;
    const char* name = preset ? fluid_preset_get_name(preset) : nullptr;
    return name ? QString::fromLatin1(name).trimmed() : QString();
}

std::vector<float> FluidSynthEngine::RenderMono(int frames) {
    std::vector<float> left(static_cast<size_t>(frames)), right(static_cast<size_t>(frames));
    fluid_synth_write_float(synth_, frames, left.data(), 0, 1, right.data(), 0, 1);
    return left;
}
