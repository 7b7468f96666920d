/*
 * Tests how a progress report moves its grades to and from disk as a flat run of 20-byte records,
 * and how the open, save and exit paths behave. Each test builds the expected bytes with Record,
 * puts a file in place with Existing or WriteFile, drives the report, then checks the file, the
 * grades, the dirty mark and the message boxes and dialog requests the fixture recorded. Dialog
 * choices and prompt answers are queued before the call that uses them; an empty dialog queue is
 * treated as a cancel. Disk faults, symbolic links, a full disk and a capped address space check
 * that a failed save reports an error number and leaves the old file and folder as they were.
 */
#include "ProgressFixture.h"
#include "support/SmallDisk.h"

#include <QFileInfo>
#include <QtEndian>
#include <cstring>
#include <sys/resource.h>

namespace {

using Result = IPrompts::Result;

// Record of a grade dated 14 December 2004, built byte by byte: the date 38335.0 as a little-endian double,
// then chapter, part, mode, key, score and chord count.
QByteArray Record(int chapter, int part, int mode, int key, int score, int chords, double date = 38335.0) {
    // Only the two dates the tests use get a date prefix. Callers that need any other date drop
    // the first 8 bytes with mid(8) and prepend their own.
    QByteArray bytes;
    if (date == 38335.0)
        bytes = QByteArray::fromHex("00000000e0b7e240");
    else if (date == 38412.0)
        bytes = QByteArray::fromHex("0000000080c1e240");
    // Each field is 16 bits, low byte first, so a record is 8 + 6 × 2 = 20 bytes. For example, 300
    // gives 0x2C then 0x01, and −5 gives 0xFB then 0xFF.
    for (int v : {chapter, part, mode, key, score, chords}) {
        bytes.append(static_cast<char>(v & 0xFF));
        bytes.append(static_cast<char>((v >> 8) & 0xFF));
    }
    return bytes;
}

class CProgressReportFilesTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        // The trailing slash matters because tests compare progressPath and the dialog's initial
        // folder with exactly this string.
        report->progressPath = folder.path() + QLatin1Char('/');
    }
    // A report file already on disk whose grades the report holds.
    QString Existing(const QString& name, const QByteArray& bytes) {
        // This only names the file and does not read it, so each test chooses when ReadReport
        // runs.
        const QString path = PathOf(name);
        WriteFile(path, bytes);
        report->SetFileName(path);
        return path;
    }
    // Hidden and system entries are included, and only . and .. are left out, so a leftover
    // temporary file of any kind changes the list.
    QStringList FolderEntries() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

