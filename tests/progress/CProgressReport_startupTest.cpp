/*
 * Drives the start-up of a progress report through fakes for prompts, the user chooser and the
 * disk, then checks which boxes and inputs were shown, which student and file the report ends
 * with, and what the scratch folder holds afterwards. Each test sets up report files with the
 * Report helper or WriteFile and queues the fakes' answers before the call that uses them. It then
 * calls GetStartupReport or one of its steps (GetDefaultProgressPath, ReadProgressDirectory,
 * WelcomeNewUser, OpenStartupReport) and inspects the report and the calls the fakes recorded.
 * Tests that call WelcomeNewUser or ReadProgressDirectory directly call GetDefaultProgressPath
 * first to set the folder those steps work in.
 */
#include "ProgressFixture.h"
#include "core/FileErrors.h"
#include "support/RawNames.h"

#include <QFileInfo>

namespace {

using Result = IPrompts::Result;

// Adds helpers over the fixture's temporary folder, which is new and empty for each test.
class CProgressReportStartupTest : public ProgressFixture {
protected:
    // Lists every entry, hidden files and folders included, sorted by name. Tests use it to prove
    // that a refused or failed start left nothing behind and that a hidden report stays untouched.
    QStringList FolderEntries() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    // The folder with one trailing slash, which is how FileName and progressPath are expected to
    // begin.
    QString Slashed() const { return folder.path() + QLatin1Char('/'); }
    // A report file holding one grade of `chapter`.
    void Report(const QString& name, int chapter) {
        // Each grade record is 20 bytes with the chapter at offset 8 and every other byte zero.
        // This matches the raw-name test, where the file reaches 40 bytes after one more grade is
        // saved.
        QByteArray record(20, '\0');
        record[8] = static_cast<char>(chapter);
        WriteFile(PathOf(name), record);
    }
};

// A name typed when no reports are listed creates a placeholder file holding only "New\r\n". The
// report starts clean, so leaving it asks nothing.
TEST_F(CProgressReportStartupTest, ANewStudentInAnEmptyFolderGetsThePlaceholderReport) {
    prompts.typed = {QStringLiteral("Anna")};
    report->GetStartupReport();
    ASSERT_EQ(prompts.inputs.size(), 1u);
    EXPECT_EQ(prompts.inputs[0].prompt,
              "Welcome to Triadix!\nEnter your name to start a new progress report:");
    EXPECT_EQ(prompts.inputs[0].title, "Welcome to Triadix");
    EXPECT_TRUE(prompts.inputs[0].defaultText.isEmpty());
    EXPECT_EQ(ReadFile(PathOf(QStringLiteral("Anna.tdp"))), QByteArray("New\r\n"));
    EXPECT_EQ(report->UserName(), "Anna");
    EXPECT_EQ(report->FileName(), Slashed() + "Anna.tdp");
    EXPECT_EQ(report->progressPath, Slashed());
    for (int c = 0; c < kChapters; ++c)
        EXPECT_TRUE(report->Scores(c).empty());
    EXPECT_FALSE(report->IsDirty());
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_TRUE(report->ConfirmSaveReport()); // nothing to offer on leaving
    EXPECT_TRUE(prompts.boxes.empty());
}

// A null optional is a cancelled input box and an empty QString is an empty name. Both must leave
// no student and no file, and neither shows a box.
TEST_F(CProgressReportStartupTest, CancelOrAnEmptyNameStartsWithoutAStudent) {
    for (std::optional<QString> answer : {std::optional<QString>(), std::optional<QString>(QString())}) {
        prompts.typed = {answer};
        report->GetStartupReport();
        EXPECT_TRUE(report->UserName().isEmpty());
        EXPECT_TRUE(report->FileName().isEmpty());
        // No placeholder may be written for a cancelled or empty name.
        EXPECT_TRUE(FolderEntries().isEmpty());
    }
    EXPECT_TRUE(prompts.boxes.empty());
}

// Each name holds a separator, a drive colon, a wildcard, a quote, a redirection or pipe
// character, or a control character, or is a dot name. The expected message shows the name is
// checked with ".tdp" appended, and the refusal box is the only effect.
TEST_F(CProgressReportStartupTest, NamesThatCouldLeadOutOfTheFolderAreRefused) {
    const char* names[] = {"a/b", "..\\up", "../up", "c:d",   "x*",   "what?", "\"q\"",
                           "<in", "out>",   "pi|pe", "tab\t", "nl\n", ".",     ".."};
    for (const char* name : names) {
        prompts.boxes.clear();
        prompts.typed = {QString::fromLatin1(name)};
        report->GetStartupReport();
        ASSERT_EQ(prompts.boxes.size(), 1u) << name;
        EXPECT_EQ(prompts.boxes[0].title, "Invalid File Name") << name;
        EXPECT_EQ(prompts.boxes[0].text,
                  InvalidFileNameMessage(QString::fromLatin1(name) + QStringLiteral(".tdp")))
            << name;
        EXPECT_TRUE(report->UserName().isEmpty()) << name;
        EXPECT_TRUE(report->FileName().isEmpty()) << name;
        EXPECT_TRUE(FolderEntries().isEmpty()) << name;
    }
    // "../up" must not have created up.tdp one level above the scratch folder.
    QDir parent(folder.path());
    parent.cdUp();
    EXPECT_FALSE(QFileInfo::exists(parent.filePath(QStringLiteral("up.tdp"))));
}

// Whether the folder has a trailing slash or is the root, the path must end in exactly one slash
// and keep the folder as its prefix, so "/" must not become "//".
TEST_F(CProgressReportStartupTest, TheProgressPathIsTheFolderEndingInOneSeparator) {
    for (const char* folderName : {"/data/reports", "/data/reports/", "/"}) {
        preferences.progressFolder = QString::fromLatin1(folderName);
        report->GetDefaultProgressPath();
        EXPECT_TRUE(report->progressPath.endsWith(QLatin1Char('/'))) << folderName;
        EXPECT_FALSE(report->progressPath.endsWith(QStringLiteral("//"))) << folderName;
        EXPECT_TRUE(report->progressPath.startsWith(preferences.progressFolder)) << folderName;
    }
}

// A text file, a hidden .tdp file and a folder named like a report are not counted, and the
// extension matches in any case, so Zed.TDP counts. The count is 0 before the two reports are
// added and 2 after.
TEST_F(CProgressReportStartupTest, OnlyNormalReportFilesCount) {
    WriteFile(PathOf(QStringLiteral("notes.txt")), "x");
    WriteFile(PathOf(QStringLiteral(".hidden.tdp")), "x");
    QDir(folder.path()).mkdir(QStringLiteral("folder.tdp"));
    report->GetDefaultProgressPath();
    EXPECT_EQ(report->ReadProgressDirectory(), 0);
    Report(QStringLiteral("Zed.TDP"), 0);
    Report(QStringLiteral("amy.tdp"), 0);
    EXPECT_EQ(report->ReadProgressDirectory(), 2);
}

// With one report, a yes/no question names the student from the file name without its extension.
// Yes loads its grade into chapter 4 without marking the report dirty.
TEST_F(CProgressReportStartupTest, TheOneReportFoundIsOfferedAndYesReadsIt) {
    Report(QStringLiteral("Ben.tdp"), 4);
    prompts.answers = {Result::Yes};
    report->GetStartupReport();
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "Shall I open your current progress report, Ben?");
    EXPECT_EQ(prompts.boxes[0].title, "Triadix Startup");
    EXPECT_EQ(prompts.boxes[0].buttons, IPrompts::Buttons::YesNo);
    EXPECT_EQ(prompts.boxes[0].icon, IPrompts::Icon::None);
    EXPECT_EQ(report->UserName(), "Ben");
    EXPECT_EQ(report->FileName(), Slashed() + "Ben.tdp");
    EXPECT_EQ(report->Scores(4).size(), 1u);
    EXPECT_FALSE(report->IsDirty());
}

