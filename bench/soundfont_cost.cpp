// What a General MIDI SoundFont costs the program and how its piano sounds. For each font it starts a fresh
// process per run, which creates the synthesizer as the program does (FluidSynthEngine, samples loaded when
// a preset is first used), loads the font, renders the first block of a piano chord and then plays the
// chords the exercises use; the medians of the start-up times and of the peak memory are printed. The
// Acoustic Grand preset is then described from the font file itself, and single notes are rendered to show
// the piano's spectrum and decay.
//   soundfont_cost [--runs N] [--wav DIR] font...

#include "midi/FluidSynthEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fluidsynth.h>
#include <limits>
#include <map>
#include <numbers>
#include <set>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr double kRate = FluidSynthEngine::kSampleRate;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double MaxRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void NoteOn(FluidSynthEngine& engine, int note, int velocity) {
    engine.NoteOn(0, note, velocity);
}

void NoteOff(FluidSynthEngine& engine, int note) {
    engine.NoteOff(0, note);
}

// One run in this process: the start-up times in ms and the peak memory after the exercises' chords.
int MeasureOnce(const QString& font) {
    QElapsedTimer clock;
    clock.start();
    auto engine = std::make_unique<FluidSynthEngine>();
    const double created = clock.nsecsElapsed() / 1e6;
    if (!engine->LoadSoundFont(font)) {
        std::fprintf(stderr, "cannot load %s\n", qPrintable(font));
        return 1;
    }
    const double loaded = clock.nsecsElapsed() / 1e6;
    engine->ProgramChange(0, 0); // the piano, as the player's default program
    const int chord[] = {48, 55, 64, 72};
    for (int note : chord)
        NoteOn(*engine, note, 127);
    engine->RenderMono(256);
    const double firstBlock = clock.nsecsElapsed() / 1e6;

    // The range the four voices are written in, from the bass's low C to the soprano's high C, at the
    // player's full velocity and two softer ones.
    for (int velocity : {127, 90, 50}) {
        for (int root = 36; root <= 72; root += 3) {
            const int notes[] = {root, root + 7, root + 12, root + 16};
            for (int note : notes)
                NoteOn(*engine, note, velocity);
            engine->RenderMono(static_cast<int>(kRate * 0.25));
            for (int note : notes)
                NoteOff(*engine, note);
        }
    }
    engine->RenderMono(static_cast<int>(kRate));
    std::printf("%.3f %.3f %.3f %.2f\n", created, loaded - created, firstBlock - loaded, MaxRssMiB());
    return 0;
}

// --- The Acoustic Grand preset as the font file describes it -------------------------------------------

quint32 U32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return u[0] | u[1] << 8 | u[2] << 16 | static_cast<quint32>(u[3]) << 24;
}
quint16 U16(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<quint16>(u[0] | u[1] << 8);
}

// The sub-chunks of the font's preset data (pdta) list, by name.
std::map<QByteArray, QByteArray> PresetChunks(const QString& path) {
    std::map<QByteArray, QByteArray> chunks;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return chunks;
    const QByteArray all = file.readAll();
    // The preset data is the font's last list; found by its name, since some .sf3 writers leave out the pad
    // byte after an odd-sized sample chunk.
    const qsizetype list = all.lastIndexOf("pdta") - 8;
    if (list < 12 || all.mid(list, 4) != "LIST")
        return chunks;
    const qsizetype end = std::min<qsizetype>(all.size(), list + 8 + U32(all.constData() + list + 4));
    for (qsizetype sub = list + 12; sub + 8 <= end;) {
        const quint32 subSize = U32(all.constData() + sub + 4);
        chunks[all.mid(sub, 4)] = all.mid(sub + 8, subSize);
        sub += 8 + subSize + (subSize & 1);
    }
    return chunks;
}

struct Range {
    int lo = 0, hi = 127;
    bool operator<(const Range& o) const { return lo != o.lo ? lo < o.lo : hi < o.hi; }
};

struct Generators {
    std::map<int, quint16> values;
    Range Get(int op) const {
        const auto it = values.find(op);
        return it == values.end() ? Range{} : Range{it->second & 0xFF, it->second >> 8};
    }
};

// The generators of each zone from `bagFirst` to `bagEnd` of a bag and generator table.
std::vector<Generators> Zones(const QByteArray& bags, const QByteArray& gens, int bagFirst, int bagEnd) {
    std::vector<Generators> zones;
    for (int b = bagFirst; b < bagEnd; ++b) {
        const int genFirst = U16(bags.constData() + b * 4);
        const int genEnd = U16(bags.constData() + (b + 1) * 4);
        Generators zone;
        for (int g = genFirst; g < genEnd; ++g)
            zone.values[U16(gens.constData() + g * 4)] = U16(gens.constData() + g * 4 + 2);
        zones.push_back(zone);
    }
    return zones;
}

