#pragma once
// A line printer that records every line with the font it was printed in, and every job; it can be told to
// fail from a given line on, or at the end of a document.

#include "core/LinePrinter.h"

#include <functional>
#include <ostream>
#include <vector>

class RecordingPrinter : public ILinePrinter {
public:
    struct Line {
        QString text;
        QString font;
        double size;
        bool bold;
        bool operator==(const Line&) const = default;
        friend void PrintTo(const Line& line, std::ostream* os) {
            *os << '"' << line.text.toStdString() << "\" " << line.font.toStdString() << ' ' << line.size
                << (line.bold ? " bold" : "");
        }
    };
    using Job = std::vector<Line>;

    QStringList fonts{QStringLiteral("Courier New"), QStringLiteral("Arial"),
                      QStringLiteral("Times New Roman")};
    QString deviceName = QStringLiteral("Recording Printer");
    // Lines from this one on (counted from 1 in the document) fail; 0 never.
    int failFromLine = 0;
    bool failEnd = false;
    // Called before each line is printed, with the line's number in the document (tests look at the screen).
    std::function<void(int)> beforeLine;
    std::function<void()> beforeEnd;

    std::vector<Job> jobs; // documents ended
    Job pending;           // printed since the last end
    int killed = 0;

    QStringList Fonts() const override { return fonts; }
    QString FontName() const override { return font_; }
    double FontSize() const override { return size_; }
    bool FontBold() const override { return bold_; }
    bool SetFontName(const QString& family) override {
        if (!fonts.contains(family))
            return Fail(QStringLiteral("no font ") + family);
        font_ = family;
        return true;
    }
    bool SetFontSize(double points) override {
        size_ = points;
        return true;
    }
    bool SetFontBold(bool bold) override {
        bold_ = bold;
        return true;
    }
    bool PrintLine(const QString& text) override {
        const int number = static_cast<int>(pending.size()) + 1 + failed_;
        if (beforeLine)
            beforeLine(number);
        if (failFromLine > 0 && number >= failFromLine) {
            ++failed_;
            return Fail(QStringLiteral("The printer is out of paper."));
        }
        pending.push_back({text, font_, size_, bold_});
        return true;
    }
    bool EndDoc() override {
        if (beforeEnd)
            beforeEnd();
        failed_ = 0;
        if (failEnd) {
            pending.clear();
            return Fail(QStringLiteral("The printer went offline."));
        }
        jobs.push_back(pending);
        pending.clear();
        return true;
    }
    void KillDoc() override {
        ++killed;
        failed_ = 0;
        pending.clear();
    }
    QString DeviceName() const override { return deviceName; }
    QString Error() const override { return error_; }

private:
    bool Fail(const QString& error) {
        error_ = error;
        return false;
    }
    QString font_ = QStringLiteral("Courier New");
    double size_ = 10;
    bool bold_ = false;
    int failed_ = 0;
    QString error_;
};
