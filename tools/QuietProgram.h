#pragma once
// The whole program built through AppRoot, as main.cpp builds it, on quiet ports: no sound, no pauses, no
// questions. Its files go to `folder`.

#include "QuietPorts.h"
#include "SilentMidiOut.h"
#include "app/AppRoot.h"
#include "app/QtCommonDialog.h"
#include "app/QtLinePrinter.h"
#include "app/SystemRandom.h"

class QuietProgram {
public:
    explicit QuietProgram(const QString& folder)
        : root(AppContext{prompts_, clock_, random_, dialog_, midi_, printer_, folder}) {}

    IClock& Clock() { return clock_; }
    SilentMidiOut& Midi() { return midi_; }

private:
    QuietPrompts prompts_;
    NoWaitClock clock_;
    SystemRandom random_;
    QtCommonDialog dialog_;
    SilentMidiOut midi_;
    QtLinePrinter printer_{dialog_.Printer()};

public:
    AppRoot root;
};