// No leaves the report empty and the file exactly as it was, byte for byte, with nothing added to
// the folder.
TEST_F(CProgressReportStartupTest, NoToTheOneReportStartsWithoutAStudentAndLeavesTheFile) {
    Report(QStringLiteral("Ben.tdp"), 4);
    const QByteArray before = ReadFile(PathOf(QStringLiteral("Ben.tdp")));
    prompts.answers = {Result::No};
    report->GetStartupReport();
    EXPECT_TRUE(report->UserName().isEmpty());
    EXPECT_TRUE(report->FileName().isEmpty());
    EXPECT_TRUE(report->Scores(4).empty());
    EXPECT_EQ(ReadFile(PathOf(QStringLiteral("Ben.tdp"))), before);
    EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("Ben.tdp")});
}

// Two reports go to the chooser as one sorted list of names without extensions, and no box is
// shown. Only the chosen file's chapter is loaded.
TEST_F(CProgressReportStartupTest, SeveralReportsAreOfferedInAlphabeticalOrder) {
    Report(QStringLiteral("Cleo.tdp"), 6);
    Report(QStringLiteral("Abe.tdp"), 2);
    chooser.answer = QStringLiteral("Cleo");
    report->GetStartupReport();
    ASSERT_EQ(chooser.offered.size(), 1);
    EXPECT_EQ(chooser.offered[0], (QStringList{QStringLiteral("Abe"), QStringLiteral("Cleo")}));
    EXPECT_EQ(report->UserName(), "Cleo");
    EXPECT_EQ(report->FileName(), Slashed() + "Cleo.tdp");
    EXPECT_EQ(report->Scores(6).size(), 1u);
    EXPECT_TRUE(report->Scores(2).empty());
    EXPECT_TRUE(prompts.boxes.empty());
}

