#pragma once
// The picture window shown during start-up.

#include <QDialog>

class QLabel;

class SplashForm : public QDialog {
    Q_OBJECT
public:
    // Without a parent it is a tool window: no task-bar entry, and untouched when the main window is
    // disabled.
    explicit SplashForm(QWidget* parent = nullptr);
    QLabel* SplashPic;

    // The product picture: the program's name over a staff with a four-part chord.
    static QPixmap ProductPicture(const QSize& size);

    // Whether the window is shown, exposed by the window system and its picture drawn since it was shown.
    bool IsOnScreen() const;
    // Handles window-system events (never user input) until the window is on screen or `timeoutMs` has
    // passed, so that a display which never exposes it cannot hold start-up; true when it is on screen.
    bool WaitUntilOnScreen(int timeoutMs);

signals:
    void pictureDrawn();

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pictureDrawn_ = false;
};
