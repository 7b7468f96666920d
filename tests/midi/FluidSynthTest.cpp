/*
 * Runs the player and the FluidSynth output against the real synthesizer, rendering to memory.
 * EngineSink feeds the player's MIDI calls straight into an engine, and the rendered samples are
 * measured for chord clarity, release, and sustain by instrument. Other tests check the real
 * output's open failures and the cause text the player shows for each. They also check the order
 * in which SoundFonts are found in a folder, a SoundFont chosen in place of the folder's, refusal
 * of files that are not regular, and the library names and versions reported. Fixture setup
 * requires an installed SoundFont.
 */
#include "core/Preferences.h"
#include "midi/CPlayer.h"
#include "midi/FluidSynthEngine.h"
#include "midi/FluidSynthMidiOut.h"
#include "midi/PlaybackForm.h"
#include "support/FakeClock.h"
#include "support/FakePrompts.h"
#include "support/FifoRescue.h"
#include "support/SoundChecks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <cmath>
#include <fcntl.h>
#include <fluidsynth.h>
#include <gtest/gtest.h>
#include <pulse/version.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A MIDI output that plays straight into an engine rendering to memory.
class EngineSink : public IMidiOutPort {
public:
    // Lets a CPlayer drive an engine without an audio device.
    explicit EngineSink(FluidSynthEngine& e) : engine(e) {}
    FluidSynthEngine& engine;
    // Every call reports success (0), and the open always yields handle 1.
    int Open(std::int32_t& handle) override {
        handle = 1;
        return 0;
    }
    int NoteOn(std::int32_t, int channel, int key, int velocity) override {
        engine.NoteOn(channel, key, velocity);
        return 0;
    }
    // Release velocity is dropped because the engine's NoteOff takes only channel and key.
    int NoteOff(std::int32_t, int channel, int key, int) override {
        engine.NoteOff(channel, key);
        return 0;
    }
    int ProgramChange(std::int32_t, int channel, int program) override {
        engine.ProgramChange(channel, program);
        return 0;
    }
    int Close(std::int32_t) override { return 0; }
    // Preset names come from the loaded SoundFont with 0 as the first argument, so the player has
    // names other than the built-in fallback.
    QString PresetName(std::int32_t, int program) const override { return engine.PresetName(0, program); }
};

// Plays the player's messages for a C major chord (C3 G3 E4 C5) on the font's piano and checks that the four
// pitches sound, stand well above the notes between them, and stop at the note-offs.
void ExpectChordHeard(const QString& font) {
    // Tags every failure below with the font path, since the function runs once for each font
    // tested.
    SCOPED_TRACE(font.toStdString());
    FluidSynthEngine engine;
    ASSERT_TRUE(engine.LoadSoundFont(font));
    // The messages the player packs for a C major chord: C3 G3 E4 C5.
    FakePrompts prompts;
    EngineSink sink(engine);
    QTemporaryDir dir;
    CPlayer player(sink, prompts, dir.filePath(QStringLiteral("MTemp.tdx")));
    // C3 G3 E4 C5 as MIDI keys 48, 55, 64 and 72.
    const int chord[] = {48, 55, 64, 72};
    const CPlayer::SoundingNotes notes = player.NotesOn(chord);
    // These 2205 samples are rendered and thrown away so the attacks stay out of the measured
    // block.
    engine.RenderMono(2205); // let the attacks pass
    const std::vector<float> held = engine.RenderMono(22050);

    double loudest = 0;
    for (float s : held)
        loudest = std::max(loudest, static_cast<double>(std::abs(s)));
    // A peak of at most 0.01 means nothing sounded, and the spectral check would then say nothing.
    ASSERT_GT(loudest, 0.01) << "the synthesizer made no sound";

    EXPECT_GT(CMajorChordClarity(held), 20);

    player.NotesOff(notes);
    // 44100 samples are rendered and discarded to let the releases die out. The next block's peak
    // must be under a twentieth of the held peak, for example under 0.02 if the held peak was 0.4.
    engine.RenderMono(44100);
    const std::vector<float> after = engine.RenderMono(4410);
    double rest = 0;
    for (float s : after)
        rest = std::max(rest, static_cast<double>(std::abs(s)));
    EXPECT_LT(rest, loudest / 20) << "note-offs silence the chord";
}

