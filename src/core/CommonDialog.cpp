/*
 * Gives the file dialogs one result whatever dialog a subclass runs: each choice goes through
 * Finish, which puts the default extension on, cleans the path and refuses a name CheckFileName
 * faults, passing the name back for the message. The name helpers are static, so they also serve
 * code that never opens a dialog.
 */
#include "core/CommonDialog.h"

#include "core/FileNames.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>

CommonDialog::FileChoice CommonDialog::ChooseOpen(const FileRequest& request) {
    return Finish(RunOpen(request), request, false);
}

CommonDialog::FileChoice CommonDialog::ChooseSave(const FileRequest& request) {
    return Finish(RunSave(request), request, true);
}

QString CommonDialog::FileChoice::Title() const {
    return path ? QFileInfo(*path).fileName() : QString();
}

CommonDialog::FileChoice CommonDialog::Finish(const std::optional<QString>& chosen,
                                              const FileRequest& request, bool saving) {
    if (!chosen)
        return {};
    // "notes/../a" with "*.tdp" becomes "notes/../a.tdp", then "a.tdp".
    const QString path = QDir::cleanPath(WithDefaultExtension(*chosen, request.defaultExt));
    const QString title = QFileInfo(path).fileName();
    // Opening a name that does not exist yet creates that file, so it must be a valid name as well.
    if ((saving || !QFileInfo::exists(path)) && !IsValidFileName(title))
        return {std::nullopt, title};
    return {path, QString()};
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
    // "SONG.TDP" is kept as it is; "song.tdc" with "*.tdp" becomes "song.tdc.tdp".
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
    // Only the part before the last dot must hold more than spaces: "  .tdp" is Blank, and a name
    // without a dot is checked whole.
    if (fileName.left(dot < 0 ? fileName.size() : dot).trimmed().isEmpty())
        return {Fault::Blank, QChar(), 0};
    for (QChar c : fileName) {
        // Checked first, so a NUL character never reaches strchr, which would match the
        // terminating NUL of the reserved list.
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
