// voicings --chapter C --part P --mode M --key K --count N [--seed S] [--restarts R]
//   Sets up the generator as an exercise start does (chapter 0-15, part 0-3, mode 0/1, key pitch class 0-11)
//   and prints the tonic, every answer chord and N chords as "Play New Chord" makes them, then a summary.
// voicings --custom F:I[,F:I...] --mode M --key K --count N [--seed S] [--restarts R]
//   The same for a custom exercise of up to twelve entries, each a function 0-10 (I ... Fr6) and an
//   inversion index 0-6 ("5/3" ... "4/2"), e.g. --custom 4:3,0:0,7:1 for V7, I and N6.
// voicings --starts N [--seed S] [--restarts R]
//   Runs N exercise set-ups over random chapters, parts, modes and keys and prints how many showed the
//   answer-chord warning.
// voicings --parts C
//   Prints how many parts chapter C has.

#include "app/SystemRandom.h"
#include "core/Globals.h"
#include "custom/CCustom.h"
#include "harmony/CChord.h"
#include "harmony/CGenerator.h"
#include "harmony/Curriculum.h"
#include "harmony/ExerciseChords.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace {

// Repeatable runs: a seeded engine whose re-seed leaves the sequence alone.
class SeededRandom : public IRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    // Keeps the top 53 of the engine's 64 bits and scales them by 2^-53, so each value lies in [0,
    // 1) on a 2^-53 grid; the largest output gives (2^53 - 1) / 2^53, just under 1.
    double Rnd() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    void Randomize() override {}

private:
    std::mt19937_64 engine_;
};

// A value of -1 means the flag was not given, and main picks the run from what is set: --parts
// first, then --starts, then --custom, then the chapter run.
struct Options {
    int chapter = -1, part = -1, mode = -1, key = -1;
    long count = -1;
    long starts = -1;
    int parts = -1;
    int restarts = CGenerator::kSampleRestarts;
    bool custom = false;
    std::vector<CCustom> customEntries;
    std::optional<std::uint64_t> seed;
};

// Exits with status 2 and never returns, so a caller such as Number can go on as if its value had
// passed.
[[noreturn]] void Usage(const char* message) {
    std::fprintf(
        stderr,
        "voicings: %s\n"
        "usage: voicings --chapter C --part P --mode M --key K --count N [--seed S] [--restarts R]\n"
        "       voicings --custom F:I[,F:I...] --mode M --key K --count N [--seed S] [--restarts R]\n"
        "       voicings --starts N [--seed S] [--restarts R]\n"
        "       voicings --parts C\n",
        message);
    std::exit(2);
}

// The whole text must be a decimal number within [low, high]. With "12x", strtol stops at 'x', so
// *end is not '\0'; an empty text leaves end at text; both end in Usage.
long Number(const char* text, long low, long high, const char* what) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < low || value > high) {
        std::string message = std::string("bad value for ") + what + ": " + text;
        Usage(message.c_str());
    }
    return value;
}

// "F:I,F:I,...": the entries of the custom exercise.
std::vector<CCustom> ParseCustom(const char* text) {
    std::vector<CCustom> entries;
    const std::string list = text;
    std::size_t at = 0;
    // Using <= also makes an empty piece after a trailing comma an item, which has no colon and is
    // refused. With "4:3,", the first pass takes "4:3" and sets at to 4, and the second finds no
    // comma, so it takes "" and stops with Usage. An empty list is refused the same way.
    while (at <= list.size()) {
        const std::size_t comma = std::min(list.find(',', at), list.size());
        const std::string item = list.substr(at, comma - at);
        const std::size_t colon = item.find(':');
        if (colon == std::string::npos)
            Usage(("bad custom entry \"" + item + "\" (want function:inversion)").c_str());
        CCustom entry;
        entry.Func(
            static_cast<int>(Number(item.substr(0, colon).c_str(), 0, kCustomFunctions - 1, "function")));
        entry.Position(
            static_cast<int>(Number(item.substr(colon + 1).c_str(), 0, kCustomInversions - 1, "inversion")));
        entries.push_back(entry);
        // The check runs after the push, so only a thirteenth entry trips it.
        if (static_cast<int>(entries.size()) > kMaxCustomChords)
            Usage("a custom exercise holds at most 12 chords");
        at = comma + 1;
    }
    return entries;
}

