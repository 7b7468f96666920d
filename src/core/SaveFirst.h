#pragma once
// The one rule for work that is about to be given up (a report at exit, a custom exercise before New): offer
// to save it first, and give it up only when it was saved or the user chose not to save it.

#include <QString>
#include <functional>

class IPrompts;

// Nothing unsaved, No, or Yes and `save` succeeded: true, the caller may go on. Cancel, or a save that was
// cancelled or failed: false, and the work stays as it is.
bool SaveFirst(IPrompts& prompts, bool unsaved, const QString& question, const QString& title,
               const std::function<bool()>& save);