// The Acoustic Grand preset's zones as they sound: key and velocity ranges (the preset zone's within the
// instrument zone's) and the sample each plays.
void DescribePiano(const QString& path) {
    enum { kKeyRange = 43, kVelRange = 44, kInstrument = 41, kSampleId = 53, kSampleModes = 54 };
    auto chunks = PresetChunks(path);
    const QByteArray &phdr = chunks["phdr"], &pbag = chunks["pbag"], &pgen = chunks["pgen"];
    const QByteArray &inst = chunks["inst"], &ibag = chunks["ibag"], &igen = chunks["igen"];
    const QByteArray& shdr = chunks["shdr"];
    if (phdr.size() < 38 * 2 || shdr.isEmpty()) {
        std::printf("  (no preset data found)\n");
        return;
    }
    const auto meet = [](Range a, Range b) { return Range{std::max(a.lo, b.lo), std::min(a.hi, b.hi)}; };
    struct Zone {
        Range keys, velocities;
        int sample;
        bool loops;
    };
    for (qsizetype p = 0; p + 1 < phdr.size() / 38; ++p) {
        const char* h = phdr.constData() + p * 38;
        if (U16(h + 20) != 0 || U16(h + 22) != 0) // program 0 of bank 0
            continue;
        const QString name = QString::fromLatin1(h, 20).remove(QChar(0)).trimmed();
        std::vector<Zone> zones;
        for (const Generators& pz : Zones(pbag, pgen, U16(h + 24), U16(h + 38 + 24))) {
            if (!pz.values.count(kInstrument))
                continue;
            const char* ih = inst.constData() + pz.values.at(kInstrument) * 22;
            Generators global;
            for (const Generators& iz : Zones(ibag, igen, U16(ih + 20), U16(ih + 22 + 20))) {
                if (!iz.values.count(kSampleId)) {
                    global = iz;
                    continue;
                }
                const Generators& modes = iz.values.count(kSampleModes) ? iz : global;
                const bool loops = modes.values.count(kSampleModes) && (modes.values.at(kSampleModes) & 1);
                zones.push_back({meet(pz.Get(kKeyRange), iz.Get(kKeyRange)),
                                 meet(pz.Get(kVelRange), iz.Get(kVelRange)), iz.values.at(kSampleId), loops});
            }
        }
        std::set<int> samples, samplesAtC4;
        std::set<Range> keyRanges, layersAtC4;
        int looped = 0, soundingAtC4 = 0;
        for (const Zone& z : zones) {
            samples.insert(z.sample);
            keyRanges.insert(z.keys);
            looped += z.loops;
            if (z.keys.lo <= 60 && 60 <= z.keys.hi) {
                layersAtC4.insert(z.velocities);
                samplesAtC4.insert(z.sample);
                soundingAtC4 += z.velocities.hi == 127;
            }
        }
        std::set<int> rates;
        int stereo = 0, compressed = 0;
        std::vector<double> seconds, loopEnds;
        for (int s : samples) {
            const char* sh = shdr.constData() + s * 46;
            const quint32 start = U32(sh + 20), end = U32(sh + 24), loopEnd = U32(sh + 32);
            const int rate = static_cast<int>(U32(sh + 36));
            const int type = U16(sh + 44);
            if (rate <= 0)
                continue;
            rates.insert(rate);
            stereo += (type & 0x6) ? 1 : 0;
            // Compressed (Ogg Vorbis) samples give their bounds in bytes of packed data and their loop
            // relative to the sample's start.
            if (type & 0x10) {
                ++compressed;
                loopEnds.push_back(loopEnd / static_cast<double>(rate));
            } else {
                seconds.push_back((end - start) / static_cast<double>(rate));
                loopEnds.push_back((loopEnd - start) / static_cast<double>(rate));
            }
        }
        QStringList rateText;
        for (int r : rates)
            rateText << QString::number(r);
        std::printf("  preset \"%s\": %zu sample zones over %zu key ranges, %zu velocity layers at middle C "
                    "drawn from %zu samples (%d zones sound there at full velocity); %zu samples (%d one "
                    "side of a stereo pair, %d "
                    "compressed) at %s Hz; %d zones loop\n",
                    qPrintable(name), zones.size(), keyRanges.size(), layersAtC4.size(), samplesAtC4.size(),
                    soundingAtC4, samples.size(), stereo, compressed,
                    qPrintable(rateText.join(QLatin1Char('/'))), looped);
        if (!seconds.empty())
            std::printf("  sample length: median %.2f s (%.2f to %.2f s)\n", Median(seconds),
                        *std::min_element(seconds.begin(), seconds.end()),
                        *std::max_element(seconds.begin(), seconds.end()));
        if (!loopEnds.empty())
            std::printf("  recorded before the loop ends: median %.2f s (%.2f to %.2f s)\n", Median(loopEnds),
                        *std::min_element(loopEnds.begin(), loopEnds.end()),
                        *std::max_element(loopEnds.begin(), loopEnds.end()));
        return;
    }
    std::printf("  (no preset at bank 0, program 0)\n");
}

