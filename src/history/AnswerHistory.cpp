/*
 * Records each judged answer in a SQLite file through statements prepared once per open database.
 * Follow wires an exercise's signals to BeginRun, ChordSounding, Answer and EndRun. BeginRun keeps
 * the run's context, FollowFolder opens the file of the current progress folder lazily, and each
 * Answer writes one transaction that inserts the run row first if it has none yet. Open checks the
 * version and integrity, switches to WAL, migrates and prepares the statements. Every failure goes
 * through Fail, which closes and reports a given file and reason only once; a damaged file is
 * renamed aside and reopened once.
 */
#include "history/AnswerHistory.h"

#include "core/Clock.h"
#include "core/Preferences.h"
#include "core/Prompts.h"
#include "exercise/CExercise.h"
#include "history/HistorySchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <optional>

namespace {

// SQLite's result codes for a file that is no database and for a damaged one.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;
// Another program writing the same file is waited for this long.
constexpr int kBusyTimeoutMs = 1000;
// A checkpoint copies the journal into the database and waits for the disk: it is done when a run stops,
// and within a run only after this many answers, so that the journal of an endless run stays bounded.
constexpr int kAnswersPerCheckpoint = 4096;
// An answer slower than this is kept as this (the column stays small).
constexpr qint64 kLongestAnswerMs = 3600 * 1000;

// An empty or non-numeric native code converts to 0, which Damaged never matches.
int NativeCode(const QSqlError& error) {
    return error.nativeErrorCode().toInt();
}

bool Damaged(const QSqlError& error) {
    // For example, an extended code of 267 gives 267 & 0xFF = 11, which counts as corrupt.
    const int code = NativeCode(error) & 0xFF; // the primary code of an extended one
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

} // namespace

// One per open file: a uniquely named Qt connection and the statements prepared on it.
struct AnswerHistory::Database {
    QString connection;
    QString path;
    QSqlDatabase db;
    std::optional<QSqlQuery> begin, commit, rollback, addStudent, findStudent, addExercise, findExercise,
        addRun, addAnswer;

    // The queries are reset and the handle is dropped before removeDatabase, because Qt warns and
    // keeps the connection while any query or QSqlDatabase still uses it.
    ~Database() {
        begin.reset();
        commit.reset();
        rollback.reset();
        addStudent.reset();
        findStudent.reset();
        addExercise.reset();
        findExercise.reset();
        addRun.reset();
        addAnswer.reset();
        if (db.isOpen())
            db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection);
    }

    // Prepares `statement` into `query`; false (and the error) when the database refuses it.
    bool Prepare(std::optional<QSqlQuery>& query, const QString& statement, QSqlError& error) {
        // Emplacing rebinds the optional to this connection and replaces any earlier query.
        query.emplace(db);
        if (!query->prepare(statement)) {
            error = query->lastError();
            return false;
        }
        return true;
    }
};

// Nothing is opened here; the first BeginRun or Answer opens the database through FollowFolder.
AnswerHistory::AnswerHistory(IPrompts& prompts, IClock& clock, const Preferences& preferences,
                             std::function<QString()> student)
    : prompts_(prompts), clock_(clock), preferences_(preferences), student_(std::move(student)) {}

AnswerHistory::~AnswerHistory() {
    Close();
}

void AnswerHistory::Follow(CExercise& exercise, const QString& customFile) {
    // The selection is read when each run starts, not when Follow is called. The second argument
    // of runStarted is ignored, and focus keeps its default of false.
    connect(&exercise, &CExercise::runStarted, this,
            [this, &exercise, customFile](int key, int) { BeginRun(exercise.Selection(), customFile, key); });
    connect(&exercise, &CExercise::chordPlayed, this, [this] { ChordSounding(); });
    connect(&exercise, &CExercise::answerJudged, this, &AnswerHistory::Answer);
    connect(&exercise, &CExercise::runStopped, this, &AnswerHistory::EndRun);
}

QString AnswerHistory::Path() const {
    return db_ ? db_->path : QString();
}

void AnswerHistory::BeginRun(const ExerciseSelection& selection, const QString& customFile, int key,
                             bool focus) {
    selection_ = selection;
    customFile_ = customFile;
    key_ = key;
    focus_ = focus;
    running_ = true;
    // The run row is written only with the first answer, so a run with no answers leaves no row.
    runId_ = -1;
    // An answer given before any chord sounds is kept with 0 ms.
    sounding_ = QDateTime();
    // A database that failed is tried again at each start: the disk may have room again.
    if (!db_)
        tried_ = false;
    FollowFolder();
}

