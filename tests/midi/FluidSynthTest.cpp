#include "midi/CPlayer.h"
#include "midi/FluidSynthEngine.h"
#include "midi/FluidSynthMidiOut.h"
#include "support/FakePrompts.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

double Frequency(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Power of one frequency in the signal (Goertzel), normalised by length.
double PowerAt(const std::vector<float>& samples, double frequency) {
    const double w = 2.0 * std::numbers::pi * frequency / FluidSynthEngine::kSampleRate;
    const double coeff = 2.0 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // A Hann window keeps the neighbouring semitones' energy out of each other's bins.
        const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (samples.size() - 1));
        const double s0 = samples[i] * hann + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
    return power / (samples.size() * samples.size());
}

class FluidSynthTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = FluidSynthEngine::FindSoundFont();
        ASSERT_FALSE(font.isEmpty()) << "the General MIDI SoundFont is installed by scripts/install-deps.sh";
    }
    QString font;
};

TEST_F(FluidSynthTest, RenderedChordHoldsItsFourPitchesAndNoOther) {
    FluidSynthEngine engine;
    ASSERT_TRUE(engine.LoadSoundFont(font));
    // The messages the player packs for a C major chord: C3 G3 E4 C5.
    FakePrompts prompts;
    class Sink : public IMidiOutPort {
    public:
        explicit Sink(FluidSynthEngine& e) : engine(e) {}
        FluidSynthEngine& engine;
        int Open(std::int32_t& handle) override {
            handle = 1;
            return 0;
        }
        int ShortMsg(std::int32_t, std::uint32_t message) override {
            engine.Send(message);
            return 0;
        }
        int Close(std::int32_t) override { return 0; }
    } sink(engine);
    QTemporaryDir dir;
    CPlayer player(sink, prompts, dir.filePath(QStringLiteral("MTemp.tdx")));
    const int chord[] = {48, 55, 64, 72};
    for (int note : chord)
        player.SendMidiOut(player.CreateMidiMessageON(note));
    engine.RenderMono(2205); // let the attacks pass
    const std::vector<float> held = engine.RenderMono(22050);

    double loudest = 0;
    for (float s : held)
        loudest = std::max(loudest, static_cast<double>(std::abs(s)));
    ASSERT_GT(loudest, 0.01) << "the synthesizer made no sound";

    // Notes that no tone of the chord (nor a low harmonic of one) lands on.
    const int absent[] = {49, 54, 61, 66, 70};
    double strongestAbsent = 0;
    for (int note : absent)
        strongestAbsent = std::max(strongestAbsent, PowerAt(held, Frequency(note)));
    for (int note : chord)
        EXPECT_GT(PowerAt(held, Frequency(note)), 20 * strongestAbsent) << "note " << note;

    for (int note : chord)
        player.SendMidiOut(player.CreateMidiMessageOFF(note));
    engine.RenderMono(44100);
    const std::vector<float> after = engine.RenderMono(4410);
    double rest = 0;
    for (float s : after)
        rest = std::max(rest, static_cast<double>(std::abs(s)));
    EXPECT_LT(rest, loudest / 20) << "note-offs silence the chord";
}

TEST_F(FluidSynthTest, OpenFailsCleanlyWithoutAudioDeviceOrSoundFont) {
    std::int32_t handle = 0;
    FluidSynthMidiOut noDriver(font, {QStringLiteral("no-such-driver")});
    EXPECT_EQ(noDriver.Open(handle), FluidSynthMidiOut::kNoAudioDevice);

    QTemporaryDir empty;
    FluidSynthMidiOut noFont(empty.filePath(QStringLiteral("missing.sf2")),
                             {QStringLiteral("no-such-driver")});
    EXPECT_EQ(noFont.Open(handle), FluidSynthMidiOut::kNoSoundFont);
    EXPECT_EQ(handle, 0) << "a failed open names no connection";
    EXPECT_NE(noFont.Close(41), 0) << "closing a connection that was never opened fails";
    EXPECT_NE(noFont.ShortMsg(41, 0x7F3C90), 0);
}

TEST_F(FluidSynthTest, FindsTheDefaultFontFirstThenAnyOther) {
    QTemporaryDir dir;
    auto touch = [&](const char* name) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    EXPECT_TRUE(FluidSynthEngine::FindSoundFont(dir.path()).isEmpty());
    touch("notes.txt");
    touch("zeta.sf3");
    touch("alpha.sf2");
    EXPECT_EQ(FluidSynthEngine::FindSoundFont(dir.path()), dir.filePath(QStringLiteral("alpha.sf2")));
    touch("default-GM.sf2");
    EXPECT_EQ(FluidSynthEngine::FindSoundFont(dir.path()), dir.filePath(QStringLiteral("default-GM.sf2")));
}

} // namespace
