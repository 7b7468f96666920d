/*
 * Builds the playback settings dialog, lays its controls out in twips, and keeps its own working
 * copies of the channel, program and chord duration in the chosen* fields. Load copies the
 * player's channel and program and the chord duration into those fields, and Paint pushes them
 * into the sliders, labels and radio buttons. Slider moves, Sample and Send talk to the player,
 * and OK writes the copies back. Each Expose of the native window calls Paint, so a program slider
 * that was moved but neither sent nor sampled snaps back. A close that comes while the sample is
 * sounding is postponed until the sound has ended.
 */
#include "midi/PlaybackForm.h"

#include "core/Clock.h"
#include "core/Globals.h"
#include "midi/CPlayer.h"
#include "midi/GeneralMidi.h"
#include "widgets/HelpLink.h"
#include "widgets/NumberedSlider.h"
#include "widgets/TextFit.h"
#include "widgets/WindowGeometry.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QWindow>

namespace {

// The channel slider runs from 0 to 15 and the captions show 1 to 16.
constexpr int kChannels = 16;
// Page Up, Page Down or a click in the groove moves either slider by this many steps.
constexpr int kLargeStep = 5;
// The two keys the Sample button plays together.
constexpr int kSampleLow = 60;
constexpr int kSampleHigh = 67;
// Translated where they are shown, in the window's context.
constexpr const char* kDurationCaptions[] = {
    QT_TRANSLATE_NOOP("PlaybackForm", ".5 Second"),
    QT_TRANSLATE_NOOP("PlaybackForm", "1 Second"),
    QT_TRANSLATE_NOOP("PlaybackForm", "1.5 Seconds"),
    QT_TRANSLATE_NOOP("PlaybackForm", "2 Seconds"),
};

// The parent owns the label through Qt's parent-child tree and deletes it with the dialog.
QLabel* MakeCentredLabel(QWidget* parent, const char* name, QRect rect) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Channels and programs are counted from 0 here and shown from 1, by the labels and to assistive technology.
QSlider* MakeSlider(QWidget* parent, const char* name, const QString& spokenName, int maximum,
                    int tickInterval, QRect rect) {
    // Range 0..maximum, so the channel slider gets 0-15 and the program slider 0-127.
    auto* slider = new NumberedSlider(Qt::Horizontal, parent);
    slider->setAccessibleName(spokenName);
    slider->setObjectName(QString::fromLatin1(name));
    slider->setGeometry(rect);
    slider->setRange(0, maximum);
    slider->setSingleStep(1);
    slider->setPageStep(kLargeStep);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(tickInterval);
    return slider;
}

} // namespace

PlaybackForm::PlaybackForm(CPlayer& player, IClock& clock, Preferences& preferences, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      player_(player), clock_(clock), preferences_(preferences) {
    setObjectName(QStringLiteral("PlaybackForm"));
    setWindowTitle(tr("Playback Settings"));
    setModal(false);
    setFixedSize(TwipsToPixels(5175), TwipsToPixels(4335));

    ChannelLabel = MakeCentredLabel(this, "ChannelLabel", TwipsRect(120, 120, 4935, 255));
    MIDISlider = MakeSlider(this, "MIDISlider", tr("Output MIDI Channel"), kChannels - 1, 1,
                            TwipsRect(120, 420, 4935, 375));
    ProgramLabel = MakeCentredLabel(this, "ProgramLabel", TwipsRect(120, 960, 4935, 255));
    InstrumentLabel = MakeCentredLabel(this, "InstrumentLabel", TwipsRect(120, 1215, 4935, 255));
    ProgramSlider =
        MakeSlider(this, "ProgramSlider", tr("Program"), kPrograms - 1, 8, TwipsRect(120, 1560, 4935, 375));
    SampleButton = MakeButton(this, "SampleButton", tr("Sample"), TwipsRect(1080, 2040, 1335, 375));
    SendButton = MakeButton(this, "SendButton", tr("Send"), TwipsRect(2760, 2040, 1335, 375));

    DurationFrame = new QGroupBox(tr("Chord Duration"), this);
    DurationFrame->setObjectName(QStringLiteral("DurationFrame"));
    DurationFrame->setGeometry(TwipsRect(120, 2580, 3375, 1575));
    // The options are stacked 300 twips apart, so option 2 sits at y = 900. Each one's lambda
    // captures its own index: checking option 2 sets chosenDuration to kDurations[2] = 1500 ms.
    for (size_t i = 0; i < timeOption.size(); ++i) {
        auto* option = new QRadioButton(tr(kDurationCaptions[i]), DurationFrame);
        option->setObjectName(QStringLiteral("timeOption%1").arg(i));
        option->setGeometry(TwipsRect(240, 300 + 300 * static_cast<int>(i), 2895, 255));
        connect(option, &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked)
                chosenDuration = kDurations[i];
        });
        timeOption[i] = option;
    }
    // Starts on the 1-second option; the Paint inside Load then sets whichever option matches the
    // preferences.
    timeOption[1]->setChecked(true);

    OKButton = MakeDefaultButton(this, "OKButton", tr("OK"), TwipsRect(3720, 2640, 1335, 375));
    CancelButton = MakeButton(this, "CancelButton", tr("Cancel"), TwipsRect(3720, 3120, 1335, 375));
    HelpButton = MakeButton(this, "HelpButton", tr("Help"), TwipsRect(3720, 3600, 1335, 375));
    LinkHelp(*HelpButton, HelpTopic::Playback);

    // Moves by mouse, keyboard or assistive technology all report a changed value.
    connect(MIDISlider, &QSlider::valueChanged, this, [this](int value) {
        // The channel is committed as soon as the slider moves, so repaints keep it; the program
        // is committed only by Send or OK.
        chosenChannel = value;
        ShowChannel(value);
    });
    // This only relabels; chosenProgram stays as it was, so the next Paint moves the slider back.
    connect(ProgramSlider, &QSlider::valueChanged, this, &PlaybackForm::ShowProgram);
    connect(SampleButton, &QPushButton::clicked, this, &PlaybackForm::Sample);
    connect(SendButton, &QPushButton::clicked, this, &PlaybackForm::Send);
    connect(OKButton, &QPushButton::clicked, this, &PlaybackForm::OK);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // The sliders rewrite the labels: room for every channel, program and instrument, and for the longest
    // preset name a SoundFont can hold (twenty characters).
    QStringList channels;
    for (int channel = 0; channel < kChannels; ++channel)
        channels << ChannelCaption(channel);
    QStringList programs;
    // Twenty 'W's reserve the width of the longest possible preset name, whatever the instrument
    // names turn out to be.
    QStringList instruments{QString(20, QLatin1Char('W'))};
    for (int program = 0; program < kPrograms; ++program) {
        programs << ProgramCaption(program);
        instruments << player_.InstrumentName(program);
    }
    AddLaterTexts(*ChannelLabel, channels);
    AddLaterTexts(*ProgramLabel, programs);
    AddLaterTexts(*InstrumentLabel, instruments);
    FitToTexts(*this);
    // Runs last, so that the values and the centring apply to the size the dialog was fitted to.
    Load();
}

