#pragma once
// The small "Printing" window shown while a document is printed: what is printed, on which printer, and how
// far it has got. It is not modal; the printing routine runs to its end before any other input is handled.

#include <QWidget>

class ILinePrinter;
class QLabel;
class QProgressBar;

// A progress bar over a range of real numbers. A value outside the range is refused and the bar keeps the
// one it has; a range without width shows full once its value is set.
class PrintProgressBar {
public:
    explicit PrintProgressBar(QProgressBar& bar);
    double Min() const { return min_; }
    double Max() const { return max_; }
    double Value() const { return value_; }
    // A new end pulls a value outside it inside, as the value must stay in range.
    void SetMin(double min);
    void SetMax(double max);
    // False when `value` lies outside the range; nothing changes then.
    bool SetValue(double value);

private:
    void Show();
    QProgressBar& bar_;
    double min_ = 0, max_ = 100, value_ = 0;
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

private:
    PrintProgressBar* progress_;
};

// Shows `splash` with the printer's name, not modal, and paints it at once: the printing that follows keeps
// the event loop from doing so.
void ShowPrintSplash(PrintSplash& splash, const ILinePrinter& printer);
