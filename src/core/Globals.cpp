#include "core/Globals.h"
#include "core/Curriculum.h"
#include "core/ExerciseHost.h"

#include "core/CommonDialog.h"
#include "core/FileErrors.h"
#include "core/FileNames.h"
#include "core/Prompts.h"

#include <QStringList>
#include <stdexcept>
#include <string>

namespace {

void CheckIndex(int value, int count, const char* what) {
    if (value < 0 || value >= count)
        throw std::out_of_range(std::string(what) + " index " + std::to_string(value) + " out of range");
}

// Major keys give the flat name first, minor keys the sharp name first.
constexpr const char* kKeyWords[kPitchClasses][kModes] = {
    {"C", "C"},      {"C#/Db", "C#"}, {"D", "D"},      {"Eb", "Eb/D#"}, {"E", "E"},      {"F", "F"},
    {"F#/Gb", "F#"}, {"G", "G"},      {"Ab", "Ab/G#"}, {"A", "A"},      {"Bb", "Bb/A#"}, {"B/Cb", "B"},
};

constexpr const char* kFunctionWords[kModes][kFunctions - 1] = {
    {"I", "ii", "iii", "IV", "V", "vi", "vii", "N", "It6", "Gr6", "Fr6"},
    {"i", "ii", "III", "iv", "V", "VI", "vii", "N", "It6", "Gr6", "Fr6"},
};

struct ErrorText {
    int number;
    const char* text;
};

constexpr ErrorText kFileErrorTexts[] = {
    {ClassicError::FileNotFound, "File Not Found"},
    {ClassicError::BadFileMode, "Bad File Mode"},
    {ClassicError::FileAlreadyOpen, "File Already Open"},
    {ClassicError::DeviceIOError, "Device I/O Error"},
    {ClassicError::FileAlreadyExists, "File Already Exists"},
    {ClassicError::DiskFull, "Disk Full"},
    {ClassicError::TooManyFiles, "Too Many Files"},
    {ClassicError::DeviceUnavailable, "Device Unavailable"},
    {ClassicError::PermissionDenied, "Permission Denied"},
    {ClassicError::DeviceNotReady, "Device Not Ready"},
    {ClassicError::PathFileError, "Path/File Error"},
    {ClassicError::PathNotFound, "Path Not Found"},
};

using FunctionNameTable = std::array<std::array<QString, kFunctions>, kModes>;
using KeyNameTable = std::array<std::array<QString, kModes>, kPitchClasses>;
using NoteNumberTable = std::array<std::array<int, kPitchClasses>, kOctaves>;
using ChapterNameTable = std::array<QString, kChapters>;
using PartNameTable = std::array<std::array<std::array<QString, kModes>, kParts>, kChapters>;

FunctionNameTable MakeFunctionNames() {
    FunctionNameTable names;
    for (int m = 0; m < kModes; ++m)
        for (int f = 0; f < kFunctions - 1; ++f)
            names[m][f] = QString::fromLatin1(kFunctionWords[m][f]);
    return names;
}

KeyNameTable MakeKeyNames() {
    KeyNameTable names;
    for (int p = 0; p < kPitchClasses; ++p)
        for (int m = 0; m < kModes; ++m)
            names[p][m] = QString::fromLatin1(kKeyWords[p][m]);
    return names;
}

constexpr NoteNumberTable MakeNoteTable() {
    NoteNumberTable notes{};
    int note = 36;
    for (auto& octave : notes)
        for (int& pitch : octave)
            pitch = note++;
    return notes;
}

constexpr NoteNumberTable kNoteTable = MakeNoteTable();

ChapterNameTable MakeChapterNames() {
    ChapterNameTable names;
    for (const CurriculumChapter& chapter : Curriculum())
        names[chapter.number - 1] = QString::fromLatin1(chapter.word);
    return names;
}

PartNameTable MakePartNames() {
    PartNameTable names;
    for (const CurriculumChapter& chapter : Curriculum())
        for (int p = 0; p < chapter.partCount; ++p) {
            const CurriculumPart& part = chapter.parts[p];
            names[chapter.number - 1][p] = {QString::fromLatin1(part.major), QString::fromLatin1(part.minor)};
        }
    return names;
}

} // namespace

const QString& FunctionNames(int mode, int function) {
    CheckIndex(mode, kModes, "FunctionNames mode");
    CheckIndex(function, kFunctions, "FunctionNames function");
    static const FunctionNameTable names = MakeFunctionNames();
    return names[mode][function];
}

