#include "midi/CPlayer.h"

#include "core/MidiOutPort.h"
#include "core/Prompts.h"
#include "midi/GeneralMidi.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The device file holds one short number; more than this is not a device file of ours.
constexpr qint64 kLongestLine = 64;
// Every note starts and ends at full velocity: the chords are compared by ear, never by loudness.
constexpr int kVelocity = 127;

} // namespace

CPlayer::CPlayer(IMidiOutPort& port, IPrompts& prompts, QString deviceFile)
    : port_(port), prompts_(prompts), deviceFile_(std::move(deviceFile)) {
    MidiOutOpenPort();
}

CPlayer::~CPlayer() {
    MidiOutClosePort();
}

void CPlayer::MidiOutOpenPort() {
    if (port_.Open(hMidiOut) == 0) {
        SaveMidiOutNum();
        return;
    }
    if (!AttemptMidiOutRepair()) {
        MidiOutFailure();
        return;
    }
    // After a repaired open the device file keeps the number of the connection the repair just closed.
    if (port_.Open(hMidiOut) != 0)
        MidiOutFailure();
}

CPlayer::SoundingNotes CPlayer::NotesOn(std::span<const int> keys) {
    SoundingNotes notes{midiChannelOut, {keys.begin(), keys.end()}};
    if (!notes.keys.empty())
        port_.NotesOn(hMidiOut, notes.channel, notes.keys, kVelocity);
    return notes;
}

void CPlayer::NotesOff(const SoundingNotes& notes) {
    if (!notes.keys.empty())
        port_.NotesOff(hMidiOut, notes.channel, notes.keys, kVelocity);
}

void CPlayer::MidiOutClosePort() {
    port_.Close(hMidiOut);
}

void CPlayer::SendProgramChange(int program) {
    port_.ProgramChange(hMidiOut, midiChannelOut, program);
}

QString CPlayer::SoundFontPath() const {
    return port_.SoundFontPath(hMidiOut);
}

QString CPlayer::InstrumentName(int program) const {
    const QString own = port_.PresetName(hMidiOut, program);
    return own.isEmpty() ? GeneralMidiName(program) : own;
}

bool CPlayer::AttemptMidiOutRepair() {
    // Only a plain file is the device file: anything else under its name (a FIFO would hold the open until a
    // writer came, for ever at start-up) counts as no file.
    const int fd =
        ::open(QFile::encodeName(deviceFile_).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    QFile file;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly | QIODevice::Text, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    // A file with no readable number names no connection: nothing can be closed.
    bool ok = false;
    const std::int32_t handle = file.readLine(kLongestLine).trimmed().toInt(&ok);
    file.close();
    if (!ok)
        return false;
    hMidiOut = handle;
    return port_.Close(hMidiOut) == 0;
}

QString CPlayer::FailureText(const QString& cause) {
    if (cause.isEmpty())
        return tr("I was unable to set up MIDI output.");
    return tr("I was unable to set up MIDI output.\n%1").arg(cause);
}

void CPlayer::MidiOutFailure() {
    prompts_.MsgBox(FailureText(port_.FailureCause()), tr("MIDI Configuration Failure"),
                    IPrompts::Buttons::Ok, IPrompts::Icon::Exclamation);
}

void CPlayer::SaveMidiOutNum() {
    // Every step ignores its own failure: a folder that cannot be written simply keeps no (or an old) file.
    // Whatever could not be removed and is not a plain file is left alone: never written through, never
    // waited on.
    const QByteArray path = QFile::encodeName(deviceFile_);
    ::unlink(path.constData());
    struct stat info {};
    if (::lstat(path.constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::ftruncate(fd, 0) == 0) {
        const QByteArray line = QByteArray::number(hMidiOut) + "\r\n";
        [[maybe_unused]] const ssize_t written =
            ::write(fd, line.constData(), static_cast<size_t>(line.size()));
    }
    ::close(fd);
}

void CPlayer::AfterSound(std::function<void()> then) {
    if (!then)
        return;
    if (!Sounding()) {
        then();
        return;
    }
    afterSound_.push_back(std::move(then));
}

CPlayer::SoundingScope::SoundingScope(CPlayer& player) : player_(player) {
    ++player_.sounding_;
}

CPlayer::SoundingScope::~SoundingScope() {
    if (--player_.sounding_ > 0)
        return;
    // What waited may start a sound of its own.
    std::vector<std::function<void()>> waiting;
    waiting.swap(player_.afterSound_);
    for (auto& then : waiting)
        then();
}
