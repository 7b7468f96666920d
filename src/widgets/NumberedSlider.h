#pragma once
// A slider over positions counted from 0 (a MIDI channel, a program number) that its window shows counted
// from 1: assistive technology reads and sets the value as the window shows it, so a screen reader says
// "channel 1" where the label says 1, not 0.

#include <QSlider>

class NumberedSlider : public QSlider {
    Q_OBJECT
public:
    // What the first position is shown as.
    static constexpr int kFirstNumber = 1;

    explicit NumberedSlider(Qt::Orientation orientation, QWidget* parent = nullptr);
};
