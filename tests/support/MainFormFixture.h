#pragma once
// The program built by its composition root on fakes of every port and a repeatable random stream, with
// start-up already run.

#include "app/AppRoot.h"
#include "app/CommandLine.h"
#include "app/ExerciseController.h"
#include "app/MainForm.h"
#include "core/AppContext.h"
#include "core/Globals.h"
#include "exercise/ExerciseFactory.h"
#include "support/FakeClock.h"
#include "support/FakeCommonDialog.h"
#include "support/FakeMidiOut.h"
#include "support/FakePrompts.h"
#include "support/MainFormControls.h"
#include "support/RecordingPrinter.h"
#include "support/SeededRandom.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class MainFormFixture : public ::testing::Test {
protected:
    QTemporaryDir folder;
    FakePrompts prompts;
    FakeClock clock;
    SeededRandom random{7};
    FakeCommonDialog dialog;
    FakeMidiOut midi;
    RecordingPrinter printer;
    std::unique_ptr<AppRoot> root;
    MainForm* form = nullptr;
    // The exercises' host: the Chapters menu, the chooser and the custom editor select through it.
    ExerciseController* host = nullptr;
    std::unique_ptr<MainFormControls> ui;
    // The program's command line, as main() reads it.
    QStringList arguments{QStringLiteral("triadix")};

    // The MIDI output the program is built with.
    virtual IMidiOutPort& Output() { return midi; }

    // Runs before the program is built: a test scripts the ports or the folder here.
    virtual void BeforeStartup() {
        // A new student who gives no name: the run goes on without a report file.
        prompts.typed = {std::nullopt};
    }

    void SetUp() override {
        // What the program remembers between runs stays in this test's folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        BeforeStartup();
        root = std::make_unique<AppRoot>(
            AppContext{prompts, clock, random, dialog, Output(), printer, folder.path()});
        form = &root->Window();
        host = &root->Controller();
        ui = std::make_unique<MainFormControls>(*form);
        root->Startup(ParseCommandLine(arguments));
    }
    // The selection in force, as the exercise factory keeps it.
    const ExerciseSelection& Selected() const { return root->Exercises()->Selection(); }

    void TearDown() override {
        ui.reset();
        form = nullptr;
        host = nullptr;
        root.reset();
    }
};