// A chooser that returns no name ends the start-up with no student and every chapter empty.
TEST_F(CProgressReportStartupTest, ChoosingNobodyFromTheListStartsWithoutAStudent) {
    Report(QStringLiteral("Cleo.tdp"), 6);
    Report(QStringLiteral("Abe.tdp"), 2);
    chooser.answer.reset();
    report->GetStartupReport();
    EXPECT_TRUE(report->UserName().isEmpty());
    EXPECT_TRUE(report->FileName().isEmpty());
    for (int c = 0; c < kChapters; ++c)
        EXPECT_TRUE(report->Scores(c).empty());
}

// ENOMEDIUM injected into the listing stands for a drive without its disk. The single box names
// the progress path, and no name is asked for.
TEST_F(CProgressReportStartupTest, AFolderOnADriveWithoutItsDiskShowsOnlyTheNoDiskMessage) {
    disk.listError = std::make_error_code(static_cast<std::errc>(ENOMEDIUM));
    report->GetStartupReport();
    ASSERT_EQ(prompts.boxes.size(), 1u);
    const QChar newLine(u'\n');
    EXPECT_EQ(prompts.boxes[0].text,
              QStringLiteral("There is no disk in the drive: ") + newLine + newLine + Slashed() + newLine +
                  newLine +
                  QStringLiteral("which is the designated default drive for progress "
                                 "reports.") +
                  newLine +
                  QStringLiteral("If you wish to open a progress report after the program "
                                 "has started, ") +
                  newLine + QStringLiteral("please use the Open command on the File Menu."));
    EXPECT_EQ(prompts.boxes[0].title, "Triadix Startup Message");
    EXPECT_EQ(prompts.boxes[0].buttons, IPrompts::Buttons::Ok);
    EXPECT_EQ(prompts.boxes[0].icon, IPrompts::Icon::None);
    EXPECT_TRUE(prompts.inputs.empty());
    EXPECT_TRUE(report->UserName().isEmpty());
}

// Pointing the progress folder at a plain file makes the listing fail for real. The file error box
// comes first, then the startup message, no name is asked for, and the directory count is -1.
TEST_F(CProgressReportStartupTest, AFolderThatCannotBeListedShowsItsErrorFirst) {
    WriteFile(PathOf(QStringLiteral("plain")), "x");
    preferences.progressFolder = PathOf(QStringLiteral("plain"));
    report->GetStartupReport();
    ASSERT_EQ(prompts.boxes.size(), 2u);
    EXPECT_EQ(prompts.boxes[0].text, FileErrorMessage(76));
    EXPECT_EQ(prompts.boxes[1].title, "Triadix Startup Message");
    EXPECT_TRUE(prompts.inputs.empty());
    EXPECT_EQ(report->ReadProgressDirectory(), -1);
}

