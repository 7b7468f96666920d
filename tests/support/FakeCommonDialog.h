#pragma once
// A common dialog that answers from a script: each Show takes the next scripted choice.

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
    // Settings as they were when each dialog was shown.
    QString seenFilter, seenDefaultExt, seenInitDir, seenFileName;
    std::uint32_t seenFlags = 0;
    std::uint32_t seenColor = 0;
    QObject* seenOwner = nullptr; // the window that asked for the printer dialog

protected:
    Choice Next() {
        seenFilter = Filter;
        seenDefaultExt = DefaultExt;
        seenInitDir = InitDir;
        seenFileName = FileName;
        seenFlags = Flags;
        seenColor = Color;
        if (choices.empty()) {
            Choice cancelled;
            cancelled.accepted = false;
            return cancelled;
        }
        Choice c = choices.front();
        choices.pop_front();
        return c;
    }
    FileChoice RunOpen() override {
        ++opens;
        const Choice c = Next();
        return {c.accepted, c.path};
    }
    FileChoice RunSave() override {
        ++saves;
        const Choice c = Next();
        return {c.accepted, c.path};
    }
    bool RunColor() override {
        ++colors;
        const Choice c = Next();
        if (c.accepted)
            Color = c.color;
        return c.accepted;
    }
    bool RunPrinter(QObject* owner) override {
        ++printers;
        seenOwner = owner;
        const Choice c = Next();
        if (c.accepted)
            Copies = c.copies;
        return c.accepted;
    }
};
