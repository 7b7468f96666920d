// The history's file on disk: an older layout brought up to date, a newer one left alone, a damaged one set
// aside, a folder that cannot be written, and a program killed between answers.

#include "HistoryFiles.h"
#include "core/Preferences.h"
#include "history/AnswerHistory.h"
#include "support/FakeClock.h"
#include "support/FakePrompts.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A file that cannot be opened reads as empty, so a history that was never written compares equal
// to one still absent afterwards.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opened and every byte went in; Truncate drops whatever was longer
// before.
bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Each test gets its own temporary progress folder, a fake clock, and a history made only when
// first asked for.
class HistoryFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakePrompts prompts;
    FakeClock clock;
    Preferences preferences;
    std::unique_ptr<AnswerHistory> history;

    // The folder is set before any history exists, since the history is built on these
    // preferences.
    void SetUp() override { preferences.progressFolder = dir.path(); }

    // Made lazily, so a test can lay out the file or move the folder first; resetting `history`
    // closes the file, and the next call opens it anew for the student "Bo".
    AnswerHistory& History() {
        if (!history)
            history = std::make_unique<AnswerHistory>(prompts, clock, preferences,
                                                      [] { return QStringLiteral("Bo"); });
        return *history;
    }
    // The path follows the progress folder as it is at the call, so it tracks a folder changed
    // during the test.
    QString Path() const { return QDir(preferences.progressFolder).filePath(AnswerHistory::FileName()); }
    // A run of chapter 2, part 1, major in E of `n` answers, the even ones right.
    void Drill(int n) {
        AnswerHistory& h = History();
        h.BeginRun(ExerciseSelection{1, 0, 0, {}}, QString(), 4);
        for (int i = 0; i < n; ++i) {
            // Answer i is timed at 100 + i ms on the fake clock: the second answer records 101 ms.
            h.ChordSounding();
            clock.now = clock.now.addMSecs(100 + i);
            const Chord played(static_cast<ChordFunction>(i % 7), static_cast<Figure>(i % 7));
            // Even answers repeat the played chord and count as right; odd ones give a default
            // Chord and count as wrong.
            h.Answer(played, i % 2 == 0 ? played : Chord(), i % 2 == 0);
        }
        h.EndRun();
    }
    // Only messages under the history's title count, so prompts from elsewhere do not disturb the
    // counts.
    std::vector<FakePrompts::Box> HistoryBoxes() const {
        std::vector<FakePrompts::Box> boxes;
        for (const auto& box : prompts.boxes)
            if (box.title == QLatin1String("Triadix Answer History"))
                boxes.push_back(box);
        return boxes;
    }
    // Counts the rows of the answers table straight from the file.
    int Answers(const QString& path) const {
        return SelectOne(path, QStringLiteral("SELECT count(*) FROM answers")).toInt();
    }
};

