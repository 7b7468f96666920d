#include "widgets/PrintSplash.h"

#include "core/LinePrinter.h"
#include "widgets/TextFit.h"
#include "widgets/WindowGeometry.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace {
// Steps of the bar's own integer scale.
constexpr int kSteps = 1000;
} // namespace

PrintProgressBar::PrintProgressBar(QProgressBar& bar) : bar_(bar) {
    bar_.setRange(0, kSteps);
    sincePaint_.start();
    Show();
}

void PrintProgressBar::SetMin(double min) {
    min_ = min;
    if (max_ < min_)
        max_ = min_;
    if (value_ < min_)
        value_ = min_;
    Show();
}

void PrintProgressBar::SetMax(double max) {
    max_ = max;
    if (min_ > max_)
        min_ = max_;
    if (value_ > max_)
        value_ = max_;
    Show();
}

bool PrintProgressBar::SetValue(double value) {
    if (value < min_ || value > max_)
        return false;
    value_ = value;
    Show();
    return true;
}

void PrintProgressBar::Show() {
    const double part = max_ > min_ ? (value_ - min_) / (max_ - min_) : 1.0;
    bar_.setValue(static_cast<int>(part * kSteps + 0.5));
    if (sincePaint_.hasExpired(kPaintIntervalMs)) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        sincePaint_.start();
    }
}

PrintSplash::PrintSplash(QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("PrintSplash"));
    // It only shows how far the printing has got; the focus stays with the window that asked.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(tr("Printing"));
    setFixedSize(TwipsToPixels(4260), TwipsToPixels(2085));
    QFont bold = font();
    bold.setBold(true);

    const auto label = [this](const char* name, const QString& text, QRect rect) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setGeometry(rect);
        return l;
    };
    Label1 = label("Label1", tr("Currently Printing:"), TwipsRect(120, 120, 3975, 255));
    Label1->setFont(bold);
    DocTitle = label("DocTitle", QString(), TwipsRect(120, 600, 3975, 255));
    DocTitle->setFont(bold);
    Label2 = label("Label2", tr("on", "Currently printing: the document, on the printer"),
                   TwipsRect(120, 960, 3975, 255));
    PrinterTitle = label("PrinterTitle", QString(), TwipsRect(120, 1320, 3975, 255));

    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("PrintProgress"));
    ProgressBar->setTextVisible(false);
    ProgressBar->setGeometry(TwipsRect(0, 1710, 4260, 375));
    progress_ = new PrintProgressBar(*ProgressBar);
    FitToTexts(*this);
    CenterOnScreen(*this);
}

PrintSplash::~PrintSplash() {
    delete progress_;
}

void PrintSplash::showEvent(QShowEvent* event) {
    // Only a paint after this show counts.
    painted_ = false;
    QWidget::showEvent(event);
}

void PrintSplash::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // The labels and the bar are painted in the same pass and reach the screen with it.
    painted_ = true;
    emit painted();
}

bool PrintSplash::WaitUntilPainted(int timeoutMs) {
    // Paints at once where the window is exposed already.
    repaint();
    if (painted_)
        return true;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &PrintSplash::painted, &loop, &QEventLoop::quit);
    limit.start(timeoutMs);
    // The loop returns only after the paint that ends it has been flushed to the window.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return painted_;
}

void ShowPrintSplash(PrintSplash& splash, const ILinePrinter& printer) {
    splash.PrinterTitle->setText(printer.DeviceName());
    // The document's title and the printer's name are known only now.
    FitToTexts(splash);
    CenterOnScreen(splash);
    splash.show();
    splash.WaitUntilPainted(kPrintSplashShowLimitMs);
}
