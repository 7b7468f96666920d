#pragma once
// The playback settings: MIDI channel, instrument and chord duration. It works on its own copies and hands
// them to the player and the shared chord duration on OK; Sample and Send let the student hear a program
// before committing. It is not modal: the main window stays usable while it is open.

#include "core/Preferences.h"

#include <QDialog>
#include <array>

class CPlayer;
class IClock;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

class PlaybackForm : public QDialog {
    Q_OBJECT
public:
    // The durations the four options stand for, in milliseconds.
    static constexpr std::array<int, 4> kDurations{500, 1000, 1500, 2000};
    // The sample sounds this long whatever the chord duration.
    static constexpr int kSampleMs = 1000;

    // Loads the settings at once (the player's channel and program, the chord duration) and centres itself.
    PlaybackForm(CPlayer& player, IClock& clock, Preferences& preferences, QWidget* parent = nullptr);

    QLabel* ChannelLabel;
    QSlider* MIDISlider;
    QLabel* ProgramLabel;
    // The instrument's name under its number.
    QLabel* InstrumentLabel;
    QSlider* ProgramSlider;
    QPushButton* SampleButton;
    QPushButton* SendButton;
    QGroupBox* DurationFrame;
    std::array<QRadioButton*, 4> timeOption{};
    QPushButton* OKButton;
    QPushButton* CancelButton;
    QPushButton* HelpButton;

    int chosenChannel = 0;
    // The program last sent (or the player's at load); the program slider alone does not change it.
    int chosenProgram = 0;
    int chosenDuration = 0;

    void Load();
    // What every repaint of the window does: the sliders go back to the chosen channel and program, so a
    // program that was neither sent nor sampled is undone.
    void Paint();
    void Sample();
    void Send();
    void OK();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A close while the sample sounds waits until it has ended: the window must outlive its own sample.
    void closeEvent(QCloseEvent* event) override;

private:
    // The labels' captions for a channel and a program, counted from 0.
    static QString ChannelCaption(int channel);
    static QString ProgramCaption(int program);
    void ShowChannel(int value);
    void ShowProgram(int value);

    CPlayer& player_;
    IClock& clock_;
    // Its chord duration is what OK sets.
    Preferences& preferences_;
    bool watchingWindow_ = false;
};
