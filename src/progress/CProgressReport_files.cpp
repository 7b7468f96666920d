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
    SetFileName(path);
    UserName(ShownFileName(StudentOf(title)));
    progressPath = path.left(path.size() - title.size());
}

std::optional<QString> CProgressReport::AskReportFile(const QString& offered, bool saving) {
    CommonDialog::FileRequest request;
    request.fileName = offered;
    request.defaultExt = kReportDefaultExt;
    request.filter = tr("Progress Reports (*.tdp)") + QStringLiteral("|*.tdp");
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
    if (fileName_.isEmpty() && !SaveReportAs())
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
    if (fileName_.isEmpty())
        return false;
    QByteArray bytes;
    for (const GradeList& list : chapters_)
        for (const auto& grade : list)
            EncodeGradeRecord(*grade, bytes);
    if (const int error = files_->Replace(fileName_, bytes); error != 0) {
        ReportFileError(prompts_, error);
        return false;
    }
    SetDirty(false);
    return true;
}

bool CProgressReport::ReadReport() {
    return ReadReportFile(true);
}

bool CProgressReport::ReadReportFile(bool createMissing) {
    if (fileName_.isEmpty())
        return false;
    const int rememberedChap = chapter_;
    bool outOfRange = false;
    int filed = 0;
    // Every field of a grade comes from its record; a fresh grade would ask the clock for today's date each
    // time, so each is a copy of one blank grade.
    const CGrade blank(clock_);
    int error = files_->ReadRecords(
        fileName_, kReportRecordSize,
        [&](const char* record) {
            auto grade = std::make_shared<CGrade>(blank);
            DecodeGradeRecord(record, *grade);
            try {
                FileGrade(grade);
                ++filed;
            } catch (const std::out_of_range&) {
                outOfRange = true;
            }
            return !outOfRange;
        },
        createMissing);
    // A failed read keeps the grades it filed, unsaved.
    if (filed > 0)
        SetDirty(true);
    if (outOfRange)
        error = ClassicError::SubscriptOutOfRange;
    if (error != 0) {
        ReportFileError(prompts_, error);
        // The file holds grades this report does not: saving the report back under the same name would
        // destroy them, so the next save asks where to write.
        SetFileName(QString());
        // The grades read so far count as one change, however many there are.
        if (filed > 0)
            Changed();
        return false;
    }
    chapter_ = rememberedChap;
    SetDirty(false);
    if (filed > 0)
        Changed();
    return true;
}

bool CProgressReport::OpenStartupReport(const QString& path) {
    const QFileInfo file(AbsoluteFileName(path));
    SetFileName(file.filePath());
    UserName(ShownFileName(StudentOf(file.fileName())));
    progressPath = file.path() + QLatin1Char('/');
    // Only an existing report is opened: a mistyped name must not leave an empty report behind.
    if (ReadReportFile(false))
        return true;
    ClearReport();
    SetDirty(false);
    return false;
}

bool CProgressReport::ConfirmSaveReport() {
    // A save that failed or was cancelled keeps the program running, so the grades are not lost with it.
    return SaveFirst(prompts_, dirty_, tr("Shall I save your Progress Report before exiting?"),
                     tr("Triadix Exit"), [this] { return SaveReport(); });
}
