#pragma once
// A main window built on fakes of every port, with start-up already run.

#include "app/AppContext.h"
#include "app/Globals.h"
#include "app/MainForm.h"
#include "support/FakeClock.h"
#include "support/FakeCommonDialog.h"
#include "support/FakeMidiOut.h"
#include "support/FakePrompts.h"
#include "support/FakeRandom.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class MainFormFixture : public ::testing::Test {
protected:
    QTemporaryDir folder;
    FakePrompts prompts;
    FakeClock clock;
    FakeRandom random;
    FakeCommonDialog dialog;
    FakeMidiOut midi;
    std::unique_ptr<MainForm> form;

    void SetUp() override {
        ResetGlobals();
        form = std::make_unique<MainForm>(AppContext{prompts, clock, random, dialog, midi, folder.path()});
        form->Startup();
    }
    void TearDown() override {
        form.reset();
        ResetGlobals();
    }
};