Options Parse(int argc, char** argv) {
    Options o;
    // Flags come in flag and value pairs, and each flag takes the next argument as its value; a
    // repeated flag overwrites the earlier one.
    for (int i = 1; i < argc; ++i) {
        const char* flag = argv[i];
        // A flag in the last place has no value left to take.
        if (i + 1 >= argc)
            Usage((std::string("missing value for ") + flag).c_str());
        const char* value = argv[++i];
        if (!std::strcmp(flag, "--chapter"))
            o.chapter = static_cast<int>(Number(value, 0, kChapters - 1, flag));
        else if (!std::strcmp(flag, "--part"))
            o.part = static_cast<int>(Number(value, 0, kParts - 1, flag));
        else if (!std::strcmp(flag, "--mode"))
            o.mode = static_cast<int>(Number(value, 0, 1, flag));
        else if (!std::strcmp(flag, "--key"))
            o.key = static_cast<int>(Number(value, 0, kPitchClasses - 1, flag));
        else if (!std::strcmp(flag, "--count"))
            o.count = Number(value, 0, 1000000000L, flag);
        else if (!std::strcmp(flag, "--starts"))
            o.starts = Number(value, 0, 1000000000L, flag);
        else if (!std::strcmp(flag, "--parts"))
            o.parts = static_cast<int>(Number(value, 0, kChapters - 1, flag));
        else if (!std::strcmp(flag, "--restarts"))
            o.restarts = static_cast<int>(Number(value, 0, 1000, flag));
        else if (!std::strcmp(flag, "--custom")) {
            // Setting custom marks the run for main, because an entry list alone could not tell a
            // custom run from a chapter run.
            o.customEntries = ParseCustom(value);
            o.custom = true;
        } else if (!std::strcmp(flag, "--seed"))
            o.seed = static_cast<std::uint64_t>(std::strtoull(value, nullptr, 10));
        else
            Usage((std::string("unknown option ") + flag).c_str());
    }
    return o;
}

// Maps pitch classes 0-6 to themselves and 7-11 to -5..-1, e.g. 9 becomes -3; both the tonic and
// the generator take this form.
int KeyCenterOf(int pitchClass) {
    return pitchClass <= 6 ? pitchClass : pitchClass - 12;
}

void AppendVoices(std::string& out, const CChord& chord) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, " %d %d %d %d", chord.Notes(0), chord.Notes(1), chord.Notes(2),
                  chord.Notes(3));
    out += buffer;
}

// Writes the buffered text to standard output and empties the string, so the same reserved buffer
// is filled again.
void Flush(std::string& out) {
    std::fwrite(out.data(), 1, out.size(), stdout);
    out.clear();
}

// The generator is built from *random and declared after it, so it is destroyed first.
struct World {
    std::unique_ptr<IRandom> random;
    std::unique_ptr<CGenerator> generator;
    // Set-ups whose sample chords were not all voiced: each shows the exercise's warning.
    long warnings = 0;

    explicit World(const Options& o) {
        if (o.seed)
            random = std::make_unique<SeededRandom>(*o.seed);
        else
            random = std::make_unique<SystemRandom>();
        // For a chapter run the entry list is empty, so only a custom run hands the generator
        // chords here.
        generator = std::make_unique<CGenerator>(*random, ChordsOf(o.customEntries));
        generator->SetSampleRestarts(o.restarts);
    }

    // What an exercise start does before the first "Play New Chord": tonic built, chord set and sample chords
    // made in the key.
    void Start(int chapter, int part, int mode, int key, CChord& tonic) {
        tonic = MakeTonicChord(mode, KeyCenterOf(key));
        // A false result counts one warning; RunStarts compares the count before and after each
        // start to tell which set-ups warned.
        if (!generator->SetupGenerator(chapter, part, mode, KeyCenterOf(key)))
            ++warnings;
    }
};

