/*
 * Checks ClassicFileError, which turns a platform errno value or a std::error_code into a classic
 * numbered file error, several errno values sharing one number. Given a path, ENOENT splits on
 * whether the containing folder exists. An errno value with no classic meaning is returned as is,
 * unless it equals a classic number.
 */
#include "core/FileErrors.h"

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

TEST(ClassicFileErrorTest, PlatformFailuresBecomeClassicNumbers) {
    const std::pair<int, int> rows[] = {
        {ENOENT, 53}, {ENOTDIR, 76},      {EACCES, 70}, {EPERM, 70},  {EROFS, 70},
        {ENOSPC, 61}, {EDQUOT, 61},       {EMFILE, 67}, {ENFILE, 67}, {EIO, 57},
        {EEXIST, 58}, {EBUSY, 55},        {ENODEV, 68}, {ENXIO, 68},  {EAGAIN, 71},
        {EISDIR, 75}, {ENAMETOOLONG, 75}, {ELOOP, 75},  {EBADF, 54},
    };
    for (const auto& [err, number] : rows)
        EXPECT_EQ(ClassicFileError(err), number) << "errno " << err;
    EXPECT_EQ(ClassicFileError(std::make_error_code(std::errc::no_space_on_device)), 61);
}

TEST(ClassicFileErrorTest, MissingFolderIsAMissingPath) {
    QTemporaryDir dir;
    EXPECT_EQ(ClassicFileError(ENOENT, dir.filePath(QStringLiteral("Anna.tdp"))), 53);
    // The temporary folder exists but "gone" inside it does not, so the second lookup reports 76,
    // Path Not Found, instead of 53.
    EXPECT_EQ(ClassicFileError(ENOENT, dir.filePath(QStringLiteral("gone/Anna.tdp"))), 76);
}

TEST(ClassicFileErrorTest, OtherFailuresKeepTheirOwnNumberUnlessItReadsAsAClassicOne) {
    EXPECT_EQ(ClassicFileError(ECONNREFUSED), ECONNREFUSED);
    // A foreign value that happens to equal a classic number is mapped to 57 so it cannot be
    // misread.
    EXPECT_EQ(ClassicFileError(EBADR), 57) << "errno 53 must not read as File Not Found";
}

} // namespace
