#include "app/QtLinePrinter.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

QtLinePrinter::QtLinePrinter(QPrinter& printer) : printer_(printer) {
    font_ = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font_.setPointSizeF(10);
    font_.setBold(false);
}

QtLinePrinter::~QtLinePrinter() {
    KillDoc();
}

QStringList QtLinePrinter::Fonts() const {
    return QFontDatabase::families();
}

QString QtLinePrinter::FontName() const {
    return font_.family();
}

double QtLinePrinter::FontSize() const {
    return font_.pointSizeF();
}

bool QtLinePrinter::FontBold() const {
    return font_.bold();
}

bool QtLinePrinter::SetFontName(const QString& family) {
    if (!QFontDatabase::families().contains(family))
        return Fail(QStringLiteral("The printer has no font named \"%1\".").arg(family));
    font_.setFamily(family);
    return true;
}

bool QtLinePrinter::SetFontSize(double points) {
    if (!(points > 0))
        return Fail(QStringLiteral("A font of %1 points cannot be printed.").arg(points));
    font_.setPointSizeF(points);
    return true;
}

bool QtLinePrinter::SetFontBold(bool bold) {
    font_.setBold(bold);
    return true;
}

bool QtLinePrinter::Begin() {
    if (painter_)
        return true;
    // One job per document: copies are printed by printing the document again.
    printer_.setCopyCount(1);
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&printer_)) {
        const QString file = printer_.outputFileName();
        return Fail(file.isEmpty()
                        ? QStringLiteral("The printer \"%1\" could not be started.").arg(DeviceName())
                        : QStringLiteral("The file \"%1\" could not be written.").arg(file));
    }
    painter_ = std::move(painter);
    y_ = 0;
    return true;
}

bool QtLinePrinter::PrintLine(const QString& text) {
    if (!Begin())
        return false;
    const QFontMetricsF metrics(font_, &printer_);
    const double height = metrics.lineSpacing();
    if (y_ > 0 && y_ + height > printer_.height()) {
        if (!printer_.newPage())
            return Fail(QStringLiteral("The printer could not start a new page."));
        y_ = 0;
    }
    painter_->setFont(font_);
    painter_->drawText(QPointF(0, y_ + metrics.ascent()), text);
    y_ += height;
    if (printer_.printerState() == QPrinter::Error)
        return Fail(QStringLiteral("The printer \"%1\" reported an error.").arg(DeviceName()));
    return true;
}

bool QtLinePrinter::EndDoc() {
    if (!painter_)
        return true;
    const bool ended = painter_->end();
    painter_.reset();
    if (!ended || printer_.printerState() == QPrinter::Error)
        return Fail(QStringLiteral("The document could not be sent to \"%1\".").arg(DeviceName()));
    return true;
}

void QtLinePrinter::KillDoc() {
    if (!painter_)
        return;
    printer_.abort();
    painter_->end();
    painter_.reset();
}

QString QtLinePrinter::DeviceName() const {
    if (printer_.outputFormat() == QPrinter::PdfFormat)
        return QFileInfo(printer_.outputFileName()).fileName();
    return printer_.printerName();
}

bool QtLinePrinter::Fail(const QString& error) {
    error_ = error;
    return false;
}
