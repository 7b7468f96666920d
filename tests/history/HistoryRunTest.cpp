// Answers kept in the history as the student drills: through the whole program built on fakes, driven by its
// buttons.

#include "HistoryFiles.h"
#include "custom/CustomForm.h"
#include "history/AnswerHistory.h"
#include "support/ExerciseFixture.h"
#include "support/SmallDisk.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QTimeZone>

namespace {

// Drives the whole program built on fakes through its buttons and then reads the answer history
// file back through a connection of its own, so each test checks what another reader would find on
// disk.
class HistoryRunTest : public ExerciseFixture {
protected:
    // One answer as the exercise judged it, with the key of the run it fell in; the kept rows are
    // compared against these entries in order.
    struct Judged {
        int key;
        Chord played;
        Chord answered;
        bool right;
    };
    // What the exercise said of each answer, to hold the kept rows against.
    std::vector<Judged> judged;
    // Holds the key from the latest runStarted signal; it stays -1 until a run starts, and each
    // judged answer copies whatever value it has at that moment.
    int runKey = -1;

    void SetUp() override {
        ExerciseFixture::SetUp();
        // Connects to every exercise the host creates, not only the first one, so answers from
        // later runs or re-created exercises are recorded too.
        QObject::connect(host, &ExerciseController::exerciseCreated, [this](CExercise* exercise) {
            QObject::connect(exercise, &CExercise::runStarted, [this](int key, int) { runKey = key; });
            QObject::connect(exercise, &CExercise::answerJudged,
                             [this](const Chord& played, const Chord& answered, bool right) {
                                 judged.push_back({runKey, played, answered, right});
                             });
        });
    }

    // The history file sits under its fixed name inside whichever folder is given, so the old and
    // new progress folders can be checked separately.
    QString HistoryIn(const QString& folder) const {
        return QDir(folder).filePath(AnswerHistory::FileName());
    }
    QString History() const { return HistoryIn(folder.path()); }
    // Play New Chord, `ms` of thought, then the answer.
    void AnswerAfter(int ms, bool right) {
        // The click plays a new chord. Only the clock advance between the click and the answer
        // counts as thinking time, so the kept "ms" equals the `ms` passed in.
        ui->StartButton->click();
        clock.now = clock.now.addMSecs(ms);
        right ? AnswerRight() : AnswerWrong();
    }
    // Rows, judged answers and expected times must have the same count before they are compared
    // index by index. This relies on rows being ordered by id, which AnswerRows does, in the order
    // the answers were judged. Focus is expected to be 0 in every row these tests produce.
    void ExpectKeptAsJudged(const std::vector<QVariantMap>& rows, const std::vector<int>& ms) {
        ASSERT_EQ(rows.size(), judged.size());
        ASSERT_EQ(rows.size(), ms.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]["key"].toInt(), judged[i].key) << i;
            EXPECT_EQ(rows[i]["played"].toInt(), ChordCode(judged[i].played)) << i;
            EXPECT_EQ(rows[i]["answered"].toInt(), ChordCode(judged[i].answered)) << i;
            EXPECT_EQ(rows[i]["correct"].toBool(), judged[i].right) << i;
            EXPECT_EQ(rows[i]["ms"].toInt(), ms[i]) << i;
            EXPECT_EQ(rows[i]["focus"].toInt(), 0) << i;
        }
    }
};