// The folder "gone" does not exist, so writing the placeholder fails with a file error. The typed
// name and the full path are still kept for a later save.
TEST_F(CProgressReportStartupTest, AFailedPlaceholderKeepsTheNameForALaterSave) {
    preferences.progressFolder = PathOf(QStringLiteral("gone"));
    report->GetDefaultProgressPath();
    prompts.typed = {QStringLiteral("Anna")};
    report->WelcomeNewUser();
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, FileErrorMessage(76));
    EXPECT_EQ(report->UserName(), "Anna");
    EXPECT_EQ(report->FileName(), PathOf(QStringLiteral("gone/Anna.tdp")));
}

TEST_F(CProgressReportStartupTest, AReportOfTheNewNameThatTurnedUpAfterTheListingIsOpenedNotReplaced) {
    // Copied into the folder while the name was asked, say: the grades in it must survive.
    Report(QStringLiteral("Anna.tdp"), 3);
    const QByteArray before = ReadFile(PathOf(QStringLiteral("Anna.tdp")));
    report->GetDefaultProgressPath();
    prompts.typed = {QStringLiteral("Anna")};
    // Anna.tdp already exists with one grade of chapter 3, so welcoming Anna must read it rather
    // than write the placeholder over it.
    report->WelcomeNewUser();
    EXPECT_EQ(ReadFile(PathOf(QStringLiteral("Anna.tdp"))), before);
    EXPECT_EQ(report->Scores(3).size(), 1u);
    EXPECT_EQ(report->UserName(), "Anna");
}

TEST_F(CProgressReportStartupTest, NamesThatWouldHideTheReportOrCannotNameAFileAreRefused) {
    // A hidden report is not listed, so its student would be welcomed as new on every start.
    Report(QStringLiteral(".Anna.tdp"), 3);
    const QByteArray hidden = ReadFile(PathOf(QStringLiteral(".Anna.tdp")));
    report->GetDefaultProgressPath();
    // ".Anna" would make a hidden report and blanks cannot name a file. The other names exceed 255
    // bytes once ".tdp" is added, counted in UTF-8 bytes rather than characters.
    const QString names[] = {
        QStringLiteral(".Anna"),        QStringLiteral("   "),
        QString(300, QLatin1Char('a')), QString(252, QLatin1Char('a')), // 256 bytes with ".tdp"
        QString(126, QChar(0xE9)),                                      // 126 letters, but 252 bytes in UTF-8
    };
    for (const QString& name : names) {
        prompts.boxes.clear();
        prompts.typed = {name};
        report->WelcomeNewUser();
        ASSERT_EQ(prompts.boxes.size(), 1u) << name.size();
        EXPECT_EQ(prompts.boxes[0].title, "Invalid File Name") << name.size();
        EXPECT_TRUE(report->UserName().isEmpty()) << name.size();
        EXPECT_TRUE(report->FileName().isEmpty()) << name.size();
        // The hidden report of the same name stays the only entry, and its grade is never loaded.
        EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral(".Anna.tdp")}) << name.size();
    }
    EXPECT_EQ(ReadFile(PathOf(QStringLiteral(".Anna.tdp"))), hidden);
    EXPECT_TRUE(report->Scores(3).empty());

    // The longest name that fits is a report like any other.
    const QString longest(251, QLatin1Char('b'));
    // 251 letters plus the 4 bytes of ".tdp" make 255 bytes, the longest accepted, so this name
    // gets the placeholder like any new student.
    prompts.boxes.clear();
    prompts.typed = {longest};
    report->WelcomeNewUser();
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(ReadFile(PathOf(longest + QStringLiteral(".tdp"))), QByteArray("New\r\n"));
}

// A report named when the program is started, in a folder of its own: its grades are the report and its
// name the student, with nothing asked.
TEST_F(CProgressReportStartupTest, AReportNamedAtStartUpIsReadWithoutAQuestion) {
    // The named report sits in a subfolder with an upper-case extension while another report sits
    // in the scratch folder. So progressPath must follow the named file's folder, and no question
    // may be asked.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("class")));
    Report(QStringLiteral("class/Dora.TDP"), 5);
    Report(QStringLiteral("Ben.tdp"), 4);
    // The chapter on show is set first, so the test can check that opening the report leaves it
    // unchanged.
    report->ShowChapter(3);
    EXPECT_TRUE(report->OpenStartupReport(PathOf(QStringLiteral("class/Dora.TDP"))));
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_TRUE(prompts.inputs.empty());
    EXPECT_EQ(report->UserName(), "Dora");
    EXPECT_EQ(report->FileName(), Slashed() + "class/Dora.TDP");
    EXPECT_EQ(report->progressPath, Slashed() + "class/");
    EXPECT_EQ(report->Scores(5).size(), 1u);
    EXPECT_TRUE(report->Scores(4).empty());
    EXPECT_EQ(report->ChapterOnShow(), 3);
    EXPECT_FALSE(report->IsDirty());
}

