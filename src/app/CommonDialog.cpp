/*
 * Turns the common dialogs' outcomes into result codes. A file dialog's choice is checked, given
 * the default extension, cleaned, and stored in FileName and fileTitle_. A colour or printer
 * dialog only reports confirm or cancel. Each Show method runs its dialog through the matching Run
 * method and passes the outcome to Finish or FinishFile.
 */
#include "app/CommonDialog.h"

#include <QDir>
#include <QFileInfo>

int CommonDialog::ShowOpen() {
    return FinishFile(RunOpen(), false);
}

int CommonDialog::ShowSave() {
    return FinishFile(RunSave(), true);
}

int CommonDialog::ShowColor() {
    return Finish(RunColor());
}

int CommonDialog::ShowPrinter() {
    return Finish(RunPrinter());
}

int CommonDialog::Finish(bool accepted) {
    // Without CancelError a cancel reads as a confirmation that changed nothing, as the platform dialog does.
    if (!accepted)
        return CancelError ? kCancelled : kConfirmed;
    return kConfirmed;
}

int CommonDialog::FinishFile(const FileChoice& choice, bool saving) {
    if (!choice.accepted)
        return Finish(false);
    const QString name = QFileInfo(choice.path).fileName();
    // Only saving checks the name; opening takes the chosen path as it is.
    if (saving && !IsValidFileName(name))
        return kInvalidFileName;
    // The extension is added before the path is cleaned, so FileName and fileTitle_ both carry it.
    FileName = QDir::cleanPath(WithDefaultExtension(choice.path, DefaultExt));
    fileTitle_ = QFileInfo(FileName).fileName();
    return kConfirmed;
}

QString CommonDialog::WithDefaultExtension(const QString& path, const QString& defaultExt) {
    QString ext = defaultExt;
    // "*.tdp", ".tdp" and "tdp" all become "tdp". Then "a" becomes "a.tdp", while "a.txt" keeps
    // its own suffix.
    if (ext.startsWith(QLatin1String("*")))
        ext.remove(0, 1);
    if (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    if (ext.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + ext;
}

bool CommonDialog::IsValidFileName(const QString& fileName) {
    // Control characters below 32 and the separators and wildcards listed below are refused the
    // same way on every platform.
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return false;
    for (QChar c : fileName) {
        if (c.unicode() < 32)
            return false;
        switch (c.unicode()) {
        case '/':
        case '\\':
        case ':':
        case '*':
        case '?':
        case '"':
        case '<':
        case '>':
        case '|':
            return false;
        default:
            break;
        }
    }
    return true;
}
