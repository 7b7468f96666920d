// Custom exercise files: the bytes written, what a file reads as, the file commands with their dialogs and
// questions, and the faults of the disk, all through the editor.

#include "CustomFixture.h"
#include "core/FileNames.h"
#include "support/RawNames.h"
#include "support/SmallDisk.h"

#include <QFileInfo>
#include <functional>
#include <sys/stat.h>

namespace {

using Result = IPrompts::Result;

// Packs each record as mode, function and figure, each cut to its low 16 bits and written low byte
// first: {0, 4, 3} gives 00 00 04 00 03 00, and -1 gives ff ff.
QByteArray Records(std::initializer_list<std::array<int, 3>> records) {
    QByteArray bytes;
    for (const auto& r : records)
        for (int v : r) {
            bytes.append(static_cast<char>(v & 0xFF));
            bytes.append(static_cast<char>((v >> 8) & 0xFF));
        }
    return bytes;
}

// Open and SaveAs queue one accepted answer for the fake file dialog before choosing the menu
// item. A Choose with nothing queued is what the tests mark as cancelled.
class CustomFilesTest : public CustomFixture {
protected:
    // Opens `name` (typed into the open dialog) in the folder.
    void Open(const QString& name) {
        dialog.choices.push_back({true, PathOf(name)});
        Choose(form->mnuOpen);
    }
    void SaveAs(const QString& name) {
        dialog.choices.push_back({true, PathOf(name)});
        Choose(form->mnuSaveAs);
    }
    // Hidden and system entries are listed too, so a leftover temporary file with a leading dot
    // would show.
    QStringList FolderEntries() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

TEST_F(CustomFilesTest, SaveAsWritesSixBytesPerChordUnderANameEndingInTdc) {
    Add(4, 3);
    Add(0, 0);
    // The name is typed without an extension, and the saved file gets .tdc appended.
    SaveAs(QStringLiteral("Unit 3. Cadences"));
    EXPECT_EQ(dialog.saves, 1);
    EXPECT_EQ(dialog.seenRequest.defaultExt, "*.tdc");
    EXPECT_EQ(dialog.seenRequest.filter, "Custom Exercises (*.tdc)|*.tdc");
    EXPECT_TRUE(dialog.seenRequest.overwritePrompt);
    EXPECT_EQ(dialog.seenRequest.initialFolder, folder.path())
        << "an untitled list is saved where lists are kept";
    const QString path = PathOf(QStringLiteral("Unit 3. Cadences.tdc"));
    EXPECT_EQ(File().fileName, path);
    EXPECT_EQ(File().fileTitle, "Unit 3. Cadences.tdc");
    // Two six-byte records: 00 00 04 00 03 00 for V 7 in major, then six zero bytes for I 5/3.
    EXPECT_EQ(ReadFile(path), QByteArray::fromHex("000004000300000000000000"));
    // The caption shows the title without its .tdc.
    EXPECT_EQ(form->windowTitle(), "CustomExercise: Unit 3. Cadences");
    EXPECT_FALSE(File().IsDirty);
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(FolderEntries(), QStringList{"Unit 3. Cadences.tdc"});

    // The next Save As suggests the file's title; Save writes where the list came from.
    form->ModeButton[1]->click();
    // With the mode switched to minor, the first chord is removed and the one left is edited in
    // place through Func and Position, which leaves the list changed since its save.
    form->CustomBox->item(0)->setSelected(true);
    prompts.answers = {Result::Yes};
    form->RemoveButton->click();
    ASSERT_EQ(Chords().size(), 1u);
    Chords()[0].Func(1);
    Chords()[0].Position(4);
    ASSERT_TRUE(File().IsDirty);
    // Save on a titled list writes straight to its file without a dialog, so the dialog count
    // stays at 1. The bytes are the single record 1, 1, 4.
    Choose(form->mnuSave);
    EXPECT_EQ(ReadFile(path), QByteArray::fromHex("010001000400"));
    EXPECT_FALSE(File().IsDirty);
    EXPECT_EQ(dialog.saves, 1);
    // With no answer queued the dialog is cancelled, but its request still shows the suggested
    // name: the file's title, not its full path.
    Choose(form->mnuSaveAs); // cancelled
    EXPECT_EQ(dialog.seenRequest.fileName, "Unit 3. Cadences.tdc");
}

TEST_F(CustomFilesTest, OpeningReadsWholeRecordsInTheFilesMode) {
    // Cases run in order over one editor, so Empty and Short follow Mixed and the mode they keep
    // is 1. Short's five bytes are less than one six-byte record, and the trailing x of Cadences
    // is a part record that is skipped.
    struct Case {
        const char* file;
        QByteArray bytes;
        QStringList names;
        int mode; // a file without records keeps the mode the editor had
    } cases[] = {
        {"Cadences.tdc", Records({{0, 4, 3}, {0, 0, 0}}) + QByteArray("x"), {"V 7", "I 5/3"}, 0},
        {"Minor.tdc", Records({{1, 0, 2}, {1, 5, 0}, {1, 10, 6}}), {"i 6/4", "VI 5/3", "Fr6"}, 1},
        {"Mixed.tdc", Records({{1, 3, 0}, {0, 7, 1}, {1, 9, 5}}), {"iv 5/3", "N 6/3", "Gr6"}, 1},
        {"Empty.tdc", QByteArray(), {}, 1},
        {"Short.tdc", QByteArray("12345"), {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString name = QString::fromLatin1(c.file);
        WriteFile(PathOf(name), c.bytes);
        // The added chord makes the list non-empty and changed, so the checks show that opening
        // replaces it. The empty prompt list at the end shows that opening asks nothing about it.
        Add(2, 2); // whatever was there goes
        Open(name);
        EXPECT_EQ(Shown(), c.names);
        EXPECT_EQ(File().curMode, c.mode);
        EXPECT_TRUE(form->ModeButton[c.mode]->isChecked());
        EXPECT_EQ(form->FuncCombo->itemText(0), c.mode == 0 ? "I" : "i");
        EXPECT_EQ(form->windowTitle(), "CustomExercise: " + name.left(name.size() - 4));
        EXPECT_EQ(File().fileTitle, name);
        EXPECT_FALSE(File().IsDirty);
        EXPECT_EQ(ReadFile(PathOf(name)), c.bytes) << "reading changed the file";
    }
    // These checks read the last open dialog's request: no overwrite prompt, the editor's folder
    // and the .tdc filter.
    EXPECT_FALSE(dialog.seenRequest.overwritePrompt);
    EXPECT_EQ(dialog.seenRequest.initialFolder, folder.path());
    EXPECT_EQ(dialog.seenRequest.filter, "Custom Exercises (*.tdc)|*.tdc");
    EXPECT_EQ(dialog.seenRequest.defaultExt, "*.tdc");
    EXPECT_TRUE(prompts.boxes.empty());
}

// With a custom folder set in the options, the open dialog starts there rather than in the
// editor's folder.
TEST_F(CustomFilesTest, TheOpenDialogStartsInTheCustomExerciseFolderOfTheOptions) {
    const QString chosen = PathOf(QStringLiteral("exercises"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    preferences.customFolder = chosen;
    Choose(form->mnuOpen); // cancelled
    EXPECT_EQ(dialog.seenRequest.initialFolder, chosen);
}

// Save As starts beside the list's own file, not wherever the last dialog of the program started.
TEST_F(CustomFilesTest, SaveAsStartsInTheFolderOfTheListsFile) {
    const QString unit = PathOf(QStringLiteral("unit 4"));
    ASSERT_TRUE(QDir().mkpath(unit));
    preferences.customFolder = PathOf(QStringLiteral("elsewhere"));
    Add(4, 3);
    dialog.choices.push_back({true, QDir(unit).filePath(QStringLiteral("Cadences"))});
    Choose(form->mnuSaveAs);
    ASSERT_EQ(File().fileName, QDir(unit).filePath(QStringLiteral("Cadences.tdc")));
    // The first Save As of an untitled list starts in the options' folder, even though the typed
    // name pointed into unit 4. The second starts beside the file that save made and suggests its
    // title.
    EXPECT_EQ(dialog.seenRequest.initialFolder, preferences.customFolder)
        << "an untitled list starts in the options' folder";
    Choose(form->mnuSaveAs); // cancelled
    EXPECT_EQ(dialog.seenRequest.initialFolder, unit);
    EXPECT_EQ(dialog.seenRequest.fileName, "Cadences.tdc");
}

TEST_F(CustomFilesTest, OpeningANewNameCreatesItEmptyAndCancellingChangesNothing) {
    Add(4, 3);
    // A name with no file behind it is created empty with .tdc appended, and the list it opens has
    // no chords.
    Open(QStringLiteral("Fresh"));
    EXPECT_TRUE(Chords().empty());
    EXPECT_EQ(ReadFile(PathOf(QStringLiteral("Fresh.tdc"))), QByteArray());
    EXPECT_EQ(form->windowTitle(), "CustomExercise: Fresh");

    Add(4, 3);
    // A cancelled open keeps the list, its unsaved mark and its file. The open dialog suggests the
    // current file's full path, unlike Save As, which suggests only the title.
    Choose(form->mnuOpen); // cancelled
    EXPECT_EQ(Shown(), QStringList{"V 7"});
    EXPECT_TRUE(File().IsDirty);
    EXPECT_EQ(File().fileName, PathOf(QStringLiteral("Fresh.tdc")));
    EXPECT_EQ(dialog.seenRequest.fileName, PathOf(QStringLiteral("Fresh.tdc")));
}

TEST_F(CustomFilesTest, AFileThatIsNoCustomExerciseIsRefusedWholeAndTheEditorStaysAsItWas) {
    // A good minor exercise, open and changed since.
    const QString good = PathOf(QStringLiteral("Good.tdc"));
    // Good.tdc holds two minor records. Adding function 5 with figure 1 appends VI 6/3, so the
    // open list has three chords and is changed.
    WriteFile(good, Records({{1, 4, 3}, {1, 0, 0}}));
    Open(QStringLiteral("Good.tdc"));
    Add(5, 1);
    const QStringList names = {"V 7", "i 5/3", "VI 6/3"};
    ASSERT_EQ(Shown(), names);
    ASSERT_TRUE(File().IsDirty);

    // Thirteen valid major records: the functions run 0 to 10 and then 0 and 1, so only the count
    // can be refused.
    auto thirteen = [] {
        QByteArray bytes;
        for (int i = 0; i < 13; ++i)
            bytes += Records({{0, i % 11, 0}});
        return bytes;
    };
    // Record numbers count from 1 and name the first bad record, even with valid ones before it.
    // The Neapolitan (function 7) is refused with figures 2, 3 and 6, while its figure 1 reads as
    // N 6/3.
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* text;
    } cases[] = {
        {"mode 2", Records({{1, 4, 3}, {2, 0, 0}}),
         "Record 2 of \"Bad.tdc\" is not a chord of a custom exercise."},
        {"function 11", Records({{1, 4, 3}, {1, 1, 0}, {1, 11, 0}}),
         "Record 3 of \"Bad.tdc\" is not a chord of a custom exercise."},
        {"function -1", Records({{0, -1, 0}}),
         "Record 1 of \"Bad.tdc\" is not a chord of a custom exercise."},
        {"figure 7 of a triad", Records({{0, 4, 7}}),
         "Record 1 of \"Bad.tdc\" is not a chord of a custom exercise."},
        {"figure -1", Records({{0, 4, -1}}), "Record 1 of \"Bad.tdc\" is not a chord of a custom exercise."},
        {"a Neapolitan seventh", Records({{0, 4, 3}, {0, 7, 3}}),
         "Record 2 of \"Bad.tdc\" is not a chord of a custom exercise."},
        {"a Neapolitan 4/2", Records({{0, 7, 1}, {0, 0, 0}, {0, 7, 6}}),
         "Record 3 of \"Bad.tdc\" is not a chord of a custom exercise."},
        {"a Neapolitan 6/4", Records({{0, 7, 2}}),
         "Record 1 of \"Bad.tdc\" is not a chord of a custom exercise."},
        {"13 records of a major exercise", thirteen(),
         "Record 13 of \"Bad.tdc\" is one chord more than the 12 a custom exercise holds."},
    };
    const QString bad = PathOf(QStringLiteral("Bad.tdc"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Boxes are cleared for each case, so exactly one message is counted per refused file.
        prompts.boxes.clear();
        WriteFile(bad, c.bytes);
        Open(QStringLiteral("Bad.tdc"));
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].text, c.text);
        EXPECT_EQ(prompts.boxes[0].title, "Invalid Custom Exercise");
        EXPECT_EQ(prompts.boxes[0].icon, IPrompts::Icon::Exclamation);
        // Nothing of the file is taken: list, mode, name, caption and the unsaved mark are as they were.
        EXPECT_EQ(Shown(), names);
        EXPECT_EQ(Chords().size(), 3u);
        EXPECT_EQ(File().curMode, 1);
        EXPECT_TRUE(form->ModeButton[1]->isChecked());
        EXPECT_EQ(File().fileName, good);
        EXPECT_EQ(File().fileTitle, "Good.tdc");
        EXPECT_EQ(form->windowTitle(), "CustomExercise: Good");
        EXPECT_TRUE(File().IsDirty);
        EXPECT_EQ(ReadFile(bad), c.bytes);
    }

    // Save writes where the list came from and leaves the refused file alone.
    prompts.boxes.clear();
    // Save still targets Good.tdc and writes the three chords, the added one as 1, 5, 1. Bad.tdc
    // keeps the thirteen records of the last case.
    Choose(form->mnuSave);
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(ReadFile(good), Records({{1, 4, 3}, {1, 0, 0}, {1, 5, 1}}));
    EXPECT_EQ(ReadFile(bad), cases[std::size(cases) - 1].bytes);
    EXPECT_FALSE(File().IsDirty);
}

TEST_F(CustomFilesTest, ARefusedFileWhoseNameIsNoUtf8IsNamedReadably) {
    // The name's byte 0xFF is no UTF-8: the message shows the replacement character, not the byte's
    // private spelling.
    const QByteArray raw = QFile::encodeName(folder.path()) + "/Bad\xff.tdc";
    // The file is written and opened through its raw name bytes. OpenFile returns false because
    // the record is a Neapolitan seventh.
    ASSERT_TRUE(WriteRawFile(raw, Records({{0, 7, 3}})));
    EXPECT_FALSE(File().OpenFile(DecodeFileName(raw)));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text,
              QStringLiteral("Record 1 of \"Bad\uFFFD.tdc\" is not a chord of a custom exercise."));
    ::unlink(raw.constData());
}

TEST_F(CustomFilesTest, TheReaderTakesExactlyTheFiguresTheEditorOffers) {
    const QString path = PathOf(QStringLiteral("One.tdc"));
    // For every function, the reader is checked against the figure list the editor shows. A
    // function whose figure list is disabled takes any index from -1 through kCustomInversions;
    // the others take exactly 0 to count - 1.
    for (int func = 0; func < kCustomFunctions; ++func) {
        form->FuncCombo->setCurrentIndex(func);
        const bool oneShape = !form->InvCombo->isEnabled();
        const int offered = form->InvCombo->count();
        for (int position = -1; position <= kCustomInversions; ++position) {
            SCOPED_TRACE(QStringLiteral("%1 with figure index %2")
                             .arg(form->FuncCombo->currentText())
                             .arg(position)
                             .toStdString());
            prompts.boxes.clear();
            // Chords are cleared before each open, so a refused file leaves zero and a taken one
            // exactly one.
            Chords().clear();
            WriteFile(path, Records({{0, func, position}}));
            Open(QStringLiteral("One.tdc"));
            const bool taken = oneShape || (position >= 0 && position < offered);
            EXPECT_EQ(Chords().size(), taken ? 1u : 0u);
            EXPECT_EQ(prompts.boxes.size(), taken ? 0u : 1u);
            if (taken && !oneShape) {
                // A taken chord is named as the function's text, a space and the figure's text, as
                // the two lists show them.
                EXPECT_EQ(Shown(), QStringList{form->FuncCombo->itemText(func) + QLatin1Char(' ') +
                                               form->InvCombo->itemText(position)});
            }
        }
    }
}

TEST_F(CustomFilesTest, ThingsThatAreNoPlainFileAreRefusedWithoutHanging) {
    // A folder, a named pipe and a link to /dev/zero each end with FileErrorMessage(75) under the
    // title Triadix, with the list unchanged and no file name. The test finishing shows that
    // neither the writerless pipe nor the endless /dev/zero left the open waiting.
    QDir(folder.path()).mkdir(QStringLiteral("Folder.tdc"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(PathOf(QStringLiteral("Pipe.tdc"))).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), PathOf(QStringLiteral("Zero.tdc"))));
    for (const char* name : {"Folder.tdc", "Pipe.tdc", "Zero.tdc"}) {
        SCOPED_TRACE(name);
        prompts.boxes.clear();
        Add(4, 3);
        const QStringList before = Shown();
        Open(QString::fromLatin1(name));
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].text, FileErrorMessage(75));
        EXPECT_EQ(prompts.boxes[0].title, "Triadix");
        EXPECT_EQ(Shown(), before);
        EXPECT_TRUE(File().fileName.isEmpty());
    }
}

