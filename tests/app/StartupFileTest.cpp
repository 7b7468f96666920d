// A progress report named on the command line, opened at start-up in place of the choice of the student.

#include "app/CustomEditorOwner.h"
#include "core/FileErrors.h"
#include "custom/CCustom.h"
#include "custom/CustomForm.h"
#include "progress/ProgressForm.h"
#include "support/ListRows.h"
#include "support/MainFormFixture.h"
#include "support/RawNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QRadioButton>

namespace {

class StartupFileTest : public MainFormFixture {
protected:
    // A report of one grade per (chapter, score) pair.
    void WriteReport(const QString& path, std::initializer_list<std::pair<int, int>> grades) {
        // Each (chapter, score) pair becomes one 20-byte record, zero except for the chapter at
        // offset 8, the score at offset 16 and a fixed 12 at offset 18. The records are joined
        // with nothing between them: {{0, 75}, {3, 40}} gives 40 bytes, with 0 and 75 at offsets 8
        // and 16, and 3 and 40 at offsets 28 and 36.
        QByteArray bytes;
        for (const auto& [chapter, score] : grades) {
            QByteArray record(20, '\0');
            record[8] = static_cast<char>(chapter);
            record[16] = static_cast<char>(score);
            record[18] = 12;
            bytes += record;
        }
        QFile file(path);
        // An ASSERT in a void helper returns from the helper only; the calling test carries on
        // with a file that is short or missing.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QString Elsewhere(const QString& name) {
        // mkpath also succeeds when the folder already exists, so every call gives the same folder
        // outside the progress folder.
        QDir(folder.path()).mkpath(QStringLiteral("elsewhere"));
        return folder.filePath(QStringLiteral("elsewhere/") + name);
    }
};

class StartupWithAReportTest : public StartupFileTest {
protected:
    void BeforeStartup() override {
        // Two reports in the progress folder: started without a file, the program would ask whose it is.
        WriteReport(folder.filePath(QStringLiteral("Abe.tdp")), {{1, 10}});
        WriteReport(folder.filePath(QStringLiteral("Ben.tdp")), {{1, 20}});
        // Cleo's grades are in chapters 0 and 3, while Abe's and Ben's are in chapter 1, so a
        // grade in chapter 1 would show that the wrong report was read.
        WriteReport(Elsewhere(QStringLiteral("Cleo.tdp")), {{0, 75}, {3, 40}});
        // Added to the arguments that start-up parses, as a file named on the command line.
        arguments << Elsewhere(QStringLiteral("Cleo.tdp"));
    }
};

TEST_F(StartupWithAReportTest, TheReportIsOpenedWithNoQuestion) {
    // No box and no input: start-up asked neither whose report it is nor for a name.
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_TRUE(prompts.inputs.empty());
    CProgressReport& report = *root->Report();
    EXPECT_EQ(report.UserName(), "Cleo");
    EXPECT_EQ(report.FileName(), Elsewhere(QStringLiteral("Cleo.tdp")));
    ASSERT_EQ(report.Scores(0).size(), 1u);
    EXPECT_EQ(report.Scores(0)[0]->Score(), 75);
    ASSERT_EQ(report.Scores(3).size(), 1u);
    // Chapter 1 is empty, so nothing of Abe's or Ben's was read into Cleo's report.
    EXPECT_TRUE(report.Scores(1).empty());

    ui->mnuShowReport->trigger();
    ProgressForm& window = *form->progressForm();
    EXPECT_EQ(window.NameLabel->text(), "Cleo");
    // The one row ends in the chapter-0 grade of 75.
    ASSERT_EQ(RowCount(window.ScoresList), 1);
    EXPECT_TRUE(RowText(window.ScoresList, 0).endsWith(QStringLiteral("12 chords 75%")))
        << RowText(window.ScoresList, 0).toStdString();
}

class StartupWithAMissingReportTest : public StartupFileTest {
protected:
    void BeforeStartup() override {
        arguments << folder.filePath(QStringLiteral("Nobody.tdp"));
        // One queued answer, an empty one, for the name question; the progress folder holds no
        // report, so the usual start-up asks for a name once.
        prompts.typed = {std::nullopt};
    }
};

TEST_F(StartupWithAMissingReportTest, TheFileErrorIsShownThenTheUsualStartUp) {
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, FileErrorMessage(ClassicError::FileNotFound));
    EXPECT_EQ(prompts.boxes[0].title, "Triadix");
    ASSERT_EQ(prompts.inputs.size(), 1u) << "the empty progress folder welcomes a new student";
    EXPECT_EQ(prompts.inputs[0].title, "Welcome to Triadix");
    EXPECT_TRUE(root->Report()->UserName().isEmpty());
    // Trying to open the report did not create it.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("Nobody.tdp"))));
}

