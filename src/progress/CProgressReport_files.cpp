// Reading and writing report files, and the file commands around them.

#include "core/CommonDialog.h"
#include "core/FileErrors.h"
#include "core/FileNames.h"
#include "core/Prompts.h"
#include "core/SaveFirst.h"
#include "progress/CProgressReport.h"
#include "progress/ReportFileSystem.h"
#include "progress/ReportRecord.h"

#include <QFileInfo>
#include <stdexcept>

namespace {

const QString kReportDefaultExt = QStringLiteral("*.tdp");
const QString kReportFilter = QStringLiteral("Progress Reports (*.tdp)|*.tdp");
const QString kReportSuffix = QStringLiteral(".tdp");

// The student's name is the file's name without its ".tdp".
QString StudentOf(const QString& fileTitle) {
    if (fileTitle.endsWith(kReportSuffix, Qt::CaseInsensitive))
        return fileTitle.left(fileTitle.size() - kReportSuffix.size());
    return fileTitle;
}

} // namespace

void CProgressReport::SetFile(const QString& path) {
    const QString title = QFileInfo(path).fileName();
    fileName = path;
    userName_ = ShownFileName(StudentOf(title));
    progressPath = fileName.left(fileName.size() - title.size());
}

std::optional<QString> CProgressReport::AskReportFile(const QString& offered, bool saving) {
    CommonDialog::FileRequest request;
    request.fileName = offered;
    request.defaultExt = kReportDefaultExt;
    request.filter = kReportFilter;
    request.initialFolder = progressPath;
    request.overwritePrompt = saving;
    const CommonDialog::FileChoice choice =
        saving ? dialog_.ChooseSave(request) : dialog_.ChooseOpen(request);
    if (!choice.refusedName.isEmpty())
        ReportInvalidFileName(prompts_, choice.refusedName);
    return choice.path;
}

bool CProgressReport::OpenReport() {
    const std::optional<QString> path = AskReportFile(QString(), false);
    if (!path)
        return false;
    if (!ConfirmReportOverwrite())
        return false;
    ClearReport();
    SetFile(*path);
    return ReadReport();
}

bool CProgressReport::SaveReport() {
    if (fileName.isEmpty() && !SaveReportAs())
        return false;
    return WriteReport();
}

bool CProgressReport::SaveReportAs() {
    const std::optional<QString> path = AskReportFile(userName_, true);
    if (!path || path->isEmpty())
        return false;
    SetFile(*path);
    return true;
}

bool CProgressReport::WriteReport() {
    if (fileName.isEmpty())
        return false;
    QByteArray bytes;
    for (const GradeList& list : theScores)
        for (const auto& grade : list)
            EncodeGradeRecord(*grade, bytes);
    if (const int error = files_->Replace(fileName, bytes); error != 0) {
        ReportFileError(prompts_, error);
        return false;
    }
    IsDirty = false;
    return true;
}

bool CProgressReport::ReadReport() {
    return ReadReportFile(true);
}

bool CProgressReport::ReadReportFile(bool createMissing) {
    if (fileName.isEmpty())
        return false;
    const int rememberedChap = curChap;
    bool outOfRange = false;
    // Every field of a grade comes from its record; a fresh grade would ask the clock for today's date each
    // time, so each is a copy of one blank grade.
    const CGrade blank(clock_);
    int error = files_->ReadRecords(
        fileName, kReportRecordSize,
        [&](const char* record) {
            auto grade = std::make_shared<CGrade>(blank);
            DecodeGradeRecord(record, *grade);
            try {
                RecordScore(grade);
            } catch (const std::out_of_range&) {
                outOfRange = true;
            }
            return !outOfRange;
        },
        createMissing);
    if (outOfRange)
        error = ClassicError::SubscriptOutOfRange;
    if (error != 0) {
        ReportFileError(prompts_, error);
        // The file holds grades this report does not: saving the report back under the same name would
        // destroy them, so the next save asks where to write.
        fileName.clear();
        return false;
    }
    curChap = rememberedChap;
    IsDirty = false;
    return true;
}

bool CProgressReport::OpenStartupReport(const QString& path) {
    const QFileInfo file(AbsoluteFileName(path));
    fileName = file.filePath();
    userName_ = ShownFileName(StudentOf(file.fileName()));
    progressPath = file.path() + QLatin1Char('/');
    // Only an existing report is opened: a mistyped name must not leave an empty report behind.
    if (ReadReportFile(false))
        return true;
    ClearReport();
    IsDirty = false;
    return false;
}

bool CProgressReport::ConfirmSaveReport() {
    // A save that failed or was cancelled keeps the program running, so the grades are not lost with it.
    return SaveFirst(prompts_, IsDirty, QStringLiteral("Shall I save your Progress Report before exiting?"),
                     QStringLiteral("Triadix Exit"), [this] { return SaveReport(); });
}
