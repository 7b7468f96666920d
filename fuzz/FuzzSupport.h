#pragma once
// What every reader harness needs around the model it checks: stopping with a message, plain file access that
// does not go through the code under test, and a scratch folder of its own.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "\n%s: %s\n", program_invocation_short_name, what.c_str());
    std::fflush(stderr);
    std::abort();
}

// The message is only built when the check fails.
#define CHECK(condition, what)                                                                               \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            Fail(what);                                                                                      \
    } while (false)

inline std::string ReadFile(const std::filesystem::path& path) {
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly))
        Fail("cannot read " + path.string());
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fclose(file) != 0)
        Fail("cannot write " + path.string());
}

inline QString QtPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// The harness's scratch folder: made once, under TMPDIR (scripts/fuzz points that at memory), and removed
// at exit, crash or not.
inline std::filesystem::path scratch;

inline void RemoveScratch() {
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

inline void MakeScratch() {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    std::string name = ((error ? std::filesystem::path("/tmp") : base) / "triadix-fuzz-XXXXXX").string();
    if (!mkdtemp(name.data()))
        Fail("cannot make a scratch folder " + name);
    scratch = name;
    std::atexit(RemoveScratch);
}
