#include "widgets/FocusShown.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

FocusShown::FocusShown(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool FocusShown::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show)
        return QObject::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return QObject::eventFilter(watched, event);
    if (widget->isWindow()) {
        // Menus and tooltips have no focus of their own to show.
        if (widget->windowType() != Qt::Popup && widget->windowType() != Qt::ToolTip)
            widget->setAttribute(Qt::WA_KeyboardFocusChange);
    } else if (!QApplication::focusWidget() && widget->window() == QApplication::activeWindow() &&
               (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled()) {
        // A window that had no control to focus (the main window before an exercise is chosen) gives the
        // focus to the first that appears, rather than leave it on its frame.
        widget->setFocus(Qt::OtherFocusReason);
    }
    return QObject::eventFilter(watched, event);
}