class FluidSynthTest : public ::testing::Test {
protected:
    // An empty result fails setup, so no test in this fixture runs without a font.
    void SetUp() override {
        font = FluidSynthEngine::FindSoundFont();
        ASSERT_FALSE(font.isEmpty()) << "the General MIDI SoundFont is installed by scripts/install-deps.sh";
    }
    QString font;
};

TEST_F(FluidSynthTest, RenderedChordHoldsItsFourPitchesAndNoOther) {
    ExpectChordHeard(font);
}

// Each General MIDI font Debian packages, where installed, plays the piano chord; the preferred one is the
// one the program finds first, whatever Debian's default points at.
struct PackagedFont {
    const char* name;
    const char* path;
};

class PackagedFontTest : public ::testing::TestWithParam<PackagedFont> {};

// Each packaged font is tried only where it is installed and readable; otherwise the test is
// skipped.
TEST_P(PackagedFontTest, PlaysThePianoChord) {
    const QString path = QString::fromLatin1(GetParam().path);
    if (!QFileInfo(path).isReadable())
        GTEST_SKIP() << GetParam().path << " is not installed";
    ExpectChordHeard(path);
    // Only the file carrying the preferred name must be what FindSoundFont picks. The others just
    // need to play.
    if (QFileInfo(path).fileName() == FluidSynthEngine::PreferredSoundFontName()) {
        EXPECT_EQ(FluidSynthEngine::FindSoundFont().toStdString(), path.toStdString());
    }
}

// The entry's short name becomes the test name suffix, since paths cannot be used as test names.
INSTANTIATE_TEST_SUITE_P(Debian, PackagedFontTest,
                         ::testing::Values(PackagedFont{"TimGM6mb", "/usr/share/sounds/sf2/TimGM6mb.sf2"},
                                           PackagedFont{"FluidR3", "/usr/share/sounds/sf2/FluidR3_GM.sf2"},
                                           PackagedFont{"MuseScoreGeneralLite",
                                                        "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"}),
                         [](const ::testing::TestParamInfo<PackagedFont>& info) {
                             return std::string(info.param.name);
                         });

// The instrument chosen in the playback settings reaches the synthesizer: a church organ holds its chord
// at full strength, where the piano's dies away.
TEST_F(FluidSynthTest, TheChosenOrganSoundsUnlikeThePiano) {
    struct Heard {
        QString name;
        double early, late;
    };
    // Each program gets a fresh engine, player and settings form. Moving the slider and pressing
    // Send is the path the program change takes to the synthesizer.
    auto play = [&](int program) {
        FluidSynthEngine engine;
        EXPECT_TRUE(engine.LoadSoundFont(font));
        EngineSink sink(engine);
        FakePrompts prompts;
        FakeClock clock;
        QTemporaryDir dir;
        CPlayer player(sink, prompts, dir.filePath(QStringLiteral("MTemp.tdx")));
        Preferences preferences;
        PlaybackForm settings(player, clock, preferences);
        settings.ProgramSlider->setValue(program);
        settings.SendButton->click();
        const int chord[] = {48, 55, 64, 72};
        player.NotesOn(chord);
        const std::vector<float> sound =
            engine.RenderMono(static_cast<int>(FluidSynthEngine::kSampleRate * 3));
        // Converts seconds to a sample index at the engine's rate, so the early window is 0.1–0.5
        // s and the late window 2.5–3.0 s of the 3 s rendered.
        const auto at = [](double seconds) {
            return static_cast<size_t>(seconds * FluidSynthEngine::kSampleRate);
        };
        return Heard{settings.InstrumentLabel->text(), Rms(sound, at(0.1), at(0.5)),
                     Rms(sound, at(2.5), at(3.0))};
    };
    const Heard piano = play(0);
    const Heard organ = play(19);
    ASSERT_GT(piano.early, 0.01) << "the synthesizer made no sound";
    ASSERT_GT(organ.early, 0.01);
    EXPECT_FALSE(organ.name.isEmpty());
    EXPECT_NE(organ.name, piano.name) << "the SoundFont names its presets";
    // The late-to-early level ratio separates the two: above 0.7 means the sound is sustained,
    // below 0.5 means it has decayed.
    EXPECT_GT(organ.late / organ.early, 0.7) << "the organ holds";
    EXPECT_LT(piano.late / piano.early, 0.5) << "the piano dies away";
}