TEST_F(CProgressReportFilesTest, WritesChaptersInOrderAsTwentyByteRecords) {
    // Grade takes chapter, part, mode, score, chords, date and key, while Record takes chapter,
    // part, mode, key, score and chords. That is why the key moves to fourth place in the expected
    // bytes below.
    report->RecordScore(Grade(5, 1, 1, 70, 9, QDate(2005, 3, 1), 2));
    report->RecordScore(Grade(0, 0, 0, 85, 20, QDate(2004, 12, 14), 7));
    report->RecordScore(Grade(0, 1, 0, 60, 10, QDate(2004, 12, 14), 3));
    report->RecordScore(Grade(5, 2, 0, 90, 11, QDate(2004, 12, 14), 11));
    report->RecordScore(Grade(0, 1, 1, 40, 5, QDate(2004, 12, 14), 0));
    report->SetFileName(PathOf(QStringLiteral("Anna.tdp")));
    ASSERT_TRUE(report->WriteReport());
    // Records are grouped by chapter in ascending order, and within a chapter they keep the order
    // they were recorded in. The first grade recorded, in chapter 5 and dated 1 March 2005,
    // therefore lands fourth.
    const QByteArray expected = Record(0, 0, 0, 7, 85, 20) + Record(0, 1, 0, 3, 60, 10) +
                                Record(0, 1, 1, 0, 40, 5) + Record(5, 1, 1, 2, 70, 9, 38412.0) +
                                Record(5, 2, 0, 11, 90, 11);
    EXPECT_EQ(ReadFile(report->FileName()), expected);
    // Five records of 20 bytes each make 100 bytes, with no header or trailer.
    EXPECT_EQ(ReadFile(report->FileName()).size(), 100);
    EXPECT_FALSE(report->IsDirty());
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(CProgressReportFilesTest, ReadingFilesEachRecordUnderItsOwnChapterInFileOrder) {
    Existing(QStringLiteral("Ben.tdp"),
             Record(5, 0, 0, 1, 10, 4) + Record(0, 1, 1, 2, 20, 5) + Record(5, 2, 0, 3, 30, 6));
    // Reading must leave the shown chapter alone when the file is good; the failed read further
    // down is the case that changes it.
    report->ShowChapter(9);
    ASSERT_TRUE(report->ReadReport());
    ASSERT_EQ(report->Scores(0).size(), 1u);
    ASSERT_EQ(report->Scores(5).size(), 2u);
    EXPECT_EQ(report->Scores(5)[0]->Score(), 10);
    EXPECT_EQ(report->Scores(5)[1]->Score(), 30);
    const CGrade& g = *report->Scores(0)[0];
    EXPECT_EQ(g.GradeDate(), 38335.0);
    // Exercise(1) reads back the part field and Exercise(2) the mode field of Record(0, 1, 1, 2,
    // 20, 5).
    EXPECT_EQ(g.Exercise(1), 1);
    EXPECT_EQ(g.Exercise(2), 1);
    EXPECT_EQ(g.Key(), 2);
    EXPECT_EQ(g.TotChords(), 5);
    EXPECT_TRUE(g.Saved());
    EXPECT_EQ(report->ChapterOnShow(), 9);
    EXPECT_FALSE(report->IsDirty());
}

TEST_F(CProgressReportFilesTest, UnusualFieldValuesAreKeptExactlyAsRead) {
    // A time of day in the date, a part, mode, key, score and count outside their usual ranges, negatives.
    const QByteArray record = QByteArray::fromHex("000000c0b7b7e240") + Record(12, 7, -1, -2, 300, -5).mid(8);
    const QString path = Existing(QStringLiteral("Odd.tdp"), record);
    ASSERT_TRUE(report->ReadReport());
    ASSERT_EQ(report->Scores(12).size(), 1u);
    const CGrade& g = *report->Scores(12)[0];
    EXPECT_EQ(g.Exercise(1), 7);
    EXPECT_EQ(g.Exercise(2), -1);
    EXPECT_EQ(g.Key(), -2);
    EXPECT_EQ(g.Score(), 300);
    EXPECT_EQ(g.TotChords(), -5);
    // The part is shown one higher than stored (7 becomes Part 8), and the negative key, count and
    // over-100 score appear as stored.
    EXPECT_TRUE(report->MakeScoreString(g).endsWith(" Part 8  Minor    -5 chords 300%"));
    report->SetDirty(true);
    // SetDirty forces the save, and the bytes written back must equal the bytes read.
    ASSERT_TRUE(report->SaveReport());
    EXPECT_EQ(ReadFile(path), record);
}

TEST_F(CProgressReportFilesTest, PiecesShorterThanARecordHoldNoGrade) {
    struct Case {
        const char* what;
        QByteArray bytes;
        size_t grades;
    } cases[] = {
        {"45 bytes", Record(3, 0, 0, 0, 1, 1) + Record(3, 0, 0, 0, 2, 2) + QByteArray("tail!"), 2},
        {"placeholder", QByteArray("New\r\n"), 0},
        {"empty", QByteArray(), 0},
        {"19 bytes", Record(3, 0, 0, 0, 1, 1).left(19), 0},
    };
    for (const Case& c : cases) {
        // The report is cleared each round so the grade count reflects this file only.
        report->ClearReport();
        Existing(QStringLiteral("x.tdp"), c.bytes);
        EXPECT_TRUE(report->ReadReport()) << c.what;
        EXPECT_EQ(report->Scores(3).size(), c.grades) << c.what;
        EXPECT_FALSE(report->IsDirty()) << c.what;
    }
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(CProgressReportFilesTest, ALongReportIsReadWholeAndInOrderUpToItsFirstBadRecord) {
    // Far more records than one read of the file takes, each with its own date and time of day, and a
    // tail shorter than a record; in the second case a record of a chapter past the course lies deep in the
    // file.
    constexpr int kRecords = 7001;
    // i / 3 is integer division, so three records share each day. The remainder adds a distinct
    // time of day; for example, i = 7 gives 38335 + 2 + 7/86400.
    auto dateOf = [](int i) { return 38335.0 + i / 3 + (i % 86400) / 86400.0; };
    auto recordOf = [&](int i, int chapter) {
        const double date = dateOf(i);
        quint64 bits = 0;
        // The double's bits are copied into an integer and written little-endian, so the prefix
        // matches the byte order Record uses.
        std::memcpy(&bits, &date, 8);
        QByteArray bytes(8, '\0');
        qToLittleEndian(bits, bytes.data());
        return bytes + Record(chapter, i % 4, i % 2, i % 12, i % 101, i).mid(8);
    };
    // bad = 0 never matches, because i starts at 1, so all 7001 records are good. With 5003,
    // records 1 to 5002 must be kept in order, and the read must fail with one box.
    for (const int bad : {0, 5003}) {
        SCOPED_TRACE(bad);
        report->ClearReport();
        prompts.boxes.clear();
        QByteArray bytes;
        for (int i = 1; i <= kRecords; ++i)
            bytes += recordOf(i, i == bad ? kChapters : 4);
        // 7001 × 20 bytes plus a 4-byte tail gives 140024 bytes.
        Existing(QStringLiteral("Long.tdp"), bytes + QByteArray("tail"));
        EXPECT_EQ(report->ReadReport(), bad == 0);
        const int read = bad == 0 ? kRecords : bad - 1;
        const CProgressReport::GradeList& grades = report->Scores(4);
        ASSERT_EQ(grades.size(), static_cast<std::size_t>(read));
        for (int i = 1; i <= read; ++i) {
            const CGrade& g = *grades[static_cast<std::size_t>(i - 1)];
            // Exact equality on the double checks that no precision is lost between the bytes and
            // the stored date.
            ASSERT_EQ(g.GradeDate(), dateOf(i)) << i;
            ASSERT_EQ(g.Exercise(1), i % 4) << i;
            ASSERT_EQ(g.Exercise(2), i % 2) << i;
            ASSERT_EQ(g.Key(), i % 12) << i;
            ASSERT_EQ(g.Score(), i % 101) << i;
            ASSERT_EQ(g.TotChords(), i) << i;
            ASSERT_TRUE(g.Saved()) << i;
        }
        EXPECT_EQ(prompts.boxes.size(), bad == 0 ? 0u : 1u);
    }
}

TEST_F(CProgressReportFilesTest, ARecordOfAChapterPastTheCourseStopsTheReadWithErrorNine) {
    const QByteArray bytes =
        Record(2, 0, 0, 0, 11, 1) + Record(kChapters, 0, 0, 0, 22, 2) + Record(4, 0, 0, 0, 33, 3);
    const QString path = Existing(QStringLiteral("Damaged.tdp"), bytes);
    report->UserName(QStringLiteral("Damaged"));
    report->ShowChapter(7);
    EXPECT_FALSE(report->ReadReport());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    // The box text carries only the number, and the report title is used.
    EXPECT_EQ(prompts.boxes[0].text, QStringLiteral("Error 9\n"));
    EXPECT_EQ(prompts.boxes[0].title, "Triadix");
    ASSERT_EQ(report->Scores(2).size(), 1u); // read before the bad record: kept
    EXPECT_TRUE(report->Scores(4).empty());
    // The shown chapter moves from 7 to 2, the chapter of the only grade kept.
    EXPECT_EQ(report->ChapterOnShow(), 2);
    EXPECT_TRUE(report->IsDirty());
    // The partial report must not be saved over the file it came from.
    EXPECT_TRUE(report->FileName().isEmpty());
    // The dialog queue is empty here, so the save dialog cancels and the report stays dirty.
    EXPECT_FALSE(report->SaveReport()); // the save dialog was cancelled
    EXPECT_EQ(dialog.saves, 1);
    // The suggested name is the user name, because the file name was cleared.
    EXPECT_EQ(dialog.seenRequest.fileName, "Damaged");
    EXPECT_EQ(ReadFile(path), bytes);
}

TEST_F(CProgressReportFilesTest, ANameThatDoesNotExistYetOpensAsAnEmptyReport) {
    report->SetFileName(PathOf(QStringLiteral("Fresh.tdp")));
    EXPECT_TRUE(report->ReadReport());
    // Reading a name that does not exist creates it as a zero-byte file.
    EXPECT_TRUE(QFileInfo::exists(report->FileName()));
    EXPECT_EQ(QFileInfo(report->FileName()).size(), 0);
}

TEST_F(CProgressReportFilesTest, AFileThatCannotBeOpenedIsReportedAndNotSavedOver) {
    QDir(folder.path()).mkdir(QStringLiteral("Folder.tdp"));
    struct Case {
        const char* name;
        int number;
    } cases[] = {{"gone/Anna.tdp", 76}, {"Folder.tdp", 75}};
    for (const Case& c : cases) {
        prompts.boxes.clear();
        report->SetFileName(PathOf(QString::fromLatin1(c.name)));
        EXPECT_FALSE(report->ReadReport()) << c.name;
        ASSERT_EQ(prompts.boxes.size(), 1u) << c.name;
        EXPECT_EQ(prompts.boxes[0].text, FileErrorMessage(c.number)) << c.name;
        // The name is cleared, so a later save goes through the dialog rather than writing to this
        // path.
        EXPECT_TRUE(report->FileName().isEmpty()) << c.name;
    }
}

TEST_F(CProgressReportFilesTest, SavingAfterDeletionsShrinksTheFile) {
    const QString path =
        Existing(QStringLiteral("Cleo.tdp"),
                 Record(1, 0, 0, 0, 1, 1) + Record(1, 1, 0, 0, 2, 2) + Record(1, 2, 0, 0, 3, 3));
    ASSERT_TRUE(report->ReadReport());
    report->ShowChapter(1);
    // Each call removes the first remaining grade of chapter 1, as the expected bytes show: part 0
    // goes, then part 1.
    report->DeleteGrade(1);
    report->DeleteGrade(1);
    ASSERT_TRUE(report->SaveReport());
    EXPECT_EQ(ReadFile(path), Record(1, 2, 0, 0, 3, 3));
    report->DeleteGrade(1);
    ASSERT_TRUE(report->SaveReport());
    // Deleting the last grade must shrink the file to zero bytes, not leave old records behind.
    EXPECT_EQ(ReadFile(path), QByteArray());
}

// Faults of the disk: the error is reported under its classic number, the report stays unsaved, and the file
// that was there is exactly as it was.
TEST_F(CProgressReportFilesTest, AFailedSaveLeavesThePreviousFileUntouched) {
    const QByteArray previous = Record(0, 0, 0, 0, 50, 10);
    struct Case {
        const char* what;
        int number;
        std::function<QString()> prepare; // returns the file to save to
    } cases[] = {
        {"missing folder", 76, [&] { return PathOf(QStringLiteral("gone/Anna.tdp")); }},
        {"folder replaced by a file", 76,
         [&] {
             // A plain file named plain makes plain/Anna.tdp impossible to create. This is
             // expected to give the same 76 as a missing folder.
             WriteFile(PathOf(QStringLiteral("plain")), "x");
             return PathOf(QStringLiteral("plain/Anna.tdp"));
         }},
        {"read-only report", 70,
         [&] {
             const QString path = PathOf(QStringLiteral("Locked.tdp"));
             WriteFile(path, previous);
             // Only read bits are set, so opening the file for writing is expected to fail with
             // 70.
             QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
             return path;
         }},
    };
    for (const Case& c : cases) {
        prompts.boxes.clear();
        report->ClearReport();
        report->RecordScore(Grade(0, 1, 0, 99, 30));
        report->RecordScore(Grade(3, 1, 0, 98, 31));
        report->SetFileName(c.prepare());
        // The folder is listed before the save, so any file the failed save leaves behind shows up
        // in the comparison below.
        const QStringList before = FolderEntries();
        const bool existed = QFileInfo::exists(report->FileName());

        EXPECT_FALSE(report->SaveReport()) << c.what;
        ASSERT_EQ(prompts.boxes.size(), 1u) << c.what;
        EXPECT_EQ(prompts.boxes[0].text, FileErrorMessage(c.number)) << c.what;
        EXPECT_TRUE(report->IsDirty()) << c.what;
        // The two folder cases have no previous file, so only the read-only case can compare
        // content.
        if (existed) {
            EXPECT_EQ(ReadFile(report->FileName()), previous) << c.what;
        }
        EXPECT_EQ(FolderEntries(), before) << c.what << ": a temporary file was left behind";
    }
}

TEST_F(CProgressReportFilesTest, AFullDiskKeepsThePreviousFileAndTheUnsavedMark) {
    SmallDisk small;
    // The test is skipped, not failed, when the small volume cannot be mounted.
    if (!small.Mounted())
        GTEST_SKIP() << small.WhyNot().toStdString();
    report->SetFileSystem(nullptr);
    const QByteArray previous = Record(0, 0, 0, 0, 50, 10);
    const QString path = small.FilePath(QStringLiteral("Anna.tdp"));
    WriteFile(path, previous);
    // The file already on disk keeps its space; the filler takes the rest, so a new write expects
    // error 61.
    ASSERT_TRUE(small.Fill(QStringLiteral("filler")));
    const QStringList before = small.Entries();
    report->RecordScore(Grade(0, 1, 0, 99, 30));
    report->RecordScore(Grade(3, 1, 0, 98, 31));
    report->SetFileName(path);

    EXPECT_FALSE(report->SaveReport());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, FileErrorMessage(61));
    EXPECT_EQ(ReadFile(path), previous);
    EXPECT_TRUE(report->IsDirty());
    EXPECT_EQ(small.Entries(), before) << "a temporary file was left behind";
}

TEST_F(CProgressReportFilesTest, SavingNeverWritesThroughASymbolicLink) {
    QTemporaryDir elsewhere;
    const QByteArray outside = QByteArrayLiteral("not a report");
    struct Case {
        const char* what;
        bool targetExists;
    } cases[] = {{"link to a file outside the folder", true}, {"link to nothing yet", false}};
    for (const Case& c : cases) {
        prompts.boxes.clear();
        // The case description doubles as the target file name, so the two cases point at
        // different paths.
        const QString target = QDir(elsewhere.path()).filePath(QString::fromLatin1(c.what));
        if (c.targetExists)
            WriteFile(target, outside);
        const QString link = PathOf(QStringLiteral("Anna.tdp"));
        // The link from the previous round is removed so that QFile::link can create it again.
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(target, link));
        report->ClearReport();
        report->RecordScore(Grade(0));
        report->SetFileName(link);

        EXPECT_FALSE(report->SaveReport()) << c.what;
        ASSERT_EQ(prompts.boxes.size(), 1u) << c.what;
        // Both a link to a real file and a dangling link are refused with 75. Nothing is written
        // at either end, and no file is created at the link's target.
        EXPECT_EQ(prompts.boxes[0].text, FileErrorMessage(75)) << c.what;
        EXPECT_TRUE(report->IsDirty()) << c.what;
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), target) << c.what;
        if (c.targetExists) {
            EXPECT_EQ(ReadFile(target), outside) << c.what;
        } else {
            EXPECT_FALSE(QFileInfo::exists(target)) << c.what;
        }
        // Only the link remains in the folder, so the save left no temporary file.
        EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("Anna.tdp")}) << c.what;
    }
}

