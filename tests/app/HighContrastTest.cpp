// The display's colours against its background, as the main window shows them: the default colours as they
// always were, and with high contrast (Options) every text at 4.5:1 or more.

#include "options/OptionsForm.h"
#include "support/ExerciseFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace {

// WCAG 2's relative luminance of a colour and the contrast ratio of two.
double Luminance(const QColor& color) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) + 0.0722 * linear(color.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class HighContrastTest : public ExerciseFixture {
protected:
    // Opens the options from the menu, sets high contrast on or off and presses OK.
    void SetHighContrast(bool on) {
        form->SetModalRunner([on](QDialog& dialog) {
            auto& options = dynamic_cast<OptionsForm&>(dialog);
            options.show();
            options.HighContrastCheck->setChecked(on);
            options.OKButton->click();
        });
        ui->mnuOptionsItem->trigger();
    }

    struct Shown {
        QColor back;
        QColor text;
        QColor right;
        QColor wrong;
    };
    // The colours the display shows: its background, the key, and "Right!" and "Wrong" as the answers leave
    // them.
    Shown ColorsShown() {
        auto textOf = [](const QLabel* label) { return label->palette().color(QPalette::WindowText); };
        Shown shown;
        shown.back = ui->DisplayArea->palette().color(QPalette::Window);
        Select(0, 0, 0);
        ui->StartButton->click();
        shown.text = textOf(ui->KeyLabel);
        ui->StartButton->click();
        AnswerRight();
        EXPECT_EQ(ui->RightWrongLabel->text(), "Right!");
        shown.right = textOf(ui->RightWrongLabel);
        ui->StartButton->click();
        AnswerWrong();
        EXPECT_EQ(ui->RightWrongLabel->text(), "Wrong");
        shown.wrong = textOf(ui->RightWrongLabel);
        return shown;
    }
};

TEST_F(HighContrastTest, TheDefaultColoursStayAsTheyWere) {
    const Shown shown = ColorsShown();
    EXPECT_EQ(shown.back, QColor(0, 0, 192));
    EXPECT_EQ(shown.text, QColor(192, 255, 255));
    EXPECT_EQ(shown.right, QColor(192, 255, 255));
    EXPECT_EQ(shown.wrong, QColor(255, 0, 0));
    EXPECT_NEAR(ContrastRatio(shown.wrong, shown.back), 2.98, 0.005) << "red on the default blue";
}

TEST_F(HighContrastTest, WithHighContrastEveryTextReadsAtFourAndAHalfToOne) {
    // Colours the student chose that read badly: grey on grey.
    root->Settings().backColor = 0x808080;
    root->Settings().textColor = 0x909090;
    SetHighContrast(true);
    EXPECT_TRUE(root->Settings().highContrast);
    const Shown shown = ColorsShown();
    const struct {
        const char* text;
        QColor color;
    } rows[] = {{"the key and score", shown.text}, {"Right!", shown.right}, {"Wrong", shown.wrong}};
    for (const auto& row : rows)
        EXPECT_GE(ContrastRatio(row.color, shown.back), 4.5) << row.text;
    EXPECT_NE(shown.wrong, shown.right) << "Wrong is told apart by its colour too";

    // Off again, the colours the student chose come back.
    SetHighContrast(false);
    EXPECT_EQ(root->Settings().backColor, 0x808080u);
    EXPECT_EQ(ui->DisplayArea->palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_EQ(ui->KeyLabel->palette().color(QPalette::WindowText), QColor(144, 144, 144));
}

TEST_F(HighContrastTest, TheOptionsShowTheSettingAgainAndItsSampleAndApplyItOnlyOnOK) {
    SetHighContrast(true);
    bool seen = false;
    form->SetModalRunner([&](QDialog& dialog) {
        auto& options = dynamic_cast<OptionsForm&>(dialog);
        seen = true;
        EXPECT_TRUE(options.HighContrastCheck->isChecked());
        EXPECT_EQ(options.SampleBox->palette().color(QPalette::Window), QColor(0, 0, 0));
        EXPECT_FALSE(options.ScreenTextButton->isEnabled()) << "the chosen colours wait meanwhile";
        options.HighContrastCheck->setChecked(false);
        EXPECT_EQ(options.SampleBox->palette().color(QPalette::Window), QColor(0, 0, 192));
        EXPECT_TRUE(options.ScreenTextButton->isEnabled());
        options.CancelButton->click();
    });
    ui->mnuOptionsItem->trigger();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(root->Settings().highContrast) << "Cancel changes nothing";
    EXPECT_EQ(ui->DisplayArea->palette().color(QPalette::Window), QColor(0, 0, 0));
}

} // namespace
