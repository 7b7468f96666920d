#pragma once
// The custom exercise editor built on fakes of the ports, shown offscreen, with a host that records the
// selection OK makes, and helpers that pick chords as a user does.

#include "core/AppContext.h"
#include "core/ExerciseHost.h"
#include "core/Globals.h"
#include "core/Preferences.h"
#include "custom/CCustom.h"
#include "custom/CustomForm.h"
#include "support/FakeClock.h"
#include "support/FakeCommonDialog.h"
#include "support/FakeMidiOut.h"
#include "support/FakePrompts.h"
#include "support/RecordingPrinter.h"
#include "support/SeededRandom.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

class RecordingHost : public IExerciseHost {
public:
    int selections = 0;
    ExerciseSelection selected;
    void EndExercise() override {}
    void CreateExercise(const ExerciseSelection& selection) override {
        ++selections;
        selected = selection;
    }
    void ClearForStart() override {}
    void ShowExerciseChooser(int) override {}
};

class CustomFixture : public ::testing::Test {
protected:
    QTemporaryDir folder;
    FakePrompts prompts;
    FakeClock clock;
    SeededRandom random{3};
    FakeCommonDialog dialog;
    FakeMidiOut midi;
    RecordingPrinter printer;
    RecordingHost host;
    Preferences preferences;
    std::unique_ptr<CustomForm> form;

    void SetUp() override {
        form = std::make_unique<CustomForm>(
            AppContext{prompts, clock, random, dialog, midi, printer, folder.path()}, preferences, host);
        form->show();
    }
    void TearDown() override { form.reset(); }

    CCustomFile& File() { return form->File(); }
    std::vector<CCustom>& Chords() { return form->File().Chords(); }
    // Picks a function and an inversion in the lists and presses Move >>.
    void Add(int func, int inversion = -1) {
        form->FuncCombo->setCurrentIndex(func);
        if (inversion >= 0)
            form->InvCombo->setCurrentIndex(inversion);
        form->MoveButton->click();
    }
    QStringList Shown() const {
        QStringList names;
        for (int row = 0; row < form->CustomBox->count(); ++row)
            names << form->CustomBox->item(row)->text();
        return names;
    }
    QStringList Items(const QComboBox* combo) const {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    QString PathOf(const QString& name) const { return QDir(folder.path()).filePath(name); }
    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }
    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // The "&Exercise" menu as it is when opened.
    void OpenMenu() { emit form->mnuExercise->aboutToShow(); }
    // Opens the menu and chooses `item`, which does nothing while it is disabled.
    void Choose(QAction* item) {
        OpenMenu();
        item->trigger();
    }
};