// Caps the process's address space at what it uses now plus `headroom` bytes, for as long as it lives.
class AddressSpaceCap {
public:
    // Under AddressSanitizer the constructor does nothing, so Active stays false and callers skip.
    explicit AddressSpaceCap(rlim_t headroom) {
#if defined(__SANITIZE_ADDRESS__)
        (void)headroom;
#else
        QFile status(QStringLiteral("/proc/self/status"));
        // If the status file or the current limits cannot be read, the constructor returns with
        // the cap inactive.
        if (!status.open(QIODevice::ReadOnly) || getrlimit(RLIMIT_AS, &saved_) != 0)
            return;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (!line.startsWith("VmSize:"))
                continue;
            // VmSize is given in kB. For example, "VmSize:  200000 kB" gives 204,800,000 bytes,
            // and with 512 MiB of headroom the soft limit becomes 741,670,912.
            const rlim_t used = line.mid(7).trimmed().split(' ').value(0).toULongLong() * 1024;
            rlimit capped = saved_;
            capped.rlim_cur = used + headroom;
            // The cap is set only when the size was parsed, the new limit is below the current
            // soft limit, and setrlimit succeeds.
            active_ = used > 0 && capped.rlim_cur < saved_.rlim_cur && setrlimit(RLIMIT_AS, &capped) == 0;
        }
#endif
    }
    // The limits saved before capping are restored only if the cap was applied.
    ~AddressSpaceCap() {
        if (active_)
            setrlimit(RLIMIT_AS, &saved_);
    }
    bool Active() const {
        return active_;
    }

