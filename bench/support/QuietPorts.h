#pragma once
// A clock that never waits and prompts that ask nothing, for tools that put the real windows into a state:
// a question is answered No, a message OK, an input box cancelled.

#include "core/Clock.h"
#include "core/Prompts.h"

#include <QDateTime>

class NoWaitClock : public IClock {
public:
    void Sleep(int) override {}
    QDate Today() override { return QDate::currentDate(); }
    QDateTime Now() override { return QDateTime::currentDateTime(); }
};

class QuietPrompts : public IPrompts {
public:
    Result MsgBox(const QString&, const QString&, Buttons buttons, Icon) override {
        return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Result::No : Result::Ok;
    }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
};
