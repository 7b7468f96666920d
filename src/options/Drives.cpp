/*
 * Builds the folder browser's drive list from a mount table and works out where a folder lies on
 * it. ParseMounts turns the table into device, folder and type entries. IsUserVolume drops the
 * kernel's and the system's mounts. DriveList puts the root and the home folder ahead of the
 * remaining volumes, sorted by name, and MachineDrives feeds it the process's own mount table.
 * DriveOf and NearestExistingFolder serve a stored folder: they give the drive to select for it
 * and the folder to open once it has gone.
 */
#include "options/Drives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

// The kernel's and the system's own file systems; nothing a student would keep reports on.
const QStringList kPseudoTypes = {
    QStringLiteral("proc"),        QStringLiteral("sysfs"),      QStringLiteral("cgroup"),
    QStringLiteral("cgroup2"),     QStringLiteral("devpts"),     QStringLiteral("devtmpfs"),
    QStringLiteral("mqueue"),      QStringLiteral("securityfs"), QStringLiteral("pstore"),
    QStringLiteral("debugfs"),     QStringLiteral("tracefs"),    QStringLiteral("configfs"),
    QStringLiteral("fusectl"),     QStringLiteral("hugetlbfs"),  QStringLiteral("bpf"),
    QStringLiteral("binfmt_misc"), QStringLiteral("autofs"),     QStringLiteral("efivarfs"),
    QStringLiteral("nsfs"),        QStringLiteral("rpc_pipefs"), QStringLiteral("selinuxfs"),
};

// Folders whose mounts belong to the system, a container engine or a package manager.
const QStringList kSystemFolders = {
    QStringLiteral("/proc"),
    QStringLiteral("/sys"),
    QStringLiteral("/dev"),
    QStringLiteral("/run"),
    QStringLiteral("/var/lib/docker"),
    QStringLiteral("/var/lib/containers"),
    QStringLiteral("/snap"),
};

// True when `folder` is `top` or lies beneath it, judged by whole path components, so "/mnt/data2"
// is not within "/mnt/data" because the prefix must end in a separator. The root is a separate
// case because "/" + "/" would never match, and the root holds every absolute path.
bool IsWithin(const QString& folder, const QString& top) {
    if (top == QLatin1String("/"))
        return folder.startsWith(QLatin1Char('/'));
    return folder == top || folder.startsWith(top + QLatin1Char('/'));
}

// Turns a backslash followed by three octal digits into the character of that code, so "\040"
// becomes a space. A backslash without three octal digits after it is kept as it is.
QString Unescape(const QString& field) {
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // The bound makes sure three characters follow the backslash at i.
        if (field[i] == QLatin1Char('\\') && i + 3 < field.size()) {
            const QString digits = field.mid(i + 1, 3);
            bool ok = std::all_of(digits.begin(), digits.end(),
                                  [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('7'); });
            // toInt runs only when every digit is octal, so `ok` stays false for any other
            // character.
            const int code = ok ? digits.toInt(&ok, 8) : 0;
            if (ok) {
                out += QChar(code);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

} // namespace

// Fields after the third (options and the two numbers) are ignored, and a line with fewer than
// three fields is skipped. Spaces inside a field are escaped, so splitting on spaces keeps each
// field whole.
std::vector<MountEntry> ParseMounts(const QString& table) {
    std::vector<MountEntry> entries;
    for (const QString& line : table.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() < 3)
            continue;
        entries.push_back({Unescape(fields[0]), Unescape(fields[1]), Unescape(fields[2])});
    }
    return entries;
}

bool IsUserVolume(const MountEntry& entry) {
    if (kPseudoTypes.contains(entry.type))
        return false;
    // Removable media are mounted under /run/media on some systems; the rest of /run is run-time state.
    if (IsWithin(entry.folder, QStringLiteral("/run/media")))
        return true;
    // The /run/media test above has to come first: /run is in this list and would otherwise hide
    // removable media.
    for (const QString& top : kSystemFolders)
        if (IsWithin(entry.folder, top))
            return false;
    return true;
}

QStringList DriveList(const QString& mountTable, const QString& home,
                      const std::function<bool(const QString&)>& isFolder) {
    QStringList others;
    for (const MountEntry& entry : ParseMounts(mountTable)) {
        // Cleaned so that a trailing or doubled separator cannot make one mount point look like
        // two. The root and the home folder are skipped here because they are added at the front.
        const QString folder = QDir::cleanPath(entry.folder);
        if (!folder.startsWith(QLatin1Char('/')) || folder == QLatin1String("/") || folder == home ||
            others.contains(folder) || !IsUserVolume(entry) || !isFolder(folder))
            continue;
        others << folder;
    }
    std::sort(others.begin(), others.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // The root always comes first. For example, mounts of /, /home/ann, /mnt/Photos and /media/usb
    // with home /home/ann give /, /home/ann, /media/usb, /mnt/Photos. Home is added only if it is
    // a folder and is not the root.
    QStringList drives{QStringLiteral("/")};
    if (!home.isEmpty() && home != QLatin1String("/") && isFolder(home))
        drives << home;
    return drives + others;
}

QStringList MachineDrives() {
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    QString table;
    // The kernel reports the file's size as 0, so it is read to its end.
    if (mounts.open(QIODevice::ReadOnly | QIODevice::Text))
        table = QString::fromLocal8Bit(mounts.readAll());
    // Home is cleaned the same way as the mount points, so the equality test in DriveList can
    // match it.
    return DriveList(table, QDir::cleanPath(QDir::homePath()),
                     [](const QString& folder) { return QFileInfo(folder).isDir(); });
}

// The longest match wins, so a folder on a volume mounted under the home folder picks that volume.
// A relative path matches no drive, not even the root, and gives an empty result.
QString DriveOf(const QString& folder, const QStringList& drives) {
    const QString clean = QDir::cleanPath(folder);
    QString best;
    for (const QString& drive : drives)
        if (IsWithin(clean, drive) && drive.size() > best.size())
            best = drive;
    return best;
}

QString NearestExistingFolder(const QString& folder) {
    // A relative folder is first resolved against the process's current folder. Each step drops
    // the last component, so /media/usb/reports with the stick removed climbs to /media/usb, then
    // to /media, and stops at the first one that is a folder.
    QString candidate = QDir::cleanPath(QDir(folder).absolutePath());
    while (!QFileInfo(candidate).isDir()) {
        const QString parent = QFileInfo(candidate).path();
        // The root's parent is the root itself, so reaching it without finding a folder ends the
        // climb there.
        if (parent == candidate)
            return QDir::rootPath();
        candidate = parent;
    }
    return candidate;
}
