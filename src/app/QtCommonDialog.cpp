#include "app/QtCommonDialog.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

QtCommonDialog::QtCommonDialog(QWidget* parent) : parent_(parent) {}

QtCommonDialog::~QtCommonDialog() {
    delete printer_;
}

QPrinter& QtCommonDialog::Printer() {
    if (!printer_)
        printer_ = new QPrinter(QPrinter::HighResolution);
    return *printer_;
}

CommonDialog::FileChoice QtCommonDialog::RunFile(bool saving) {
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // "Description (*.ext)|*.ext|..." pairs become Qt's name filters.
    QStringList filters;
    const QStringList parts = Filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i].trimmed() + QStringLiteral(" (") + parts[i + 1].trimmed().replace(';', ' ') + ')';
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    QString suffix = DefaultExt;
    suffix.remove(QLatin1Char('*')).remove(QLatin1Char('.'));
    if (!suffix.isEmpty())
        dialog.setDefaultSuffix(suffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(Flags & kOverwritePrompt));
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (!InitDir.isEmpty())
        dialog.setDirectory(InitDir);
    if (!FileName.isEmpty())
        dialog.selectFile(FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {true, dialog.selectedFiles().first()};
}

CommonDialog::FileChoice QtCommonDialog::RunOpen() {
    return RunFile(false);
}

CommonDialog::FileChoice QtCommonDialog::RunSave() {
    return RunFile(true);
}

bool QtCommonDialog::RunColor() {
    const QColor initial(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
    const QColor chosen = QColorDialog::getColor(initial, parent_);
    if (!chosen.isValid())
        return false;
    Color = static_cast<std::uint32_t>(chosen.red()) | (static_cast<std::uint32_t>(chosen.green()) << 8) |
            (static_cast<std::uint32_t>(chosen.blue()) << 16);
    return true;
}

bool QtCommonDialog::RunPrinter() {
    QPrinter& printer = Printer();
    printer.setCopyCount(Copies > 0 ? Copies : 1);
    QPrintDialog dialog(&printer, parent_);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Copies = printer.copyCount();
    return true;
}
