/*
 * Holds the report's grades in one list per chapter and turns a grade into the text of its score
 * line. Grades enter through RecordScore and leave through DeleteGrade, DeleteGrades and
 * ClearReport, and each of these ends in a single gradesChanged. The file name, the student's name
 * and the dirty flag emit fileStateChanged only when their value actually changes. Score lines use
 * the locale's short date and time formats, which SetLocale works out once, with the year always
 * written in full.
 */
#include "progress/CProgressReport.h"

#include "core/Curriculum.h"
#include "core/Prompts.h"
#include "progress/OleDate.h"
#include "progress/ReportFileSystem.h"

#include <QRegularExpression>
#include <stdexcept>

namespace {

// A grade history spans decades, so the year of a score line is always written in full, even where the
// locale's short format would abbreviate it.
QString ScoreDateFormat(const QLocale& locale) {
    // The lookarounds match "yy" only where it is not part of a longer run of y's, so "d/M/yy"
    // becomes "d/M/yyyy" and "yyyy" stays as it is.
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    QString format = locale.dateFormat(QLocale::ShortFormat);
    format.replace(twoDigitYear, QStringLiteral("yyyy"));
    return format;
}

// A date or time format without its quoted (literal) text.
QString FormatFields(const QString& format) {
    QString fields;
    bool quoted = false;
    // Each quote switches quoted text on or off, so "h 'h' mm" leaves "h  mm", and a doubled quote
    // for a literal quote leaves nothing.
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
    // Quoted text is removed first so that an s or z inside a literal word does not count. For
    // example, "h:mm AP" gives 60 and "HH:mm:ss" gives 1.
    const QString fields = FormatFields(format);
    return fields.contains(QLatin1Char('s')) || fields.contains(QLatin1Char('z')) ? 1 : 60;
}

// Numbers of one digit and of two read alike but for the digits' values.
int LikeNumber(int value) {
    // Keeps the number of digits but uses the smallest value with that many: 27 gives 10, and 5 or
    // 0 gives 1.
    return value >= 10 ? 10 : 1;
}

} // namespace

QString ReportChapterEntry(int chapter) {
    return ChapterReportEntry(chapter);
}

// files_ starts on the owned file system. SetLocale runs on the default locale so the formats
// exist before any score line is built.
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
    // "ddd" also matches "dddd", so either a short or a long weekday name counts.
    dateNamesWeekday_ = FormatFields(dateFormat_).contains(QStringLiteral("ddd"));
}

CProgressReport::~CProgressReport() = default;

void CProgressReport::SetFileSystem(ReportFileSystem* files) {
    // A null pointer falls back to the owned file system, so files_ never becomes null.
    files_ = files ? files : ownFiles_.get();
}

const CProgressReport::GradeList& CProgressReport::Scores(int chapter) const {
    if (chapter < 0 || chapter >= kChapters)
        throw std::out_of_range("CProgressReport chapter");
    return chapters_[static_cast<std::size_t>(chapter)];
}

CProgressReport::GradeList& CProgressReport::ChapterList(int chapter) {
    if (chapter < 0 || chapter >= kChapters)
        throw std::out_of_range("CProgressReport chapter");
    return chapters_[static_cast<std::size_t>(chapter)];
}

void CProgressReport::ShowChapter(int chapter) {
    if (chapter < 0 || chapter >= kChapters)
        throw std::out_of_range("CProgressReport chapter");
    // No signal when the chapter is already on show.
    if (chapter == chapter_)
        return;
    chapter_ = chapter;
    Changed();
}

// This setter, SetFileName and UserName emit fileStateChanged only on a real change, so repeated
// calls with the same value stay silent.
void CProgressReport::SetDirty(bool dirty) {
    if (dirty == dirty_)
        return;
    dirty_ = dirty;
    emit fileStateChanged();
}

void CProgressReport::SetFileName(const QString& fileName) {
    if (fileName == fileName_)
        return;
    fileName_ = fileName;
    emit fileStateChanged();
}

void CProgressReport::UserName(const QString& name) {
    if (name == userName_)
        return;
    userName_ = name;
    emit fileStateChanged();
}

// ChapterList throws for an out-of-range chapter before the list or chapter_ changes. Otherwise
// the grade's chapter becomes the one on show, and the grade is marked saved.
void CProgressReport::FileGrade(const std::shared_ptr<CGrade>& grade) {
    if (!grade)
        throw std::invalid_argument("CProgressReport::RecordScore without a grade");
    const int chapter = grade->Exercise(0);
    GradeList& list = ChapterList(chapter);
    chapter_ = chapter;
    list.push_back(grade);
    grade->Saved(true);
}

void CProgressReport::RecordScore(const std::shared_ptr<CGrade>& grade) {
    // The chapter switch in FileGrade emits nothing itself; the single Changed below covers both
    // the switch and the new grade.
    FileGrade(grade);
    SetDirty(true);
    Changed();
}

bool CProgressReport::ConfirmRecordScore() {
    // True only for Yes.
    return prompts_.MsgBox(tr("Do you wish to record your current score?"), tr("Save Scores"),
                           IPrompts::Buttons::YesNo, IPrompts::Icon::Question) == IPrompts::Result::Yes;
}

