#include "core/CommonDialog.h"

#include "core/FileNames.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>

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
    if ((saving || !QFileInfo::exists(path)) && !IsValidFileName(title)) {
        refusedTitle_ = title;
        return kInvalidFileName;
    }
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

CommonDialog::FileNameFault CommonDialog::CheckFileName(const QString& fileName) {
    using Fault = FileNameFault;
    if (fileName.isEmpty())
        return {Fault::Empty, QChar(), 0};
    if (fileName.startsWith(QLatin1Char('.')))
        return {Fault::Hidden, QChar(), 0};
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (fileName.left(dot < 0 ? fileName.size() : dot).trimmed().isEmpty())
        return {Fault::Blank, QChar(), 0};
    for (QChar c : fileName) {
        if (c.unicode() < 32)
            return {Fault::ControlCharacter, QChar(), 0};
        if (c.unicode() < 128 && std::strchr(kReservedCharacters, c.toLatin1()))
            return {Fault::ReservedCharacter, c};
    }
    // Counted in the bytes the name takes on disk.
    if (const qsizetype bytes = EncodeFileName(fileName).size(); bytes > kMaxNameBytes)
        return {Fault::TooLong, QChar(), bytes};
    return {};
}