TEST_F(HistoryRunTest, EveryAnswerOfAChapterRunIsKeptWithItsStudentExerciseKeyChordsAndTime) {
    report->UserName(QStringLiteral("Ann Lee"));
    // This is the fixture's chapter, part and mode selection, not the SQL helper of the same name.
    // Its three numbers reappear as the chapter, part and mode columns of every row.
    Select(3, 2, 1);
    // The clock only moves inside AnswerAfter, so each row's time is this start plus the sum of
    // the delays so far.
    clock.now = QDateTime(QDate(2026, 3, 4), QTime(9, 15, 0), Qt::UTC);
    ui->StartButton->click();
    AnswerAfter(1500, true);
    AnswerAfter(700, false);
    AnswerAfter(2250, false);
    prompts.answers = {
        IPrompts::Result::No}; // the grade is not recorded: the history keeps the answers anyway
    ui->StopButton->click();
    // A second run of the same exercise: another key, the same student and exercise rows.
    ui->StartButton->click();
    // This answer is in a new run, so it gets a fresh run key through runStarted, while the
    // student and the exercise stay the same.
    AnswerAfter(90, true);
    ui->StopButton->click();

    const auto rows = AnswerRows(History());
    ExpectKeptAsJudged(rows, {1500, 700, 2250, 90});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(judged[0].right);
    EXPECT_FALSE(judged[1].right);
    const qint64 start = QDateTime(QDate(2026, 3, 4), QTime(9, 15, 0), Qt::UTC).toMSecsSinceEpoch();
    // These are cumulative sums of the delays: 1500, then 1500+700=2200, then 2200+2250=4450, then
    // 4450+90=4540.
    const std::vector<qint64> times = {start + 1500, start + 2200, start + 4450, start + 4540};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]["student"].toString(), "Ann Lee") << i;
        EXPECT_EQ(rows[i]["chapter"].toInt(), 3) << i;
        EXPECT_EQ(rows[i]["part"].toInt(), 2) << i;
        EXPECT_EQ(rows[i]["mode"].toInt(), 1) << i;
        // A chapter exercise keeps no chord list and no file name; only custom exercises fill
        // these columns.
        EXPECT_TRUE(rows[i]["chords"].toByteArray().isEmpty()) << i;
        EXPECT_EQ(rows[i]["file"].toString(), "") << i;
        EXPECT_EQ(rows[i]["time"].toLongLong(), times[i]) << i;
    }
    // Two runs share one student row and one exercise row, so those rows are reused rather than
    // written again for each run.
    EXPECT_EQ(SelectOne(History(), "SELECT count(*) FROM runs").toInt(), 2);
    EXPECT_EQ(SelectOne(History(), "SELECT count(*) FROM students").toInt(), 1);
    EXPECT_EQ(SelectOne(History(), "SELECT count(*) FROM exercises").toInt(), 1);
    EXPECT_EQ(QuickCheck(History()), "ok");
    // No message box may mention the history while the history is working.
    for (const auto& box : prompts.boxes)
        EXPECT_FALSE(box.title.contains("History")) << box.text.toStdString();
}

TEST_F(HistoryRunTest, ACustomExercisesAnswersKeepItsChordsAndItsFile) {
    // Scripts the custom exercise editor when it is shown modally. It picks mode button 1, moves
    // three function and inversion pairs into the exercise, saves it as a file chosen through the
    // fake dialog, and accepts the editor.
    form->SetModalRunner([&](QDialog& shown) {
        auto* editor = dynamic_cast<CustomForm*>(&shown);
        ASSERT_NE(editor, nullptr);
        editor->show();
        editor->ModeButton[1]->click();
        for (auto [function, inversion] : {std::pair{4, 3}, {0, 0}, {1, 2}}) {
            editor->FuncCombo->setCurrentIndex(function);
            editor->InvCombo->setCurrentIndex(inversion);
            editor->MoveButton->click();
        }
        // This queues the file dialog's answer: accepted, with this path, and it is consumed by
        // the Save As action below.
        dialog.choices.push_back({true, QDir(folder.path()).filePath(QStringLiteral("Cadences.tdc"))});
        // The signal is emitted as the menu would emit it on opening, before Save As is triggered.
        emit editor->mnuExercise->aboutToShow();
        editor->mnuSaveAs->trigger();
        editor->OKButton->click();
    });
    form->findChild<QAction*>(QStringLiteral("mnuCustom"))->trigger();
    ASSERT_TRUE(Selected().IsCustom());

    ui->StartButton->click();
    AnswerAfter(400, true);
    AnswerAfter(1200, false);
    ui->StopButton->click();

    const auto rows = AnswerRows(History());
    ExpectKeptAsJudged(rows, {400, 1200});
    // Packs the exercise's chords one code per byte, in the exercise's order; this is the form the
    // "chords" column is expected to hold.
    QByteArray chords;
    for (const Chord& chord : Selected().customChords)
        chords.append(static_cast<char>(ChordCode(chord)));
    ASSERT_EQ(chords.size(), 3);
    for (const auto& row : rows) {
        // A custom exercise is kept with chapter -1 and with its own chord bytes and file path,
        // instead of a chapter, part and mode alone.
        EXPECT_EQ(row["chapter"].toInt(), -1);
        EXPECT_EQ(row["mode"].toInt(), 1);
        EXPECT_EQ(row["chords"].toByteArray(), chords);
        EXPECT_EQ(row["file"].toString(), QDir(folder.path()).filePath(QStringLiteral("Cadences.tdc")));
    }
    // The codes read back as the chords the exercise drew from.
    for (const auto& row : rows)
        EXPECT_NE(std::find(Selected().customChords.begin(), Selected().customChords.end(),
                            ChordFromCode(row["played"].toInt())),
                  Selected().customChords.end());
}