private:
    // These are the limits as they were before the cap, and the destructor restores them.
    rlimit saved_{};
    bool active_ = false;
};

TEST_F(CProgressReportFilesTest, AHugeFileIsReadRecordByRecordUpToItsFirstBadRecord) {
    // One grade, a record of a chapter past the course, then a hole of 8 GB that costs no disk.
    const QString path =
        Existing(QStringLiteral("Huge.tdp"), Record(2, 0, 0, 0, 11, 1) + Record(kChapters, 0, 0, 0, 22, 2));
    // Resizing to 8 GiB (8 << 30) appends a sparse hole after the two 20-byte records.
    if (!QFile(path).resize(qint64(8) << 30))
        GTEST_SKIP() << "the scratch folder cannot hold a sparse file of 8 GB";
    // The flag starts true so the check below fails if the read ever reports success.
    bool read = true;
    {
        // Far less memory than the file's size: a reader that takes the file whole cannot get it.
        AddressSpaceCap cap(rlim_t(512) << 20);
        if (!cap.Active())
            GTEST_SKIP() << "cannot cap the address space (sanitizer build or no /proc)";
        // The read must stop at the second record's bad chapter, at offset 20, without taking in
        // the hole. The cap is lifted at the end of the block, so the checks after it run without
        // the limit.
        read = report->ReadReport();
    }
    EXPECT_FALSE(read);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, QStringLiteral("Error 9\n"));
    EXPECT_EQ(report->Scores(2).size(), 1u);
}

