#pragma once
// The picture window shown during start-up and as the About window.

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

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
