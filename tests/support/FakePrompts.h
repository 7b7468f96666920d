/*
 * Stands in for message and input boxes. Each call is appended to `boxes` or `inputs` with all its
 * arguments. It is then answered from the front of `answers` or `typed`, which are consumed one
 * per call. A test queues answers before the code runs and reads the records afterwards.
 */
#pragma once
// Records every message and input box and answers from a queue (Ok / the default text when it runs dry).

#include "core/Prompts.h"

#include <QStringList>
#include <deque>
#include <vector>

class FakePrompts : public IPrompts {
public:
    struct Box {
        QString text;
        QString title;
        Buttons buttons;
        Icon icon;
    };
    struct Input {
        QString prompt;
        QString title;
        QString defaultText;
    };

    std::vector<Box> boxes;
    std::vector<Input> inputs;
    std::deque<Result> answers;
    std::deque<std::optional<QString>> typed;

    Result MsgBox(const QString& text, const QString& title, Buttons buttons, Icon icon) override {
        boxes.push_back({text, title, buttons, icon});
        // With no queued answer, Yes/No and Yes/No/Cancel boxes get Yes and every other box gets
        // Ok.
        if (answers.empty())
            return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Result::Yes : Result::Ok;
        const Result r = answers.front();
        answers.pop_front();
        return r;
    }

    std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText = QString()) override {
        inputs.push_back({prompt, title, defaultText});
        if (typed.empty())
            return defaultText;
        // A queued nullopt plays a cancelled box; with the queue empty, the default text comes
        // back as if accepted.
        const bool cancelled = !typed.front().has_value();
        const QString text = typed.front().value_or(QString());
        typed.pop_front();
        if (cancelled)
            return std::nullopt;
        return text;
    }
};
