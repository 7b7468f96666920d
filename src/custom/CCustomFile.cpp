/*
 * Carries out the editor's file commands on the entry list it owns. AskFile gets a path from the
 * common dialog. ReadFile decodes records through SafeFile::ReadRecords and checks each one,
 * changing its outputs only when the whole file is valid. WriteCustom encodes every entry with
 * curMode and hands the bytes to SafeFile::Replace. Open and SaveCustomAs set fileName, the title
 * and the caption only after they succeed. The view is told to redraw, select a mode or change its
 * caption through ICustomView.
 */
#include "custom/CCustomFile.h"

#include "core/CommonDialog.h"
#include "core/FileNames.h"
#include "core/Globals.h"
#include "core/Preferences.h"
#include "core/Prompts.h"
#include "core/SafeFile.h"
#include "core/SaveFirst.h"
#include "custom/CCustom.h"
#include "custom/CustomRecord.h"

#include <QFileInfo>

namespace {

const QString kCustomDefaultExt = QStringLiteral("*.tdc");

// 0 is major and 1 is minor. A record with any other mode makes the whole file invalid.
bool IsCustomMode(int mode) {
    return mode == 0 || mode == 1;
}

} // namespace

QString CCustomFile::UntitledCaption() {
    return tr("Custom Exercise: Untitled");
}

CCustomFile::CCustomFile(IPrompts& prompts, CommonDialog& dialog, ICustomView& view,
                         const Preferences& preferences, QString programFolder)
    : prompts_(prompts), dialog_(dialog), view_(view), preferences_(preferences),
      programFolder_(std::move(programFolder)), caption_(UntitledCaption()) {}

void CCustomFile::SetCaption(const QString& caption) {
    caption_ = caption;
    view_.SetCaption(caption_);
}

void CCustomFile::UseTitle(const QString& title) {
    // Every name the dialog gives ends in ".tdc", so the last four characters are the extension.
    SetCaption(tr("CustomExercise: %1").arg(ShownFileName(title.left(title.size() - 4))));
    // fileTitle keeps the name with its extension, and the save dialog starts from it.
    fileTitle = title;
}

std::optional<QString> CCustomFile::AskFile(bool saving) {
    CommonDialog::FileRequest request;
    request.defaultExt = kCustomDefaultExt;
    request.filter = tr("Custom Exercises (*.tdc)|*.tdc");
    request.overwritePrompt = saving;
    // Saving starts from the bare title, while opening starts from the full path of the current
    // file.
    request.fileName = saving ? fileTitle : fileName;
    // Saving a list that has a file starts beside it; otherwise both start in the custom exercise folder of
    // the options, where a teacher keeps the exercises.
    if (saving && !fileName.isEmpty())
        request.initialFolder = QFileInfo(fileName).absolutePath();
    else
        request.initialFolder = preferences_.customFolder.isEmpty() ? programFolder_ : preferences_.customFolder;
    const CommonDialog::FileChoice choice =
        saving ? dialog_.ChooseSave(request) : dialog_.ChooseOpen(request);
    // The dialog's choice is returned whether or not a name was refused.
    if (!choice.refusedName.isEmpty())
        ReportInvalidFileName(prompts_, choice.refusedName);
    return choice.path;
}

// Each record gets the list's current mode, so every record in a file carries the same mode. An
// empty list writes an empty file.
bool CCustomFile::WriteCustom() {
    if (fileName.isEmpty())
        return false;
    QByteArray bytes;
    for (const CCustom& entry : chords_)
        EncodeCustomRecord({curMode, entry.Func(), entry.Position()}, bytes);
    // On failure the error is reported here and IsDirty keeps its value.
    if (const int error = SafeFile::Replace(fileName, bytes); error != 0) {
        ReportFileError(prompts_, error);
        return false;
    }
    IsDirty = false;
    return true;
}

