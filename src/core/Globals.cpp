#include "core/Globals.h"
#include "core/ExerciseHost.h"

#include "core/FileErrors.h"
#include "core/Prompts.h"

#include <stdexcept>
#include <string>

ExerciseSelectionRecord ExerciseSelection;
int chordDuration = kDefaultChordDuration;
QString progressFolder;
QString customFolder;
bool exerciseChosen = false;

QString majorSuffix;
QString minorSuffix;
QString keyPrefix;
QString chapterPrefix;

namespace {

std::array<std::array<QString, kFunctions>, kModes> functionNames;
std::array<std::array<QString, kModes>, kPitchClasses> keyNames;
std::array<std::array<int, kPitchClasses>, kOctaves> noteTable{};
std::array<QString, kChapters> chapterNames;
std::array<std::array<std::array<QString, kModes>, kParts>, kChapters> partNames;

void CheckIndex(int value, int count, const char* what) {
    if (value < 0 || value >= count)
        throw std::out_of_range(std::string(what) + " index " + std::to_string(value) + " out of range");
}

// The curriculum as the student reads it: chapter, part, major caption, minor caption.
struct PartRow {
    int chapter;
    int part;
    const char* major;
    const char* minor;
};

constexpr PartRow kPartRows[] = {
    {0, 0, "Part 1: I, V", "Part 1: i, V"},
    {0, 1, "Part 2: I, V, V7", "Part 2: i, V, V7"},
    {1, 0, "Part 1: I6", "Part 1: i6"},
    {1, 1, "Part 2: I6, V6", "Part 2: i6, V6"},
    {1, 2, "Part 3: I6, V6, vii6", "Part 3: i6, V6, vii6"},
    {2, 0, "Part 1: V7, V6/5", "Part 1: V7, V6/5"},
    {2, 1, "Part 2: V7, V6/5, V4/3", "Part 2: V7, V6/5, V4/3"},
    {2, 2, "Part 3: V7, V6/5, V4/3, V4/2", "Part 3: V7, V6/5, V4/3, V4/2"},
    {3, 0, "Part 1: IV", "Part 1: iv"},
    {3, 1, "Part 2: IV, ii", "Part 2: iv, ii"},
    {3, 2, "Part 3: IV, ii, ii6", "Part 3: iv, ii, ii6"},
    {4, 0, "Part 1: vi", "Part 1: VI"},
    {4, 1, "Part 2: vi, IV6", "Part 2: VI, iv6"},
    {5, 0, "Part 1: ii7", "Part 1: ii7"},
    {5, 1, "Part 2: ii7, ii6/5", "Part 2: ii7, ii6/5"},
    {5, 2, "Part 3: ii7, ii6/5, ii4/3", "Part 3: ii7, ii6/5, ii4/3"},
    {5, 3, "Part 4: ii7, ii6/5, ii4/3, ii4/2", "Part 4: ii7, ii6/5, ii4/3, ii4/2"},
    {6, 0, "Part 1: IV7", "Part 1: iv7"},
    {6, 1, "Part 2: IV7, IV6/5", "Part 2: iv7, iv6/5"},
    {6, 2, "Part 3: IV7, IV6/5, IV4/3", "Part 3: iv7, iv6/5, iv4/3"},
    {6, 3, "Part 4: IV7, IV6/5, IV4/3, IV4/2", "Part 4: iv7, iv6/5, iv4/3, iv4/2"},
    {7, 0, "Part 1: vii7", "Part 1: vii7"},
    {7, 1, "Part 2: vii7, vii6/5", "Part 2: vii7, vii6/5"},
    {7, 2, "Part 3: vii7, vii6/5, vii4/3", "Part 3: vii7, vii6/5, vii4/3"},
    {7, 3, "Part 4: vii7, vii6/5, vii4/3, vii4/2", "Part 4: vii7, vii6/5, vii4/3, vii4/2"},
    {8, 0, "Part 1: iii", "Part 1: III"},
    {9, 0, "Part 1: I6/4", "Part 1: i6/4"},
    {9, 1, "Part 2: I6/4, ii6/4", "Part 2: i6/4, ii6/4"},
    {9, 2, "Part 3: I6/4, ii6/4, V6/4", "Part 3: i6/4, ii6/4, V6/4"},
    {10, 0, "Part 1: iii6/4", "Part 1: III6/4"},
    {10, 1, "Part 2: iii6/4, IV6/4", "Part 2: III6/4, iv6/4"},
    {10, 2, "Part 3: iii6/4, IV6/4, vi6/4", "Part 3: III6/4, iv6/4, VI6/4"},
    {11, 0, "Part 1: I7", "Part 1: i7"},
    {11, 1, "Part 2: I7, I6/5", "Part 2: i7, i6/5"},
    {11, 2, "Part 3: I7, I6/5, I4/3", "Part 3: i7, i6/5, i4/3"},
    {11, 3, "Part 4: I7, I6/5, I4/3, I4/2", "Part 4: i7, i6/5, i4/3, i4/2"},
    {12, 0, "Part 1: iii7", "Part 1: III7"},
    {12, 1, "Part 2: iii7, iii6/5", "Part 2: III7, III6/5"},
    {12, 2, "Part 3: iii7, iii6/5, iii4/3", "Part 3: III7, III6/5, III4/3"},
    {12, 3, "Part 4: iii7, iii6/5, iii4/3, iii4/2", "Part 4: III7, III6/5, III4/3, III4/2"},
    {13, 0, "Part 1: vi7", "Part 1: VI7"},
    {13, 1, "Part 2: vi7, vi6/5", "Part 2: VI7, VI6/5"},
    {13, 2, "Part 3: vi7, vi6/5, vi4/3", "Part 3: VI7, VI6/5, VI4/3"},
    {13, 3, "Part 4: vi7, vi6/5, vi4/3, vi4/2", "Part 4: VI7, VI6/5, VI4/3, VI4/2"},
    {14, 0, "Part 1: Neapolitan 5/3", "Part 1: Neapolitan 5/3"},
    {14, 1, "Part 2: Neapolitan Sixth", "Part 2: Neapolitan Sixth"},
    {15, 0, "Part 1: Italian Augmented Sixth", "Part 1: Italian Augmented Sixth"},
    {15, 1, "Part 2: German Augmented Sixth", "Part 2: German Augmented Sixth"},
    {15, 2, "Part 3: French Augmented Sixth", "Part 3: French Augmented Sixth"},
};

constexpr const char* kChapterWords[kChapters] = {
    "One",  "Two", "Three",  "Four",   "Five",     "Six",      "Seven",   "Eight",
    "Nine", "Ten", "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen", "Sixteen"};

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

} // namespace

