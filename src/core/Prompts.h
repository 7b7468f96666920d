#pragma once
// Message boxes and the input box, as the models see them.

#include <QString>
#include <optional>

class IPrompts {
public:
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Icon { None, Critical, Question, Exclamation, Information };
    enum class Result { Ok, Cancel, Yes, No };

    virtual ~IPrompts() = default;
    // A modal message box; returns the button pressed. A carriage return in the text starts a new line.
    virtual Result MsgBox(const QString& text, const QString& title, Buttons buttons, Icon icon) = 0;
    // A modal input box; an empty optional when it was cancelled.
    virtual std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText = QString()) = 0;
};