TEST_F(CProgressReportFilesTest, ReportNamesAlwaysEndInTheReportExtension) {
    struct Case {
        const char* typed;
        const char* file;
        const char* student;
    } cases[] = {
        {"Mr. Smith", "Mr. Smith.tdp", "Mr. Smith"},
        {"J.S. Bach", "J.S. Bach.tdp", "J.S. Bach"},
        {"Eve.TDP", "Eve.TDP", "Eve"},
    };
    for (const Case& c : cases) {
        report->ClearReport();
        report->RecordScore(Grade(0));
        dialog.choices.push_back({true, PathOf(QString::fromLatin1(c.typed))});
        EXPECT_TRUE(report->SaveReport()) << c.typed;
        EXPECT_EQ(report->FileName(), PathOf(QString::fromLatin1(c.file))) << c.typed;
        EXPECT_EQ(report->UserName(), c.student) << c.typed;
        // 20 bytes is the one grade recorded this round.
        EXPECT_EQ(ReadFile(PathOf(QString::fromLatin1(c.file))).size(), 20) << c.typed;
    }
    // The name without its extension must never be created.
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("Mr. Smith"))));

    // Opening: a new name is created empty under the same rule.
    report->ClearReport();
    dialog.choices.push_back({true, PathOf(QStringLiteral("Dr. No"))});
    // The open dialog's choice is a new name, so a zero-byte file is created with the extension,
    // and the report starts empty and clean.
    EXPECT_TRUE(report->OpenReport());
    EXPECT_EQ(report->FileName(), PathOf(QStringLiteral("Dr. No.tdp")));
    EXPECT_EQ(report->UserName(), "Dr. No");
    EXPECT_EQ(ReadFile(report->FileName()), QByteArray());
    for (int c = 0; c < kChapters; ++c)
        EXPECT_TRUE(report->Scores(c).empty());
    EXPECT_FALSE(report->IsDirty());
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(CProgressReportFilesTest, OpeningANewNameThatWouldHideTheReportIsRefused) {
    // An existing hidden report still opens; a new one would never be found at start-up.
    WriteFile(PathOf(QStringLiteral(".Old.tdp")), Record(4, 0, 0, 0, 44, 4));
    dialog.choices.push_back({true, PathOf(QStringLiteral(".Old.tdp"))});
    // A hidden name is accepted when the file already exists, and its grades are read.
    EXPECT_TRUE(report->OpenReport());
    EXPECT_EQ(report->Scores(4).size(), 1u);

    report->ClearReport();
    dialog.choices.push_back({true, PathOf(QStringLiteral(".New"))});
    // A new hidden name is refused, no file is created, and the file name stays empty.
    EXPECT_FALSE(report->OpenReport());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].title, "Invalid File Name");
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral(".New.tdp"))));
    EXPECT_TRUE(report->FileName().isEmpty());
}