TEST_F(CustomFilesTest, AFullDiskKeepsThePreviousFileAndTheUnsavedMark) {
    SmallDisk small;
    if (!small.Mounted())
        GTEST_SKIP() << small.WhyNot().toStdString();
    // The file holds one record before the disk is filled, so the full list cannot fit in its
    // place.
    const QByteArray previous = Records({{0, 4, 3}});
    const QString path = small.FilePath(QStringLiteral("Full.tdc"));
    WriteFile(path, previous);
    ASSERT_TRUE(small.Fill(QStringLiteral("filler")));
    const QStringList before = small.Entries();
    // The list gets kMaxCustomChords chords, functions cycling 0 to 6 with figure 3, at six bytes
    // each.
    for (int i = 0; i < kMaxCustomChords; ++i)
        Add(i % 7, 3);
    // Saving over the file: the list as written takes more room than the full disk has.
    dialog.choices.push_back({true, path});
    Choose(form->mnuSaveAs);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    // The failed write gives FileErrorMessage(61). It keeps the old bytes and the unsaved mark,
    // and takes neither the new name nor a new caption.
    EXPECT_EQ(prompts.boxes[0].text, FileErrorMessage(61));
    EXPECT_EQ(ReadFile(path), previous);
    EXPECT_TRUE(File().IsDirty);
    EXPECT_TRUE(File().fileName.isEmpty()) << "the list keeps the name it had: none";
    EXPECT_EQ(form->windowTitle(), "Custom Exercise: Untitled") << "the caption does not change";
    EXPECT_EQ(small.Entries(), before) << "a temporary file was left behind";
    // Save stays offered on the menu because the list is still unsaved.
    OpenMenu();
    EXPECT_TRUE(form->mnuSave->isEnabled());
}

