#pragma once
// The answer history's tables and how a database of an older layout is brought up to date: one step from
// each version to the next, all of them in one transaction. `PRAGMA user_version` holds the version.

#include "core/Chord.h"

#include <QByteArray>
#include <QString>
#include <vector>

class QSqlDatabase;
class QSqlError;

inline constexpr int kHistorySchemaVersion = 2;

// The SQL that takes a database from version `n` to `n + 1`, for n = 0 .. kHistorySchemaVersion - 1.
const std::vector<QString>& HistoryMigrationStep(int n);

// Brings `db` (open, in no transaction) from its version up to kHistorySchemaVersion in one transaction.
// Empty on success, else what failed. A database of a newer version is not touched: the caller checks first.
QString MigrateHistory(QSqlDatabase& db);

// What SQLite said went wrong, else Qt's account of it.
QString HistoryErrorText(const QSqlError& error);

// A chord as one small integer (function * 8 + figure, 0-87) and back.
constexpr int ChordCode(const Chord& chord) {
    return static_cast<int>(chord.function()) * 8 + static_cast<int>(chord.figure());
}
constexpr Chord ChordFromCode(int code) {
    return Chord(static_cast<ChordFunction>(code / 8), static_cast<Figure>(code % 8));
}
// A custom exercise's chords, one code a byte.
QByteArray ChordCodes(const std::vector<Chord>& chords);
