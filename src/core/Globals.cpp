/*
 * Holds the program-wide lookups and actions: names of keys, modes and chord functions, note
 * numbers, chapter and part texts from the curriculum, exercise selection through IExerciseHost,
 * and the texts and message boxes for invalid file names and file errors. Each table lookup checks
 * its indices first and throws std::out_of_range on a bad one. Texts are marked with
 * QT_TRANSLATE_NOOP and translated only when used, under the contexts "KeyNames", "Curriculum" and
 * "FileErrors", so a language switch takes effect at the next call.
 */
#include "core/Globals.h"
#include "core/Curriculum.h"
#include "core/ExerciseHost.h"

#include "core/CommonDialog.h"
#include "core/FileErrors.h"
#include "core/FileNames.h"
#include "core/Prompts.h"

#include <QCoreApplication>
#include <QStringList>
#include <stdexcept>
#include <string>

namespace {

// The message names the table and the value, e.g. "KeyName mode index 2 out of range".
void CheckIndex(int value, int count, const char* what) {
    if (value < 0 || value >= count)
        throw std::out_of_range(std::string(what) + " index " + std::to_string(value) + " out of range");
}

// Whole names, so that a language may write a key its own way ("As-Dur"). Major keys give the flat name
// first, minor keys the sharp name first.
constexpr const char* kKeyNames[kPitchClasses][kModes] = {
    {QT_TRANSLATE_NOOP("KeyNames", "C Major"), QT_TRANSLATE_NOOP("KeyNames", "C Minor")},
    {QT_TRANSLATE_NOOP("KeyNames", "C#/Db Major"), QT_TRANSLATE_NOOP("KeyNames", "C# Minor")},
    {QT_TRANSLATE_NOOP("KeyNames", "D Major"), QT_TRANSLATE_NOOP("KeyNames", "D Minor")},
    {QT_TRANSLATE_NOOP("KeyNames", "Eb Major"), QT_TRANSLATE_NOOP("KeyNames", "Eb/D# Minor")},
    {QT_TRANSLATE_NOOP("KeyNames", "E Major"), QT_TRANSLATE_NOOP("KeyNames", "E Minor")},
    {QT_TRANSLATE_NOOP("KeyNames", "F Major"), QT_TRANSLATE_NOOP("KeyNames", "F Minor")},
    {QT_TRANSLATE_NOOP("KeyNames", "F#/Gb Major"), QT_TRANSLATE_NOOP("KeyNames", "F# Minor")},
    {QT_TRANSLATE_NOOP("KeyNames", "G Major"), QT_TRANSLATE_NOOP("KeyNames", "G Minor")},
    {QT_TRANSLATE_NOOP("KeyNames", "Ab Major"), QT_TRANSLATE_NOOP("KeyNames", "Ab/G# Minor")},
    {QT_TRANSLATE_NOOP("KeyNames", "A Major"), QT_TRANSLATE_NOOP("KeyNames", "A Minor")},
    {QT_TRANSLATE_NOOP("KeyNames", "Bb Major"), QT_TRANSLATE_NOOP("KeyNames", "Bb/A# Minor")},
    {QT_TRANSLATE_NOOP("KeyNames", "B/Cb Major"), QT_TRANSLATE_NOOP("KeyNames", "B Minor")},
};

// kFunctions - 1 words per mode, left untranslated; the last slot of each mode stays an empty
// QString in MakeFunctionNames, so FunctionNames(m, kFunctions - 1) returns empty text.
constexpr const char* kFunctionWords[kModes][kFunctions - 1] = {
    {"I", "ii", "iii", "IV", "V", "vi", "vii", "N", "It6", "Gr6", "Fr6"},
    {"i", "ii", "III", "iv", "V", "VI", "vii", "N", "It6", "Gr6", "Fr6"},
};

struct ErrorText {
    int number;
    const char* text;
};

// Searched linearly by FileErrorMessage; an error number missing here has no text.
constexpr ErrorText kFileErrorTexts[] = {
    {ClassicError::FileNotFound, QT_TRANSLATE_NOOP("FileErrors", "File Not Found")},
    {ClassicError::BadFileMode, QT_TRANSLATE_NOOP("FileErrors", "Bad File Mode")},
    {ClassicError::FileAlreadyOpen, QT_TRANSLATE_NOOP("FileErrors", "File Already Open")},
    {ClassicError::DeviceIOError, QT_TRANSLATE_NOOP("FileErrors", "Device I/O Error")},
    {ClassicError::FileAlreadyExists, QT_TRANSLATE_NOOP("FileErrors", "File Already Exists")},
    {ClassicError::DiskFull, QT_TRANSLATE_NOOP("FileErrors", "Disk Full")},
    {ClassicError::TooManyFiles, QT_TRANSLATE_NOOP("FileErrors", "Too Many Files")},
    {ClassicError::DeviceUnavailable, QT_TRANSLATE_NOOP("FileErrors", "Device Unavailable")},
    {ClassicError::PermissionDenied, QT_TRANSLATE_NOOP("FileErrors", "Permission Denied")},
    {ClassicError::DeviceNotReady, QT_TRANSLATE_NOOP("FileErrors", "Device Not Ready")},
    {ClassicError::PathFileError, QT_TRANSLATE_NOOP("FileErrors", "Path/File Error")},
    {ClassicError::PathNotFound, QT_TRANSLATE_NOOP("FileErrors", "Path Not Found")},
};

using FunctionNameTable = std::array<std::array<QString, kFunctions>, kModes>;
using NoteNumberTable = std::array<std::array<int, kPitchClasses>, kOctaves>;

FunctionNameTable MakeFunctionNames() {
    FunctionNameTable names;
    for (int m = 0; m < kModes; ++m)
        for (int f = 0; f < kFunctions - 1; ++f)
            names[m][f] = QString::fromLatin1(kFunctionWords[m][f]);
    return names;
}

constexpr NoteNumberTable MakeNoteTable() {
    NoteNumberTable notes{};
    // Numbers run on without a gap from 36, so NoteTable(o, p) is 36 + o * kPitchClasses + p; with
    // twelve pitch classes, octave 1, pitch class 2 gives 50.
    int note = 36;
    for (auto& octave : notes)
        for (int& pitch : octave)
            pitch = note++;
    return notes;
}

constexpr NoteNumberTable kNoteTable = MakeNoteTable();

QString CurriculumText(const char* text) {
    return QCoreApplication::translate("Curriculum", text);
}

// Chapter indices here count from 0 while the curriculum numbers its chapters from 1, so index 0
// is chapter 1.
const CurriculumChapter& ChapterRow(int chapter) {
    CheckIndex(chapter, kChapters, "curriculum chapter");
    return CurriculumChapterNumbered(chapter + 1);
}

} // namespace

