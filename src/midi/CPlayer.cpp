#include "midi/CPlayer.h"

#include "app/Prompts.h"
#include "midi/MidiOutPort.h"

#include <QFile>

CPlayer::CPlayer(IMidiOutPort& port, IPrompts& prompts, QString deviceFile)
    : port_(port), prompts_(prompts), deviceFile_(std::move(deviceFile)) {
    MidiOutOpenPort();
}

CPlayer::~CPlayer() {
    MidiOutClosePort();
}

std::uint32_t CPlayer::CreateMidiMessageOFF(int theNote) const {
    return 0x80u + static_cast<std::uint32_t>(midiChannelOut) + static_cast<std::uint32_t>(theNote) * 0x100u +
           0x7F0000u;
}

std::uint32_t CPlayer::CreateMidiMessageON(int theNote) const {
    return 0x90u + static_cast<std::uint32_t>(midiChannelOut) + static_cast<std::uint32_t>(theNote) * 0x100u +
           0x7F0000u;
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

void CPlayer::SendMidiOut(std::uint32_t theMessage) {
    if (theMessage == 0)
        return;
    port_.ShortMsg(hMidiOut, theMessage);
}

void CPlayer::MidiOutClosePort() {
    port_.Close(hMidiOut);
}

void CPlayer::SendProgramChange(int theProgram) {
    const std::uint32_t message =
        0xC0u + static_cast<std::uint32_t>(midiChannelOut) + static_cast<std::uint32_t>(theProgram) * 0x100u;
    port_.ShortMsg(hMidiOut, message);
}

bool CPlayer::AttemptMidiOutRepair() {
    QFile file(deviceFile_);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // A file with no readable number names no connection: nothing can be closed.
    bool ok = false;
    const std::int32_t handle = file.readLine().trimmed().toInt(&ok);
    file.close();
    if (!ok)
        return false;
    hMidiOut = handle;
    return port_.Close(hMidiOut) == 0;
}

QString CPlayer::FailureText(const QString& cause) {
    QString text = QStringLiteral("I was unable to set up MIDI output.");
    if (!cause.isEmpty())
        text += QChar(13) + cause;
    return text;
}

void CPlayer::MidiOutFailure() {
    prompts_.MsgBox(FailureText(port_.FailureCause()), QStringLiteral("MIDI Configuration Failure"),
                    IPrompts::Buttons::Ok, IPrompts::Icon::Exclamation);
}

void CPlayer::SaveMidiOutNum() {
    // Every step ignores its own failure: a folder that cannot be written simply keeps no (or an old) file.
    QFile::remove(deviceFile_);
    QFile file(deviceFile_);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QByteArray::number(hMidiOut) + "\r\n");
    file.close();
}
