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

// A date or time format without its quoted (literal) text.
QString FormatFields(const QString& format) {
    QString fields;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted)
            fields += c;
    }
    return fields;
}

// 60 when a time format shows neither seconds nor milliseconds, so times within one minute read alike.
int TimeGrain(const QString& format) {
    const QString fields = FormatFields(format);
    return fields.contains(QLatin1Char('s')) || fields.contains(QLatin1Char('z')) ? 1 : 60;
}

// Numbers of one digit and of two read alike but for the digits' values.
int LikeNumber(int value) {
    return value >= 10 ? 10 : 1;
}

} // namespace

QString ReportChapterEntry(int chapter) {
    return ChapterReportEntry(chapter);
}

CProgressReport::CProgressReport(IPrompts& prompts, CommonDialog& dialog, IClock& clock,
                                 const Preferences& preferences)
    : prompts_(prompts), dialog_(dialog), clock_(clock), preferences_(preferences),
      ownFiles_(std::make_unique<ReportFileSystem>()), files_(ownFiles_.get()) {
    SetLocale(locale_);
}

void CProgressReport::SetLocale(const QLocale& locale) {
    locale_ = locale;
    dateFormat_ = ScoreDateFormat(locale_);
    timeFormat_ = locale_.timeFormat(QLocale::ShortFormat);
    timeGrain_ = TimeGrain(timeFormat_);
    dateNamesWeekday_ = FormatFields(dateFormat_).contains(QStringLiteral("ddd"));
}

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

void CProgressReport::DeleteGrades(std::vector<int> positions) {
    GradeList& list = ChapterList(curChap);
    const int size = static_cast<int>(list.size());
    for (int p : positions)
        if (p < 1 || p > size)
            throw std::out_of_range("CProgressReport::DeleteGrades position");
    if (positions.empty())
        return;
    // One pass over the list, however many go.
    std::vector<bool> doomed(list.size(), false);
    for (int p : positions)
        doomed[static_cast<std::size_t>(p - 1)] = true;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!doomed[i])
            list[kept++] = std::move(list[i]);
    list.resize(kept);
    IsDirty = true;
    Changed();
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
        list.clear();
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
    return ScoreDate(curGrade) + ScorePart(curGrade) + ScoreChords(curGrade) + ScoreResult(curGrade);
}

QString CProgressReport::ScoreDate(const CGrade& curGrade) const {
    const OleDateTime when = SplitOleDate(curGrade.GradeDate());
    if (!when.date.isValid())
        return {};
    return JoinScoreDate(ScoreDay(when.date), ScoreTime(when.time));
}

QString CProgressReport::ScoreDay(const QDate& day) const {
    return locale_.toString(day, dateFormat_);
}

QString CProgressReport::ScoreTime(const QTime& time) const {
    if (time == QTime(0, 0))
        return {};
    return locale_.toString(time, timeFormat_);
}

QDate CProgressReport::ScoreDayLike(const QDate& day) const {
    // Year and month may be written as names or in full; only the day of the month is a plain number, unless
    // the weekday's name is written too.
    if (dateNamesWeekday_ || !day.isValid())
        return day;
    return QDate(day.year(), day.month(), LikeNumber(day.day()));
}

QTime CProgressReport::ScoreTimeLike(const QTime& time) const {
    // The hour stays, for AM and PM and the 12-hour clock; midnight, which shows no time, stays midnight.
    if (time == QTime(0, 0) || !time.isValid())
        return time;
    return QTime(time.hour(), LikeNumber(time.minute()), LikeNumber(time.second()), time.msec());
}

QString CProgressReport::JoinScoreDate(const QString& day, const QString& time) {
    return time.isEmpty() ? day : day + QLatin1Char(' ') + time;
}

QString CProgressReport::ScorePart(const CGrade& curGrade) {
    return QStringLiteral(" ") + QStringLiteral("Part ") + QString::number(curGrade.Exercise(1) + 1) +
           QStringLiteral(" ") + (curGrade.Exercise(2) != 0 ? minorSuffix : majorSuffix) +
           QStringLiteral("    ");
}

QString CProgressReport::ScoreChords(const CGrade& curGrade) {
    return QString::number(curGrade.TotChords());
}

QString CProgressReport::ScoreResult(const CGrade& curGrade) {
    return QStringLiteral(" ") + QStringLiteral("chords ") + QString::number(curGrade.Score()) +
           QStringLiteral("%");
}

void CProgressReport::Changed() {
    ++revision_;
    if (view_)
        view_->ReportChanged();
}

void CProgressReport::Display() {
    if (!view_)
        return;
    // The rows keep the grades they were drawn from; sorting changes grades in place but draws again at once.
    auto rows = std::make_shared<const GradeList>(ChapterList(curChap));
    view_->ShowScores(static_cast<int>(rows->size()), [this, rows](int row) {
        return MakeScoreString(*rows->at(static_cast<std::size_t>(row)));
    });
    view_->AdjustFormButtons();
}