void CProgressReport::DeleteGrades(std::vector<int> positions) {
    GradeList& list = ChapterList(chapter_);
    const int size = static_cast<int>(list.size());
    // Every position is checked before anything is deleted, so one bad position leaves the list
    // untouched.
    for (int p : positions)
        if (p < 1 || p > size)
            throw std::out_of_range("CProgressReport::DeleteGrades position");
    // An empty request changes nothing and raises neither the dirty flag nor a signal.
    if (positions.empty())
        return;
    // One pass over the list, however many go.
    std::vector<bool> doomed(list.size(), false);
    // A repeated position marks the same slot again, so it deletes only one grade.
    for (int p : positions)
        doomed[static_cast<std::size_t>(p - 1)] = true;
    // The grades that stay move down in their old order. For example, deleting positions {3, 1} of
    // four grades keeps the old second and fourth as positions 1 and 2.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!doomed[i])
            list[kept++] = std::move(list[i]);
    list.resize(kept);
    SetDirty(true);
    Changed();
}

void CProgressReport::DeleteGrade(int index) {
    GradeList& list = ChapterList(chapter_);
    if (index < 1 || index > static_cast<int>(list.size()))
        throw std::out_of_range("CProgressReport::DeleteGrade position");
    // Positions count from 1, as in the report window.
    list.erase(list.begin() + (index - 1));
    SetDirty(true);
    Changed();
}

// The dirty flag and chapter_ are left as they stand. The name and the file emit fileStateChanged
// only if they were set, and gradesChanged goes out once.
void CProgressReport::ClearReport() {
    for (GradeList& list : chapters_)
        list.clear();
    UserName(QString());
    SetFileName(QString());
    Changed();
}

bool CProgressReport::ConfirmReportOverwrite() {
    // The question is skipped when no chapter holds a grade.
    bool empty = true;
    for (const GradeList& list : chapters_)
        empty = empty && list.empty();
    if (empty)
        return true;
    // Any answer other than No lets the overwrite go ahead.
    return prompts_.MsgBox(tr("This will delete all your current information. Continue?"),
                           tr("Progress Report Warning"), IPrompts::Buttons::YesNo,
                           IPrompts::Icon::Question) != IPrompts::Result::No;
}

void CProgressReport::NewReport() {
    if (ConfirmReportOverwrite())
        ClearReport();
}

QString CProgressReport::MakeScoreString(const CGrade& grade) const {
    return ScoreDate(grade) + ScorePart(grade) + ScoreChords(grade) + ScoreResult(grade);
}

QString CProgressReport::ScoreDate(const CGrade& grade) const {
    // An invalid date makes the whole date part empty. Otherwise the day and the time of day are
    // formatted separately and then joined.
    const OleDateTime when = SplitOleDate(grade.GradeDate());
    if (!when.date.isValid())
        return {};
    return JoinScoreDate(ScoreDay(when.date), ScoreTime(when.time));
}

QString CProgressReport::ScoreDay(const QDate& day) const {
    return locale_.toString(day, dateFormat_);
}

QString CProgressReport::ScoreTime(const QTime& time) const {
    // Midnight stands for a grade with no time of day, so it shows no time.
    if (time == QTime(0, 0))
        return {};
    return locale_.toString(time, timeFormat_);
}

QDate CProgressReport::ScoreDayLike(const QDate& day) const {
    // Year and month may be written as names or in full; only the day of the month is a plain number, unless
    // the weekday's name is written too.
    if (dateNamesWeekday_ || !day.isValid())
        return day;
    // For example, 27 March 2024 gives 10 March 2024 and 5 March gives 1 March. When the format
    // names the weekday, the name would change with the day, so the day is kept as it is.
    return QDate(day.year(), day.month(), LikeNumber(day.day()));
}

QTime CProgressReport::ScoreTimeLike(const QTime& time) const {
    // The hour stays, for AM and PM and the 12-hour clock; midnight, which shows no time, stays midnight.
    if (time == QTime(0, 0) || !time.isValid())
        return time;
    // For example, 14:37:05 gives 14:10:01, and the milliseconds stay. Minutes never become 0, so
    // the result is never midnight and its ScoreTime is never empty.
    return QTime(time.hour(), LikeNumber(time.minute()), LikeNumber(time.second()), time.msec());
}

QString CProgressReport::JoinScoreDate(const QString& day, const QString& time) {
    // No trailing space is added when there is no time.
    return time.isEmpty() ? day : day + QLatin1Char(' ') + time;
}

// Parts are shown counting from 1. Any nonzero mode shows ModeName(1), and zero shows ModeName(0).
QString CProgressReport::ScorePart(const CGrade& grade) {
    //: A score line's part and mode: " Part 2  Minor    "
    return tr(" Part %1 %2    ")
        .arg(QString::number(grade.Exercise(1) + 1),
             QLatin1Char(' ') + ModeName(grade.Exercise(2) != 0 ? 1 : 0));
}

QString CProgressReport::ScoreChords(const CGrade& grade) {
    return QString::number(grade.TotChords());
}

QString CProgressReport::ScoreResult(const CGrade& grade) {
    //: What follows a score line's number of chords: " chords 80%"
    return tr(" chords %1%").arg(grade.Score());
}

// The one place where gradesChanged is emitted.
void CProgressReport::Changed() {
    emit gradesChanged();
}