TEST_F(HistoryRunTest, TheHistoryMovesWithTheProgressFolder) {
    QTemporaryDir other;
    Select(0, 0, 0);
    ui->StartButton->click();
    AnswerAfter(100, true);
    // The folder changes in the middle of a run. The next answer already goes to the new folder's
    // history, so the old file keeps only the 100 ms answer.
    root->Settings().progressFolder = other.path(); // as the options' OK sets it
    AnswerAfter(200, false);
    ui->StopButton->click();
    ui->StartButton->click();
    AnswerAfter(300, true);
    ui->StopButton->click();

    const auto before = AnswerRows(History());
    const auto after = AnswerRows(HistoryIn(other.path()));
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0]["ms"].toInt(), 100);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0]["ms"].toInt(), 200);
    EXPECT_EQ(after[1]["ms"].toInt(), 300);
    // The history object now reports the path inside the new folder.
    EXPECT_EQ(root->History()->Path(), HistoryIn(other.path()));
}

TEST_F(HistoryRunTest, AFullDiskIsReportedOnceTheDrillGoesOnAndEveryAnswerKeptBeforeStays) {
    // A 1024-sized small disk that the test can fill. Where it cannot be mounted, the test is
    // skipped with the reason given.
    SmallDisk disk(1024);
    if (!disk.Mounted())
        GTEST_SKIP() << disk.WhyNot().toStdString();
    root->Settings().progressFolder = disk.FilePath(QString());
    const QString history = HistoryIn(disk.FilePath(QString()));
    Select(1, 0, 0);
    ui->StartButton->click();
    for (int i = 0; i < 5; ++i)
        AnswerAfter(10, true);
    // The five answers before this point are stored. The filler then takes up the space that is
    // left, so a later write must fail.
    ASSERT_TRUE(disk.Fill(QStringLiteral("filler")));

    // The journal grows with each answer kept: the disk refuses one of the next.
    auto historyBoxes = [this] {
        return std::count_if(prompts.boxes.begin(), prompts.boxes.end(),
                             [](const auto& box) { return box.title == "Triadix Answer History"; });
    };
    int kept = 5;
    // Answers are given until the first history box appears, with a cap of 2000 tries. `kept`
    // counts only the answers that raised no box, and it alternates right and wrong answers so the
    // later check on "correct" compares varied values.
    while (historyBoxes() == 0 && kept < 2000) {
        AnswerAfter(10, kept % 2 == 0);
        if (historyBoxes() == 0)
            ++kept;
    }
    // Exactly one box is shown, and its text must mention that the disk is full.
    ASSERT_EQ(historyBoxes(), 1);
    const auto box = std::find_if(prompts.boxes.begin(), prompts.boxes.end(),
                                  [](const auto& b) { return b.title == "Triadix Answer History"; });
    EXPECT_TRUE(box->text.contains("full")) << box->text.toStdString();
    // Twenty more answers, a stop and a new run must not raise the box again, and they must not
    // stop the drill.
    for (int i = 0; i < 20; ++i)
        AnswerAfter(10, true);
    ui->StopButton->click();
    ui->StartButton->click();
    AnswerAfter(10, true);
    EXPECT_EQ(historyBoxes(), 1) << "reported once";
    // TotalAnswered counts only the new run's single answer.
    EXPECT_EQ(Ex().TotalAnswered(), 1);
    // Every answer was judged: the kept ones, the one that failed, 20 more and 1 in the new run.
    // For example, kept=37 means 59 judged answers.
    EXPECT_EQ(judged.size(), static_cast<std::size_t>(kept + 1 + 20 + 1)) << "the drill went on";

    // After the failed write the file still passes quick_check.
    EXPECT_EQ(QuickCheck(history), "ok");
    const auto rows = AnswerRows(history);
    // Only the answers from before the failure are in the file. Neither the failing answer nor any
    // later one was added.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kept));
    for (int i = 0; i < kept; ++i)
        EXPECT_EQ(rows[i]["correct"].toBool(), judged[i].right) << i;
}

} // namespace
