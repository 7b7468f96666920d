#include "core/SaveFirst.h"

#include "core/Prompts.h"

bool SaveFirst(IPrompts& prompts, bool unsaved, const QString& question, const QString& title,
               const std::function<bool()>& save) {
    if (!unsaved)
        return true;
    switch (prompts.MsgBox(question, title, IPrompts::Buttons::YesNoCancel, IPrompts::Icon::Question)) {
    case IPrompts::Result::Yes:
        // No is the way on without saving; a Yes whose save did not happen must not lose the work.
        return save();
    case IPrompts::Result::Cancel:
        return false;
    default:
        return true;
    }
}