// A custom exercise named on the command line opens in the editor once the program runs its event loop.
class StartupWithACustomExerciseTest : public StartupFileTest {
protected:
    void BeforeStartup() override {
        StartupFileTest::BeforeStartup();
        // The base's setup runs first, then the exercise's path is added as the file named on the
        // command line.
        arguments << exercise;
    }
    // Lets the event loop run once, with the editor's modal run recorded instead of exec().
    void RunEventLoop() {
        // The runner takes the place of the dialog's exec(), so opening the editor is recorded
        // instead of blocking. It must be set before the event loop runs, because the editor is
        // opened from there.
        form->SetModalRunner([this](QDialog& dialog) { shown.push_back(&dialog); });
        // One pass delivers the events already posted, the editor's opening among them.
        QCoreApplication::processEvents();
    }
    // Made by Elsewhere when the fixture is built, so the path is known before BeforeStartup adds
    // it; each test decides whether the file itself is written.
    QString exercise = Elsewhere(QStringLiteral("Cadences.tdc"));
    std::vector<QDialog*> shown;
};

TEST_F(StartupWithACustomExerciseTest, TheEditorOpensWithTheFilesChords) {
    // Minor: ii 6/5, then V 7.
    QFile file(exercise);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromHex("010001000400010004000300"));
    file.close();

    RunEventLoop();
    ASSERT_EQ(shown.size(), 1u);
    CustomForm* editor = root->CustomEditor().Editor();
    // The dialog that was run is the custom editor itself.
    ASSERT_EQ(shown[0], editor);
    // The title takes the file's name without its folder or extension.
    EXPECT_EQ(editor->windowTitle(), "CustomExercise: Cadences");
    // Mode button 1 is checked for this minor file.
    EXPECT_TRUE(editor->ModeButton[1]->isChecked());
    const std::vector<CCustom>& chords = editor->File().Chords();
    ASSERT_EQ(chords.size(), 2u);
    EXPECT_EQ(chords[0].Name(), "ii 6/5");
    EXPECT_EQ(chords[1].Name(), "V 7");
    // A list that has just been read counts as unchanged.
    EXPECT_FALSE(editor->File().IsDirty);
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(StartupWithACustomExerciseTest, AMissingFileIsReportedAndNeitherCreatedNorShown) {
    RunEventLoop();
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, FileErrorMessage(ClassicError::FileNotFound));
    // Nothing was shown: the file that failed to open leaves the editor with no file name, and no
    // file is made.
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(QFile::exists(exercise));
    EXPECT_TRUE(root->CustomEditor().Editor()->File().fileName.isEmpty());
}

TEST_F(StartupWithACustomExerciseTest, ABadRecordLeavesNoHalfReadListBehind) {
    QFile file(exercise);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromHex("000004000300"
                                   "000063000000")); // V 7, then function 99
    file.close();

    // The first record reads well and the second fails, and the list is emptied instead of keeping
    // the first chord.
    RunEventLoop();
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(root->CustomEditor().Editor()->File().Chords().empty());
    EXPECT_TRUE(root->CustomEditor().Editor()->File().fileName.isEmpty());
}

