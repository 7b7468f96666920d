/*
 * Builds the options dialog, in which the user edits copies of the two folders, the two colours
 * and the high-contrast switch. The copies are written to the shared Preferences only on OK. The
 * constructor places the widgets, wires each button, then loads the copies from the preferences
 * and shows them. Colour buttons go through ChooseColor to the common dialog and repaint the
 * sample. Browse buttons open a BrowseForm through the modal runner and show the folder it
 * returns. Cancel rejects and leaves the preferences as they were.
 */
#include "options/OptionsForm.h"

#include "core/CommonDialog.h"
#include "core/Globals.h"
#include "options/BrowseForm.h"
#include "widgets/BgrColor.h"
#include "widgets/HelpLink.h"
#include "widgets/TextFit.h"
#include "widgets/WindowGeometry.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect rect) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect);
    return label;
}

// The folders are shown here and changed by Browse alone; nothing typed is taken.
QLineEdit* MakeFolderBox(QWidget* parent, const char* name, QRect rect) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(rect);
    box->setReadOnly(true);
    return box;
}

// Native separators are for display only; the stored folder keeps its own. The cursor goes to the
// start so that a long path shows its beginning, and the tooltip carries the whole path.
void ShowFolder(QLineEdit* box, const QString& folder) {
    box->setText(QDir::toNativeSeparators(folder));
    box->setCursorPosition(0);
    box->setToolTip(box->text());
}

} // namespace

