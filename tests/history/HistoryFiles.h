#pragma once
// Reading an answer history as another program would: through a connection of its own, closed again.

#include "history/HistorySchema.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <vector>

// Runs `use` on a connection to `path`, which is closed and removed afterwards.
inline void WithDatabase(const QString& path, const std::function<void(QSqlDatabase&)>& use) {
    static int count = 0;
    const QString name = QStringLiteral("history-test-%1").arg(++count);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open())
            use(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// The rows `sql` selects, each as column name → value; empty when the database cannot be read.
inline std::vector<QVariantMap> Select(const QString& path, const QString& sql) {
    std::vector<QVariantMap> rows;
    WithDatabase(path, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        if (!q.exec(sql))
            return;
        while (q.next()) {
            QVariantMap row;
            const QSqlRecord record = q.record();
            for (int i = 0; i < record.count(); ++i)
                row.insert(record.fieldName(i), q.value(i));
            rows.push_back(row);
        }
    });
    return rows;
}

inline std::vector<QVariantMap> AnswerRows(const QString& path) {
    return Select(path, QStringLiteral("SELECT * FROM answer_rows ORDER BY id"));
}

// The first column of the first row, or an invalid value.
inline QVariant SelectOne(const QString& path, const QString& sql) {
    const auto rows = Select(path, sql);
    return rows.empty() || rows.front().isEmpty() ? QVariant() : rows.front().first();
}

inline QString QuickCheck(const QString& path) {
    return SelectOne(path, QStringLiteral("PRAGMA quick_check")).toString();
}
