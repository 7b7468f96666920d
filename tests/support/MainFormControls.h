/*
 * Looks up, once at construction, every main-window control a test drives, by object name, and
 * keeps typed pointers to them. Numbered controls go into arrays filled in the constructor body.
 * The rest are const members declared by a macro whose initializers call Find in declaration
 * order, after form_ is bound. Any name the window lacks throws std::logic_error, so a fixture
 * fails at once rather than later on a null pointer.
 */
#pragma once
// The main window's controls, found by their object names, for tests that press and read them.

#include "app/MainForm.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <stdexcept>

class MainFormControls {
    // First, so that it is set before the controls below are looked up.
    const MainForm& form_;

public:
    // Answer buttons are named AnsButton0 upwards and chapter actions cmdChap0 upwards; a missing
    // one throws before the body finishes.
    explicit MainFormControls(const MainForm& form) : form_(form) {
        for (int k = 0; k < MainForm::kAnswerButtons; ++k)
            AnsButton[static_cast<size_t>(k)] = Find<QPushButton>(QStringLiteral("AnsButton%1").arg(k));
        for (int c = 0; c < kChapters; ++c)
            cmdChap[static_cast<size_t>(c)] = Find<QAction>(QStringLiteral("cmdChap%1").arg(c));
        mnuButtonItem = {Find<QAction>(QStringLiteral("mnuButtonItem0")),
                         Find<QAction>(QStringLiteral("mnuButtonItem1"))};
    }

    std::array<QPushButton*, MainForm::kAnswerButtons> AnsButton{};
    std::array<QAction*, kChapters> cmdChap{};
    std::array<QAction*, 2> mnuButtonItem{};
// Stringizes the member name as the object name to look up, so each member must be named exactly
// as its control.
#define TRIADIX_CONTROL(Type, name) Type* const name = Find<Type>(QStringLiteral(#name));
    TRIADIX_CONTROL(QGroupBox, AnswerFrame)
    TRIADIX_CONTROL(QGroupBox, ControlFrame)
    TRIADIX_CONTROL(QPushButton, StartButton)
    TRIADIX_CONTROL(QPushButton, StopButton)
    TRIADIX_CONTROL(QPushButton, PlayTonicButton)
    TRIADIX_CONTROL(QPushButton, RepeatChordButton)
    TRIADIX_CONTROL(QPushButton, PlayAnswerButton)
    TRIADIX_CONTROL(QFrame, DisplayArea)
    TRIADIX_CONTROL(QLabel, KeyLabel)
    TRIADIX_CONTROL(QLabel, ChordLabel)
    TRIADIX_CONTROL(QLabel, ScoreLabel)
    TRIADIX_CONTROL(QLabel, YourAnswerLabel)
    TRIADIX_CONTROL(QLabel, CorrectAnswerLabel)
    TRIADIX_CONTROL(QLabel, RightWrongLabel)
    TRIADIX_CONTROL(QLabel, ChapLabel)
    TRIADIX_CONTROL(QLabel, ChordsLabel)
    TRIADIX_CONTROL(QLabel, ModeLabel)
    TRIADIX_CONTROL(QMenu, menuFile)
    TRIADIX_CONTROL(QMenu, mnuOptions)
    TRIADIX_CONTROL(QMenu, mnuChapters)
    TRIADIX_CONTROL(QMenu, mnuHelp)
    TRIADIX_CONTROL(QMenu, mnuButton)
    TRIADIX_CONTROL(QAction, mnuShowReport)
    TRIADIX_CONTROL(QAction, mnuSaveReport)
    TRIADIX_CONTROL(QAction, mnuSaveReportAs)
    TRIADIX_CONTROL(QAction, cmdHelpAbout)
    TRIADIX_CONTROL(QAction, mnuPlayback)
    TRIADIX_CONTROL(QAction, mnuOptionsItem)
#undef TRIADIX_CONTROL

private:
    // findChild searches all descendants, not only direct children, and returns the first match of
    // both the type and the name.
    template <typename T> T* Find(const QString& name) const {
        T* found = form_.findChild<T*>(name);
        if (!found)
            throw std::logic_error("the main window has no " + name.toStdString());
        return found;
    }
};
