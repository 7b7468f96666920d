#pragma once
// A main window built on fakes of every port and a repeatable random stream, with start-up already run.

#include "app/MainForm.h"
#include "core/AppContext.h"
#include "core/Globals.h"
#include "support/FakeClock.h"
#include "support/FakeCommonDialog.h"
#include "support/FakeMidiOut.h"
#include "support/FakePrompts.h"
#include "support/SeededRandom.h"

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
    std::unique_ptr<MainForm> form;

    // Runs before the window is built: a test scripts the ports or the folder here.
    virtual void BeforeStartup() {
        // A new student who gives no name: the run goes on without a report file.
        prompts.typed = {std::nullopt};
    }

    void SetUp() override {
        ResetGlobals();
        BeforeStartup();
        form = std::make_unique<MainForm>(AppContext{prompts, clock, random, dialog, midi, folder.path()});
        form->Startup();
    }
    void TearDown() override {
        form.reset();
        ResetGlobals();
    }
};