const QString& FunctionNames(int mode, int function) {
    CheckIndex(mode, kModes, "FunctionNames mode");
    CheckIndex(function, kFunctions, "FunctionNames function");
    // Built once, on the first call, and kept for the life of the program; C++ initializes a
    // function-local static only once even across threads.
    static const FunctionNameTable names = MakeFunctionNames();
    return names[mode][function];
}

QString KeyName(int pitchClass, int mode) {
    CheckIndex(pitchClass, kPitchClasses, "KeyName pitch class");
    CheckIndex(mode, kModes, "KeyName mode");
    // The English name is the translation key, so a language with no entry shows the English text.
    return QCoreApplication::translate("KeyNames", kKeyNames[pitchClass][mode]);
}

QString ModeName(int mode) {
    CheckIndex(mode, kModes, "ModeName mode");
    return mode == 0 ? QCoreApplication::translate("KeyNames", "Major")
                     : QCoreApplication::translate("KeyNames", "Minor");
}

int NoteTable(int octave, int pitchClass) {
    CheckIndex(octave, kOctaves, "NoteTable octave");
    CheckIndex(pitchClass, kPitchClasses, "NoteTable pitch class");
    return kNoteTable[octave][pitchClass];
}

QString ChapterNames(int chapter) {
    return CurriculumText(ChapterRow(chapter).word);
}

QString PartChords(int chapter, int part, int mode) {
    const CurriculumChapter& row = ChapterRow(chapter);
    CheckIndex(part, kParts, "curriculum part");
    CheckIndex(mode, kModes, "curriculum mode");
    // A chapter may have fewer parts than kParts: a part in range but past partCount gives an
    // empty string instead of throwing, and PartNames passes that emptiness on.
    if (part >= row.partCount)
        return QString();
    const CurriculumPart& chords = row.parts[static_cast<std::size_t>(part)];
    return CurriculumText(mode == 0 ? chords.major : chords.minor);
}

QString PartNames(int chapter, int part, int mode) {
    const QString chords = PartChords(chapter, part, mode);
    if (chords.isEmpty())
        return QString();
    // Parts are shown from 1, so part 0 reads "Part 1: " followed by its chords.
    return QCoreApplication::translate("Curriculum", "Part %1: %2").arg(QString::number(part + 1), chords);
}

QString ChapterMenuItem(int chapter) {
    const CurriculumChapter& row = ChapterRow(chapter);
    QString number = QString::number(row.number);
    // Puts the menu mnemonic before the last digit: chapter 12 becomes "1&2", so its shortcut key
    // is 2, and chapter 5 becomes "&5".
    number.insert(number.size() - 1, QLatin1Char('&'));
    return QCoreApplication::translate("Curriculum", "%1: %2", "a Chapters menu item: the number, the chords")
        .arg(number, CurriculumText(row.menuChords));
}

