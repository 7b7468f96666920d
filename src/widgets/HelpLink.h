#pragma once
// A window's Help button and F1 open the manual at the window's page. They reach the manual through the
// one help desk AppRoot opens; until one is set (and in tests that set none), Help does nothing.

#include "core/Help.h"

class QAbstractButton;

void SetHelpDesk(IHelp* help);
IHelp* HelpDesk();

// Clicking the button, or F1 anywhere in the button's window, shows `topic`.
void LinkHelp(QAbstractButton& button, const char* topic);
