#include "history/HistorySchema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Times are milliseconds since 1970 (UTC). Students and exercises are kept once and referred to by number,
// and an answer refers to its run, so that a row of `answers` stays a few bytes.
const std::vector<std::vector<QString>> kSteps = {
    // 0 → 1
    {
        QStringLiteral("CREATE TABLE students (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)"),
        // chapter -1: the custom exercise, its chords one code a byte, its file name if it had one.
        QStringLiteral("CREATE TABLE exercises (id INTEGER PRIMARY KEY, chapter INTEGER NOT NULL, "
                       "part INTEGER NOT NULL, mode INTEGER NOT NULL, chords BLOB NOT NULL DEFAULT x'', "
                       "file TEXT NOT NULL DEFAULT '', UNIQUE (chapter, part, mode, chords, file))"),
        QStringLiteral("CREATE TABLE runs (id INTEGER PRIMARY KEY, started INTEGER NOT NULL, "
                       "student INTEGER NOT NULL REFERENCES students, "
                       "exercise INTEGER NOT NULL REFERENCES exercises, key INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE answers (id INTEGER PRIMARY KEY, run INTEGER NOT NULL REFERENCES runs, "
                       "time INTEGER NOT NULL, played INTEGER NOT NULL, answered INTEGER NOT NULL, "
                       "correct INTEGER NOT NULL, ms INTEGER NOT NULL)"),
    },
    // 1 → 2: a run of focus practice is marked as such.
    {
        QStringLiteral("ALTER TABLE runs ADD COLUMN focus INTEGER NOT NULL DEFAULT 0"),
        // Every answer with all it belongs to, for whoever reads the history.
        QStringLiteral("CREATE VIEW answer_rows AS SELECT answers.id AS id, answers.time AS time, "
                       "students.name AS student, exercises.chapter AS chapter, exercises.part AS part, "
                       "exercises.mode AS mode, exercises.chords AS chords, exercises.file AS file, "
                       "runs.focus AS focus, runs.key AS key, answers.played AS played, "
                       "answers.answered AS answered, answers.correct AS correct, answers.ms AS ms "
                       "FROM answers JOIN runs ON runs.id = answers.run "
                       "JOIN students ON students.id = runs.student "
                       "JOIN exercises ON exercises.id = runs.exercise"),
    },
};

} // namespace

QString HistoryErrorText(const QSqlError& error) {
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

const std::vector<QString>& HistoryMigrationStep(int n) {
    return kSteps.at(static_cast<std::size_t>(n));
}

QString MigrateHistory(QSqlDatabase& db) {
    static_assert(kHistorySchemaVersion == 2, "a version needs its step in kSteps");
    QSqlQuery query(db);
    // IMMEDIATE: another program that opened the same file at the same moment waits, then finds it migrated.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return HistoryErrorText(query.lastError());
    auto fail = [&db](const QSqlError& error) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return HistoryErrorText(error);
    };
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return fail(query.lastError());
    const int version = query.value(0).toInt();
    for (int n = version; n < kHistorySchemaVersion; ++n)
        for (const QString& statement : HistoryMigrationStep(n))
            if (!query.exec(statement))
                return fail(query.lastError());
    if (version < kHistorySchemaVersion &&
        !query.exec(QStringLiteral("PRAGMA user_version = %1").arg(kHistorySchemaVersion)))
        return fail(query.lastError());
    if (!query.exec(QStringLiteral("COMMIT")))
        return fail(query.lastError());
    return {};
}

QByteArray ChordCodes(const std::vector<Chord>& chords) {
    QByteArray codes;
    codes.reserve(static_cast<qsizetype>(chords.size()));
    for (const Chord& chord : chords)
        codes.append(static_cast<char>(ChordCode(chord)));
    return codes;
}