void AnswerHistory::ChordSounding() {
    sounding_ = clock_.Now();
}

// Answers outside a run are dropped.
void AnswerHistory::Answer(const Chord& played, const Chord& answered, bool right) {
    if (!running_)
        return;
    // This is checked at every answer, so a progress folder changed mid-run takes effect at the
    // next answer; a new database also gets a new run row, because Open resets runId_.
    FollowFolder();
    if (!db_)
        return;
    QString error;
    if (!WriteAnswer(played, answered, right, error)) {
        Fail(db_->path, error);
        return;
    }
    // After a success the same failure, if it comes back, is reported again.
    reported_.clear();
    // Open turns off automatic checkpoints, so only this one and EndRun's run. Its result is
    // ignored, since a passive checkpoint that does not finish is simply retried later.
    if (++commitsSinceCheckpoint_ >= kAnswersPerCheckpoint) {
        QSqlQuery(db_->db).exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
        commitsSinceCheckpoint_ = 0;
    }
}

void AnswerHistory::EndRun() {
    running_ = false;
    // Skipped when nothing has been written since the last checkpoint.
    if (db_ && commitsSinceCheckpoint_ > 0) {
        QSqlQuery(db_->db).exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
        commitsSinceCheckpoint_ = 0;
    }
}

void AnswerHistory::FollowFolder() {
    const QString folder = preferences_.progressFolder;
    // With the folder unchanged, a file that was opened, or that failed, is not tried again. After
    // a failure, Answer keeps returning here until BeginRun clears tried_.
    if (tried_ && folder == folder_)
        return;
    // The old connection is dropped even if the new file fails to open.
    Close();
    folder_ = folder;
    tried_ = true;
    Open(QDir(folder).filePath(FileName()));
}

bool AnswerHistory::WriteAnswer(const Chord& played, const Chord& answered, bool right, QString& error) {
    // Precondition: db_ is set; Answer checks it first.
    Database& d = *db_;
    // BEGIN IMMEDIATE takes the write lock at once, waiting up to the busy timeout for another
    // writer.
    if (!d.begin->exec()) {
        error = HistoryErrorText(d.begin->lastError());
        return false;
    }
    const QDateTime now = clock_.Now();
    // For example, a chord that sounds 2.5 s before the answer gives 2500. A clock that went
    // backwards gives 0, and two hours gives 3600000.
    const qint64 ms =
        sounding_.isValid() ? std::clamp<qint64>(sounding_.msecsTo(now), 0, kLongestAnswerMs) : 0;
    // The run row goes into the same transaction as its first answer, so a rollback removes both
    // together.
    bool ok = runId_ >= 0 || InsertRun(error);
    if (ok) {
        QSqlQuery& q = *d.addAnswer;
        q.bindValue(0, runId_);
        q.bindValue(1, now.toMSecsSinceEpoch());
        q.bindValue(2, ChordCode(played));
        q.bindValue(3, ChordCode(answered));
        q.bindValue(4, right ? 1 : 0);
        q.bindValue(5, ms);
        ok = q.exec();
        if (!ok)
            error = HistoryErrorText(q.lastError());
    }
    if (ok && !d.commit->exec()) {
        ok = false;
        error = HistoryErrorText(d.commit->lastError());
    }
    if (!ok) {
        d.rollback->exec();
        // The rollback may have removed this run's row, so the next answer inserts it again.
        runId_ = -1;
    }
    return ok;
}

