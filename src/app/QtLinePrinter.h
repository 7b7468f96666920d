#pragma once
// The line printer over a QPrinter: the first line of a document opens a painter on the printer, each line
// is drawn below the last one, and ending the document closes the painter, which hands the job over (to the
// print system, or writes the PDF file).

#include "core/LinePrinter.h"

#include <QFont>
#include <memory>

class QPainter;
class QPrinter;

class QtLinePrinter : public ILinePrinter {
public:
    // `printer` is the one the printer dialog sets up; it outlives this.
    explicit QtLinePrinter(QPrinter& printer);
    ~QtLinePrinter() override;

    QStringList Fonts() const override;
    QString FontName() const override;
    double FontSize() const override;
    bool FontBold() const override;
    bool SetFontName(const QString& family) override;
    bool SetFontSize(double points) override;
    bool SetFontBold(bool bold) override;
    bool PrintLine(const QString& text) override;
    bool EndDoc() override;
    void KillDoc() override;
    QString DeviceName() const override;
    QString Error() const override { return error_; }

private:
    bool Begin();
    bool Fail(const QString& error);

    QPrinter& printer_;
    std::unique_ptr<QPainter> painter_;
    QFont font_;
    double y_ = 0; // top of the next line, in device pixels
    QString error_;
};
