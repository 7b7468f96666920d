#pragma once
// The small "Printing" window shown while a document is printed: what is printed, on which printer, and how
// far it has got. It is not modal; the printing routine runs to its end before any other input is handled.

#include <QElapsedTimer>
#include <QWidget>

class ILinePrinter;
class QLabel;
class QProgressBar;

// A progress bar over a range of real numbers. A value outside the range is refused and the bar keeps the
// one it has; a range without width shows full once its value is set.
//
// The printing holds the program's only thread, so a value that is set also lets the window system's events
// in, at most every kPaintIntervalMs: the window is exposed and painted, and so are the windows around it,
// while what the user types or clicks waits until the printing is over.
class PrintProgressBar {
public:
    explicit PrintProgressBar(QProgressBar& bar);
    double Max() const { return max_; }
    double Value() const { return value_; }
    // A new end pulls a value outside it inside, as the value must stay in range.
    void SetMin(double min);
    void SetMax(double max);
    // False when `value` lies outside the range; nothing changes then.
    bool SetValue(double value);

    static constexpr int kPaintIntervalMs = 50;

private:
    void Show();
    QProgressBar& bar_;
    double min_ = 0, max_ = 100, value_ = 0;
    QElapsedTimer sincePaint_;
};

class PrintSplash : public QWidget {
    Q_OBJECT
public:
    explicit PrintSplash(QWidget* parent = nullptr);
    ~PrintSplash() override;

    QLabel* Label1;
    QLabel* DocTitle;
    QLabel* Label2;
    QLabel* PrinterTitle;
    QProgressBar* ProgressBar;
    PrintProgressBar& PrintProgress() { return *progress_; }

    // Runs the event loop, user input held back, until the window has been painted since it was shown, for
    // at most `timeoutMs`; true once it has. A window manager maps and exposes a window a while after
    // show(), and Qt paints only an exposed window.
    bool WaitUntilPainted(int timeoutMs);

signals:
    void painted();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    PrintProgressBar* progress_;
    bool painted_ = false;
};

// Shows `splash` with the printer's name, not modal and without taking the focus from the window that
// asked, and returns once it is painted (or after kPrintSplashShowLimitMs, for a display that never shows
// it): the printing that follows keeps the event loop from painting it.
void ShowPrintSplash(PrintSplash& splash, const ILinePrinter& printer);
inline constexpr int kPrintSplashShowLimitMs = 2000;
