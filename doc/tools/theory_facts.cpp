// Prints, as JSON on standard output, what the program itself knows about every chord it drills, for the
// theory pages of the manual (make_theory.py): each chord of both modes with its topic id, names, tones and
// their spelling in C major or A minor, and every chapter and part of the curriculum with its chords. The
// pages take these facts from here so that they cannot drift from the program.

#include "core/Curriculum.h"
#include "core/Globals.h"
#include "custom/CCustom.h"
#include "harmony/ChordTones.h"
#include "harmony/Curriculum.h"
#include "harmony/Spelling.h"
#include "harmony/SpokenNames.h"
#include "harmony/TheoryTopics.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The examples are written in C major and A minor, the keys without a signature.
constexpr int kExampleTonic[kModes] = {0, 9};
constexpr int kExampleTonicMidi[kModes] = {60, 57};

// "G♯", "B♭", "C": the letter and, where there is one, the accidental sign.
QString NoteName(const SpelledNote& note) {
    return QString(LetterName(note.letter)) +
           (note.accidental == 0 ? QString() : AccidentalSign(note.accidental));
}

QJsonObject ChordFacts(const Chord& chord, int mode) {
    const ChordRow row = ChordTones(chord, mode);
    const QString name = ChordName(chord, mode);
    auto spelled = [&](int pitch) {
        return NoteName(SpellNote(kExampleTonic[mode], mode, name, kExampleTonicMidi[mode] + pitch - 1));
    };
    QJsonArray tones, notes, doubles, doubleNotes;
    for (int i = 0; i < kChordRowElements; ++i) {
        const int pitch = row[static_cast<std::size_t>(i)];
        if (pitch == 0)
            continue;
        (i < kChordTones ? tones : doubles).append(pitch);
        (i < kChordTones ? notes : doubleNotes).append(spelled(pitch));
    }
    return QJsonObject{
        {"topic", TheoryTopic(chord, mode)},
        {"mode", mode},
        {"function", static_cast<int>(chord.function())},
        {"figure", static_cast<int>(chord.figure())},
        {"name", name},
        {"spoken", SpokenChordName(chord, mode)},
        {"tones", tones},
        {"notes", notes},
        {"doubles", doubles},
        {"doubleNotes", doubleNotes},
    };
}

// Every chord the program can drill: the curriculum's and the custom editor's, each once, in the order of
// function and figure.
std::vector<Chord> KnownChords() {
    std::vector<Chord> chords;
    auto add = [&](const Chord& chord) {
        if (std::find(chords.begin(), chords.end(), chord) == chords.end())
            chords.push_back(chord);
    };
    for (int f = 0; f < kCustomFunctions; ++f) {
        const auto function = static_cast<ChordFunction>(f);
        const int count = CCustom::FiguresOf(f).count;
        if (count == 0)
            add(Chord(function, Figure::FiveThree)); // one shape, whatever the figure
        for (int p = 0; p < count; ++p)
            add(Chord(function, static_cast<Figure>(p)));
    }
    for (int c = 0; c < kChapters; ++c)
        for (int p = 0; p < CurriculumPartCount(c); ++p)
            for (const Chord& chord : CurriculumList(c, p))
                add(chord);
    std::sort(chords.begin(), chords.end(), [](const Chord& a, const Chord& b) {
        return std::pair(a.function(), a.figure()) < std::pair(b.function(), b.figure());
    });
    return chords;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // the names pass through the translation calls, untranslated here

    QJsonArray chords;
    for (int mode = 0; mode < kModes; ++mode)
        for (const Chord& chord : KnownChords()) {
            QJsonObject facts = ChordFacts(chord, mode);
            const int f = static_cast<int>(chord.function());
            facts.insert("custom", CCustom::TakesFigure(f, static_cast<int>(chord.figure())));
            chords.append(facts);
        }

    QJsonArray chapters;
    for (int c = 0; c < kChapters; ++c) {
        const CurriculumChapter& chapter = Curriculum()[static_cast<std::size_t>(c)];
        QJsonArray parts;
        for (int p = 0; p < CurriculumPartCount(c); ++p) {
            const CurriculumPart& part = chapter.parts[static_cast<std::size_t>(p)];
            QJsonArray topics[kModes];
            for (const Chord& chord : CurriculumList(c, p))
                for (int mode = 0; mode < kModes; ++mode)
                    topics[mode].append(TheoryTopic(chord, mode));
            parts.append(QJsonObject{
                {"number", p + 1},
                {"title", QJsonArray{QString::fromUtf8(part.major), QString::fromUtf8(part.minor)}},
                {"chords", QJsonArray{topics[0], topics[1]}}});
        }
        chapters.append(QJsonObject{{"number", chapter.number},
                                    {"word", QString::fromUtf8(chapter.word)},
                                    {"title", QString::fromUtf8(chapter.menuChords)},
                                    {"parts", parts}});
    }

    const QByteArray json = QJsonDocument(QJsonObject{{"chords", chords}, {"chapters", chapters}})
                                .toJson(QJsonDocument::Indented);
    return std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout) ==
                   static_cast<std::size_t>(json.size())
               ? 0
               : 1;
}
