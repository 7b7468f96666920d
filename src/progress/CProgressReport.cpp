#include "progress/CProgressReport.h"

#include "core/Curriculum.h"
#include "core/Prompts.h"
#include "core/ReportPorts.h"
#include "progress/OleDate.h"
#include "progress/ReportFileSystem.h"

#include <QRegularExpression>
#include <stdexcept>

namespace {

// A grade history spans decades, so the year of a score line is always written in full, even where the
// locale's short format would abbreviate it.
QString ScoreDateFormat(const QLocale& locale) {
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    QString format = locale.dateFormat(QLocale::ShortFormat);
    format.replace(twoDigitYear, QStringLiteral("yyyy"));
    return format;
}

} // namespace

QString ReportChapterEntry(int chapter) {
    return QString::fromLatin1(CurriculumChapterNumbered(chapter + 1).reportEntry);
}

CProgressReport::CProgressReport(IPrompts& prompts, CommonDialog& dialog, IClock& clock)
    : prompts_(prompts), dialog_(dialog), clock_(clock), ownFiles_(std::make_unique<ReportFileSystem>()),
      files_(ownFiles_.get()) {}

CProgressReport::~CProgressReport() = default;

void CProgressReport::SetFileSystem(ReportFileSystem* files) {
    files_ = files ? files : ownFiles_.get();
}

const CProgressReport::GradeList& CProgressReport::Scores(int chapter) const {
    if (chapter < 0 || chapter >= kChapters)
        throw std::out_of_range("CProgressReport chapter");
    return theScores[static_cast<std::size_t>(chapter)];
}

CProgressReport::GradeList& CProgressReport::ChapterList(int chapter) {
    if (chapter < 0 || chapter >= kChapters)
        throw std::out_of_range("CProgressReport chapter");
    return theScores[static_cast<std::size_t>(chapter)];
}

void CProgressReport::RecordScore(const std::shared_ptr<CGrade>& theGrade) {
    if (!theGrade)
        throw std::invalid_argument("CProgressReport::RecordScore without a grade");
    const int chapter = theGrade->Exercise(0);
    GradeList& list = ChapterList(chapter);
    curChap = chapter;
    list.push_back(theGrade);
    IsDirty = true;
    theGrade->Saved(true);
    Changed();
}

bool CProgressReport::ConfirmRecordScore() {
    return prompts_.MsgBox(QStringLiteral("Do you wish to record your current score?"),
                           QStringLiteral("Save Scores"), IPrompts::Buttons::YesNo,
                           IPrompts::Icon::Question) == IPrompts::Result::Yes;
}

void CProgressReport::DeleteGrade(int index) {
    GradeList& list = ChapterList(curChap);
    if (index < 1 || index > static_cast<int>(list.size()))
        throw std::out_of_range("CProgressReport::DeleteGrade position");
    list.erase(list.begin() + (index - 1));
    IsDirty = true;
    Changed();
}

void CProgressReport::ClearReport() {
    for (GradeList& list : theScores)
        while (!list.empty())
            list.erase(list.begin());
    userName_.clear();
    fileName.clear();
    Changed();
}

bool CProgressReport::ConfirmReportOverwrite() {
    bool empty = true;
    for (const GradeList& list : theScores)
        empty = empty && list.empty();
    if (empty)
        return true;
    return prompts_.MsgBox(QStringLiteral("This will delete all your current information. Continue?"),
                           QStringLiteral("Progress Report Warning"), IPrompts::Buttons::YesNo,
                           IPrompts::Icon::Question) != IPrompts::Result::No;
}

void CProgressReport::NewReport() {
    if (ConfirmReportOverwrite())
        ClearReport();
}

QString CProgressReport::MakeScoreString(const CGrade& curGrade) const {
    const QDateTime when = FromOleDate(curGrade.GradeDate());
    QString date;
    if (when.isValid()) {
        date = locale_.toString(when.date(), ScoreDateFormat(locale_));
        if (when.time() != QTime(0, 0))
            date += QLatin1Char(' ') + locale_.toString(when.time(), QLocale::ShortFormat);
    }
    return date + QStringLiteral(" ") + QStringLiteral("Part ") + QString::number(curGrade.Exercise(1) + 1) +
           QStringLiteral(" ") + (curGrade.Exercise(2) != 0 ? minorSuffix : majorSuffix) +
           QStringLiteral("    ") + QString::number(curGrade.TotChords()) + QStringLiteral(" ") +
           QStringLiteral("chords ") + QString::number(curGrade.Score()) + QStringLiteral("%");
}

void CProgressReport::Changed() {
    ++revision_;
    if (view_)
        view_->ReportChanged();
}

void CProgressReport::Display() {
    if (!view_)
        return;
    view_->ClearScores();
    for (const auto& grade : ChapterList(curChap))
        view_->AddScore(MakeScoreString(*grade));
    view_->AdjustFormButtons();
}
