// What the player does with whatever sits under the device file's name.

#include "midi/CPlayer.h"
#include "support/FakeMidiOut.h"
#include "support/FakePrompts.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsFifo(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// A FIFO never has a writer here, so a player that opened it to read would wait for ever.
TEST(CPlayerDeviceFileTest, AFifoUnderTheDeviceFileNameIsTreatedAsNoFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString deviceFile = dir.filePath(QStringLiteral("MTemp.tdx"));
    struct Case {
        const char* what;
        std::deque<int> opens;
        int expectedOpens;
        int failureBoxes;
    } cases[] = {
        {"first open fails: the repair looks for the file", {2}, 1, 1},
        {"first open succeeds: the handle is saved", {0}, 1, 0},
    };
    for (const Case& c : cases) {
        QFile::remove(deviceFile);
        ASSERT_EQ(::mkfifo(QFile::encodeName(deviceFile).constData(), 0600), 0) << c.what;
        FakeMidiOut port;
        FakePrompts prompts;
        port.openResults = c.opens;
        port.closable = {41};
        auto start = std::async(std::launch::async, [&] { CPlayer player(port, prompts, deviceFile); });
        if (start.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            // A watchdog, not a timing check: let the blocked open through so the test can end.
            const int writer = ::open(QFile::encodeName(deviceFile).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
            start.wait();
            ADD_FAILURE() << c.what << ": the player waited on the FIFO";
            continue;
        }
        EXPECT_EQ(port.opens, c.expectedOpens) << c.what;
        EXPECT_EQ(static_cast<int>(prompts.boxes.size()), c.failureBoxes) << c.what;
        if (c.failureBoxes == 0) {
            QFile saved(deviceFile);
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << c.what;
            EXPECT_EQ(saved.readAll(), QByteArray("96\r\n")) << c.what;
        } else {
            EXPECT_TRUE(IsFifo(deviceFile)) << c.what << ": the FIFO was not the player's to remove";
        }
    }
}

} // namespace