TEST_F(CustomFilesTest, SavingNeverWritesThroughASymbolicLink) {
    QTemporaryDir elsewhere;
    const QString target = QDir(elsewhere.path()).filePath(QStringLiteral("outside"));
    WriteFile(target, QByteArrayLiteral("not an exercise"));
    const QString link = PathOf(QStringLiteral("Linked.tdc"));
    // Linked.tdc is a symbolic link to a file in another folder. Save As onto it is refused with
    // FileErrorMessage(75), and the link, its target and the folder stay as they were.
    ASSERT_TRUE(QFile::link(target, link));
    Add(4, 3);
    SaveAs(QStringLiteral("Linked.tdc"));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, FileErrorMessage(75));
    EXPECT_TRUE(File().IsDirty);
    EXPECT_EQ(ReadFile(target), QByteArrayLiteral("not an exercise"));
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    EXPECT_EQ(FolderEntries(), QStringList{"Linked.tdc"});
}

TEST_F(CustomFilesTest, SaveOnAnUntitledExerciseAsksForANameAndAnInvalidOneIsReported) {
    Add(4, 3);
    // Save on an untitled list opens the Save As dialog, which counts in dialog.saves. Cancelling
    // it writes nothing and keeps the list untitled and changed.
    Choose(form->mnuSave); // the Save As dialog, cancelled
    EXPECT_EQ(dialog.saves, 1);
    EXPECT_TRUE(File().fileName.isEmpty());
    EXPECT_TRUE(File().IsDirty);
    EXPECT_EQ(form->windowTitle(), "Custom Exercise: Untitled");
    EXPECT_TRUE(FolderEntries().isEmpty());

    // The name a:b is refused under the title Invalid File Name. The message names it with .tdc
    // appended, and nothing is created.
    SaveAs(QStringLiteral("a:b"));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].title, "Invalid File Name");
    EXPECT_EQ(prompts.boxes[0].text, InvalidFileNameMessage(QStringLiteral("a:b.tdc")));
    EXPECT_TRUE(File().fileName.isEmpty());
    EXPECT_TRUE(FolderEntries().isEmpty());
}

