#include "app/SplashForm.h"

#include "widgets/TextFit.h"
#include "widgets/WindowGeometry.h"

#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QWindow>

SplashForm::SplashForm(QWidget* parent)
    : QDialog(parent,
              (parent ? Qt::Dialog : Qt::Tool) | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(tr("Triadix"));
    setFixedSize(TwipsToPixels(5370), TwipsToPixels(3015));
    SplashPic = new QLabel(this);
    SplashPic->setObjectName(QStringLiteral("SplashPic"));
    SplashPic->setGeometry(TwipsRect(120, 120, 5175, 2775));
    SplashPic->setPixmap(ProductPicture(SplashPic->size()));
    SplashPic->installEventFilter(this);
    // The picture holds no text of the font: this keeps the window within a small screen.
    FitToTexts(*this);
}

QPixmap SplashForm::ProductPicture(const QSize& size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = size.width();
    const int h = size.height();

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0, 0, 120));
    sky.setColorAt(1, QColor(0, 0, 200));
    p.fillRect(pixmap.rect(), sky);

    // Title.
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(h / 4);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(192, 255, 255));
    p.drawText(QRect(0, h / 16, w, h / 3), Qt::AlignCenter, tr("Triadix"));

    // The subtitle keeps to the picture with a margin each side: a longer translation is drawn smaller.
    const QString subtitleText = tr("Ear training in four-part harmony");
    QFont subtitle(QStringLiteral("DejaVu Sans"));
    subtitle.setPixelSize(h / 16);
    const int room = w - w / 10;
    while (subtitle.pixelSize() > 6 && QFontMetrics(subtitle).horizontalAdvance(subtitleText) > room)
        subtitle.setPixelSize(subtitle.pixelSize() - 1);
    p.setFont(subtitle);
    p.drawText(QRect(0, h / 3 + h / 40, w, h / 12), Qt::AlignCenter, subtitleText);

    // A five-line staff with a whole-note chord (C E G C) and a bar line.
    const int gap = h / 22;
    const int staffTop = h * 55 / 100;
    const int left = w / 10;
    const int right = w - w / 10;
    p.setPen(QPen(QColor(255, 255, 255), 1.4));
    for (int line = 0; line < 5; ++line)
        p.drawLine(left, staffTop + line * gap, right, staffTop + line * gap);
    p.drawLine(right, staffTop, right, staffTop + 4 * gap);

    // Notes by staff step: 0 is the bottom line, each step half a gap upward.
    const auto noteY = [&](int step) { return staffTop + 4 * gap - step * gap / 2.0; };
    const double rx = gap * 0.75;
    const double ry = gap * 0.5;
    const double chordXs[] = {w * 0.38, w * 0.55, w * 0.72};
    const int chords[3][4] = {{-2, 0, 2, 5}, {-1, 1, 4, 6}, {-2, 0, 2, 5}}; // I, V, I
    for (int c = 0; c < 3; ++c) {
        for (int step : chords[c]) {
            const double y = noteY(step);
            if (step <= -2)
                p.drawLine(QPointF(chordXs[c] - rx * 1.6, noteY(-2)),
                           QPointF(chordXs[c] + rx * 1.6, noteY(-2)));
            QPainterPath head;
            head.addEllipse(QPointF(chordXs[c], y), rx, ry);
            p.setBrush(Qt::NoBrush);
            p.drawPath(head);
        }
    }
    // A simple treble-clef-like flourish drawn as a curve.
    QPainterPath clef;
    const double cx = left + gap * 1.6;
    clef.moveTo(cx, noteY(-3));
    clef.cubicTo(cx + gap * 1.5, noteY(2), cx - gap * 1.8, noteY(9), cx, noteY(10));
    clef.cubicTo(cx + gap * 1.2, noteY(8), cx - gap * 1.6, noteY(3), cx - gap * 0.2, noteY(1));
    clef.cubicTo(cx + gap * 1.6, noteY(0), cx + gap * 1.2, noteY(4), cx, noteY(3.5));
    p.setPen(QPen(QColor(192, 255, 255), 2.0));
    p.drawPath(clef);

    subtitle.setPixelSize(h / 16);
    p.setFont(subtitle);
    p.setPen(QColor(192, 255, 255));
    p.drawText(QRect(0, h - h / 8, w, h / 10), Qt::AlignCenter, QStringLiteral("I  -  V  -  I"));
    return pixmap;
}

void SplashForm::mousePressEvent(QMouseEvent* event) {
    QDialog::mousePressEvent(event);
    accept();
}

bool SplashForm::IsOnScreen() const {
    return isVisible() && windowHandle() && windowHandle()->isExposed() && pictureDrawn_;
}

bool SplashForm::WaitUntilOnScreen(int timeoutMs) {
    if (IsOnScreen())
        return true;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &SplashForm::pictureDrawn, &loop, [this, &loop] {
        if (IsOnScreen())
            loop.quit();
    });
    limit.start(timeoutMs);
    // The loop returns only after the paint that ends it has been flushed to the window.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return IsOnScreen();
}

void SplashForm::showEvent(QShowEvent* event) {
    // Only a paint after this show counts: a window manager may map the window long after show().
    pictureDrawn_ = false;
    QDialog::showEvent(event);
}

bool SplashForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SplashPic && event->type() == QEvent::Paint) {
        const bool handled = QDialog::eventFilter(watched, event);
        // Qt paints a window only once the window system has exposed it.
        pictureDrawn_ = true;
        emit pictureDrawn();
        return handled;
    }
    if (watched == SplashPic && event->type() == QEvent::MouseButtonPress) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
