// The controls a label names are named by it for assistive technology, and the sliders' values read as the
// labels show them: through the accessible interfaces a screen reader reads, on the real windows.

#include "midi/PlaybackForm.h"
#include "options/OptionsForm.h"
#include "support/ExerciseFixture.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>

namespace {

class LabelledControlsTest : public ExerciseFixture {
protected:
    static QAccessibleInterface* Accessible(QWidget* widget) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        EXPECT_NE(face, nullptr);
        return face;
    }
    // The last number a label shows.
    static int NumberIn(const QLabel* label) {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("(\\d+)$")).match(label->text());
        EXPECT_TRUE(match.hasMatch()) << label->text().toStdString();
        return match.captured(1).toInt();
    }
};

TEST_F(LabelledControlsTest, ThePlaybackSlidersAreNamedAndReadAsTheirLabelsShowThem) {
    ui->mnuPlayback->trigger();
    PlaybackForm* settings = form->playbackForm();
    ASSERT_NE(settings, nullptr);
    struct Case {
        QSlider* slider;
        QLabel* label;
        const char* name;
        int last;
    } cases[] = {
        {settings->MIDISlider, settings->ChannelLabel, "Output MIDI Channel", 16},
        {settings->ProgramSlider, settings->ProgramLabel, "Program", 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* slider = Accessible(c.slider);
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->role(), QAccessible::Slider);
        EXPECT_EQ(slider->text(QAccessible::Name), QString::fromLatin1(c.name));
        QAccessibleValueInterface* value = slider->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->minimumValue().toInt(), 1);
        EXPECT_EQ(value->maximumValue().toInt(), c.last);
        // Moved by keys, as a student moves it, to the first, a middle and the last place.
        for (Qt::Key key : {Qt::Key_Home, Qt::Key_PageUp, Qt::Key_Right, Qt::Key_End}) {
            QTest::keyClick(c.slider, key);
            const int shown = NumberIn(c.label);
            EXPECT_EQ(value->currentValue().toInt(), shown) << c.label->text().toStdString();
            EXPECT_EQ(slider->text(QAccessible::Value), QString::number(shown));
        }
        // A value set by assistive technology is the number the label then shows.
        value->setCurrentValue(7);
        EXPECT_EQ(NumberIn(c.label), 7);
        EXPECT_EQ(value->currentValue().toInt(), 7);
    }
    // The instrument's name, shown under the program's number, is the program slider's description.
    EXPECT_EQ(Accessible(settings->ProgramSlider)->text(QAccessible::Description),
              settings->InstrumentLabel->text());
}

TEST_F(LabelledControlsTest, TheOptionsFoldersAreNamedByTheirLabelsAndTheDefaultButtonsToldApart) {
    OptionsForm options(
        dialog, [](QDialog&) {}, root->Settings(), [] {}, form);
    options.show();
    for (auto [field, label] : {std::pair{options.ProgressLocText, options.ProgressLocLabel},
                                std::pair{options.CustomLocText, options.CustomLocLabel}}) {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_EQ(Accessible(field)->text(QAccessible::Name), label->text());
        // And the label is among the field's labels for assistive technology (with its frame's title).
        bool labelled = false;
        for (const auto& [other, relation] : Accessible(field)->relations(QAccessible::Label))
            labelled = labelled || other->object() == label;
        EXPECT_TRUE(labelled);
    }
    EXPECT_EQ(Accessible(options.DefaultTextButton)->text(QAccessible::Name), "Default Text Color");
    EXPECT_EQ(Accessible(options.DefaultBgButton)->text(QAccessible::Name), "Default Background Color");
    // What they show stays as it was.
    EXPECT_EQ(options.DefaultTextButton->text(), "Default");
    EXPECT_EQ(options.DefaultBgButton->text(), "Default");
}

} // namespace