TEST_F(CustomFilesTest, NewOffersToSaveAChangedListAndKeepsItUnlessItWasSavedOrGivenUp) {
    // Each case answers the question New asks, and the last also gives a name for Save As. Cancel
    // and a cancelled Save As keep the list, caption and mark; No and a finished save clear them.
    struct Case {
        const char* what;
        Result answer;
        const char* saveAs; // the name typed into Save As, none for Cancel
        bool cleared;
        int saves;
    } cases[] = {
        {"Cancel keeps everything", Result::Cancel, nullptr, false, 0},
        {"No clears without saving", Result::No, nullptr, true, 0},
        {"Yes with Save As cancelled keeps everything", Result::Yes, nullptr, false, 1},
        {"Yes saved under a name clears", Result::Yes, "Saved", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // State is reset for each case, and the caption set to before shows whether New rewrote
        // it.
        Chords().clear();
        File().IsDirty = false;
        dialog.saves = 0;
        prompts.boxes.clear();
        form->setWindowTitle(QStringLiteral("before"));
        Add(4, 3);
        prompts.answers = {c.answer};
        if (c.saveAs)
            dialog.choices.push_back({true, PathOf(QString::fromLatin1(c.saveAs))});
        Choose(form->mnuNew);
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].text, "Save the current custom exercise?");
        EXPECT_EQ(prompts.boxes[0].title, "Save Custom Exercise");
        EXPECT_EQ(prompts.boxes[0].buttons, IPrompts::Buttons::YesNoCancel);
        EXPECT_EQ(prompts.boxes[0].icon, IPrompts::Icon::Question);
        EXPECT_EQ(dialog.saves, c.saves);
        EXPECT_EQ(Shown(), c.cleared ? QStringList() : QStringList{"V 7"});
        EXPECT_EQ(form->windowTitle(), c.cleared ? "CustomExercise: Untitled" : "before");
        EXPECT_EQ(File().IsDirty, !c.cleared);
        // The file name is empty in every case: New clears it after Saved is written, and the
        // other cases never had one.
        EXPECT_TRUE(File().fileName.isEmpty());
        if (c.saveAs) {
            EXPECT_EQ(ReadFile(PathOf(QStringLiteral("Saved.tdc"))), Records({{0, 4, 3}}));
        }
    }
}

