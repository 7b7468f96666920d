#pragma once
// Files of fixed-length records, read and replaced safely. Every failure comes back as a classic file-error
// number (through ClassicFileError); nothing here shows a message.
//
// Reading never blocks on a FIFO and never follows anything but a plain file; it holds one record at a time,
// whatever the file's size. Replacing is all or nothing: the bytes go to a new file in the same folder,
// which has no name until it is whole where the file system allows, and reach the disk before a rename puts
// that file in the target's place, so a failed or killed save (a full disk, say) leaves the previous file
// exactly as it was. A temporary file that a killed save left behind is removed by the next save in its
// folder. Nothing is ever written through a symbolic link or into anything but a plain file. Paths are
// spelled as core/FileNames decodes them.

#include <QByteArray>
#include <QString>
#include <functional>

namespace SafeFile {

// Hands the file's records of `recordSize` bytes to `record` one at a time, from the first, until less than
// a whole record is left or `record` returns false. A file that does not exist is created empty first,
// unless `createMissing` is false. 0 or a classic file-error number.
int ReadRecords(const QString& path, int recordSize, const std::function<bool(const char* record)>& record,
                bool createMissing = true);

// Makes `path` hold exactly `bytes`. 0 or a classic file-error number; on failure the file is untouched and
// no temporary file is left behind.
int Replace(const QString& path, const QByteArray& bytes);

} // namespace SafeFile