bool AnswerHistory::InsertRun(QString& error) {
    Database& d = *db_;
    auto run = [&error](QSqlQuery& q) {
        if (q.exec())
            return true;
        error = HistoryErrorText(q.lastError());
        return false;
    };
    // INSERT OR IGNORE followed by SELECT finds the id whether the row is new or already there;
    // lastInsertId is no use when the insert was ignored. finish() releases the select before the
    // next statement runs.
    auto idOf = [&](QSqlQuery& add, QSqlQuery& find) -> qint64 {
        if (!run(add) || !run(find))
            return -1;
        if (!find.next()) {
            error = tr("A row just written cannot be read back.");
            return -1;
        }
        const qint64 id = find.value(0).toLongLong();
        find.finish();
        return id;
    };
    // An empty text or chord list is bound as NULL, which the statements read as empty.
    const QString student = student_ ? student_() : QString();
    d.addStudent->bindValue(0, student);
    d.findStudent->bindValue(0, student);
    const qint64 studentId = idOf(*d.addStudent, *d.findStudent);
    if (studentId < 0)
        return false;
    const QByteArray chords = ChordCodes(selection_.customChords);
    // The same five values go to the insert and to the lookup, so the lookup matches the unique
    // key the insert used.
    for (QSqlQuery* q : {&*d.addExercise, &*d.findExercise}) {
        q->bindValue(0, selection_.chapter);
        q->bindValue(1, selection_.part);
        q->bindValue(2, selection_.mode);
        q->bindValue(3, chords);
        q->bindValue(4, customFile_);
    }
    const qint64 exerciseId = idOf(*d.addExercise, *d.findExercise);
    if (exerciseId < 0)
        return false;
    QSqlQuery& q = *d.addRun;
    q.bindValue(0, clock_.Now().toMSecsSinceEpoch());
    q.bindValue(1, studentId);
    q.bindValue(2, exerciseId);
    q.bindValue(3, key_);
    q.bindValue(4, focus_ ? 1 : 0);
    if (!run(q))
        return false;
    // The plain INSERT into runs always adds a row, so its insert id is the new run.
    runId_ = q.lastInsertId().toLongLong();
    return true;
}

bool AnswerHistory::Open(const QString& path, bool setAsideDamaged) {
    // The counter is shared by every instance, so each Open gets a distinct connection name. A
    // connection still being removed never clashes with the new one.
    static int connections = 0;
    auto d = std::make_unique<Database>();
    d->connection = QStringLiteral("triadix-history-%1").arg(++connections);
    d->path = path;
    d->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), d->connection);
    d->db.setDatabaseName(path);
    d->db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    QSqlError error;
    // Each step runs only if every earlier one succeeded, and the first failure decides the
    // outcome.
    enum class Outcome { Ok, Failed, Damaged, Newer } outcome = Outcome::Ok;
    int version = 0;
    // Given `result`, the statement must return a row; its first column is copied out.
    auto query = [&](const QString& statement, QVariant* result = nullptr) {
        QSqlQuery q(d->db);
        if (!q.exec(statement) || (result && !q.next())) {
            error = q.lastError();
            return false;
        }
        if (result)
            *result = q.value(0);
        return true;
    };
    QVariant value;
    if (!d->db.open()) {
        error = d->db.lastError();
        outcome = Outcome::Failed;
    } else if (!query(QStringLiteral("PRAGMA user_version"), &value)) {
        outcome = Outcome::Failed;
    } else if ((version = value.toInt()) > kHistorySchemaVersion) {
        // Read before anything is written: even the journal mode is a change to the file.
        outcome = Outcome::Newer;
    } else if (!query(QStringLiteral("PRAGMA quick_check(1)"), &value)) {
        outcome = Outcome::Failed;
    } else if (value.toString() != QLatin1String("ok")) {
        outcome = Outcome::Damaged;
    } else if (!query(QStringLiteral("PRAGMA journal_mode = WAL"), &value) ||
               // NORMAL: a commit waits for no disk; a killed program loses nothing committed, only a
               // power cut may take the last answers back, and the file stays whole either way.
               !query(QStringLiteral("PRAGMA synchronous = NORMAL")) ||
               !query(QStringLiteral("PRAGMA wal_autocheckpoint = 0"))) {
        outcome = Outcome::Failed;
    } else if (value.toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
        error = QSqlError(QString(), tr("The journal cannot be kept beside the database."));
        outcome = Outcome::Failed;
    } else if (const QString failed = MigrateHistory(d->db); !failed.isEmpty()) {
        error = QSqlError(QString(), failed);
        outcome = Outcome::Failed;
    } else if (!d->Prepare(d->begin, QStringLiteral("BEGIN IMMEDIATE"), error) ||
               !d->Prepare(d->commit, QStringLiteral("COMMIT"), error) ||
               !d->Prepare(d->rollback, QStringLiteral("ROLLBACK"), error) ||
               !d->Prepare(d->addStudent,
                           QStringLiteral("INSERT OR IGNORE INTO students (name) VALUES (coalesce(?, ''))"),
                           error) ||
               !d->Prepare(d->findStudent,
                           QStringLiteral("SELECT id FROM students WHERE name = coalesce(?, '')"), error) ||
               !d->Prepare(
                   d->addExercise,
                   QStringLiteral("INSERT OR IGNORE INTO exercises (chapter, part, mode, chords, file) "
                                  "VALUES (?, ?, ?, coalesce(?, x''), coalesce(?, ''))"),
                   error) ||
               !d->Prepare(
                   d->findExercise,
                   QStringLiteral("SELECT id FROM exercises WHERE chapter = ? AND part = ? AND mode = ? "
                                  "AND chords = coalesce(?, x'') AND file = coalesce(?, '')"),
                   error) ||
               !d->Prepare(d->addRun,
                           QStringLiteral("INSERT INTO runs (started, student, exercise, key, focus) "
                                          "VALUES (?, ?, ?, ?, ?)"),
                           error) ||
               !d->Prepare(d->addAnswer,
                           QStringLiteral("INSERT INTO answers (run, time, played, answered, correct, ms) "
                                          "VALUES (?, ?, ?, ?, ?, ?)"),
                           error)) {
        outcome = Outcome::Failed;
    }
    // For example, a file that is not a database fails at user_version with code 26, and is then
    // treated as damaged rather than as a plain failure.
    if (outcome == Outcome::Failed && Damaged(error))
        outcome = Outcome::Damaged;

    switch (outcome) {
    case Outcome::Ok:
        // A run still going continues in this database with a fresh run row.
        db_ = std::move(d);
        runId_ = -1;
        commitsSinceCheckpoint_ = 0;
        return true;
    case Outcome::Newer:
        d.reset();
        Fail(path,
             tr("It was written by a newer version of Triadix (its version %1, this one reads up to %2) "
                "and is left as it is.")
                 .arg(version)
                 .arg(kHistorySchemaVersion));
        return false;
    case Outcome::Damaged:
        d.reset();
        if (!setAsideDamaged) {
            Fail(path, tr("It is damaged."));
            return false;
        }
        // There is only one retry, with setting aside turned off, so a new file that is also
        // damaged is reported instead of renamed again and again.
        return SetAside(path) && Open(path, false);
    case Outcome::Failed:
        d.reset();
        // The folder check only adds a hint to the message; the error itself comes from SQLite or
        // Qt.
        if (!QFileInfo(QFileInfo(path).absolutePath()).isWritable())
            Fail(path, tr("%1 (the folder cannot be written)").arg(HistoryErrorText(error)));
        else
            Fail(path, HistoryErrorText(error));
        return false;
    }
    return false;
}