TEST_F(CustomFilesTest, NewKeepsAListWhoseSaveFailedOnAFullDisk) {
    SmallDisk small;
    if (!small.Mounted())
        GTEST_SKIP() << small.WhyNot().toStdString();
    const QString full = small.FilePath(QStringLiteral("Full.tdc"));
    const QByteArray previous = Records({{0, 4, 3}});
    WriteFile(full, previous);
    ASSERT_TRUE(small.Fill(QStringLiteral("filler")));

    // Untitled: Yes asks for a name, and the write there fails.
    for (int i = 0; i < kMaxCustomChords; ++i)
        Add(i % 7, 3);
    const QStringList untitled = Shown();
    prompts.answers = {Result::Yes};
    // The Save As name points into the full disk. The question and the error make two boxes, the
    // second FileErrorMessage(61); the list stays untitled and changed, and no Other.tdc is left.
    dialog.choices.push_back({true, small.FilePath(QStringLiteral("Other.tdc"))});
    Choose(form->mnuNew);
    ASSERT_EQ(prompts.boxes.size(), 2u);
    EXPECT_EQ(prompts.boxes[1].text, FileErrorMessage(61));
    EXPECT_EQ(Shown(), untitled);
    EXPECT_TRUE(File().IsDirty);
    EXPECT_TRUE(File().fileName.isEmpty());
    EXPECT_EQ(form->windowTitle(), "Custom Exercise: Untitled");
    EXPECT_FALSE(small.Entries().contains(QStringLiteral("Other.tdc")));

    // Titled: Yes writes over its file, which the full disk refuses.
    prompts.boxes.clear();
    // Opening Full.tdc replaces the changed untitled list without any box. Its one record plus
    // kMaxCustomChords - 1 added chords make the list full again.
    dialog.choices.push_back({true, full});
    Choose(form->mnuOpen);
    ASSERT_TRUE(prompts.boxes.empty());
    for (int i = 0; i < kMaxCustomChords - 1; ++i)
        Add(i % 7, 4);
    const QStringList titled = Shown();
    ASSERT_EQ(titled.size(), kMaxCustomChords);
    prompts.answers = {Result::Yes};
    // Yes now saves over Full.tdc without a dialog. The full disk refuses the write, and the list,
    // name, caption and old bytes all stay.
    Choose(form->mnuNew);
    ASSERT_EQ(prompts.boxes.size(), 2u);
    EXPECT_EQ(prompts.boxes[1].text, FileErrorMessage(61));
    EXPECT_EQ(Shown(), titled);
    EXPECT_TRUE(File().IsDirty);
    EXPECT_EQ(File().fileName, full);
    EXPECT_EQ(File().fileTitle, "Full.tdc");
    EXPECT_EQ(form->windowTitle(), "CustomExercise: Full");
    EXPECT_EQ(ReadFile(full), previous);
}

