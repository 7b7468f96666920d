#pragma once
// The keyboard focus drawn in every window of the program from the moment it opens. Qt's styles draw the
// focus only once a window has seen a keyboard focus change (a Tab), so a student who works by keys would not
// see where the focus is in a window that has just opened; with this, every window marks it at once.

#include <QObject>

class FocusShown : public QObject {
    Q_OBJECT
public:
    // Watches every window of the application from now on, until it is destroyed.
    explicit FocusShown(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
