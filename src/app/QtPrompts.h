#pragma once
// Message boxes and the input box on real Qt dialogs.

#include "core/Prompts.h"

#include <QCoreApplication>
#include <memory>

class QInputDialog;
class QMessageBox;
class QWidget;

class QtPrompts : public IPrompts {
    Q_DECLARE_TR_FUNCTIONS(QtPrompts)

public:
    explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    Result MsgBox(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText = QString()) override;

    // A box belongs to the window that asks, the program's active one (or the dialog open over it), so
    // closing the box returns the student there; to the main window when none of the program's windows is
    // active.
    QWidget* BoxParent() const;
    // The box MsgBox opens, built but not opened; wide enough for its whole title.
    std::unique_ptr<QMessageBox> MakeBox(const QString& text, const QString& title, Buttons buttons,
                                         Icon icon) const;
    // The box InputBox opens, built but not opened.
    std::unique_ptr<QInputDialog> MakeInputBox(const QString& prompt, const QString& title,
                                               const QString& defaultText) const;
    // The width a window needs for its whole title in the window manager's title bar, buttons included.
    static int TitleWidth(const QWidget& window);

private:
    static void HoldTitle(QMessageBox& box);
    QWidget* parent_;
};
