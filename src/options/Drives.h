#pragma once
// What the folder browser offers as drives on a machine without drive letters: the mounted volumes a user
// keeps folders on, with the root and the home folder first. And where a stored folder opens when it is no
// longer there.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct MountEntry {
    QString device;
    QString folder;
    QString type;
};

// The entries of a mount table in the form of /proc/mounts (device, folder, type, options, two numbers per
// line; a space, tab, newline or backslash inside a field written as a three-digit octal escape).
std::vector<MountEntry> ParseMounts(const QString& table);

// Whether a mounted file system holds a user's folders, rather than being the kernel's view of itself
// (proc, sysfs, cgroups, device nodes), the run-time state under /run or a container's private layers.
bool IsUserVolume(const MountEntry& entry);

// The drive list: the root, the home folder, then the other user volumes by name, each once; a mount
// point that is not a folder (a file mounted over another) is left out.
QStringList DriveList(const QString& mountTable, const QString& home,
                      const std::function<bool(const QString&)>& isFolder);

// The drive list of this machine, from /proc/self/mounts and the user's home folder.
QStringList MachineDrives();

// The drive a folder is on: the longest drive of the list that holds it; empty when none does.
QString DriveOf(const QString& folder, const QStringList& drives);

// The folder if it exists, otherwise its nearest parent that does; the root when none of it is left.
QString NearestExistingFolder(const QString& folder);