// --- The piano's sound ---------------------------------------------------------------------------------

double PowerAt(const std::vector<float>& s, size_t from, size_t to, double frequency) {
    const double w = 2.0 * std::numbers::pi * frequency / kRate;
    const double coeff = 2.0 * std::cos(w);
    double s1 = 0, s2 = 0;
    const size_t n = to - from;
    for (size_t i = 0; i < n; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (n - 1));
        const double s0 = s[from + i] * hann + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return (s1 * s1 + s2 * s2 - coeff * s1 * s2) / (static_cast<double>(n) * n);
}

double Db(double power) {
    return 10 * std::log10(std::max(power, 1e-20));
}

double RmsDb(const std::vector<float>& s, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += static_cast<double>(s[i]) * s[i];
    return Db(sum / static_cast<double>(to - from));
}

// For single piano notes across the range: the level, how far it has fallen after 2 s, the strength of the
// first harmonics against the fundamental, the energy between the harmonics (noise, aliasing, detuned
// layers), and the largest step between two samples in the release (a click).
void DescribeSound(const QString& font) {
    std::printf(
        "  note  level dB  fall 0.2->2 s dB  H2..H6 vs H1 dB          between harmonics dB  release step\n");
    for (int note : {36, 48, 60, 72, 84}) {
        FluidSynthEngine engine;
        engine.LoadSoundFont(font);
        engine.ProgramChange(0, 0);
        NoteOn(engine, note, 127);
        std::vector<float> held = engine.RenderMono(static_cast<int>(kRate * 2.2));
        NoteOff(engine, note);
        const std::vector<float> release = engine.RenderMono(static_cast<int>(kRate * 0.5));
        const auto at = [](double t) { return static_cast<size_t>(t * kRate); };
        const double f0 = 440.0 * std::pow(2.0, (note - 69) / 12.0);
        const size_t from = at(0.1), to = at(0.6);
        const double h1 = Db(PowerAt(held, from, to, f0));
        QString harmonics;
        double between = 0;
        int betweenCount = 0;
        for (int h = 2; h <= 6; ++h) {
            harmonics += QString::asprintf("%6.1f", Db(PowerAt(held, from, to, f0 * h)) - h1);
            if (f0 * (h - 0.5) < kRate / 2) {
                between += PowerAt(held, from, to, f0 * (h - 0.5));
                ++betweenCount;
            }
        }
        float step = 0;
        for (size_t i = 1; i < release.size(); ++i)
            step = std::max(step, std::abs(release[i] - release[i - 1]));
        float peak = 0;
        for (float v : held)
            peak = std::max(peak, std::abs(v));
        std::printf("  %4d  %8.1f  %16.1f  %s  %20.1f  %.4f of peak %.3f\n", note, RmsDb(held, from, to),
                    RmsDb(held, at(0.1), at(0.3)) - RmsDb(held, at(1.9), at(2.1)), qPrintable(harmonics),
                    Db(between / std::max(betweenCount, 1)) - h1, step, peak);
    }
}

