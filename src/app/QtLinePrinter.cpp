/*
 * Keeps one document open at a time: an open painter marks a started document, and device_,
 * writer_, buffer_ and pdf_ describe where it is drawn until DropFile clears them. PrintLine
 * starts the document on its first call through Begin, EndDoc finishes it and KillDoc abandons it.
 * Every failure stores its message through Fail and returns false, for Error() to report.
 */
#include "app/QtLinePrinter.h"

#include "core/FileErrors.h"
#include "core/Globals.h"
#include "core/SafeFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <cerrno>
#include <unistd.h>

// Until a Set call changes it, the font is the system's general font at 10 points, not bold.
QtLinePrinter::QtLinePrinter(QPrinter& printer) : printer_(printer) {
    font_ = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font_.setPointSizeF(10);
    font_.setBold(false);
}

// An unfinished document is abandoned, not sent or written.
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
        return Fail(tr("The printer has no font named \"%1\".").arg(family));
    font_.setFamily(family);
    return true;
}

bool QtLinePrinter::SetFontSize(double points) {
    // The negated test also rejects NaN, as well as zero and negative sizes.
    if (!(points > 0))
        return Fail(tr("A font of %1 points cannot be printed.").arg(points));
    font_.setPointSizeF(points);
    return true;
}

bool QtLinePrinter::SetFontBold(bool bold) {
    font_.setBold(bold);
    return true;
}

bool QtLinePrinter::ToFile() const {
    return printer_.outputFormat() == QPrinter::PdfFormat;
}

bool QtLinePrinter::Begin() {
    // Each PrintLine calls this, so a document already begun returns at once.
    if (painter_)
        return true;
    // One job per document: copies are printed by printing the document again.
    printer_.setCopyCount(1);
    device_ = &printer_;
    if (ToFile()) {
        const QString file = printer_.outputFileName();
        // A folder that cannot take the file fails the first line, not a document's worth of pages later.
        if (::access(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), W_OK) != 0)
            return Fail(FileFailure(ClassicFileError(errno, file)));
        // Clears any bytes a previous document left, so the file gets only this one.
        pdf_.clear();
        buffer_ = std::make_unique<QBuffer>(&pdf_);
        buffer_->open(QIODevice::WriteOnly);
        writer_ = std::make_unique<QPdfWriter>(buffer_.get());
        // The pages the printer dialog set up, as the printer would have drawn them.
        writer_->setPageLayout(printer_.pageLayout());
        writer_->setResolution(printer_.resolution());
        writer_->setPdfVersion(printer_.pdfVersion());
        writer_->setTitle(printer_.docName());
        writer_->setCreator(printer_.creator());
        device_ = writer_.get();
    }
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(device_)) {
        // Frees a writer made for a file so the next Begin starts anew; for a printer it only
        // clears device_.
        DropFile();
        return Fail(ToFile() ? FileFailure(ClassicError::DeviceIOError)
                             : tr("The printer \"%1\" could not be started.").arg(DeviceName()));
    }
    painter_ = std::move(painter);
    y_ = 0;
    return true;
}

bool QtLinePrinter::PrintLine(const QString& text) {
    if (!Begin())
        return false;
    const QFontMetricsF metrics(font_, device_);
    const double height = metrics.lineSpacing();
    // A line at the top of a page is always drawn, even one taller than the page, so no endless
    // run of empty pages. With a page 1000 high, spacing 60 and y_ at 960, 960 + 60 > 1000 starts
    // a new page.
    if (y_ > 0 && y_ + height > device_->height()) {
        if (!device_->newPage())
            return Fail(tr("The printer could not start a new page."));
        y_ = 0;
    }
    painter_->setFont(font_);
    // The baseline goes one ascent below y_, so the text's top sits at y_.
    painter_->drawText(QPointF(0, y_ + metrics.ascent()), text);
    y_ += height;
    // Only a real printer reports a state; the PDF writer has none.
    if (!writer_ && printer_.printerState() == QPrinter::Error)
        return Fail(tr("The printer \"%1\" reported an error.").arg(DeviceName()));
    return true;
}

bool QtLinePrinter::EndDoc() {
    if (!painter_)
        return true;
    const bool ended = painter_->end();
    // Reset before the checks, so a later EndDoc or KillDoc finds no open document.
    painter_.reset();
    if (writer_) {
        if (!ended) {
            DropFile();
            return Fail(FileFailure(ClassicError::DeviceIOError));
        }
        return WriteFile();
    }
    if (!ended || printer_.printerState() == QPrinter::Error)
        return Fail(tr("The document could not be sent to \"%1\".").arg(DeviceName()));
    return true;
}

bool QtLinePrinter::WriteFile() {
    // The result is a classic error number, 0 when written; DropFile frees the buffered bytes
    // either way.
    const int error = SafeFile::Replace(printer_.outputFileName(), pdf_);
    DropFile();
    return error == 0 || Fail(FileFailure(error));
}

void QtLinePrinter::DropFile() {
    writer_.reset();
    buffer_.reset();
    pdf_.clear();
    // Releases the memory a large document held, not just its length.
    pdf_.squeeze();
    device_ = nullptr;
}

void QtLinePrinter::KillDoc() {
    if (!painter_)
        return;
    if (!writer_)
        printer_.abort();
    painter_->end();
    painter_.reset();
    DropFile();
}

QString QtLinePrinter::DeviceName() const {
    if (ToFile())
        return QFileInfo(printer_.outputFileName()).fileName();
    return printer_.printerName();
}

QString QtLinePrinter::FileFailure(int classicError) const {
    return tr("The file \"%1\" could not be written (%2).")
        .arg(printer_.outputFileName(),
             FileErrorMessage(classicError).replace(QLatin1Char('\n'), QStringLiteral(": ")));
}

bool QtLinePrinter::Fail(const QString& error) {
    error_ = error;
    return false;
}
