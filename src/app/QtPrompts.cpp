#include "app/QtPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

QWidget* QtPrompts::BoxParent() const {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return parent_;
}

std::unique_ptr<QMessageBox> QtPrompts::MakeBox(const QString& text, const QString& title, Buttons buttons,
                                                Icon icon) const {
    auto made = std::make_unique<QMessageBox>(BoxParent());
    QMessageBox& box = *made;
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // The buttons say what the program's own texts say, in its language.
    const struct {
        QMessageBox::StandardButton button;
        QString text;
    } captions[] = {{QMessageBox::Ok, tr("OK")},
                    {QMessageBox::Cancel, tr("Cancel")},
                    {QMessageBox::Yes, tr("&Yes")},
                    {QMessageBox::No, tr("&No")}};
    for (const auto& caption : captions)
        if (QAbstractButton* button = box.button(caption.button))
            button->setText(caption.text);
    HoldTitle(box);
    return made;
}

int QtPrompts::TitleWidth(const QWidget& box) {
    // The window manager draws the title in a font of its own, most often a bold one of the desktop's
    // title-bar font, and puts an icon and three buttons beside it, each about as wide as the bar is high.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    return QFontMetrics(font).horizontalAdvance(box.windowTitle()) + 5 * bar;
}

void QtPrompts::HoldTitle(QMessageBox& box) {
    // A box sizes itself to its text and buttons and fixes that size when shown, so a short message cuts
    // its title off; a spacer as wide as the title widens what it sizes itself to.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(TitleWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

IPrompts::Result QtPrompts::MsgBox(const QString& text, const QString& title, Buttons buttons, Icon icon) {
    const std::unique_ptr<QMessageBox> box = MakeBox(text, title, buttons, icon);
    switch (box->exec()) {
    case QMessageBox::Yes:
        return Result::Yes;
    case QMessageBox::No:
        return Result::No;
    case QMessageBox::Cancel:
        return Result::Cancel;
    default:
        // Escape on a Yes/No box answers No, as a closed box would.
        if (buttons == Buttons::YesNo)
            return Result::No;
        if (buttons == Buttons::YesNoCancel || buttons == Buttons::OkCancel)
            return box->clickedButton() ? Result::Ok : Result::Cancel;
        return Result::Ok;
    }
}

std::optional<QString> QtPrompts::InputBox(const QString& prompt, const QString& title,
                                           const QString& defaultText) {
    const std::unique_ptr<QInputDialog> box = MakeInputBox(prompt, title, defaultText);
    if (box->exec() != QDialog::Accepted)
        return std::nullopt;
    return box->textValue();
}

std::unique_ptr<QInputDialog> QtPrompts::MakeInputBox(const QString& prompt, const QString& title,
                                                      const QString& defaultText) const {
    auto box = std::make_unique<QInputDialog>(BoxParent());
    box->setInputMode(QInputDialog::TextInput);
    box->setTextEchoMode(QLineEdit::Normal);
    box->setWindowTitle(title);
    box->setLabelText(prompt);
    box->setTextValue(defaultText);
    box->setOkButtonText(tr("OK"));
    box->setCancelButtonText(tr("Cancel"));
    return box;
}
