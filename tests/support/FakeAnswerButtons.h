/*
 * Keeps each answer-button caption in an array slot and counts every set, so a test reads captions
 * back without any widgets.
 */
#pragma once
// Twelve answer-button captions, held as text.

#include "core/MainView.h"

#include <array>

class FakeAnswerButtons : public IAnswerButtons {
public:
    std::array<QString, kCount> captions;
    int sets = 0;

    void SetAnsCaption(int index, const QString& caption) override {
        captions.at(index) = caption;
        ++sets;
    }
    QString AnsCaption(int index) const override { return captions.at(index); }
};