TEST_F(FluidSynthTest, OpenFailsCleanlyAndSaysWhy) {
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty"));
    const QString broken = dir.filePath(QStringLiteral("broken"));
    ASSERT_TRUE(QDir().mkpath(empty));
    ASSERT_TRUE(QDir().mkpath(broken));
    {
        QFile junk(broken + QStringLiteral("/default-GM.sf2"));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("not a SoundFont");
    }
    const QString fontFolder = QFileInfo(font).absolutePath();
    const QString missing = dir.filePath(QStringLiteral("no-such-folder"));
    struct Case {
        const char* name;
        QString folder;
        QStringList drivers;
        int result;
        QString cause;
    };
    // The cause names what was tried. A missing folder and an empty folder give the same search
    // text. A bad file is named by its path. The drivers are listed as "the X driver" for one, and
    // as "a, b and c drivers" for three.
    const Case cases[] = {
        {"missing folder",
         missing,
         {QStringLiteral("no-such-driver")},
         FluidSynthMidiOut::kNoSoundFont,
         "No SoundFont was found: looked for TimGM6mb.sf2 and default-GM.sf2, then any .sf2 or .sf3 file, "
         "in " +
             missing + "."},
        {"folder without fonts",
         empty,
         {QStringLiteral("no-such-driver")},
         FluidSynthMidiOut::kNoSoundFont,
         "No SoundFont was found: looked for TimGM6mb.sf2 and default-GM.sf2, then any .sf2 or .sf3 file, "
         "in " +
             empty + "."},
        {"unreadable font",
         broken,
         {QStringLiteral("no-such-driver")},
         FluidSynthMidiOut::kNoSoundFont,
         "The SoundFont " + broken + "/default-GM.sf2 could not be loaded."},
        {"one driver",
         fontFolder,
         {QStringLiteral("no-such-driver")},
         FluidSynthMidiOut::kNoAudioDevice,
         QStringLiteral("No audio output could be opened: tried the no-such-driver driver.")},
        {"three drivers",
         fontFolder,
         {QStringLiteral("none-1"), QStringLiteral("none-2"), QStringLiteral("none-3")},
         FluidSynthMidiOut::kNoAudioDevice,
         QStringLiteral("No audio output could be opened: tried the none-1, none-2 and none-3 drivers.")},
    };
    // Each case builds a fresh output. After a failed open, the handle stays 0, and both Close and
    // NoteOn on a handle that was never opened return nonzero.
    for (const Case& c : cases) {
        std::int32_t handle = 0;
        FluidSynthMidiOut out(c.folder, c.drivers);
        EXPECT_EQ(out.Open(handle), c.result) << c.name;
        EXPECT_EQ(handle, 0) << c.name << ": a failed open names no connection";
        EXPECT_EQ(out.FailureCause(), c.cause) << c.name;
        EXPECT_NE(out.Close(41), 0) << c.name << ": closing a connection that was never opened fails";
        EXPECT_NE(out.NoteOn(41, 0, 60, 127), 0) << c.name;
    }
}

// The player's failure box with the real output: the cause comes from what the output tried.
TEST_F(FluidSynthTest, FailureBoxNamesTheMissingSoundFontFolder) {
    QTemporaryDir dir;
    // The temporary folder holds no font, so the open fails at the SoundFont search before any
    // driver is tried.
    FluidSynthMidiOut out(dir.path());
    FakePrompts prompts;
    CPlayer player(out, prompts, dir.filePath(QStringLiteral("MTemp.tdx")));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].title, "MIDI Configuration Failure");
    EXPECT_EQ(prompts.boxes[0].text, "I was unable to set up MIDI output.\nNo SoundFont was found: looked "
                                     "for TimGM6mb.sf2 and default-GM.sf2, then any "
                                     ".sf2 or .sf3 file, in " +
                                         dir.path() + ".");
}

