#pragma once
// The student's progress report: every recorded grade, filed by chapter, with the student's name and the
// report file. One exists per run; whoever builds the report window owns it, and the window follows it
// through its signals.

#include "core/Globals.h"
#include "progress/CGrade.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CommonDialog;
class IClock;
class IPrompts;
class IUserChooser;
class ReportFileSystem;
struct Preferences;

// The report window's and the print dialog's name of each chapter, index = chapter (from the curriculum
// table).
QString ReportChapterEntry(int chapter);

class CProgressReport : public QObject {
    Q_OBJECT
public:
    // Grades are shared with the exercise run that earned them.
    using GradeList = std::vector<std::shared_ptr<CGrade>>;

    // Its files are found and saved from the progress folder of `preferences` as it is then.
    CProgressReport(IPrompts& prompts, CommonDialog& dialog, IClock& clock, const Preferences& preferences);
    ~CProgressReport() override;

    // Who shows the list of students at start-up; none means nobody is chosen.
    void SetUserChooser(IUserChooser* chooser) { chooser_ = chooser; }
    // The disk; none means the real one.
    void SetFileSystem(ReportFileSystem* files);
    // The date formats of the score lines and the report window (the system's unless a test sets one).
    void SetLocale(const QLocale& locale);
    const QLocale& Locale() const { return locale_; }

    // The chapter whose grades the report window shows, sorts and deletes from (0 to kChapters - 1).
    int ChapterOnShow() const { return chapter_; }
    void ShowChapter(int chapter);

    // The last choice of the print dialog: whether to print, and the chapter (-1 for all of them).
    bool doPrint = false;
    int printChapter = -1;
    // Whether grades changed since the report was last read or saved.
    bool IsDirty() const { return dirty_; }
    void SetDirty(bool dirty);
    // The report's file; empty while it has none.
    const QString& FileName() const { return fileName_; }
    void SetFileName(const QString& fileName);
    QString progressPath; // ends in a separator

    const QString& UserName() const { return userName_; }
    void UserName(const QString& name);

    // The grades of a chapter; position p of the report is element p - 1. Throws std::out_of_range for a
    // chapter outside 0-15.
    const GradeList& Scores(int chapter) const;

    // Grades and questions.
    void RecordScore(const std::shared_ptr<CGrade>& grade);
    bool ConfirmRecordScore();
    void DeleteGrade(int index);
    // Deletes the grades at these positions of the chapter on show (from 1, in any order) in one change;
    // throws std::out_of_range and deletes none when a position is outside the list.
    void DeleteGrades(std::vector<int> positions);
    void ClearReport();
    bool ConfirmReportOverwrite();
    void NewReport();
    QString MakeScoreString(const CGrade& grade) const;
    // The pieces of a score line, which is ScoreDate + ScorePart + ScoreChords + ScoreResult: the date (and
    // time, if any), the part and mode, the number of chords, and the score.
    QString ScoreDate(const CGrade& grade) const;
    // ScoreDate of a grade with a valid date is JoinScoreDate(ScoreDay(its day), ScoreTime(its time of day)).
    QString ScoreDay(const QDate& day) const;
    // Empty for midnight: a grade without a time of day shows its date alone.
    QString ScoreTime(const QTime& time) const;
    static QString JoinScoreDate(const QString& day, const QString& time);
    // How many seconds of the day read alike in ScoreTime: 60 where the short time format shows no seconds,
    // else 1.
    int ScoreTimeGrain() const { return timeGrain_; }
    // A day (a time of day) whose ScoreDay (ScoreTime) differs from that of `day` (`time`) at most in the
    // values of its digits, one of two in each month (four in each hour): where a font draws every digit
    // alike, its text is as wide.
    QDate ScoreDayLike(const QDate& day) const;
    QTime ScoreTimeLike(const QTime& time) const;
    static QString ScorePart(const CGrade& grade);
    static QString ScoreChords(const CGrade& grade);
    static QString ScoreResult(const CGrade& grade);

    // Report files.
    bool OpenReport();
    bool SaveReport();
    bool SaveReportAs();
    bool WriteReport();
    bool ReadReport();
    bool ConfirmSaveReport();

    // The start-up choice of the student.
    void GetStartupReport();
    void GetDefaultProgressPath();
    int ReadProgressDirectory();
    bool ConfirmUserName();
    void WelcomeNewUser();
    bool RequestUserName();
    bool MakeNewUserReport();
    void ChooseUserName();
    void InformFutureProgress();
    // Reads the report at `path` in place of the start-up choice, the student named after the file. A file
    // that cannot be read (a missing one included) gets its file-error box and leaves the report empty and
    // unnamed: false then.
    bool OpenStartupReport(const QString& path);

    // Sorting the list of the chapter on show: kSortByDate by date, any other key by part.
    enum SortType : int { kSortByDate = 1, kSortByPart = 2 };
    void SortReport(int sortType);
    // Positions first..last (from 1) of `grades`, by date or by part.
    void QSort(int sortType, GradeList& grades, int first, int last);
    void ExchangeGrades(GradeList& grades, int aIndex, int bIndex);
    static void CopyGrade(const CGrade& sourceGrade, CGrade& targetGrade);

signals:
    // The grades changed (one recorded, deleted or sorted; a report read, opened or begun anew) or the
    // chapter on show did: rows drawn before no longer stand for them. Once per change, however many grades
    // it moved.
    void gradesChanged();
    // The file, the student's name or the unsaved state changed.
    void fileStateChanged();

private:
    GradeList& ChapterList(int chapter);
    // Files a grade without telling anyone; throws std::out_of_range for a chapter outside the report.
    void FileGrade(const std::shared_ptr<CGrade>& grade);
    // The report files of progressPath as (student name as shown, file name as listed) pairs; false when the
    // folder cannot be read.
    bool ListStudents(QStringList& names, QStringList& files, int* error = nullptr);
    // The report file chosen in the open or save dialog, `offered` its first name; nothing when cancelled
    // or refused (a refused name is reported).
    std::optional<QString> AskReportFile(const QString& offered, bool saving);
    // The report's file, its student's name and its folder from the file's full path.
    void SetFile(const QString& path);
    bool ReadReportFile(bool createMissing);
    void Changed();

    IPrompts& prompts_;
    CommonDialog& dialog_;
    IClock& clock_;
    const Preferences& preferences_;
    IUserChooser* chooser_ = nullptr;
    std::unique_ptr<ReportFileSystem> ownFiles_;
    ReportFileSystem* files_;
    QLocale locale_ = QLocale::system();
    // The score lines' date and time formats in locale_, worked out once rather than for every line.
    QString dateFormat_;
    QString timeFormat_;
    int timeGrain_ = 1;
    bool dateNamesWeekday_ = false;
    QString userName_;
    QString fileName_;
    bool dirty_ = false;
    int chapter_ = 0;
    std::array<GradeList, kChapters> chapters_;
};
