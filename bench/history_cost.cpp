// history_cost [--answers N] [--run R] [--folder DIR]
//   Keeps N answers (default 1,000,000) in a new answer history in DIR (default: a new folder under the
//   current one, so on the disk the program would use, not in memory), in runs of R answers (default 50) of
//   varied exercises and keys, as the drill hands them over: each answer one call, one transaction. Prints
//   the median and the 99th and 99.9th percentiles of an answer's cost, the median cost of stopping a run
//   (where the journal is copied into the database), and the database's bytes per answer. Then, on a few
//   thousand answers, the cost of a commit at each synchronous level, for the choice the history makes.

#include "QuietPorts.h"
#include "core/Preferences.h"
#include "history/AnswerHistory.h"
#include "history/HistorySchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double UsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double Quantile(std::vector<double>& v, double q) {
    const auto k = static_cast<std::ptrdiff_t>(q * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + k, v.end());
    return v[static_cast<std::size_t>(k)];
}

class CountingPrompts : public QuietPrompts {
public:
    int boxes = 0;
    Result MsgBox(const QString& text, const QString& title, Buttons buttons, Icon icon) override {
        ++boxes;
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        return QuietPrompts::MsgBox(text, title, buttons, icon);
    }
};

// The same insert as the history's, on a connection of the bench's own, at `level`: microseconds per commit.
double CommitCost(const QString& folder, const char* level, int answers) {
    const QString path =
        QDir(folder).filePath(QStringLiteral("sync-%1.sqlite").arg(QString::fromLatin1(level)));
    std::vector<double> costs;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QString::fromLatin1(level));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        q.exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
        q.exec(QStringLiteral("PRAGMA synchronous = %1").arg(QString::fromLatin1(level)));
        MigrateHistory(db);
        q.exec(QStringLiteral("INSERT INTO students (name) VALUES ('x')"));
        q.exec(QStringLiteral("INSERT INTO exercises (chapter, part, mode) VALUES (0, 0, 0)"));
        q.exec(QStringLiteral("INSERT INTO runs (started, student, exercise, key) VALUES (0, 1, 1, 0)"));
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO answers (run, time, played, answered, correct, ms) "
                                      "VALUES (1, ?, 3, 3, 1, 900)"));
        for (int i = 0; i < answers; ++i) {
            const auto start = Clock::now();
            q.exec(QStringLiteral("BEGIN IMMEDIATE"));
            insert.bindValue(0, 1700000000000LL + i);
            insert.exec();
            q.exec(QStringLiteral("COMMIT"));
            costs.push_back(UsSince(start));
        }
    }
    QSqlDatabase::removeDatabase(QString::fromLatin1(level));
    return Quantile(costs, 0.5);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    long long answers = 1000000;
    int runLength = 50;
    QString folderArg;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--answers") && i + 1 < argc)
            answers = std::atoll(argv[++i]);
        else if (!std::strcmp(argv[i], "--run") && i + 1 < argc)
            runLength = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--folder") && i + 1 < argc)
            folderArg = QString::fromLocal8Bit(argv[++i]);
        else {
            std::fprintf(stderr, "usage: history_cost [--answers N] [--run R] [--folder DIR]\n");
            return 2;
        }
    }
    QTemporaryDir scratch(QDir(folderArg.isEmpty() ? QDir::currentPath() : folderArg)
                              .filePath(QStringLiteral("history_cost-XXXXXX")));
    if (!scratch.isValid()) {
        std::fprintf(stderr, "cannot make a scratch folder\n");
        return 1;
    }
    NoWaitClock clock;
    CountingPrompts prompts;
    Preferences preferences;
    preferences.progressFolder = scratch.path();
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> chapter(0, 15), part(0, 3), mode(0, 1), key(0, 11), chord(0, 87);

    std::vector<double> answerCosts, stopCosts;
    answerCosts.reserve(static_cast<std::size_t>(answers));
    {
        AnswerHistory history(prompts, clock, preferences, [] { return QStringLiteral("Bench Student"); });
        for (long long done = 0; done < answers;) {
            history.BeginRun(ExerciseSelection{chapter(random), part(random), mode(random), {}}, QString(),
                             key(random));
            for (int i = 0; i < runLength && done < answers; ++i, ++done) {
                history.ChordSounding();
                const Chord played = ChordFromCode(chord(random));
                const Chord answered = random() % 4 ? played : ChordFromCode(chord(random));
                const auto start = Clock::now();
                history.Answer(played, answered, played == answered);
                answerCosts.push_back(UsSince(start));
            }
            const auto start = Clock::now();
            history.EndRun();
            stopCosts.push_back(UsSince(start));
            if (prompts.boxes > 0)
                return 1;
        }
    }
    const QString path = QDir(scratch.path()).filePath(AnswerHistory::FileName());
    const double bytes = static_cast<double>(QFileInfo(path).size());
    std::printf("answers kept: %lld in runs of %d\n", answers, runLength);
    std::printf("cost of an answer: median %.1f us, 99%% %.1f us, 99.9%% %.1f us, largest %.1f us\n",
                Quantile(answerCosts, 0.5), Quantile(answerCosts, 0.99), Quantile(answerCosts, 0.999),
                *std::max_element(answerCosts.begin(), answerCosts.end()));
    std::printf("cost of stopping a run: median %.1f us\n", Quantile(stopCosts, 0.5));
    std::printf("database: %.0f bytes, %.1f bytes per answer\n", bytes, bytes / static_cast<double>(answers));
    for (const char* level : {"OFF", "NORMAL", "FULL"})
        std::printf("commit at synchronous = %s: median %.1f us\n", level,
                    CommitCost(scratch.path(), level, 2000));
    return 0;
}
