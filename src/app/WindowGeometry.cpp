/*
 * Centres a window's frame on its screen, falling back to the primary screen, or over another
 * window's frame.
 */
#include "app/WindowGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CenterOnScreen(QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    // Without any screen the window stays where it is.
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = window.frameGeometry().size();
    // A 400×300 frame on a 1920×1080 screen at the origin lands at (760, 390).
    window.move(area.left() + area.width() / 2 - size.width() / 2,
                area.top() + area.height() / 2 - size.height() / 2);
}

void CenterOnWindow(QWidget& window, const QWidget& over) {
    const QRect area = over.frameGeometry();
    const QSize size = window.frameGeometry().size();
    window.move(area.left() + area.width() / 2 - size.width() / 2,
                area.top() + area.height() / 2 - size.height() / 2);
}