TEST_F(CustomFilesTest, NewClearsASavedListWithoutAskingAndAnEmptyOneNotAtAll) {
    // A list just saved as Kept is cleared by New with no question, and the file keeps its record.
    Add(4, 3);
    SaveAs(QStringLiteral("Kept"));
    Choose(form->mnuNew);
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_TRUE(Chords().empty());
    EXPECT_TRUE(File().fileName.isEmpty());
    EXPECT_TRUE(File().fileTitle.isEmpty());
    EXPECT_EQ(form->windowTitle(), "CustomExercise: Untitled");
    EXPECT_EQ(ReadFile(PathOf(QStringLiteral("Kept.tdc"))), Records({{0, 4, 3}}));

    // New on an empty list does nothing visible: the caption set to before stays.
    form->setWindowTitle(QStringLiteral("before"));
    Choose(form->mnuNew);
    EXPECT_EQ(form->windowTitle(), "before");
}

TEST_F(CustomFilesTest, TheExerciseMenuOffersWhatTheListAllows) {
    struct State {
        bool save, saveAs, print;
    };
    // Opens the Exercise menu so its items are updated, checks that New and Open are enabled, and
    // returns the state of the other three.
    auto menu = [&] {
        OpenMenu();
        EXPECT_TRUE(form->mnuNew->isEnabled());
        EXPECT_TRUE(form->mnuOpen->isEnabled());
        return State{form->mnuSave->isEnabled(), form->mnuSaveAs->isEnabled(), form->mnuPrint->isEnabled()};
    };
    // An empty list offers none of Save, Save As and Print, and one chord offers all three. After
    // a save only Save goes, as nothing is unsaved.
    State s = menu();
    EXPECT_FALSE(s.save || s.saveAs || s.print);
    Add(4, 3);
    s = menu();
    EXPECT_TRUE(s.save && s.saveAs && s.print);
    SaveAs(QStringLiteral("Menu"));
    s = menu();
    EXPECT_FALSE(s.save);
    EXPECT_TRUE(s.saveAs && s.print);
}

} // namespace
