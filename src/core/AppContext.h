#pragma once
// The outside world as the program's models and windows receive it. main.cpp fills it with the real
// implementations; tests fill it with fakes.

#include <QString>

class IPrompts;
class IClock;
class IRandom;
class CommonDialog;
class IMidiOutPort;
class ILinePrinter;

struct AppContext {
    IPrompts& prompts;
    IClock& clock;
    IRandom& random;
    CommonDialog& dialog;
    IMidiOutPort& midiOut;
    ILinePrinter& printer;
    // Where reports, custom exercises and the device file live unless the options say otherwise.
    QString programFolder;
};