// A file whose name is not UTF-8, named on the command line as main() gets it: the report or the custom
// exercise of those very bytes opens, under a name the student can read, and nothing is made beside it.
class StartupWithANameOfAnyBytesTest : public StartupFileTest {
protected:
    // Qt could not name the file to remove it with the folder.
    ~StartupWithANameOfAnyBytesTest() override { ::unlink(file.constData()); }
    // Writes the contents under a raw-byte name in the elsewhere folder, then builds the arguments
    // as main() would receive them, so the name goes through the program's own conversion of argv.
    void Name(const QByteArray& name, const QByteArray& contents) {
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("elsewhere")));
        // Raw bytes are joined to raw bytes and the path is never made into a QString here, so a
        // byte that is not UTF-8 stays as it is.
        file = elsewhere + name;
        ASSERT_TRUE(WriteRawFile(file, contents));
        QByteArray program("triadix");
        // argv points into program and file, which must outlive the call to ProgramArguments.
        char* argv[] = {program.data(), file.data()};
        arguments = ProgramArguments(2, argv);
    }
    // The folder's path in the file system's encoding, ending in a slash, ready to be joined with
    // raw names.
    const QByteArray elsewhere = QFile::encodeName(folder.filePath(QStringLiteral("elsewhere"))) + '/';
    QByteArray file;
};

class StartupWithAReportOfAnyBytesTest : public StartupWithANameOfAnyBytesTest {
protected:
    void BeforeStartup() override {
        QByteArray grade(20, '\0');
        // One grade, with chapter 3 at offset 8 and score 64 at offset 16, as WriteReport lays
        // them out.
        grade[8] = 3;
        grade[16] = 64;
        Name("Ann\xff.tdp", grade);
    }
};

TEST_F(StartupWithAReportOfAnyBytesTest, ItsGradesAreRead) {
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_TRUE(prompts.inputs.empty());
    const CProgressReport& report = *root->Report();
    // The byte 0xff is not UTF-8, so the shown name has the Unicode replacement character in its
    // place.
    EXPECT_EQ(report.UserName(), QString::fromUtf8("Ann\xef\xbf\xbd"));
    ASSERT_EQ(report.Scores(3).size(), 1u);
    EXPECT_EQ(report.Scores(3)[0]->Score(), 64);
    // The folder holds only the file itself, under its own bytes; nothing was saved beside it
    // under a readable name.
    EXPECT_EQ(RawEntries(elsewhere), QList<QByteArray>{"Ann\xff.tdp"});
}

class StartupWithAnExerciseOfAnyBytesTest : public StartupWithANameOfAnyBytesTest {
protected:
    // Minor: ii 6/5, then V 7.
    void BeforeStartup() override {
        Name("Cad\xe9nces.tdc", QByteArray::fromHex("010001000400010004000300"));
    }
};

TEST_F(StartupWithAnExerciseOfAnyBytesTest, ItsChordsAreRead) {
    std::vector<QDialog*> shown;
    // This fixture has no RunEventLoop, so the runner is set here, and one pass of events then
    // opens the editor.
    form->SetModalRunner([&shown](QDialog& dialog) { shown.push_back(&dialog); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompts.boxes.empty());
    ASSERT_EQ(shown.size(), 1u);
    // The title carries the replacement character where the byte 0xe9 stands in the file's name.
    EXPECT_EQ(root->CustomEditor().Editor()->windowTitle(),
              QString::fromUtf8("CustomExercise: Cad\xef\xbf\xbdnces"));
    EXPECT_EQ(root->CustomEditor().Editor()->File().Chords().size(), 2u);
    EXPECT_EQ(RawEntries(elsewhere), QList<QByteArray>{"Cad\xe9nces.tdc"});
}

} // namespace
