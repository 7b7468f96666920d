#include "core/CommonDialog.h"

#include <QDir>
#include <QFile>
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

int CommonDialog::ShowPrinter(QObject* owner) {
    return Finish(RunPrinter(owner));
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
    const QString path = QDir::cleanPath(WithDefaultExtension(choice.path, DefaultExt));
    const QString title = QFileInfo(path).fileName();
    // Opening a name that does not exist yet creates that file, so it must be a valid name as well.
    if ((saving || !QFileInfo::exists(path)) && !IsValidFileName(title))
        return kInvalidFileName;
    FileName = path;
    fileTitle_ = title;
    return kConfirmed;
}

QString CommonDialog::BareExtension(const QString& defaultExt) {
    QString ext = defaultExt;
    if (ext.startsWith(QLatin1String("*")))
        ext.remove(0, 1);
    if (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    return ext;
}

QString CommonDialog::WithDefaultExtension(const QString& path, const QString& defaultExt) {
    QString ext = BareExtension(defaultExt);
    if (ext.isEmpty())
        return path;
    ext.prepend(QLatin1Char('.'));
    if (path.endsWith(ext, Qt::CaseInsensitive))
        return path;
    return path + ext;
}

bool CommonDialog::IsValidFileName(const QString& fileName) {
    // Linux's NAME_MAX, counted in the bytes the name takes on disk.
    constexpr qsizetype kMaxNameBytes = 255;
    if (fileName.isEmpty() || fileName.startsWith(QLatin1Char('.')))
        return false;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (fileName.left(dot < 0 ? fileName.size() : dot).trimmed().isEmpty())
        return false;
    if (QFile::encodeName(fileName).size() > kMaxNameBytes)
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
