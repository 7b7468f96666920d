#pragma once
// The line printer over a QPrinter: the first line of a document opens a painter, each line is drawn below
// the last one, and ending the document closes the painter, which hands the job over. A printer hands it to
// the print system; a PDF file ("Print to File") is drawn in memory and replaces the file whole at the end,
// so a disk that fills up or a document dropped half-way leaves no empty or partial file, and a file that
// was there stays as it was.

#include "core/LinePrinter.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFont>
#include <memory>

class QBuffer;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;

class QtLinePrinter : public ILinePrinter {
    Q_DECLARE_TR_FUNCTIONS(QtLinePrinter)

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
    bool ToFile() const;
    bool Begin();
    // The file's bytes into their place; false (with the error set) when they could not be written.
    bool WriteFile();
    void DropFile();
    bool Fail(const QString& error);
    QString FileFailure(int classicError) const;

    QPrinter& printer_;
    // What the painter draws on: the printer, or the PDF writer of a file being printed.
    QPagedPaintDevice* device_ = nullptr;
    std::unique_ptr<QPainter> painter_;
    QByteArray pdf_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    QFont font_;
    double y_ = 0; // top of the next line, in device pixels
    QString error_;
};