void PlaybackForm::Load() {
    chosenChannel = player_.midiChannelOut;
    chosenProgram = player_.midiProgram;
    chosenDuration = preferences_.chordDuration;
    Paint();
    CenterOnScreen(*this);
}

void PlaybackForm::Paint() {
    MIDISlider->setValue(chosenChannel);
    ProgramSlider->setValue(chosenProgram);
    ShowChannel(MIDISlider->value());
    ShowProgram(ProgramSlider->value());
    // A duration none of the options stands for leaves them all clear.
    int index = -1;
    for (size_t i = 0; i < kDurations.size(); ++i)
        if (kDurations[i] == chosenDuration)
            index = static_cast<int>(i);
    for (size_t i = 0; i < timeOption.size(); ++i) {
        // Exclusivity is switched off around each call, because an auto-exclusive button that is
        // checked cannot be unchecked, and clearing all four would fail.
        timeOption[i]->setAutoExclusive(false);
        timeOption[i]->setChecked(static_cast<int>(i) == index);
        timeOption[i]->setAutoExclusive(true);
    }
}

QString PlaybackForm::ChannelCaption(int channel) {
    return tr("Output MIDI Channel: %1").arg(channel + 1);
}

QString PlaybackForm::ProgramCaption(int program) {
    return tr("Program: %1").arg(program + 1);
}

void PlaybackForm::ShowChannel(int value) {
    ChannelLabel->setText(ChannelCaption(value));
}

void PlaybackForm::ShowProgram(int value) {
    ProgramLabel->setText(ProgramCaption(value));
    InstrumentLabel->setText(player_.InstrumentName(value));
    ProgramSlider->setAccessibleDescription(InstrumentLabel->text());
}

void PlaybackForm::Sample() {
    // A click while the sample still sounds is ignored, so samples never overlap.
    if (player_.Sounding())
        return;
    // For the lifetime of this scope the player reports itself as sounding; closeEvent relies on
    // that.
    const CPlayer::SoundingScope sounding(player_);
    // The slider's program, for a moment: afterwards the device is back on the chosen one.
    player_.SendProgramChange(ProgramSlider->value());
    const int sample[] = {kSampleLow, kSampleHigh};
    const CPlayer::SoundingNotes notes = player_.NotesOn(sample);
    // The notes sound for kSampleMs between NotesOn and NotesOff, whatever chord duration is
    // chosen.
    clock_.Sleep(kSampleMs);
    player_.NotesOff(notes);
    // Puts the device back on the committed program, so sampling never changes what the chords
    // play with.
    player_.SendProgramChange(chosenProgram);
}

void PlaybackForm::closeEvent(QCloseEvent* event) {
    if (player_.Sounding()) {
        event->ignore();
        // The QPointer turns the callback into a no-op if the dialog is gone by then. The queued
        // call runs close later from the event loop, so closeEvent does not run again from inside
        // the callback.
        player_.AfterSound([self = QPointer<PlaybackForm>(this)] {
            if (self)
                QMetaObject::invokeMethod(self, &QWidget::close, Qt::QueuedConnection);
        });
        return;
    }
    QDialog::closeEvent(event);
}

void PlaybackForm::Send() {
    // Sending commits the program: later repaints keep it.
    chosenProgram = ProgramSlider->value();
    player_.SendProgramChange(chosenProgram);
}

void PlaybackForm::OK() {
    // The channel first, so that the program change goes out on the new one.
    player_.midiChannelOut = chosenChannel;
    player_.midiProgram = chosenProgram;
    preferences_.chordDuration = chosenDuration;
    // Sent after the player's channel has been updated, so the program change goes to the newly
    // chosen channel.
    player_.SendProgramChange(chosenProgram);
    accept();
}

void PlaybackForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The window system exposes the window again whenever something that covered it goes away; that is
    // the repaint the settings are put back on. The controls' own updates do not count.
    if (!watchingWindow_ && windowHandle()) {
        windowHandle()->installEventFilter(this);
        watchingWindow_ = true;
    }
}

bool PlaybackForm::eventFilter(QObject* watched, QEvent* event) {
    // Only Expose events of the native window trigger Paint; the event then goes on to the base
    // class as usual.
    if (watched == windowHandle() && event->type() == QEvent::Expose)
        Paint();
    return QDialog::eventFilter(watched, event);
}
