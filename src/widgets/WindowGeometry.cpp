#include "widgets/WindowGeometry.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

void UseDesktopFont(QFont desktop) {
    // A font given in pixels is compared at the 96 dpi the twips layout is drawn for.
    const qreal points = desktop.pointSizeF() > 0 ? desktop.pointSizeF() : desktop.pixelSize() * 72.0 / 96;
    if (points <= kToolkitDefaultPoints)
        desktop.setPointSizeF(kClassicDialogPoints);
    QApplication::setFont(desktop);
}

void CenterOnScreen(QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = window.frameGeometry().size();
    window.move(area.left() + area.width() / 2 - size.width() / 2,
                area.top() + area.height() / 2 - size.height() / 2);
}

void CenterOnWindow(QWidget& window, const QWidget& over) {
    const QRect area = over.frameGeometry();
    const QSize size = window.frameGeometry().size();
    window.move(area.left() + area.width() / 2 - size.width() / 2,
                area.top() + area.height() / 2 - size.height() / 2);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, QRect rect) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(rect);
    button->setAutoDefault(false);
    return button;
}

QPushButton* MakeDefaultButton(QWidget* parent, const char* name, const QString& text, QRect rect) {
    QPushButton* button = MakeButton(parent, name, text, rect);
    // In a dialog a default button is also an auto-default one, as Qt makes every dialog button.
    button->setAutoDefault(true);
    button->setDefault(true);
    return button;
}