int RunStarts(const Options& o) {
    World world(o);
    // Seeding with seed + 1 keeps the choice of set-ups repeatable yet apart from the generator's
    // own stream. Without --seed it comes from random_device.
    std::mt19937_64 pick(o.seed ? *o.seed + 1 : std::random_device{}());
    long warnings = 0, answerFailures = 0;
    CChord tonic;
    for (long i = 0; i < o.starts; ++i) {
        const int chapter = static_cast<int>(pick() % kChapters);
        // The part is drawn within the chapter's own count, so only existing parts are started.
        const int part = static_cast<int>(pick() % CurriculumPartCount(chapter));
        const int mode = static_cast<int>(pick() % 2);
        const int key = static_cast<int>(pick() % kPitchClasses);
        const long before = world.warnings;
        world.Start(chapter, part, mode, key, tonic);
        if (world.warnings != before)
            ++warnings;
        // Answer chords are numbered from 1 through AnswerChords().
        for (int k = 1; k <= world.generator->AnswerChords(); ++k)
            answerFailures += world.generator->AnswerChordVoiced(k) ? 0 : 1;
    }
    // The rate is warnings over starts, e.g. 3 of 1000 prints 0.003000000; with no starts it
    // prints 0.
    std::printf("starts=%ld warnings=%ld rate=%.9f answer_failures=%ld restarts=%d\n", o.starts, warnings,
                o.starts > 0 ? static_cast<double>(warnings) / static_cast<double>(o.starts) : 0.0,
                answerFailures, o.restarts);
    return 0;
}

int RunChords(const Options& o) {
    World world(o);
    CChord tonic;
    world.Start(o.chapter, o.part, o.mode, o.key, tonic);
    CGenerator& generator = *world.generator;
    // A custom run arrives with chapter -1, which picks the custom message here.
    if (generator.NumChords() == 0) {
        if (o.chapter < 0)
            std::fprintf(stderr, "voicings: the custom exercise has no chords\n");
        else
            std::fprintf(stderr, "voicings: chapter %d has no part %d\n", o.chapter, o.part);
        return 3;
    }

    std::string out;
    // The buffer is flushed when it comes within 256 bytes of this size, which leaves room for one
    // more chord line before the string would grow.
    out.reserve(1 << 20);
    out += "tonic";
    AppendVoices(out, tonic);
    out += '\n';
    long answerFailures = 0;
    for (int k = 1; k <= generator.AnswerChords(); ++k) {
        const bool voiced = generator.AnswerChordVoiced(k);
        answerFailures += voiced ? 0 : 1;
        // The slot names count from 0, while answer chords count from 1.
        out += "answer " + std::to_string(k) + " " + generator.SlotName(k - 1).toStdString();
        AppendVoices(out, generator.AnswerChord(k));
        out += voiced ? " ok\n" : " failed\n";
    }

    long failed = 0, attempts = 0;
    std::chrono::steady_clock::duration spent{};
    for (long i = 0; i < o.count; ++i) {
        const auto begin = std::chrono::steady_clock::now();
        // Only VoiceNewChord is timed, so the formatting of output lines stays out of
        // us_per_chord.
        const NewChordResult result = VoiceNewChord(generator);
        spent += std::chrono::steady_clock::now() - begin;
        attempts += result.attempts;
        if (result.voiced) {
            out += "chord " + generator.ChosenName().toStdString();
            AppendVoices(out, generator.CurrentChord());
            out += " attempts=" + std::to_string(result.attempts) + "\n";
        } else {
            ++failed;
            out += "failed\n";
        }
        if (out.size() > (1u << 20) - 256)
            Flush(out);
    }
    // This gives the mean microseconds per chord. A count of 0 gives 0 rather than a division by
    // zero.
    const double us = o.count > 0 ? std::chrono::duration<double, std::micro>(spent).count() / o.count : 0.0;
    char summary[256];
    std::snprintf(summary, sizeof summary,
                  "summary chords=%ld failed=%ld attempts=%ld answer_failures=%ld us_per_chord=%.3f\n",
                  o.count, failed, attempts, answerFailures, us);
    out += summary;
    Flush(out);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const Options o = Parse(argc, argv);
    // --parts needs no other flag and is answered before any generator is built.
    if (o.parts >= 0) {
        std::printf("%d\n", CurriculumPartCount(o.parts));
        return 0;
    }
    if (o.starts >= 0)
        return RunStarts(o);
    if (o.custom) {
        // A custom run names its chords itself, so a chapter or part alongside it is refused.
        if (o.chapter >= 0 || o.part >= 0)
            Usage("--custom takes the place of --chapter and --part");
        if (o.mode < 0 || o.key < 0 || o.count < 0)
            Usage("--custom needs --mode, --key and --count");
        Options custom = o;
        // The chapter is -1 to mark the run as custom for the message in RunChords, and the part
        // is 0.
        custom.chapter = -1;
        custom.part = 0;
        return RunChords(custom);
    }
    if (o.chapter < 0 || o.part < 0 || o.mode < 0 || o.key < 0 || o.count < 0)
        Usage("--chapter, --part, --mode, --key and --count are all needed");
    return RunChords(o);
}