OptionsForm::OptionsForm(CommonDialog& dialog, ModalRunner runModal, Preferences& preferences,
                         ApplyColors applyColors, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      dialog_(dialog), runModal_(std::move(runModal)), preferences_(preferences),
      applyColors_(std::move(applyColors)) {
    setObjectName(QStringLiteral("OptionsForm"));
    setWindowTitle(tr("Options"));
    setModal(true);
    // The dialog's size is fixed, and every widget is placed at an absolute position rather than
    // in a layout.
    setFixedSize(TwipsToPixels(5655), TwipsToPixels(4215));

    FileLocFrame = new QGroupBox(tr("File Locations"), this);
    FileLocFrame->setObjectName(QStringLiteral("FileLocFrame"));
    FileLocFrame->setGeometry(TwipsRect(120, 120, 5415, 1695));
    ProgressLocLabel =
        MakeLabel(FileLocFrame, "ProgressLocLabel", tr("Progress Reports:"), TwipsRect(120, 300, 3975, 255));
    ProgressLocText = MakeFolderBox(FileLocFrame, "ProgressLocText", TwipsRect(120, 570, 3975, 315));
    ProgressLocBrowse =
        MakeButton(FileLocFrame, "ProgressLocBrowse", tr("Browse..."), TwipsRect(4215, 555, 1095, 345));
    CustomLocLabel =
        MakeLabel(FileLocFrame, "CustomLocLabel", tr("Custom Exercises:"), TwipsRect(120, 990, 3975, 255));
    CustomLocText = MakeFolderBox(FileLocFrame, "CustomLocText", TwipsRect(120, 1260, 3975, 315));
    CustomLocBrowse =
        MakeButton(FileLocFrame, "CustomLocBrowse", tr("Browse.."), TwipsRect(4215, 1245, 1095, 345));
    // The labels name the folder fields for assistive technology.
    ProgressLocLabel->setBuddy(ProgressLocText);
    CustomLocLabel->setBuddy(CustomLocText);

    ScreenColorsFrame = new QGroupBox(tr("Screen Colors"), this);
    ScreenColorsFrame->setObjectName(QStringLiteral("ScreenColorsFrame"));
    ScreenColorsFrame->setGeometry(TwipsRect(120, 1920, 3855, 2175));
    ScreenTextButton =
        MakeButton(ScreenColorsFrame, "ScreenTextButton", tr("Text..."), TwipsRect(120, 300, 1455, 375));
    DefaultTextButton =
        MakeButton(ScreenColorsFrame, "DefaultTextButton", tr("Default"), TwipsRect(1680, 300, 1095, 375));
    // Both Default buttons show the same text, so each gets a name that says which colour it
    // resets.
    DefaultTextButton->setAccessibleName(tr("Default Text Color"));
    ScreenBgButton =
        MakeButton(ScreenColorsFrame, "ScreenBgButton", tr("Background..."), TwipsRect(120, 780, 1455, 375));
    DefaultBgButton =
        MakeButton(ScreenColorsFrame, "DefaultBgButton", tr("Default"), TwipsRect(1680, 780, 1095, 375));
    DefaultBgButton->setAccessibleName(tr("Default Background Color"));
    SampleBox = new QFrame(ScreenColorsFrame);
    SampleBox->setObjectName(QStringLiteral("SampleBox"));
    SampleBox->setGeometry(TwipsRect(120, 1260, 3615, 795));
    SampleBox->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SampleBox->setAutoFillBackground(true);
    // Created after SampleBox has its geometry, so the label covers the whole box and its centred
    // text sits in the middle of the box.
    SampleLabel = MakeLabel(SampleBox, "SampleLabel", tr("Sample"), SampleBox->rect());
    SampleLabel->setAlignment(Qt::AlignCenter);
    QFont sampleFont(QStringLiteral("Arial"));
    sampleFont.setPointSizeF(14.25);
    SampleLabel->setFont(sampleFont);

    OKButton = MakeDefaultButton(this, "OKButton", tr("OK"), TwipsRect(4200, 2040, 1335, 375));
    CancelButton = MakeButton(this, "CancelButton", tr("Cancel"), TwipsRect(4200, 2520, 1335, 375));
    HelpButton = MakeButton(this, "HelpButton", tr("Help"), TwipsRect(4200, 3000, 1335, 375));
    LinkHelp(*HelpButton, HelpTopic::Options);
    HighContrastCheck = new QCheckBox(tr("High contrast"), this);
    HighContrastCheck->setObjectName(QStringLiteral("HighContrastCheck"));
    HighContrastCheck->setGeometry(TwipsRect(4020, 3720, 1515, 255));

    // A cancelled colour dialog leaves both the colour and the sample as they were.
    connect(ScreenTextButton, &QPushButton::clicked, this, [this] {
        if (ChooseColor(textColor))
            PaintSample();
    });
    connect(DefaultTextButton, &QPushButton::clicked, this, [this] {
        textColor = kDefaultTextColor;
        PaintSample();
    });
    connect(ScreenBgButton, &QPushButton::clicked, this, [this] {
        if (ChooseColor(bgColor))
            PaintSample();
    });
    connect(DefaultBgButton, &QPushButton::clicked, this, [this] {
        bgColor = kDefaultBackColor;
        PaintSample();
    });
    // OptionsBrowsePath writes the chosen folder into progFileLoc itself; the box is refreshed
    // only when a folder was chosen.
    connect(ProgressLocBrowse, &QPushButton::clicked, this, [this] {
        if (OptionsBrowsePath(1))
            ShowFolder(ProgressLocText, progFileLoc);
    });
    connect(CustomLocBrowse, &QPushButton::clicked, this, [this] {
        if (OptionsBrowsePath(2))
            ShowFolder(CustomLocText, custFileLoc);
    });
    // Only the copy changes here; the preferences follow on OK.
    connect(HighContrastCheck, &QCheckBox::toggled, this, [this](bool on) {
        highContrast = on;
        PaintSample();
    });
    connect(OKButton, &QPushButton::clicked, this, &OptionsForm::OK);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // Loading comes after the connections, so setChecked below runs the toggled handler when the
    // stored setting is on. PaintSample is still called directly because toggled fires only on a
    // change.
    textColor = preferences_.textColor;
    bgColor = preferences_.backColor;
    highContrast = preferences_.highContrast;
    HighContrastCheck->setChecked(highContrast);
    PaintSample();
    progFileLoc = preferences_.progressFolder;
    custFileLoc = preferences_.customFolder;
    ShowFolder(ProgressLocText, progFileLoc);
    ShowFolder(CustomLocText, custFileLoc);
    // Called last, once every widget and its text are in place.
    FitToTexts(*this);
}

void OptionsForm::PaintSample() {
    // The sample shows what OK will put on the display; the chosen colours wait while high contrast is on.
    Preferences shown;
    shown.textColor = textColor;
    shown.backColor = bgColor;
    shown.highContrast = highContrast;
    const DisplayColors colors = DisplayColorsOf(shown);
    QPalette box = SampleBox->palette();
    box.setColor(QPalette::Window, ColorFromBgr(colors.back));
    SampleBox->setPalette(box);
    QPalette label = SampleLabel->palette();
    label.setColor(QPalette::WindowText, ColorFromBgr(colors.text));
    SampleLabel->setPalette(label);
    // textColor and bgColor keep their values while their buttons are disabled, so unchecking high
    // contrast brings them back.
    for (QPushButton* button : {ScreenTextButton, DefaultTextButton, ScreenBgButton, DefaultBgButton})
        button->setEnabled(!highContrast);
}

bool OptionsForm::ChooseColor(std::uint32_t& color) {
    // Cancelling leaves the colour as it was.
    const std::optional<std::uint32_t> chosen = dialog_.ChooseColor(color);
    if (!chosen)
        return false;
    color = *chosen;
    return true;
}

bool OptionsForm::OptionsBrowsePath(int fromWhere) {
    // A reference to the member being browsed: 1 picks the progress folder and any other value the
    // custom one. A chosen folder is written straight into it.
    QString& folder = fromWhere == 1 ? progFileLoc : custFileLoc;
    // Lives on the stack with this form as parent, and is gone when this call returns.
    BrowseForm browser(this);
    // The browser's title is its own text, in its own context.
    browser.setWindowTitle(fromWhere == 1 ? BrowseForm::tr("Progress Report Location")
                                          : BrowseForm::tr("Custom Exercise Location"));
    browser.OpenFolder(folder);
    CenterOnScreen(browser);
    // The browser's result is read from its wasOK and fileLoc only after runModal_ returns.
    runModal_(browser);
    // Copied onto the form so the outcome of the last browse can also be read here.
    wasOK = browser.wasOK;
    if (!wasOK)
        return false;
    fileLoc = browser.fileLoc;
    folder = fileLoc;
    return true;
}

// The preferences are written before applyColors_ runs, so the callback finds the new colours.
// accept comes last and closes the dialog.
void OptionsForm::OK() {
    preferences_.progressFolder = progFileLoc;
    preferences_.customFolder = custFileLoc;
    preferences_.textColor = textColor;
    preferences_.backColor = bgColor;
    preferences_.highContrast = highContrast;
    applyColors_();
    accept();
}