TEST_F(FluidSynthTest, FailureBoxNamesTheAudioDriversTried) {
    QTemporaryDir dir;
    FluidSynthMidiOut out;
    FakePrompts prompts;
    CPlayer player(out, prompts, dir.filePath(QStringLiteral("MTemp.tdx")));
    // On a machine where the default drivers find audio, no box appears, so the test is skipped
    // instead of failing.
    if (prompts.boxes.empty())
        GTEST_SKIP() << "this machine has an audio output, so the default drivers cannot fail here";
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text,
              QStringLiteral("I was unable to set up MIDI output.\nNo audio output could "
                             "be opened: tried the pulseaudio and alsa drivers."));
}

// The preferred font first, then Debian's default (a link to whichever font it chose), then any other by
// name; each file once, whatever the links.
TEST_F(FluidSynthTest, FindsThePreferredFontFirstThenTheDefaultThenAnyOther) {
    using Link = std::pair<const char*, const char*>;
    struct Case {
        const char* name;
        std::vector<const char*> files;
        std::vector<Link> links;
        QStringList found;
    };
    // The expected order is the preferred font, then the default, then the rest by name. A default
    // link that resolves to a font already listed drops out, either the link itself or its target.
    // A link to a missing file is skipped.
    const Case cases[] = {
        {"no font", {"notes.txt"}, {}, {}},
        {"any fonts, by name", {"notes.txt", "zeta.sf3", "alpha.sf2"}, {}, {"alpha.sf2", "zeta.sf3"}},
        {"the default before any other",
         {"zeta.sf3", "alpha.sf2", "default-GM.sf2"},
         {},
         {"default-GM.sf2", "alpha.sf2", "zeta.sf3"}},
        {"the preferred before the default",
         {"FluidR3_GM.sf2", "default-GM.sf2", "TimGM6mb.sf2"},
         {},
         {"TimGM6mb.sf2", "default-GM.sf2", "FluidR3_GM.sf2"}},
        {"the default leading to another font",
         {"FluidR3_GM.sf2", "TimGM6mb.sf2"},
         {{"default-GM.sf2", "FluidR3_GM.sf2"}},
         {"TimGM6mb.sf2", "default-GM.sf2"}},
        {"the default leading to the preferred",
         {"FluidR3_GM.sf2", "TimGM6mb.sf2"},
         {{"default-GM.sf2", "TimGM6mb.sf2"}},
         {"TimGM6mb.sf2", "FluidR3_GM.sf2"}},
        {"the default leading nowhere", {"alpha.sf2"}, {{"default-GM.sf2", "missing.sf2"}}, {"alpha.sf2"}},
    };
    // Each case uses a fresh folder of empty files and links, since only names and link targets
    // matter to the search.
    for (const Case& c : cases) {
        QTemporaryDir dir;
        for (const char* name : c.files) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << c.name;
        }
        for (const auto& [link, target] : c.links)
            ASSERT_TRUE(QFile::link(dir.filePath(QString::fromLatin1(target)),
                                    dir.filePath(QString::fromLatin1(link))))
                << c.name;
        QStringList expected;
        for (const QString& name : c.found)
            expected << dir.filePath(name);
        // Joining with newlines compares the whole order as one string, so a failure prints both
        // lists. FindSoundFont must return the first entry, or an empty string when the list is
        // empty.
        const QChar line(QLatin1Char('\n'));
        EXPECT_EQ(FluidSynthEngine::FindSoundFonts(dir.path()).join(line).toStdString(),
                  expected.join(line).toStdString())
            << c.name;
        EXPECT_EQ(FluidSynthEngine::FindSoundFont(dir.path()).toStdString(), expected.value(0).toStdString())
            << c.name;
    }
}