bool CCustomFile::ReadFile(const QString& path, bool createMissing, std::vector<CCustom>& chords, int& mode) {
    std::vector<CCustom> read;
    // This starts at the caller's mode, so a file with no records leaves the mode unchanged.
    int fileMode = mode;
    // The count includes the record that stopped the read, so the message names it. A 13th valid
    // record gives recordNumber 13 with tooMany set.
    int recordNumber = 0;
    bool badRecord = false;
    bool tooMany = false;
    const int error = SafeFile::ReadRecords(
        path, kCustomRecordSize,
        [&](const char* bytes) {
            ++recordNumber;
            const CustomRecord record = DecodeCustomRecord(bytes);
            // Validity is checked before the count, so an invalid 13th record is reported as
            // invalid, not as one too many.
            if (!IsCustomMode(record.mode) || !CCustom::TakesFigure(record.func, record.position)) {
                badRecord = true;
                return false;
            }
            if (static_cast<int>(read.size()) >= kMaxCustomChords) {
                tooMany = true;
                return false;
            }
            // Each record overwrites the mode, so the last record's mode becomes the list's mode.
            fileMode = record.mode;
            CCustom entry;
            entry.Func(record.func);
            entry.Position(record.position);
            entry.CreateName(fileMode);
            read.push_back(entry);
            return true;
        },
        createMissing);
    // A read error comes first, and any records already collected are dropped.
    if (error != 0) {
        ReportFileError(prompts_, error);
        return false;
    }
    if (badRecord || tooMany) {
        const QString number = QString::number(recordNumber);
        const QString name = ShownFileName(QFileInfo(path).fileName());
        const QString text =
            tooMany ? tr("Record %1 of \"%2\" is one chord more than the %3 a custom exercise holds.")
                          .arg(number, name, QString::number(kMaxCustomChords))
                    : tr("Record %1 of \"%2\" is not a chord of a custom exercise.").arg(number, name);
        prompts_.MsgBox(text, tr("Invalid Custom Exercise"), IPrompts::Buttons::Ok,
                        IPrompts::Icon::Exclamation);
        return false;
    }
    // The outputs change only on this path.
    chords = std::move(read);
    mode = fileMode;
    return true;
}

// Rereads the current file into the list and mode. It leaves the view, the caption and IsDirty
// alone.
bool CCustomFile::ReadCustom(bool createMissing) {
    if (fileName.isEmpty())
        return false;
    std::vector<CCustom> chords;
    int mode = curMode;
    if (!ReadFile(fileName, createMissing, chords, mode))
        return false;
    chords_ = std::move(chords);
    curMode = mode;
    return true;
}

bool CCustomFile::Open(const QString& path, const QString& title, bool createMissing) {
    std::vector<CCustom> chords;
    int mode = curMode;
    // The file is taken only when it was read whole: until then the list, its mode, name, caption and unsaved
    // mark stay as they were, so a later Save cannot write the list over a file it did not come from.
    if (!ReadFile(path, createMissing, chords, mode))
        return false;
    fileName = path;
    chords_ = std::move(chords);
    curMode = mode;
    // IsDirty is cleared only after SelectMode, because selecting a mode runs the editor's mode
    // change, which marks a non-empty list unsaved.
    UseTitle(title);
    view_.SelectMode(curMode);
    IsDirty = false;
    view_.DisplayList();
    return true;
}

void CCustomFile::OpenCustom() {
    if (const std::optional<QString> path = AskFile(false))
        Open(*path, QFileInfo(*path).fileName(), true);
}

bool CCustomFile::OpenFile(const QString& path) {
    return Open(path, QFileInfo(path).fileName(), false);
}

bool CCustomFile::SaveCustom() {
    if (fileName.isEmpty())
        return SaveCustomAs();
    const bool written = WriteCustom();
    if (written)
        IsDirty = false;
    // The list is redrawn whether or not the write succeeded.
    view_.DisplayList();
    return written;
}

bool CCustomFile::SaveCustomAs() {
    const std::optional<QString> path = AskFile(true);
    // A cancelled dialog or an empty path saves nothing and leaves fileName as it was.
    if (!path || path->isEmpty())
        return false;
    const QString previous = fileName;
    fileName = *path;
    if (!WriteCustom()) {
        // Nothing was saved: the list keeps the name its caption shows.
        fileName = previous;
        return false;
    }
    // The title and caption change only after a successful write.
    UseTitle(QFileInfo(*path).fileName());
    return true;
}

bool CCustomFile::ConfirmSaveCustom() {
    // With nothing unsaved this returns true without asking.
    return SaveFirst(prompts_, IsDirty, tr("Save the current custom exercise?"), tr("Save Custom Exercise"),
                     [this] { return SaveCustom(); });
}

void CCustomFile::NewCustom() {
    // An empty list makes New do nothing, so the file name and caption stay as they are.
    if (chords_.empty() || !ConfirmSaveCustom())
        return;
    chords_.clear();
    IsDirty = false;
    SetCaption(tr("CustomExercise: %1").arg(tr("Untitled")));
    fileName.clear();
    fileTitle.clear();
    view_.DisplayList();
}
