#include "app/QtCommonDialog.h"

#include "widgets/BgrColor.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

QtCommonDialog::QtCommonDialog(QWidget* parent)
    : parent_(parent), runDialog_([](QDialog& dialog) { return dialog.exec(); }) {}

QtCommonDialog::~QtCommonDialog() {
    delete printer_;
}

QWidget* QtCommonDialog::DialogParent(QObject* owner) const {
    if (auto* asker = qobject_cast<QWidget*>(owner); asker && asker->isVisible())
        return asker->window();
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return parent_;
}

QPrinter& QtCommonDialog::Printer() {
    if (!printer_)
        printer_ = new QPrinter(QPrinter::HighResolution);
    return *printer_;
}

namespace {

// Puts the default extension on the typed name before Qt's file dialog acts on it, so the name it checks,
// asks about overwriting and returns is the one the file will have. Qt's own default suffix passes over any
// name that holds a dot ("Mr. Smith").
class ExtendingFileDialog : public QFileDialog {
public:
    ExtendingFileDialog(QWidget* parent, QString defaultExt)
        : QFileDialog(parent), defaultExt_(std::move(defaultExt)) {}

    void accept() override {
        const QStringList files = selectedFiles();
        if (files.size() == 1 && !QFileInfo(files.first()).isDir()) {
            const QString named = CommonDialog::WithDefaultExtension(files.first(), defaultExt_);
            if (named != files.first()) {
                const QFileInfo info(named);
                const QString typed =
                    info.absolutePath() == directory().absolutePath() ? info.fileName() : named;
                // selectFile leaves the name box alone while it has the focus, as it has after typing.
                if (auto* nameBox = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    nameBox->setText(typed);
                else
                    selectFile(named);
            }
        }
        QFileDialog::accept();
    }

private:
    QString defaultExt_;
};

} // namespace

std::unique_ptr<QFileDialog> QtCommonDialog::MakeFileDialog(const FileRequest& request, bool saving) const {
    auto dialog = std::make_unique<ExtendingFileDialog>(DialogParent(), request.defaultExt);
    // The platform's dialog would decide on its own what a name's extension is.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A name that does not exist yet is a new report for opening too.
    dialog->setFileMode(QFileDialog::AnyFile);
    // "Description (*.ext)|*.ext|..." pairs become Qt's name filters; a description that already shows its
    // pattern is used as it is.
    QStringList filters;
    const QStringList parts = request.filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString shown = QStringLiteral("(") + parts[i + 1].trimmed().replace(';', ' ') + ')';
        filters << (description.endsWith(shown) ? description : description + ' ' + shown);
    }
    if (!filters.isEmpty())
        dialog->setNameFilters(filters);
    const QString suffix = BareExtension(request.defaultExt);
    if (!suffix.isEmpty())
        dialog->setDefaultSuffix(suffix);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    dialog->setOption(QFileDialog::ReadOnly, false);
    if (!request.initialFolder.isEmpty())
        dialog->setDirectory(request.initialFolder);
    if (!request.fileName.isEmpty())
        dialog->selectFile(request.fileName);
    return dialog;
}

std::optional<QString> QtCommonDialog::RunFile(const FileRequest& request, bool saving) {
    const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(request, saving);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return dialog->selectedFiles().first();
}

std::optional<QString> QtCommonDialog::RunOpen(const FileRequest& request) {
    return RunFile(request, false);
}

std::optional<QString> QtCommonDialog::RunSave(const FileRequest& request) {
    return RunFile(request, true);
}

std::optional<std::uint32_t> QtCommonDialog::RunColor(std::uint32_t initial) {
    const QColor chosen = QColorDialog::getColor(ColorFromBgr(initial), DialogParent());
    if (!chosen.isValid())
        return std::nullopt;
    return BgrFromColor(chosen);
}

std::unique_ptr<QPrintDialog> QtCommonDialog::MakePrintDialog(QObject* owner) {
    QPrinter& printer = Printer();
    printer.setCopyCount(copies_ > 0 ? copies_ : 1);
    return std::make_unique<QPrintDialog>(&printer, DialogParent(owner));
}

std::optional<int> QtCommonDialog::RunPrinter(QObject* owner) {
    const std::unique_ptr<QPrintDialog> dialog = MakePrintDialog(owner);
    if (runDialog_(*dialog) != QDialog::Accepted)
        return std::nullopt;
    const QPrinter& printer = Printer();
    // A file holds one copy of the document: more copies would only write the same file again.
    copies_ = printer.outputFormat() == QPrinter::PdfFormat ? 1 : printer.copyCount();
    return copies_;
}