// A SoundFont chosen for the run is played whatever the SoundFont folder holds, and one that cannot be loaded
// silences the run with the usual failure box.
TEST_F(FluidSynthTest, AChosenSoundFontReplacesTheSystemsOne) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.sf2"));
    struct Case {
        const char* name;
        QString chosen;
        int result;
    };
    // With a loadable font chosen, the open gets past the font and stops at the driver that cannot
    // be had. A missing chosen file fails at the font.
    const Case cases[] = {
        // Loaded, so the open gets as far as the audio driver that cannot be had.
        {"a real font in place of an empty folder", font, FluidSynthMidiOut::kNoAudioDevice},
        {"a file that does not exist", missing, FluidSynthMidiOut::kNoSoundFont},
    };
    for (const Case& c : cases) {
        FluidSynthMidiOut out(dir.path(), {QStringLiteral("no-such-driver")});
        out.UseSoundFont(c.chosen);
        std::int32_t handle = 0;
        EXPECT_EQ(out.Open(handle), c.result) << c.name;
    }

    // The real SoundFont folder is ignored once a SoundFont has been chosen, so the box reports
    // the missing chosen file.
    FluidSynthMidiOut out(FluidSynthEngine::SoundFontFolder());
    out.UseSoundFont(missing);
    FakePrompts prompts;
    CPlayer player(out, prompts, dir.filePath(QStringLiteral("MTemp.tdx")));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].title, "MIDI Configuration Failure");
    EXPECT_EQ(prompts.boxes[0].text,
              "I was unable to set up MIDI output.\nThe SoundFont " + missing + " could not be loaded.");
}

// A chosen SoundFont that is not a regular file is refused before it is opened: a FIFO would hold the start
// for ever, waiting for a writer.
TEST_F(FluidSynthTest, AChosenSoundFontThatIsNotARegularFileIsRefusedUnopened) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.sf2"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("folder.sf2"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // Both a FIFO and a directory must be refused, by the output and by the engine's own load.
    for (const QString& chosen : {fifo, folder}) {
        SCOPED_TRACE(chosen.toStdString());
        FifoRescue rescue(fifo);
        FluidSynthMidiOut out(FluidSynthEngine::SoundFontFolder());
        out.UseSoundFont(chosen);
        FakePrompts prompts;
        CPlayer player(out, prompts, dir.filePath(QStringLiteral("MTemp.tdx")));
        FluidSynthEngine engine;
        const bool loaded = engine.LoadSoundFont(chosen);
        // Returned() staying false is the test's evidence that nothing opened the FIFO.
        EXPECT_FALSE(rescue.Returned()) << "the SoundFont was opened";
        EXPECT_FALSE(loaded);
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].title, "MIDI Configuration Failure");
        EXPECT_EQ(prompts.boxes[0].text.toStdString(),
                  ("I was unable to set up MIDI output.\nThe SoundFont " + chosen +
                   " was not loaded: it is not a regular file.")
                      .toStdString());
    }
}

// The About window names the synthesizer's libraries with the versions the program runs on: of the
// libraries loaded, which share their major version with the headers built against.
TEST(FluidSynthLibrariesTest, NamesFluidSynthAndThePulseAudioClientWithTheirVersionsInUse) {
    // Exactly two entries are expected, in this order. Each version must start with the major
    // version from the headers the test is built against.
    const QList<RuntimeLibrary> libraries = FluidSynthMidiOut().Libraries();
    ASSERT_EQ(libraries.size(), 2);
    EXPECT_EQ(libraries[0].name, "FluidSynth");
    EXPECT_EQ(libraries[0].licence, "LGPL-2.1-or-later");
    EXPECT_TRUE(libraries[0].version.startsWith(QStringLiteral("%1.").arg(FLUIDSYNTH_VERSION_MAJOR)))
        << libraries[0].version.toStdString();
    EXPECT_EQ(libraries[1].name, "PulseAudio client library");
    EXPECT_EQ(libraries[1].licence, "LGPL-2.1-or-later");
    EXPECT_TRUE(libraries[1].version.startsWith(QStringLiteral("%1.").arg(PA_MAJOR)))
        << libraries[1].version.toStdString();
}

} // namespace