TEST_F(HistoryFileTest, AnOlderHistoryIsBroughtUpToDateWithItsAnswersKept) {
    // The first layout, as the program that wrote it left it.
    WithDatabase(Path(), [](QSqlDatabase& db) {
        QSqlQuery q(db);
        for (const char* sql : {
                 "CREATE TABLE students (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)",
                 "CREATE TABLE exercises (id INTEGER PRIMARY KEY, chapter INTEGER NOT NULL, part INTEGER NOT "
                 "NULL, "
                 "mode INTEGER NOT NULL, chords BLOB NOT NULL DEFAULT x'', file TEXT NOT NULL DEFAULT '', "
                 "UNIQUE (chapter, part, mode, chords, file))",
                 "CREATE TABLE runs (id INTEGER PRIMARY KEY, started INTEGER NOT NULL, student INTEGER NOT "
                 "NULL "
                 "REFERENCES students, exercise INTEGER NOT NULL REFERENCES exercises, key INTEGER NOT NULL)",
                 "CREATE TABLE answers (id INTEGER PRIMARY KEY, run INTEGER NOT NULL REFERENCES runs, time "
                 "INTEGER "
                 "NOT NULL, played INTEGER NOT NULL, answered INTEGER NOT NULL, correct INTEGER NOT NULL, ms "
                 "INTEGER NOT NULL)",
                 "INSERT INTO students VALUES (1, 'Old')",
                 "INSERT INTO exercises VALUES (1, 1, 0, 0, x'', '')",
                 "INSERT INTO runs VALUES (1, 1000, 1, 1, 7)",
                 "INSERT INTO answers VALUES (1, 1, 2000, 12, 12, 1, 850)",
                 "PRAGMA user_version = 1",
             })
            ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
    });

    // Opening the version-1 file for a new run is what upgrades it.
    Drill(2);

    EXPECT_TRUE(HistoryBoxes().empty());
    EXPECT_EQ(SelectOne(Path(), "PRAGMA user_version").toInt(), kHistorySchemaVersion);
    const auto rows = AnswerRows(Path());
    // One answer from the old file and two from this run.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["student"].toString(), "Old");
    EXPECT_EQ(rows[0]["key"].toInt(), 7);
    EXPECT_EQ(rows[0]["played"].toInt(), 12);
    EXPECT_EQ(rows[0]["ms"].toInt(), 850);
    // The old answer gets 0 in the column the old layout lacked.
    EXPECT_EQ(rows[0]["focus"].toInt(), 0);
    EXPECT_EQ(rows[1]["student"].toString(), "Bo");
    EXPECT_EQ(rows[1]["chapter"].toInt(), 1) << "the exercise's row is shared with the old answer's";
    // The new run's exercise (second chapter, first part, major, no chords, no file) equals the
    // old row's, so no second exercises row is added.
    EXPECT_EQ(SelectOne(Path(), "SELECT count(*) FROM exercises").toInt(), 1);
    // The third row is the run's second answer: 100 + 1 ms.
    EXPECT_EQ(rows[2]["ms"].toInt(), 101);
}

TEST_F(HistoryFileTest, AHistoryOfANewerProgramIsReportedOnceAndLeftUntouched) {
    WithDatabase(Path(), [](QSqlDatabase& db) {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("CREATE TABLE answers (everything BLOB)"));
        ASSERT_TRUE(q.exec("INSERT INTO answers VALUES (x'0102')"));
        // A layout version one above what this program knows.
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kHistorySchemaVersion + 1)));
    });
    const QByteArray before = Contents(Path());
    // The folder's listing is kept to show that no journal or other file is left beside it.
    const QStringList entries = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    ASSERT_FALSE(before.isEmpty());

    // Two runs on the same history object, yet a single message is expected.
    Drill(3);
    Drill(2);

    const auto boxes = HistoryBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains("newer version")) << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.contains(QDir::toNativeSeparators(Path())));
    EXPECT_EQ(Contents(Path()), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), entries);
    // An empty path: the history writes nowhere for the rest of its life.
    EXPECT_EQ(History().Path(), QString());
}

struct Damage {
    const char* name;
    // Spoils the history at `path`, which holds 300 answers.
    std::function<void(const QString& path)> spoil;
};

class DamagedHistoryTest : public HistoryFileTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedHistoryTest, IsSetAsideUnderANewNameReportedAndANewOneBegun) {
    // 300 answers make the file large enough for every kind of damage, including a write past its
    // third 4096-byte block.
    Drill(300);
    // Closing the history lets the damage be done to a file nobody holds open, and the next run
    // reopens it.
    history.reset();
    ASSERT_EQ(Answers(Path()), 300);
    GetParam().spoil(Path());
    const QByteArray damaged = Contents(Path());
    // The set-aside name comes from the fake clock before the next run moves it forward.
    const QString aside = Path() + ".damaged-" + clock.now.toString("yyyyMMdd-HHmmss");

    Drill(2);
    Drill(1);