TEST_F(CProgressReportFilesTest, WithoutAFileNameSaveAsksForOneFirst) {
    report->UserName(QStringLiteral("Dora"));
    report->RecordScore(Grade(0));
    // With no file name set, the save dialog is shown; the empty choice queue cancels it.
    EXPECT_FALSE(report->SaveReport()); // cancelled
    EXPECT_EQ(dialog.saves, 1);
    EXPECT_EQ(dialog.seenRequest.fileName, "Dora");
    EXPECT_EQ(dialog.seenRequest.defaultExt, "*.tdp");
    EXPECT_EQ(dialog.seenRequest.filter, "Progress Reports (*.tdp)|*.tdp");
    EXPECT_EQ(dialog.seenRequest.initialFolder, report->progressPath);
    EXPECT_TRUE(dialog.seenRequest.overwritePrompt);
    EXPECT_TRUE(prompts.boxes.empty()) << "a cancel says nothing";
    EXPECT_TRUE(report->IsDirty());
    // The cancelled save wrote nothing into the folder.
    EXPECT_TRUE(FolderEntries().isEmpty());

    QTemporaryDir other;
    dialog.choices.push_back({true, QDir(other.path()).filePath(QStringLiteral("Dora2"))});
    EXPECT_TRUE(report->SaveReport());
    EXPECT_EQ(report->FileName(), QDir(other.path()).filePath(QStringLiteral("Dora2.tdp")));
    EXPECT_EQ(report->UserName(), "Dora2");
    // Choosing a file in another folder also moves progressPath there, with the trailing slash.
    EXPECT_EQ(report->progressPath, other.path() + QLatin1Char('/'));
    EXPECT_EQ(ReadFile(report->FileName()).size(), 20);
    EXPECT_FALSE(report->IsDirty());
}

