#pragma once
// A common dialog that answers from a script: each choice takes the next scripted answer.

#include "core/CommonDialog.h"

#include <deque>

class FakeCommonDialog : public CommonDialog {
public:
    struct Choice {
        bool accepted = true;
        QString path;            // for file dialogs
        std::uint32_t color = 0; // for the colour dialog
        int copies = 1;          // for the printer dialog
    };
    std::deque<Choice> choices;
    int opens = 0, saves = 0, colors = 0, printers = 0;
    // What the last file dialog offered, the colour the last colour dialog started from, the window that
    // asked for the last printer dialog.
    FileRequest seenRequest;
    std::uint32_t seenColor = 0;
    QObject* seenOwner = nullptr;

protected:
    Choice Next() {
        if (choices.empty()) {
            Choice cancelled;
            cancelled.accepted = false;
            return cancelled;
        }
        Choice c = choices.front();
        choices.pop_front();
        return c;
    }
    std::optional<QString> NextPath(const FileRequest& request) {
        seenRequest = request;
        const Choice c = Next();
        return c.accepted ? std::optional<QString>(c.path) : std::nullopt;
    }
    std::optional<QString> RunOpen(const FileRequest& request) override {
        ++opens;
        return NextPath(request);
    }
    std::optional<QString> RunSave(const FileRequest& request) override {
        ++saves;
        return NextPath(request);
    }
    std::optional<std::uint32_t> RunColor(std::uint32_t initial) override {
        ++colors;
        seenColor = initial;
        const Choice c = Next();
        return c.accepted ? std::optional<std::uint32_t>(c.color) : std::nullopt;
    }
    std::optional<int> RunPrinter(QObject* owner) override {
        ++printers;
        seenOwner = owner;
        const Choice c = Next();
        return c.accepted ? std::optional<int>(c.copies) : std::nullopt;
    }
};