// A named report that cannot be read gets the usual file-error box and leaves no student, no grades and no
// new file behind, so the start-up choice can run as if nothing had been named.
TEST_F(CProgressReportStartupTest, AReportNamedAtStartUpThatCannotBeReadLeavesTheReportEmpty) {
    // A folder named like a report gives a path that exists but is not a file.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Folder.tdp")));
    // One good grade, then a record of a chapter the course does not have.
    QByteArray records(40, '\0');
    // Records are 20 bytes, so offset 8 holds the first record's chapter (2) and offset 28 the
    // second record's (99).
    records[8] = 2;
    records[28] = 99;
    WriteFile(PathOf(QStringLiteral("Bad.tdp")), records);
    struct Case {
        const char* name;
        QString path;
        QString message;
    };
    const Case cases[] = {
        {"a missing file", PathOf(QStringLiteral("Nobody.tdp")),
         FileErrorMessage(ClassicError::FileNotFound)},
        {"a missing folder", PathOf(QStringLiteral("gone/Nobody.tdp")),
         FileErrorMessage(ClassicError::PathNotFound)},
        {"a folder", PathOf(QStringLiteral("Folder.tdp")), FileErrorMessage(ClassicError::PathFileError)},
        {"a chapter out of range", PathOf(QStringLiteral("Bad.tdp")),
         FileErrorMessage(ClassicError::SubscriptOutOfRange)},
    };
    // Each failure must leave the folder listing exactly as it is here, with no placeholder or
    // other file created.
    const QStringList before = FolderEntries();
    for (const Case& c : cases) {
        prompts.boxes.clear();
        EXPECT_FALSE(report->OpenStartupReport(c.path)) << c.name;
        ASSERT_EQ(prompts.boxes.size(), 1u) << c.name;
        EXPECT_EQ(prompts.boxes[0].text, c.message) << c.name;
        EXPECT_EQ(prompts.boxes[0].title, "Triadix") << c.name;
        EXPECT_TRUE(report->UserName().isEmpty()) << c.name;
        EXPECT_TRUE(report->FileName().isEmpty()) << c.name;
        // Even the good chapter 2 grade, read before the bad record, must not remain.
        EXPECT_TRUE(report->Scores(2).empty()) << c.name;
        EXPECT_FALSE(report->IsDirty()) << c.name;
        EXPECT_EQ(FolderEntries(), before) << c.name;
    }
}

