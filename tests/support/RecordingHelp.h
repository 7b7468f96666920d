#pragma once
// A help desk that records what the windows ask of the manual. It stands in for the program's own while it
// lives, and puts that one back when it goes.

#include "core/Help.h"
#include "widgets/HelpLink.h"

#include <QStringList>
#include <vector>

class RecordingHelp : public IHelp {
public:
    RecordingHelp() : previous_(HelpDesk()) { SetHelpDesk(this); }
    ~RecordingHelp() override { SetHelpDesk(previous_); }
    RecordingHelp(const RecordingHelp&) = delete;
    RecordingHelp& operator=(const RecordingHelp&) = delete;

    std::vector<Tab> opened;
    QStringList topics;

    void Open(Tab tab) override { opened.push_back(tab); }
    void ShowTopic(const QString& topic) override { topics << topic; }

private:
    IHelp* previous_;
};