    const auto boxes = HistoryBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains("damaged")) << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.contains(QFileInfo(aside).fileName())) << boxes[0].text.toStdString();
    EXPECT_EQ(Contents(aside), damaged);
    // Only the 2 + 1 answers of the runs after the damage are in the new file.
    EXPECT_EQ(Answers(Path()), 3);
    EXPECT_EQ(QuickCheck(Path()), "ok");
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedHistoryTest,
                         ::testing::Values(Damage{"Garbage",
                                                  [](const QString& path) {
                                                      QByteArray bytes;
                                                      // 9000 bytes of a fixed pattern replace the whole
                                                      // file.
                                                      for (int i = 0; i < 9000; ++i)
                                                          bytes.append(static_cast<char>(i * 7 % 251));
                                                      ASSERT_TRUE(Write(path, bytes));
                                                  }},
                                           Damage{"Truncated",
                                                  [](const QString& path) {
                                                      // The file is cut to half its length.
                                                      ASSERT_TRUE(
                                                          QFile::resize(path, QFileInfo(path).size() / 2));
                                                  }},
                                           Damage{"PageOverwritten",
                                                  [](const QString& path) {
                                                      QFile file(path);
                                                      ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                                                      // The file must be longer than 12288 bytes, so that
                                                      // the 4096 bytes written from offset 8192 lie inside
                                                      // it.
                                                      ASSERT_GT(file.size(), 3 * 4096);
                                                      file.seek(2 * 4096);
                                                      file.write(QByteArray(4096, '\x5a'));
                                                  }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Whether the folder holds a history before it became read-only.
class ReadOnlyFolderTest : public HistoryFileTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReadOnlyFolderTest, IsReportedOnceAndTheAnswersGoOnWithoutIt) {
    // The test is skipped where no small disk can be mounted.
    SmallDisk disk(1024);
    if (!disk.Mounted())
        GTEST_SKIP() << disk.WhyNot().toStdString();
    // This works only because no history has been made yet: the folder moves to the disk before
    // the first History().
    preferences.progressFolder = disk.Path();
    const bool holdsHistory = GetParam();
    if (holdsHistory) {
        Drill(3);
        history.reset();
        ASSERT_EQ(Answers(Path()), 3);
    }
    // Read before sealing; when the folder is empty this is empty, and it stays so.
    const QByteArray before = Contents(Path());
    ASSERT_TRUE(disk.Seal());

    Drill(2);
    Drill(2);

    const auto boxes = HistoryBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(QDir::toNativeSeparators(Path()))) << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.contains("folder cannot be written")) << boxes[0].text.toStdString();
    // A folder that held no history gets no file at all.
    EXPECT_EQ(QFileInfo::exists(Path()), holdsHistory);
    EXPECT_EQ(Contents(Path()), before);
}

INSTANTIATE_TEST_SUITE_P(Folders, ReadOnlyFolderTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "HoldingAHistory" : "Empty"; });

TEST_F(HistoryFileTest, AProgramKilledBetweenAnswersLeavesEveryCommittedAnswer) {
    QTemporaryDir home;
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The writer runs with its own HOME, so nothing it keeps there reaches the user's.
    environment.insert(QStringLiteral("HOME"), home.path());
    writer.setProcessEnvironment(environment);
    // Two runs: 40 answers, the run stopped (the journal copied into the file), then 25 more and the kill.
    writer.start(QStringLiteral(TRIADIX_HISTORY_WRITER),
                 {dir.path(), QStringLiteral("40"), QStringLiteral("25")});
    ASSERT_TRUE(writer.waitForFinished(60000)) << writer.errorString().toStdString();
    // The writer must end by crashing, not by exiting; its error output explains any other ending.
    ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << writer.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo::exists(Path() + "-wal")) << "the last answers were still in the journal";

    EXPECT_EQ(QuickCheck(Path()), "ok");
    const auto rows = AnswerRows(Path());
    ASSERT_EQ(rows.size(), 65u);
    for (int i = 0; i < 65; ++i) {
        // The count restarts at 0 for the second run: row 45 is that run's sixth answer, with
        // chord function 5 and 6 ms.
        const int n = i < 40 ? i : i - 40;
        EXPECT_EQ(rows[i]["played"].toInt(),
                  ChordCode(Chord(static_cast<ChordFunction>(n % 11), Figure::FiveThree)))
            << i;
        EXPECT_EQ(rows[i]["ms"].toInt(), n + 1) << i;
    }
    // And the program after it goes on in the same file.
    Drill(1);
    EXPECT_EQ(Answers(Path()), 66);
    EXPECT_TRUE(HistoryBoxes().empty());
}

} // namespace
