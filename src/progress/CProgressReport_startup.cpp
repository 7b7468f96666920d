// Finding the student's report when the program starts.

#include "core/CommonDialog.h"
#include "core/FileErrors.h"
#include "core/FileNames.h"
#include "core/Preferences.h"
#include "core/Prompts.h"
#include "core/ReportPorts.h"
#include "progress/CProgressReport.h"
#include "progress/ReportFileSystem.h"

void CProgressReport::GetStartupReport() {
    GetDefaultProgressPath();
    const int n = ReadProgressDirectory();
    if (n == -1) {
        InformFutureProgress();
    } else if (n == 0) {
        WelcomeNewUser();
    } else if (n == 1) {
        // The file the listing found is read as it is; were it gone meanwhile, it is not made anew empty.
        if (ConfirmUserName())
            ReadReportFile(false);
        else
            UserName(QString());
    } else {
        ChooseUserName();
        if (!userName_.isEmpty())
            ReadReportFile(false);
    }
}

void CProgressReport::GetDefaultProgressPath() {
    // Qt takes '/' on every platform; a folder that already ends in one (the root) does not get a second.
    progressPath = preferences_.progressFolder;
    if (!progressPath.endsWith(QLatin1Char('/')) && !progressPath.endsWith(QLatin1Char('\\')))
        progressPath += QLatin1Char('/');
}

bool CProgressReport::ListStudents(QStringList& names, QStringList& files, int* error) {
    names.clear();
    const std::error_code listing = files_->ListReports(progressPath, files);
    if (listing) {
        if (error)
            *error = ClassicFileError(listing, progressPath);
        files.clear();
        return false;
    }
    for (const QString& file : files)
        names.append(ShownFileName(file.left(file.size() - 4)));
    return true;
}

int CProgressReport::ReadProgressDirectory() {
    QStringList names, files;
    int error = 0;
    if (!ListStudents(names, files, &error)) {
        if (error != ClassicError::DeviceNotReady)
            ReportFileError(prompts_, error);
        return -1;
    }
    return static_cast<int>(files.size());
}

void CProgressReport::InformFutureProgress() {
    prompts_.MsgBox(
        tr("There is no disk in the drive: \n\n%1\n\nwhich is the designated default drive for "
           "progress reports.\nIf you wish to open a progress report after the program has started, "
           "\nplease use the Open command on the File Menu.")
            .arg(progressPath),
        tr("Triadix Startup Message"), IPrompts::Buttons::Ok, IPrompts::Icon::None);
}

bool CProgressReport::ConfirmUserName() {
    QStringList names, files;
    if (!ListStudents(names, files) || files.isEmpty())
        return false;
    UserName(names.first());
    if (prompts_.MsgBox(tr("Shall I open your current progress report, %1?").arg(userName_),
                        tr("Triadix Startup"), IPrompts::Buttons::YesNo,
                        IPrompts::Icon::None) == IPrompts::Result::No)
        return false;
    // The file as listed: its extension may be written in capitals.
    SetFileName(progressPath + files.first());
    return true;
}

void CProgressReport::WelcomeNewUser() {
    if (!RequestUserName())
        return;
    // The name becomes a file name inside the progress folder: it must not lead anywhere else, and the
    // listing at the next start must find it again.
    const QString title = userName_ + QStringLiteral(".tdp");
    if (!CommonDialog::IsValidFileName(title)) {
        ReportInvalidFileName(prompts_, title);
        UserName(QString());
        return;
    }
    SetFileName(progressPath + title);
    if (MakeNewUserReport())
        ReadReport();
}

bool CProgressReport::RequestUserName() {
    const std::optional<QString> answer =
        prompts_.InputBox(tr("Welcome to Triadix!\nEnter your name to start a new progress report:"),
                          tr("Welcome to Triadix"), QString());
    if (!answer || answer->isEmpty())
        return false;
    UserName(*answer);
    return true;
}

bool CProgressReport::MakeNewUserReport() {
    // A file of that name that the folder listing passed over (a hidden one, say) may hold grades; it is
    // opened as it is rather than replaced by an empty report.
    if (files_->Exists(fileName_))
        return true;
    if (const int error = files_->Replace(fileName_, QByteArrayLiteral("New\r\n")); error != 0) {
        ReportFileError(prompts_, error);
        return false;
    }
    return true;
}

void CProgressReport::ChooseUserName() {
    QStringList names, files;
    if (!chooser_ || !ListStudents(names, files))
        return;
    const std::optional<QString> chosen = chooser_->ChooseUser(names);
    if (!chosen)
        return;
    const qsizetype row = names.indexOf(*chosen);
    if (row < 0)
        return;
    UserName(names[row]);
    SetFileName(progressPath + files[row]);
}