bool AnswerHistory::SetAside(const QString& path) {
    // The name ends in a timestamp to the second. A second set-aside within that second finds the
    // name taken and fails, instead of overwriting the first.
    const QString aside =
        path + QStringLiteral(".damaged-") + clock_.Now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (QFileInfo::exists(aside) || !QFile::rename(path, aside)) {
        Fail(path,
             tr("It is damaged and could not be set aside as \"%1\".").arg(QFileInfo(aside).fileName()));
        return false;
    }
    // Its journal belongs to it: it goes along, so that the set-aside file reads as it was.
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        if (QFileInfo::exists(path + suffix))
            QFile::rename(path + suffix, aside + suffix);
    prompts_.MsgBox(tr("The answer history \"%1\" is damaged. It has been set aside as \"%2\", and a new "
                       "history begins.")
                        .arg(QDir::toNativeSeparators(path), QFileInfo(aside).fileName()),
                    tr("Triadix Answer History"), IPrompts::Buttons::Ok, IPrompts::Icon::Exclamation);
    return true;
}

void AnswerHistory::Close() {
    db_.reset();
    // The run id belongs to the closed database and must not be used in the next one.
    runId_ = -1;
}

void AnswerHistory::Fail(QString path, const QString& reason) {
    Close();
    // The path and reason are joined by a newline, so the same path with a different reason is a
    // new report. Because this closes first, answers are dropped silently until FollowFolder opens
    // a database again.
    const QString key = path + QChar(u'\n') + reason;
    if (key == reported_)
        return;
    reported_ = key;
    prompts_.MsgBox(tr("The answers cannot be kept in the answer history \"%1\":\n\n%2\n\nThe drill goes on; "
                       "its answers are not kept.")
                        .arg(QDir::toNativeSeparators(path), reason),
                    tr("Triadix Answer History"), IPrompts::Buttons::Ok, IPrompts::Icon::Exclamation);
}