// A report whose name is not UTF-8 (written on another system, say) is offered under a name the student can
// read, and read from and saved to the very file listed: nothing new is made beside it.
TEST_F(CProgressReportStartupTest, AReportWhoseNameIsNoUtf8IsReadFromAndSavedToTheFileListed) {
    // The names the student sees are built from UTF-8 bytes, while the files themselves are
    // written under raw byte names.
    const QString ann = QString::fromUtf8("Ann\xef\xbf\xbd");
    const QString zoe = QString::fromUtf8("Zo\xef\xbf\xbd");
    struct Case {
        const char* name;
        QList<QByteArray> files; // each holding a grade of chapter 4
        QByteArray opened;
        QString student;
    } cases[] = {
        {"the one report", {"Ann\xff.tdp"}, "Ann\xff.tdp", ann},
        {"one of two", {"Ann\xff.tdp", "Zo\xeb.tdp"}, "Zo\xeb.tdp", zoe},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh raw-name folder, so the first case's file cannot show up in the
        // second.
        RawFolder own;
        ASSERT_TRUE(own.IsValid());
        preferences.progressFolder = own.Path();
        const QByteArray folderBytes = own.Slashed();
        QByteArray record(20, '\0');
        record[8] = 4;
        for (const QByteArray& file : c.files)
            ASSERT_TRUE(WriteRawFile(folderBytes + file, record)) << c.name;
        prompts.boxes.clear();
        chooser.offered.clear();
        chooser.answer = c.student;
        // Empties what the previous case left in the report before the next start-up.
        report->ClearReport();

        report->GetStartupReport();
        // One file goes through the yes/no question and two go through the chooser, as in the
        // other start-up tests.
        if (c.files.size() == 1) {
            ASSERT_EQ(prompts.boxes.size(), 1u) << c.name;
            EXPECT_EQ(prompts.boxes[0].text, QStringLiteral("Shall I open your current progress report, ") +
                                                 ann + QStringLiteral("?"));
        } else {
            EXPECT_TRUE(prompts.boxes.empty()) << c.name;
            EXPECT_EQ(chooser.offered, QList<QStringList>{(QStringList{ann, zoe})}) << c.name;
        }
        EXPECT_EQ(report->UserName(), c.student) << c.name;
        EXPECT_EQ(report->Scores(4).size(), 1u) << c.name;
        EXPECT_EQ(RawEntries(folderBytes), c.files) << c.name;

        // Saving one more grade must grow the opened file from 20 to 40 bytes and leave the
        // folder's entries unchanged, which shows the save went to the listed byte name.
        report->RecordScore(Grade(2));
        EXPECT_TRUE(report->SaveReport()) << c.name;
        EXPECT_EQ(ReadRawFile(folderBytes + c.opened).size(), 40) << c.name;
        EXPECT_EQ(RawEntries(folderBytes), c.files) << c.name;
    }
}

// Opening the report the listing found never makes it: were it gone meanwhile, that is said, and no empty
// report takes its place.
TEST_F(CProgressReportStartupTest, AListedReportThatIsGoneWhenOpenedIsNotMadeAnew) {
    // Runs a hook before showing a box, so the report can be removed while the one-report question
    // is up.
    struct VanishingPrompts : FakePrompts {
        std::function<void()> before;
        Result MsgBox(const QString& text, const QString& title, Buttons buttons, Icon icon) override {
            before();
            return FakePrompts::MsgBox(text, title, buttons, icon);
        }
    };
    // Runs a hook before the chooser answers, so the report can be removed after it was listed
    // with another one.
    struct VanishingChooser : FakeUserChooser {
        std::function<void()> before;
        std::optional<QString> ChooseUser(const QStringList& names) override {
            before();
            return FakeUserChooser::ChooseUser(names);
        }
    };
    // false takes the one-report path and true the two-report path. In each case the hook on the
    // path taken removes Ben.tdp and the other hook does nothing.
    for (const bool several : {false, true}) {
        QTemporaryDir own;
        ASSERT_TRUE(own.isValid());
        preferences.progressFolder = own.path();
        const QString ben = QDir(own.path()).filePath(QStringLiteral("Ben.tdp"));
        WriteFile(ben, QByteArray(20, '\0'));
        if (several)
            WriteFile(QDir(own.path()).filePath(QStringLiteral("Abe.tdp")), QByteArray(20, '\0'));
        const auto remove = [&] { QFile::remove(ben); };
        const std::function<void()> nothing = [] {};
        VanishingPrompts asked;
        asked.before = several ? nothing : remove;
        VanishingChooser chosen;
        chosen.before = several ? remove : nothing;
        chosen.answer = QStringLiteral("Ben");
        // A separate report wired to these hooked fakes, sharing the fixture's dialog, clock,
        // preferences and disk.
        CProgressReport gone(asked, dialog, clock, preferences);
        gone.SetFileSystem(&disk);
        gone.SetUserChooser(&chosen);

        gone.GetStartupReport();
        ASSERT_FALSE(asked.boxes.empty()) << several;
        // The last box is the file-not-found error, Ben.tdp is not created again, and no file name
        // is kept.
        EXPECT_EQ(asked.boxes.back().text, FileErrorMessage(ClassicError::FileNotFound)) << several;
        EXPECT_FALSE(QFile::exists(ben)) << several;
        EXPECT_TRUE(gone.FileName().isEmpty()) << several;
    }
}

} // namespace