TEST_F(CProgressReportFilesTest, SaveReportAsOnlyChoosesTheName) {
    report->RecordScore(Grade(0));
    dialog.choices.push_back({true, PathOf(QStringLiteral("Eve.tdp"))});
    EXPECT_TRUE(report->SaveReportAs());
    EXPECT_EQ(report->FileName(), PathOf(QStringLiteral("Eve.tdp")));
    EXPECT_EQ(report->UserName(), "Eve");
    // SaveReportAs only sets the name and user name; nothing is written, and the report stays
    // dirty.
    EXPECT_FALSE(QFileInfo::exists(report->FileName()));
    EXPECT_TRUE(report->IsDirty());
}

TEST_F(CProgressReportFilesTest, AnInvalidNameInTheSaveDialogIsReported) {
    report->UserName(QStringLiteral("Finn"));
    // The asterisk makes the name invalid.
    dialog.choices.push_back({true, PathOf(QStringLiteral("Fi*nn.tdp"))});
    EXPECT_FALSE(report->SaveReportAs());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].title, "Invalid File Name");
    EXPECT_EQ(prompts.boxes[0].text, InvalidFileNameMessage(QStringLiteral("Fi*nn.tdp")));
    EXPECT_EQ(prompts.boxes[0].icon, IPrompts::Icon::Exclamation);
    // A refused name leaves the user name and the empty file name untouched.
    EXPECT_EQ(report->UserName(), "Finn");
    EXPECT_TRUE(report->FileName().isEmpty());
}

TEST_F(CProgressReportFilesTest, TheOpenDialogAsksForAReportAndAnInvalidNameIsReported) {
    report->UserName(QStringLiteral("Finn"));
    report->RecordScore(Grade(0));
    dialog.choices.push_back({true, PathOf(QStringLiteral("Fi*nn.tdp"))});
    EXPECT_FALSE(report->OpenReport());
    EXPECT_EQ(dialog.opens, 1);
    // The open request suggests no name and, unlike the save request, has no overwrite prompt.
    EXPECT_TRUE(dialog.seenRequest.fileName.isEmpty());
    EXPECT_EQ(dialog.seenRequest.defaultExt, "*.tdp");
    EXPECT_EQ(dialog.seenRequest.filter, "Progress Reports (*.tdp)|*.tdp");
    EXPECT_EQ(dialog.seenRequest.initialFolder, report->progressPath);
    EXPECT_FALSE(dialog.seenRequest.overwritePrompt);
    // The name is checked before any question about unsaved grades, so only the invalid-name box
    // appears and the current grades survive.
    ASSERT_EQ(prompts.boxes.size(), 1u) << "nothing is asked about the grades";
    EXPECT_EQ(prompts.boxes[0].title, "Invalid File Name");
    EXPECT_EQ(prompts.boxes[0].text, InvalidFileNameMessage(QStringLiteral("Fi*nn.tdp")));
    EXPECT_EQ(report->UserName(), "Finn");
    EXPECT_EQ(report->Scores(0).size(), 1u);
}

