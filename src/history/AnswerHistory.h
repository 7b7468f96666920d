#pragma once
// Every answer the student gives, kept in one SQLite database in the progress folder, beside the reports
// (which stay the grade record): when, who, which exercise, the key, the chord played and the chord answered,
// right or wrong, and how long the answer took from the chord's sounding. It learns of them from an
// exercise's signals; the exercise knows nothing of it. A database that cannot be opened or written is
// reported once and the drill goes on without it; a damaged one is set aside under a new name, never
// replaced or deleted; one of a newer program is left as it is.

#include "core/Chord.h"
#include "core/ExerciseSelection.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class CExercise;
class IClock;
class IPrompts;
struct Preferences;

class AnswerHistory : public QObject {
    Q_OBJECT
public:
    static QString FileName() { return QStringLiteral("Triadix History.sqlite"); }

    // Kept in the progress folder of `preferences` as it is at each answer; `student` names whoever answers
    // (the report's student).
    AnswerHistory(IPrompts& prompts, IClock& clock, const Preferences& preferences,
                  std::function<QString()> student);
    ~AnswerHistory() override;
    AnswerHistory(const AnswerHistory&) = delete;
    AnswerHistory& operator=(const AnswerHistory&) = delete;

    // Keeps the answers of `exercise`'s runs; `customFile` is the custom exercise's file, if any.
    void Follow(CExercise& exercise, const QString& customFile = QString());

    // What the exercise's signals say.
    void BeginRun(const ExerciseSelection& selection, const QString& customFile, int key, bool focus = false);
    // The chord to answer starts sounding now.
    void ChordSounding();
    // One transaction: the answer is kept once this returns, or it was reported that none are.
    void Answer(const Chord& played, const Chord& answered, bool right);
    void EndRun();

    // The database in use, empty while none is.
    QString Path() const;

private:
    struct Database;

    // Opens the database of the progress folder in force unless it is open already.
    void FollowFolder();
    // Opens `path`; a damaged file is set aside (reported) and a new one begun.
    bool Open(const QString& path, bool setAsideDamaged = true);
    void Close();
    // Tells the student, once for the same file and reason, that answers are not kept; closes.
    void Fail(QString path, const QString& reason);
    bool SetAside(const QString& path);
    bool WriteAnswer(const Chord& played, const Chord& answered, bool right, QString& error);
    bool InsertRun(QString& error);

    IPrompts& prompts_;
    IClock& clock_;
    const Preferences& preferences_;
    std::function<QString()> student_;
    std::unique_ptr<Database> db_;
    // The folder last opened or tried, so a change in the options is followed.
    QString folder_;
    bool tried_ = false;
    QString reported_;

    ExerciseSelection selection_;
    QString customFile_;
    int key_ = 0;
    bool focus_ = false;
    bool running_ = false;
    // The run's row, -1 until its first answer is kept.
    qint64 runId_ = -1;
    QDateTime sounding_;
    int commitsSinceCheckpoint_ = 0;
};