QString ChapterReportEntry(int chapter) {
    const CurriculumChapter& row = ChapterRow(chapter);
    // The pattern is translated first, then takes the chapter number as %1 and the translated
    // chords as %2.
    return CurriculumText(row.reportPattern)
        .arg(QString::number(row.number), CurriculumText(row.reportChords));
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
    // A chapter selection carries no chords; the custom one below fixes part 0 and moves its
    // chords into the selection.
    Select(host, ExerciseSelection{chapter, part, mode, {}});
}

void SelectCustomExercise(IExerciseHost& host, int mode, std::vector<Chord> customChords) {
    Select(host, ExerciseSelection{ExerciseSelection::kCustomChapter, 0, mode, std::move(customChords)});
}

// Callers here reach the chooser only through the host, so this module needs no widget.
void ShowExerciseChooser(IExerciseHost& host, int chapter) {
    host.ShowExerciseChooser(chapter);
}

QString InvalidFileNameMessage(const QString& fileName) {
    using Fault = CommonDialog::FileNameFault;
    const Fault fault = CommonDialog::CheckFileName(fileName);
    // The name as the user can read it: a line break or a byte that is no text would not show.
    QString shown = ShownFileName(fileName);
    // Control characters below 32 become U+FFFD, so a tab or line break cannot break the message
    // apart.
    for (QChar& c : shown)
        if (c.unicode() < 32)
            c = QChar(0xFFFD);
    constexpr qsizetype kShownLength = 60;
    // A name of more than 60 characters keeps 29 at each end around an ellipsis, 59 in all: an
    // 80-character name loses 22 from its middle.
    if (shown.size() > kShownLength)
        shown = shown.left(kShownLength / 2 - 1) + QChar(0x2026) + shown.right(kShownLength / 2 - 1);
    // For the messages whose only argument is the shown name.
    const auto text = [&shown](const char* source) {
        return QCoreApplication::translate("FileErrors", source).arg(shown);
    };
    switch (fault.kind) {
    case Fault::Empty:
        return QCoreApplication::translate("FileErrors", "The file name is empty.");
    case Fault::Hidden:
        return text(QT_TRANSLATE_NOOP("FileErrors",
                                      "The file name \"%1\" starts with a dot, which would hide the file."));
    case Fault::Blank:
        return text(QT_TRANSLATE_NOOP("FileErrors",
                                      "The file name \"%1\" has nothing but spaces before its extension."));
    case Fault::TooLong:
        // The limit is in bytes, not characters, so the message gives both the byte count
        // CheckFileName measured and kMaxNameBytes.
        return QCoreApplication::translate(
                   "FileErrors",
                   "The file name \"%1\" is too long: it takes %2 bytes, and this system allows at most %3.")
            .arg(shown, QString::number(fault.bytes), QString::number(CommonDialog::kMaxNameBytes));
    case Fault::ControlCharacter:
        return text(QT_TRANSLATE_NOOP(
            "FileErrors",
            "The file name \"%1\" contains a control character, such as a tab or a line break."));
    case Fault::ReservedCharacter: {
        QStringList reserved;
        // Lists each character of the null-terminated kReservedCharacters, joined by spaces, after
        // the offending character that the check found.
        for (const char* c = CommonDialog::kReservedCharacters; *c; ++c)
            reserved.append(QString(QLatin1Char(*c)));
        return QCoreApplication::translate("FileErrors", "The file name \"%1\" contains \"%2\". A file name "
                                                         "may contain none of these characters: %3")
            .arg(shown, QString(fault.character), reserved.join(QLatin1Char(' ')));
    }
    case Fault::None:
        break;
    }
    // Fault::None and any kind without a case of its own come here, so every call returns a
    // message.
    return text(QT_TRANSLATE_NOOP("FileErrors", "The file name \"%1\" cannot name a file."));
}

void ReportInvalidFileName(IPrompts& prompts, const QString& fileName) {
    prompts.MsgBox(InvalidFileNameMessage(fileName),
                   QCoreApplication::translate("FileErrors", "Invalid File Name"), IPrompts::Buttons::Ok,
                   IPrompts::Icon::Exclamation);
}

// When no text matches, the second line stays empty: 99 gives "Error 99" followed by a line break
// and nothing else.
QString FileErrorMessage(int error) {
    QString text;
    for (const ErrorText& e : kFileErrorTexts)
        if (e.number == error)
            text = QCoreApplication::translate("FileErrors", e.text);
    return QCoreApplication::translate("FileErrors", "Error %1\n%2").arg(QString::number(error), text);
}

void ReportFileError(IPrompts& prompts, int error) {
    // Shown under the program's title with no icon, unlike the invalid-name box, which has its own
    // title and an exclamation icon.
    prompts.MsgBox(FileErrorMessage(error), kAppTitle, IPrompts::Buttons::Ok, IPrompts::Icon::None);
}