TEST_F(CProgressReportFilesTest, OpenReportAsksAboutCurrentGradesAfterTheFileWasChosen) {
    const QString path = PathOf(QStringLiteral("Gus.tdp"));
    WriteFile(path, Record(8, 0, 0, 0, 77, 7));
    report->RecordScore(Grade(1));
    report->UserName(QStringLiteral("Me"));

    // The dialog has no choice queued, so it cancels before any question about the unsaved grade.
    EXPECT_FALSE(report->OpenReport()); // cancelled: no question
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_TRUE(dialog.seenRequest.fileName.isEmpty());
    EXPECT_FALSE(dialog.seenRequest.overwritePrompt);
    EXPECT_EQ(dialog.seenRequest.filter, "Progress Reports (*.tdp)|*.tdp");
    EXPECT_EQ(dialog.seenRequest.defaultExt, "*.tdp");
    EXPECT_EQ(dialog.seenRequest.initialFolder, report->progressPath);

    dialog.choices.push_back({true, path});
    prompts.answers = {Result::No};
    // Answering No to the warning abandons the open, keeping the current grade and user name.
    EXPECT_FALSE(report->OpenReport());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].title, "Progress Report Warning");
    EXPECT_EQ(report->Scores(1).size(), 1u);
    EXPECT_EQ(report->UserName(), "Me");

    QTemporaryDir other;
    const QString elsewhere = QDir(other.path()).filePath(QStringLiteral("Gus.tdp"));
    // A copy in another folder shows that a successful open moves progressPath to the chosen
    // file's folder.
    QFile::copy(path, elsewhere);
    dialog.choices.push_back({true, elsewhere});
    prompts.answers = {Result::Yes};
    // Answering Yes replaces the grades with the file's: chapter 1's grade goes and chapter 8 gets
    // one. The user name comes from the file name, and the report is clean.
    EXPECT_TRUE(report->OpenReport());
    EXPECT_TRUE(report->Scores(1).empty());
    EXPECT_EQ(report->Scores(8).size(), 1u);
    EXPECT_EQ(report->UserName(), "Gus");
    EXPECT_EQ(report->FileName(), elsewhere);
    EXPECT_EQ(report->progressPath, other.path() + QLatin1Char('/'));
    EXPECT_FALSE(report->IsDirty());
}

TEST_F(CProgressReportFilesTest, LeavingWithUnsavedGrades) {
    // A report with nothing unsaved lets the program exit without asking.
    EXPECT_TRUE(report->ConfirmSaveReport()); // nothing unsaved: no question
    EXPECT_TRUE(prompts.boxes.empty());

    const QString path = PathOf(QStringLiteral("Hal.tdp"));
    report->SetFileName(path);
    report->RecordScore(Grade(0));
    prompts.answers = {Result::Cancel};
    // Cancel holds the exit back.
    EXPECT_FALSE(report->ConfirmSaveReport());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "Shall I save your Progress Report before exiting?");
    EXPECT_EQ(prompts.boxes[0].title, "Triadix Exit");
    EXPECT_EQ(prompts.boxes[0].buttons, IPrompts::Buttons::YesNoCancel);
    EXPECT_EQ(prompts.boxes[0].icon, IPrompts::Icon::Question);

    prompts.answers = {Result::No};
    // No allows the exit without writing the file.
    EXPECT_TRUE(report->ConfirmSaveReport());
    EXPECT_FALSE(QFileInfo::exists(path));

    prompts.answers = {Result::Yes};
    EXPECT_TRUE(report->ConfirmSaveReport());
    // Yes saves before allowing the exit; the file holds the one 20-byte record.
    EXPECT_EQ(ReadFile(path).size(), 20);
}

TEST_F(CProgressReportFilesTest, LeavingIsHeldBackWhenTheOfferedSaveFails) {
    report->SetFileName(PathOf(QStringLiteral("gone/Ida.tdp")));
    report->RecordScore(Grade(0));
    prompts.answers = {Result::Yes};
    // Yes is answered, but the folder is missing, so the save fails with 76 and the exit is
    // refused while the grade stays unsaved.
    EXPECT_FALSE(report->ConfirmSaveReport());
    EXPECT_EQ(prompts.boxes.back().text, FileErrorMessage(76));
    EXPECT_TRUE(report->IsDirty());
}

} // namespace