const QString& KeyNames(int pitchClass, int mode) {
    CheckIndex(pitchClass, kPitchClasses, "KeyNames pitch class");
    CheckIndex(mode, kModes, "KeyNames mode");
    static const KeyNameTable names = MakeKeyNames();
    return names[pitchClass][mode];
}

int NoteTable(int octave, int pitchClass) {
    CheckIndex(octave, kOctaves, "NoteTable octave");
    CheckIndex(pitchClass, kPitchClasses, "NoteTable pitch class");
    return kNoteTable[octave][pitchClass];
}

const QString& ChapterNames(int chapter) {
    CheckIndex(chapter, kChapters, "ChapterNames chapter");
    static const ChapterNameTable names = MakeChapterNames();
    return names[chapter];
}

const QString& PartNames(int chapter, int part, int mode) {
    CheckIndex(chapter, kChapters, "PartNames chapter");
    CheckIndex(part, kParts, "PartNames part");
    CheckIndex(mode, kModes, "PartNames mode");
    static const PartNameTable names = MakePartNames();
    return names[chapter][part][mode];
}

namespace {

void Select(IExerciseHost& host, const ExerciseSelection& selection) {
    // The running exercise may offer its score for recording first, under its own selection.
    host.EndExercise();
    host.CreateExercise(selection);
    host.ClearForStart();
}

} // namespace

void SelectExercise(IExerciseHost& host, int chapter, int part, int mode) {
    Select(host, ExerciseSelection{chapter, part, mode, {}});
}

void SelectCustomExercise(IExerciseHost& host, int mode, std::vector<Chord> customChords) {
    Select(host, ExerciseSelection{ExerciseSelection::kCustomChapter, 0, mode, std::move(customChords)});
}

void ShowExerciseChooser(IExerciseHost& host, int chapter) {
    host.ShowExerciseChooser(chapter);
}

QString InvalidFileNameMessage(const QString& fileName) {
    using Fault = CommonDialog::FileNameFault;
    const Fault fault = CommonDialog::CheckFileName(fileName);
    // The name as the user can read it: a line break or a byte that is no text would not show.
    QString shown = ShownFileName(fileName);
    for (QChar& c : shown)
        if (c.unicode() < 32)
            c = QChar(0xFFFD);
    constexpr qsizetype kShownLength = 60;
    if (shown.size() > kShownLength)
        shown = shown.left(kShownLength / 2 - 1) + QChar(0x2026) + shown.right(kShownLength / 2 - 1);
    const QString name = QStringLiteral("The file name \"%1\" ").arg(shown);
    switch (fault.kind) {
    case Fault::Empty:
        return QStringLiteral("The file name is empty.");
    case Fault::Hidden:
        return name + QStringLiteral("starts with a dot, which would hide the file.");
    case Fault::Blank:
        return name + QStringLiteral("has nothing but spaces before its extension.");
    case Fault::TooLong:
        return name + QStringLiteral("is too long: it takes %1 bytes, and this system allows at most %2.")
                          .arg(fault.bytes)
                          .arg(CommonDialog::kMaxNameBytes);
    case Fault::ControlCharacter:
        return name + QStringLiteral("contains a control character, such as a tab or a line break.");
    case Fault::ReservedCharacter: {
        QStringList reserved;
        for (const char* c = CommonDialog::kReservedCharacters; *c; ++c)
            reserved.append(QString(QLatin1Char(*c)));
        return name + QStringLiteral("contains \"%1\". A file name may contain none of these characters: %2")
                          .arg(QString(fault.character), reserved.join(QLatin1Char(' ')));
    }
    case Fault::None:
        break;
    }
    return name + QStringLiteral("cannot name a file.");
}

void ReportInvalidFileName(IPrompts& prompts, const QString& fileName) {
    prompts.MsgBox(InvalidFileNameMessage(fileName), QStringLiteral("Invalid File Name"),
                   IPrompts::Buttons::Ok, IPrompts::Icon::Exclamation);
}

QString FileErrorMessage(int theError) {
    QString text = QStringLiteral("Error ") + QString::number(theError) + QLatin1Char('\n');
    for (const ErrorText& e : kFileErrorTexts)
        if (e.number == theError)
            text += QString::fromLatin1(e.text);
    return text;
}

void ReportFileError(IPrompts& prompts, int theError) {
    prompts.MsgBox(FileErrorMessage(theError), kAppTitle, IPrompts::Buttons::Ok, IPrompts::Icon::None);
}