// A passage of four-part chords in the piano's range, to listen to: stereo, 16 bits. Gives the correlation of
// its two channels (1 for a mono font), or NaN when it cannot be written.
double WriteWav(const QString& font, const QString& path) {
    constexpr double kFailed = std::numeric_limits<double>::quiet_NaN();
    FluidSynthEngine engine;
    if (!engine.LoadSoundFont(font))
        return kFailed;
    engine.ProgramChange(0, 0);
    const int chords[][4] = {{48, 64, 67, 72}, {41, 65, 69, 72}, {43, 62, 67, 71}, {36, 64, 67, 72},
                             {57, 69, 72, 76}, {50, 65, 69, 74}, {55, 67, 71, 74}, {48, 67, 72, 76}};
    std::vector<float> left, right;
    auto render = [&](double seconds) {
        const int frames = static_cast<int>(seconds * kRate);
        std::vector<float> l(frames), r(frames);
        fluid_synth_write_float(engine.Synth(), frames, l.data(), 0, 1, r.data(), 0, 1);
        left.insert(left.end(), l.begin(), l.end());
        right.insert(right.end(), r.begin(), r.end());
    };
    for (const auto& chord : chords) {
        for (int note : chord)
            NoteOn(engine, note, 127);
        render(1.2);
        for (int note : chord)
            NoteOff(engine, note);
        render(0.3);
    }
    render(1.0);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return kFailed;
    const quint32 frames = static_cast<quint32>(left.size());
    QByteArray out;
    auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            out.append(static_cast<char>(v >> (8 * i)));
    };
    auto u16 = [&](quint16 v) {
        out.append(static_cast<char>(v & 0xFF));
        out.append(static_cast<char>(v >> 8));
    };
    out.append("RIFF");
    u32(36 + frames * 4);
    out.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(2);
    u32(static_cast<quint32>(kRate));
    u32(static_cast<quint32>(kRate) * 4);
    u16(4);
    u16(16);
    out.append("data");
    u32(frames * 4);
    for (quint32 i = 0; i < frames; ++i) {
        for (float v : {left[i], right[i]})
            u16(static_cast<quint16>(static_cast<qint16>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767))));
    }
    if (file.write(out) != out.size())
        return kFailed;
    double ll = 0, rr = 0, lr = 0;
    for (quint32 i = 0; i < frames; ++i) {
        ll += static_cast<double>(left[i]) * left[i];
        rr += static_cast<double>(right[i]) * right[i];
        lr += static_cast<double>(left[i]) * right[i];
    }
    return lr / std::sqrt(ll * rr);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("--measure-once"))
        return MeasureOnce(args[1]);
    int runs = 9;
    QString wavFolder;
    QStringList fonts;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--wav") && i + 1 < args.size())
            wavFolder = args[++i];
        else
            fonts << args[i];
    }
    if (fonts.isEmpty()) {
        std::fprintf(stderr, "usage: soundfont_cost [--runs N] [--wav DIR] font...\n");
        return 2;
    }
    // Every font is measured before any is described here: a child starts with its parent's peak memory as
    // its own, so this process must stay small while it starts them. The fonts take turns, so that what else
    // the machine does falls on all of them alike.
    struct Figures {
        std::vector<double> created, loaded, firstBlock, startup, peak;
    };
    std::vector<Figures> figures(static_cast<size_t>(fonts.size()));
    for (int r = 0; r < runs; ++r) {
        for (qsizetype f = 0; f < fonts.size(); ++f) {
            QProcess child;
            child.start(app.applicationFilePath(), {QStringLiteral("--measure-once"), fonts[f]});
            if (!child.waitForFinished(60000) || child.exitCode() != 0) {
                std::fprintf(stderr, "%s: the measuring process failed\n", qPrintable(fonts[f]));
                return 1;
            }
            const QStringList v = QString::fromLatin1(child.readAllStandardOutput()).split(QLatin1Char(' '));
            Figures& into = figures[static_cast<size_t>(f)];
            into.created.push_back(v.value(0).toDouble());
            into.loaded.push_back(v.value(1).toDouble());
            into.firstBlock.push_back(v.value(2).toDouble());
            into.startup.push_back(v.value(0).toDouble() + v.value(1).toDouble() + v.value(2).toDouble());
            into.peak.push_back(v.value(3).toDouble());
        }
    }
    for (qsizetype f = 0; f < fonts.size(); ++f) {
        const Figures& of = figures[static_cast<size_t>(f)];
        std::printf(
            "%s (%.1f MiB file): start-up %.1f ms (engine %.1f + load %.1f + first piano block %.1f), "
            "peak memory %.1f MiB; medians of %d fresh processes\n",
            qPrintable(QFileInfo(fonts[f]).canonicalFilePath()), QFileInfo(fonts[f]).size() / 1048576.0,
            Median(of.startup), Median(of.created), Median(of.loaded), Median(of.firstBlock), Median(of.peak),
            runs);
    }
    std::fflush(stdout);
    for (const QString& font : fonts) {
        std::printf("\n%s\n", qPrintable(QFileInfo(font).canonicalFilePath()));
        DescribePiano(font);
        DescribeSound(font);
        if (!wavFolder.isEmpty()) {
            const QString wav = QDir(wavFolder).filePath(QFileInfo(font).completeBaseName() + ".wav");
            const double correlation = WriteWav(font, wav);
            if (std::isnan(correlation))
                std::printf("  passage: %s could not be written\n", qPrintable(wav));
            else
                std::printf("  passage: %s, correlation of left and right %.2f\n", qPrintable(wav),
                            correlation);
        }
        std::fflush(stdout);
    }
    return 0;
}