const QString& FunctionNames(int mode, int function) {
    CheckIndex(mode, kModes, "FunctionNames mode");
    CheckIndex(function, kFunctions, "FunctionNames function");
    return functionNames[mode][function];
}

const QString& KeyNames(int pitchClass, int mode) {
    CheckIndex(pitchClass, kPitchClasses, "KeyNames pitch class");
    CheckIndex(mode, kModes, "KeyNames mode");
    return keyNames[pitchClass][mode];
}

int NoteTable(int octave, int pitchClass) {
    CheckIndex(octave, kOctaves, "NoteTable octave");
    CheckIndex(pitchClass, kPitchClasses, "NoteTable pitch class");
    return noteTable[octave][pitchClass];
}

const QString& ChapterNames(int chapter) {
    CheckIndex(chapter, kChapters, "ChapterNames chapter");
    return chapterNames[chapter];
}

const QString& PartNames(int chapter, int part, int mode) {
    CheckIndex(chapter, kChapters, "PartNames chapter");
    CheckIndex(part, kParts, "PartNames part");
    CheckIndex(mode, kModes, "PartNames mode");
    return partNames[chapter][part][mode];
}

void BuildChapterNames() {
    for (int c = 0; c < kChapters; ++c)
        chapterNames[c] = QString::fromLatin1(kChapterWords[c]);
    chapterPrefix = QStringLiteral("Chapter ");
}

void BuildPartNames() {
    for (auto& chapter : partNames)
        for (auto& part : chapter)
            part.fill(QString());
    for (const PartRow& row : kPartRows) {
        partNames[row.chapter][row.part][0] = QString::fromLatin1(row.major);
        partNames[row.chapter][row.part][1] = QString::fromLatin1(row.minor);
    }
}

void BuildKeyNames() {
    for (int p = 0; p < kPitchClasses; ++p)
        for (int m = 0; m < kModes; ++m)
            keyNames[p][m] = QString::fromLatin1(kKeyWords[p][m]);
    majorSuffix = QStringLiteral(" Major");
    minorSuffix = QStringLiteral(" Minor");
    keyPrefix = QStringLiteral("Key Of ");
}

void BuildNoteTable() {
    int note = 36;
    for (int o = 0; o < kOctaves; ++o)
        for (int p = 0; p < kPitchClasses; ++p)
            noteTable[o][p] = note++;
}

void BuildFunctionNames() {
    for (int m = 0; m < kModes; ++m) {
        for (int f = 0; f < kFunctions - 1; ++f)
            functionNames[m][f] = QString::fromLatin1(kFunctionWords[m][f]);
        functionNames[m][kFunctions - 1].clear();
    }
}

void BuildTables() {
    BuildChapterNames();
    BuildPartNames();
    BuildKeyNames();
    BuildNoteTable();
    BuildFunctionNames();
}

void ResetGlobals() {
    ExerciseSelection = {};
    chordDuration = kDefaultChordDuration;
    progressFolder.clear();
    customFolder.clear();
    exerciseChosen = false;
    majorSuffix.clear();
    minorSuffix.clear();
    keyPrefix.clear();
    chapterPrefix.clear();
    for (auto& row : functionNames)
        row.fill(QString());
    for (auto& row : keyNames)
        row.fill(QString());
    for (auto& row : noteTable)
        row.fill(0);
    chapterNames.fill(QString());
    for (auto& chapter : partNames)
        for (auto& part : chapter)
            part.fill(QString());
}

void SelectExercise(IExerciseHost& host, int chapter, int part, int mode) {
    // The running exercise files its score under its own selection, so it ends before the new one is stored.
    host.EndExercise();
    ExerciseSelection.chapter = chapter;
    ExerciseSelection.part = part;
    ExerciseSelection.mode = mode;
    host.CreateExercise();
    exerciseChosen = true;
    host.ClearForStart();
}

void ShowExerciseChooser(IExerciseHost& host, int chapter) {
    host.ShowExerciseChooser(chapter);
}

void ReportInvalidFileName(IPrompts& prompts) {
    prompts.MsgBox(QStringLiteral("The file name you chose is not a valid Windows file name."),
                   QStringLiteral("Invalid File Name"), IPrompts::Buttons::Ok, IPrompts::Icon::Exclamation);
}

QString FileErrorMessage(int theError) {
    QString text = QStringLiteral("Error ") + QString::number(theError) + QChar(13);
    for (const ErrorText& e : kFileErrorTexts)
        if (e.number == theError)
            text += QString::fromLatin1(e.text);
    return text;
}

void ReportFileError(IPrompts& prompts, int theError) {
    prompts.MsgBox(FileErrorMessage(theError), kAppTitle, IPrompts::Buttons::Ok, IPrompts::Icon::None);
}
