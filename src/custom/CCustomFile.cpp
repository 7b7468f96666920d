#include "custom/CCustomFile.h"

#include "core/CommonDialog.h"
#include "core/FileNames.h"
#include "core/Globals.h"
#include "core/Prompts.h"
#include "core/SafeFile.h"
#include "custom/CCustom.h"
#include "custom/CustomRecord.h"

#include <QFileInfo>

namespace {

const QString kCustomDefaultExt = QStringLiteral("*.tdc");
const QString kCustomFilter = QStringLiteral("Custom Exercises (*.tdc)|*.tdc");
const QString kCaptionPrefix = QStringLiteral("CustomExercise: ");
const QString kInvalidTitle = QStringLiteral("Invalid Custom Exercise");

bool IsCustomMode(int mode) {
    return mode == 0 || mode == 1;
}

// A function of the eleven, and for the chords that have inversions one of the seven figures; the
// augmented sixths have one shape, so their inversion index is kept whatever it is.
bool IsCustomChord(int func, int position) {
    if (func < 0 || func >= kCustomFunctions)
        return false;
    return func >= kFirstAugmentedSixth || (position >= 0 && position < kCustomInversions);
}

} // namespace

const QString CCustomFile::kUntitledCaption = QStringLiteral("Custom Exercise: Untitled");

CCustomFile::CCustomFile(IPrompts& prompts, CommonDialog& dialog, ICustomView& view, QString programFolder)
    : prompts_(prompts), dialog_(dialog), view_(view), programFolder_(std::move(programFolder)),
      caption_(kUntitledCaption) {}

void CCustomFile::SetCaption(const QString& caption) {
    caption_ = caption;
    view_.SetCaption(caption_);
}

void CCustomFile::UseTitle(const QString& title) {
    // Every name the dialog gives ends in ".tdc", so the last four characters are the extension.
    SetCaption(kCaptionPrefix + ShownFileName(title.left(title.size() - 4)));
    fileTitle = title;
}

bool CCustomFile::AskFile(bool saving) {
    dialog_.DefaultExt = kCustomDefaultExt;
    dialog_.Filter = kCustomFilter;
    dialog_.CancelError = true;
    int outcome;
    if (saving) {
        dialog_.FileName = fileTitle;
        dialog_.Flags = CommonDialog::kHideReadOnly | CommonDialog::kOverwritePrompt;
        outcome = dialog_.ShowSave();
    } else {
        dialog_.FileName = fileName;
        dialog_.Flags = CommonDialog::kHideReadOnly;
        // The custom exercise folder of the options, where a teacher keeps the exercises.
        dialog_.InitDir = customFolder.isEmpty() ? programFolder_ : customFolder;
        outcome = dialog_.ShowOpen();
    }
    if (outcome == CommonDialog::kInvalidFileName)
        ReportInvalidFileName(prompts_, dialog_.RefusedFileTitle());
    return outcome == CommonDialog::kConfirmed;
}

bool CCustomFile::WriteCustom() {
    if (fileName.isEmpty())
        return false;
    QByteArray bytes;
    for (const CCustom& entry : customChords)
        EncodeCustomRecord({curMode, entry.Func(), entry.Position()}, bytes);
    if (const int error = SafeFile::Replace(fileName, bytes); error != 0) {
        ReportFileError(prompts_, error);
        return false;
    }
    IsDirty = false;
    return true;
}

bool CCustomFile::ReadCustom(bool createMissing) {
    if (fileName.isEmpty())
        fileName = dialog_.FileName;
    if (fileName.isEmpty())
        return false;
    customChords.clear();
    const int modeBefore = curMode;
    int recordNumber = 0;
    bool badRecord = false;
    bool tooMany = false;
    const int error = SafeFile::ReadRecords(
        fileName, kCustomRecordSize,
        [&](const char* bytes) {
            ++recordNumber;
            const CustomRecord record = DecodeCustomRecord(bytes);
            if (!IsCustomMode(record.mode) || !IsCustomChord(record.func, record.position)) {
                badRecord = true;
                return false;
            }
            if (static_cast<int>(customChords.size()) >= kMaxCustomChords) {
                tooMany = true;
                return false;
            }
            curMode = record.mode;
            CCustom entry;
            entry.Func(record.func);
            entry.Position(record.position);
            entry.CreateName(curMode);
            customChords.push_back(entry);
            return true;
        },
        createMissing);
    if (error == 0 && !badRecord && !tooMany)
        return true;

    if (error != 0) {
        ReportFileError(prompts_, error);
    } else {
        const QString file = QFileInfo(fileName).fileName();
        const QString text =
            badRecord ? QStringLiteral("Record %1 of \"%2\" is not a chord of a custom exercise.")
                            .arg(recordNumber)
                            .arg(file)
                      : QStringLiteral("\"%1\" holds more than %2 chords; only the first %2 were read.")
                            .arg(file)
                            .arg(kMaxCustomChords);
        prompts_.MsgBox(text, kInvalidTitle, IPrompts::Buttons::Ok, IPrompts::Icon::Exclamation);
    }
    // The mode buttons stay as they were, so the entries read before the failure are named in their mode.
    curMode = modeBefore;
    for (CCustom& entry : customChords)
        entry.CreateName(curMode);
    return false;
}

void CCustomFile::OpenCustom() {
    if (!AskFile(false))
        return;
    fileName = dialog_.FileName;
    if (ReadCustom()) {
        UseTitle(dialog_.FileTitle());
        view_.SelectMode(curMode);
    }
    IsDirty = false;
    view_.DisplayList();
}

bool CCustomFile::OpenFile(const QString& path) {
    fileName = path;
    const bool read = ReadCustom(false);
    if (read) {
        UseTitle(QFileInfo(path).fileName());
        view_.SelectMode(curMode);
    } else {
        // Nothing was opened: no half-read list under no name waits in the editor.
        customChords.clear();
        fileName.clear();
    }
    IsDirty = false;
    view_.DisplayList();
    return read;
}

bool CCustomFile::SaveCustom() {
    if (fileName.isEmpty())
        return SaveCustomAs();
    const bool written = WriteCustom();
    if (written)
        IsDirty = false;
    view_.DisplayList();
    return written;
}

bool CCustomFile::SaveCustomAs() {
    if (!AskFile(true))
        return false;
    if (dialog_.FileName.isEmpty())
        return false;
    fileName = dialog_.FileName;
    const bool written = WriteCustom();
    if (written)
        UseTitle(dialog_.FileTitle());
    return written;
}

bool CCustomFile::ConfirmSaveCustom() {
    if (!IsDirty)
        return true;
    switch (prompts_.MsgBox(QStringLiteral("Save the current custom exercise?"),
                            QStringLiteral("Save Custom Exercise"), IPrompts::Buttons::YesNoCancel,
                            IPrompts::Icon::Question)) {
    case IPrompts::Result::Yes:
        SaveCustom();
        return true;
    case IPrompts::Result::Cancel:
        return false;
    default:
        return true;
    }
}

void CCustomFile::NewCustom() {
    if (customChords.empty() || !ConfirmSaveCustom())
        return;
    customChords.clear();
    IsDirty = false;
    SetCaption(kCaptionPrefix + QStringLiteral("Untitled"));
    fileName.clear();
    fileTitle.clear();
    view_.DisplayList();
}
