#pragma once
// Message boxes and the input box on real Qt dialogs.

#include "app/Prompts.h"

class QWidget;

class QtPrompts : public IPrompts {
public:
    explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    Result MsgBox(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText = QString()) override;

private:
    QWidget* parent_;
};
