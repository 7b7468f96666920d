// Every caption, label and list line the program can show fits its control at the program's own fonts, from
// the classic dialog font to a 16-pt desktop: each control is filled with the widest text it can hold,
// through the routine that fills it, and measured with the font and style it really draws with.

#include "app/AboutForm.h"
#include "app/CustomEditorOwner.h"
#include "app/Translations.h"
#include "chordview/ChordView.h"
#include "core/LabelTexts.h"
#include "custom/CCustom.h"
#include "custom/CustomForm.h"
#include "exercise/ChooseExForm.h"
#include "harmony/ChordTones.h"
#include "midi/FluidSynthMidiOut.h"
#include "midi/GeneralMidi.h"
#include "midi/PlaybackForm.h"
#include "options/BrowseForm.h"
#include "options/OptionsForm.h"
#include "progress/CProgressReport.h"
#include "progress/GetUserForm.h"
#include "progress/PrintForm.h"
#include "progress/ProgressForm.h"
#include "support/DesktopFont.h"
#include "support/ExerciseFixture.h"
#include "widgets/PrintSplash.h"
#include "widgets/TextFit.h"
#include "widgets/WindowGeometry.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <optional>

namespace {

// The part of a widget that is on screen: its rectangle cut by every parent's, in its own coordinates. In a
// window whose controls scroll, the scrolled contents count whole, as scrolling brings every part into view.
QRect VisibleRect(const QWidget* widget) {
    const QWidget* top = widget->window();
    for (const QScrollArea* scroll : top->findChildren<QScrollArea*>())
        if (scroll->widget() && scroll->widget()->isAncestorOf(widget))
            top = scroll->widget();
    QRect visible(widget->mapTo(top, QPoint(0, 0)), widget->size());
    for (const QWidget* p = widget; p != top;) {
        p = p->parentWidget();
        visible &= QRect(p == top ? QPoint(0, 0) : p->mapTo(top, QPoint(0, 0)), p->size());
    }
    return visible.translated(-widget->mapTo(top, QPoint(0, 0)));
}

QString Describe(const QWidget* widget, const QString& text) {
    return widget->objectName() + QStringLiteral(": \"") + text + QStringLiteral("\" (") +
           QFontInfo(widget->font()).family() + QLatin1Char(' ') +
           QString::number(widget->font().pointSizeF()) + QStringLiteral(" pt)");
}

// The width a label's text may take: the contents less margins and the indent a framed label adds.
::testing::AssertionResult LabelFits(const QLabel* label) {
    const QFontMetrics fm(label->font());
    QRect room = label->contentsRect() & VisibleRect(label);
    room.adjust(label->margin(), label->margin(), -label->margin(), -label->margin());
    if (label->frameWidth() > 0 && label->indent() < 0 &&
        (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)))
        room.setWidth(room.width() - fm.horizontalAdvance(QLatin1Char('x')) / 2);
    const QString text = label->text();
    const QRect needed = label->wordWrap()
                             ? fm.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, text)
                             : QRect(0, 0, fm.horizontalAdvance(text), fm.height());
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << Describe(label, text).toStdString() << " needs " << needed.width() << " x " << needed.height()
           << " px, has " << room.width() << " x " << room.height();
}

// A push button needs its caption plus the style's margins and frame; the style's minimum width for a
// captioned button is a matter of looks, not of room, so it is left out by measuring as if uncaptioned.
::testing::AssertionResult ButtonFits(const QPushButton* button) {
    QStyleOptionButton opt;
    opt.initFrom(button);
    if (button->isDefault())
        opt.features |= QStyleOptionButton::DefaultButton;
    if (button->autoDefault())
        opt.features |= QStyleOptionButton::AutoDefaultButton;
    const QSize textSize = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text());
    const QSize needed = button->style()->sizeFromContents(QStyle::CT_PushButton, &opt, textSize, button);
    const QRect room = VisibleRect(button);
    if (needed.width() <= room.width() && textSize.height() <= room.height())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Describe(button, button->text()).toStdString() << " needs "
                                         << needed.width() << " px, has " << room.width();
}

// An option button needs its indicator, spacing and caption side by side, and the taller of indicator and
// caption; the room the style keeps around them for the focus frame is not needed.
::testing::AssertionResult RadioFits(const QRadioButton* radio) {
    const QFontMetrics fm(radio->font());
    const int indicator = radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, radio);
    const QSize needed(radio->sizeHint().width(), std::max(fm.height(), indicator));
    const QRect room = VisibleRect(radio);
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << Describe(radio, radio->text()).toStdString() << " needs " << needed.width() << " x "
           << needed.height() << " px, has " << room.width() << " x " << room.height();
}

// The title of a frame stays inside the frame.
::testing::AssertionResult TitleFits(const QGroupBox* frame) {
    QStyleOptionGroupBox opt;
    opt.initFrom(frame);
    opt.text = frame->title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    opt.textAlignment = frame->alignment();
    const QRect label =
        frame->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, frame);
    // The style draws the title from the left of its place without clipping it there: the text must stay
    // inside the frame.
    const int textWidth = QFontMetrics(frame->font()).horizontalAdvance(frame->title());
    const QRect drawn(label.topLeft(), QSize(std::max(label.width(), textWidth), label.height()));
    const QRect visible = VisibleRect(frame);
    if (visible.contains(drawn))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << Describe(frame, frame->title()).toStdString() << " needs " << textWidth << " px from "
           << label.left() << ", frame ends at " << visible.right() + 1;
}

// The closed drop-down list shows every entry whole in its text field.
::testing::AssertionResult ComboEntriesFit(QComboBox* combo) {
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = combo->isEditable();
    opt.frame = combo->hasFrame();
    opt.subControls = QStyle::SC_All;
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo) &
        VisibleRect(combo);
    // The label is drawn one pixel in from each side of the field.
    const int room = field.width() - 2;
    const QFontMetrics fm(combo->font());
    for (int i = 0; i < combo->count(); ++i) {
        const QString entry = combo->itemText(i);
        if (fm.horizontalAdvance(entry) > room)
            return ::testing::AssertionFailure() << Describe(combo, entry).toStdString() << " needs "
                                                 << fm.horizontalAdvance(entry) << " px, has " << room;
    }
    return ::testing::AssertionSuccess();
}

// Every line of a list is seen whole without scrolling sideways.
::testing::AssertionResult ListLinesFit(const QListWidget* list) {
    const int needed = list->sizeHintForColumn(0);
    const int room = list->viewport()->width();
    if (needed <= room)
        return ::testing::AssertionSuccess();
    QString widest;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().size() > widest.size())
            widest = list->item(i)->text();
    return ::testing::AssertionFailure()
           << Describe(list, widest).toStdString() << " needs " << needed << " px, has " << room;
}

// The horizontal extent of a one-line label's text as it is drawn, in its parent's coordinates.
std::pair<int, int> TextSpan(const QLabel* label) {
    const QRect room = label->contentsRect();
    const int width = QFontMetrics(label->font()).horizontalAdvance(label->text());
    int left = room.left();
    if (label->alignment() & Qt::AlignHCenter)
        left = room.left() + (room.width() - width) / 2;
    else if (label->alignment() & Qt::AlignRight)
        left = room.right() + 1 - width;
    const int x = label->geometry().left() + left;
    return {x, x + width};
}

// Pixels kept free between two texts of the status bar so they read as separate.
constexpr int kStatusGap = 4;

// The desktop's font size and the language the windows speak.
struct FontAndLanguage {
    qreal points;
    const char* language;
};

void PrintTo(const FontAndLanguage& fontAndLanguage, std::ostream* out) {
    *out << fontAndLanguage.points << " pt, " << fontAndLanguage.language;
}

std::string CaseName(const testing::TestParamInfo<FontAndLanguage>& info) {
    return QStringLiteral("%1pt_%2")
        .arg(QString::number(info.param.points).replace(QLatin1Char('.'), QLatin1Char('_')))
        .arg(QLatin1String(info.param.language))
        .toStdString();
}

class CaptionFitTest : public ExerciseFixture, public testing::WithParamInterface<FontAndLanguage> {
protected:
    SavedApplicationFont savedFont;
    std::optional<ProgramTranslations> translations;

    void SetUp() override {
        UseDesktopFontOf(GetParam().points);
        translations.emplace(QStringList{QString::fromLatin1(GetParam().language)});
        ASSERT_EQ(translations->Language().isEmpty(),
                  QLatin1String(GetParam().language) == QLatin1String("en"))
            << "no catalogue for " << GetParam().language;
        ExerciseFixture::SetUp();
        // The main window as a desktop with that font shows it: on a screen that holds it whole, since its
        // status bar shares what a smaller screen shows (the screen bound is tested in MainWindowsSizeTest).
        FitToTexts(*form, QSize(1920, 1080));
    }
    void TearDown() override {
        ExerciseFixture::TearDown();
        translations.reset();
    }

    // Every name an answer button can carry: each function in each mode with each figure the generator can
    // give it, as the generator composes it.
    QStringList AllChordNames() {
        QStringList names;
        Select(0, 0, 0);
        ui->StartButton->click();
        for (int mode = 0; mode < kModes; ++mode)
            for (int function = 0; function < kFunctions - 1; ++function)
                for (int figure = 0; figure < kChordFigures; ++figure) {
                    const QString name = ChordName(
                        Chord(static_cast<ChordFunction>(function), static_cast<Figure>(figure)), mode);
                    if (!names.contains(name))
                        names << name;
                }
        return names;
    }

    struct Selection {
        int chapter, part, mode;
    };
    static std::vector<Selection> AllSelections() {
        std::vector<Selection> all;
        for (int chapter = 0; chapter < kChapters; ++chapter)
            for (int part = 0; part < kParts; ++part)
                for (int mode = 0; mode < kModes; ++mode)
                    if (!PartNames(chapter, part, mode).isEmpty())
                        all.push_back({chapter, part, mode});
        return all;
    }
};

TEST_P(CaptionFitTest, AnswerButtonsHoldEveryChordName) {
    const QStringList names = AllChordNames();
    ASSERT_TRUE(names.contains(QStringLiteral("vii6/5")));
    for (int k = 0; k < MainForm::kAnswerButtons; ++k)
        for (const QString& name : names) {
            form->SetAnsCaption(k, name);
            EXPECT_TRUE(ButtonFits(ui->AnsButton[k]));
        }
}

TEST_P(CaptionFitTest, DisplayLabelsHoldTheirWidestTexts) {
    const QStringList names = AllChordNames();
    ui->StopButton->click();
    for (const QString& name : names) {
        form->ShowYourAnswerLabel(name);
        EXPECT_TRUE(LabelFits(ui->YourAnswerLabel));
        form->ShowCorrectAnswerLabel(name);
        EXPECT_TRUE(LabelFits(ui->CorrectAnswerLabel));
    }
    for (int total : {0, 9999, 32767}) {
        form->ShowChordLabel(total);
        EXPECT_TRUE(LabelFits(ui->ChordLabel));
    }
    for (int score : {0, 88, 100}) {
        form->ShowScoreLabel(score);
        EXPECT_TRUE(LabelFits(ui->ScoreLabel));
    }
    for (int mode = 0; mode < kModes; ++mode)
        for (int key = 0; key < kPitchClasses; ++key) {
            SelectExercise(*host, 0, 0, mode);
            form->ShowKeyLabel(key, mode);
            EXPECT_TRUE(LabelFits(ui->KeyLabel));
        }
    for (bool right : {true, false}) {
        form->ShowRightWrongLabel(right);
        EXPECT_TRUE(LabelFits(ui->RightWrongLabel));
    }
}

TEST_P(CaptionFitTest, StatusBarTextsFitAndNeverOverlap) {
    for (const Selection& s : AllSelections()) {
        SelectExercise(*host, s.chapter, s.part, s.mode);
        form->ShowChapterLabel();
        form->ShowChordsLabel();
        form->ShowModeLabel();
        EXPECT_TRUE(LabelFits(ui->ChapLabel));
        EXPECT_TRUE(LabelFits(ui->ChordsLabel));
        EXPECT_TRUE(LabelFits(ui->ModeLabel));
        EXPECT_EQ(ui->ChordsLabel->text(),
                  ChordsLabelText(ExerciseSelection{s.chapter, s.part, s.mode, {}}, QString()))
            << "no chord list is cut";
        const auto chap = TextSpan(ui->ChapLabel);
        const auto chords = TextSpan(ui->ChordsLabel);
        const auto mode = TextSpan(ui->ModeLabel);
        EXPECT_LE(chap.second + kStatusGap, chords.first)
            << ui->ChapLabel->text().toStdString() << " runs into " << ui->ChordsLabel->text().toStdString();
        EXPECT_LE(chords.second + kStatusGap, mode.first)
            << ui->ChordsLabel->text().toStdString() << " runs into " << ui->ModeLabel->text().toStdString();
    }
}

TEST_P(CaptionFitTest, MainWindowButtonsAndFramesHoldTheirCaptions) {
    Select(7, 1, 0);
    ui->StartButton->click();
    ui->StartButton->click();
    AnswerWrong();
    for (QPushButton* button :
         {ui->StartButton, ui->StopButton, ui->PlayTonicButton, ui->RepeatChordButton, ui->PlayAnswerButton})
        EXPECT_TRUE(ButtonFits(button));
    EXPECT_EQ(ui->StartButton->text(), MainForm::tr("Play New Chord"));
    ui->StopButton->click();
    EXPECT_TRUE(ButtonFits(ui->StartButton));
    for (const QGroupBox* frame : {ui->AnswerFrame, ui->ControlFrame})
        EXPECT_TRUE(TitleFits(frame));
}

TEST_P(CaptionFitTest, ChordViewButtonsHoldTheirCaptions) {
    form->ChordViewAction()->trigger();
    Select(15, 1, 1);
    ui->StartButton->click();
    ui->StartButton->click();
    AnswerWrong();
    const auto buttons = root->ChordWindow()->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 4); // three play buttons and "About this chord"
    for (const QPushButton* button : buttons)
        EXPECT_TRUE(ButtonFits(button));
}

TEST_P(CaptionFitTest, ReportWindowHoldsItsCaptionsEntriesAndDates) {
    ProgressForm& window = *form->progressForm();
    for (const QPushButton* button :
         {window.ByDateBtn, window.ByTypeBtn, window.ClearAllBtn, window.ClearSelButton, window.SaveBtn,
          window.PrintBtn, window.CloseBtn})
        EXPECT_TRUE(ButtonFits(button));
    EXPECT_TRUE(ComboEntriesFit(window.ChapCombo));

    // The longest long date of the report's locale: every weekday meets every month and day in 28 years.
    const QFontMetrics fm(window.DateLabel->font());
    QDate widest;
    for (QDate d(2000, 1, 1); d.year() < 2028; d = d.addDays(1))
        if (!widest.isValid() ||
            fm.horizontalAdvance(report->Locale().toString(d, QLocale::LongFormat)) >
                fm.horizontalAdvance(report->Locale().toString(widest, QLocale::LongFormat)))
            widest = d;
    clock.today = widest;
    window.ShowReport();
    EXPECT_EQ(window.DateLabel->text(), report->Locale().toString(widest, QLocale::LongFormat));
    EXPECT_TRUE(LabelFits(window.DateLabel));
    window.hide();
}

TEST_P(CaptionFitTest, ChooserHoldsEveryPartLineAndCaption) {
    for (int chapter = 0; chapter < kChapters; ++chapter) {
        ChooseExForm chooser(chapter, *host, form);
        chooser.show();
        for (QRadioButton* mode : {chooser.MajorButton, chooser.MinorButton}) {
            mode->click();
            EXPECT_TRUE(ListLinesFit(chooser.ExerciseList)) << "chapter " << chapter;
        }
        if (chapter == 0) {
            EXPECT_TRUE(LabelFits(chooser.ChooseLabel));
            EXPECT_TRUE(TitleFits(chooser.ModeFrame));
            EXPECT_TRUE(RadioFits(chooser.MajorButton));
            EXPECT_TRUE(RadioFits(chooser.MinorButton));
            for (const QPushButton* button : {chooser.OKButton, chooser.CancelButton, chooser.HelpButton})
                EXPECT_TRUE(ButtonFits(button));
        }
    }
}

TEST_P(CaptionFitTest, StudentListDialogHoldsItsTextAndButtons) {
    GetUserForm dialog({QStringLiteral("Ann"), QStringLiteral("Bob")});
    dialog.show();
    EXPECT_TRUE(LabelFits(dialog.Label1));
    for (const QPushButton* button : {dialog.OpenButton, dialog.CancelButton, dialog.HelpButton})
        EXPECT_TRUE(ButtonFits(button));
}

TEST_P(CaptionFitTest, AboutWindowHoldsItsTextsAndButton) {
    QTemporaryDir fonts;
    // A SoundFont whose file gives every credit at the longest the format allows in one line.
    const QString path = fonts.filePath(QStringLiteral("A SoundFont with a long file name of its own.sf2"));
    {
        const auto chunk = [](const char* id, const QByteArray& text) {
            const QByteArray data = text + QByteArray(2 - text.size() % 2, '\0');
            return QByteArray(id, 4) + QByteArray(1, char(data.size() & 0xFF)) +
                   QByteArray(1, char(data.size() >> 8)) + QByteArray(2, '\0') + data;
        };
        const QByteArray list =
            QByteArray("INFO") + chunk("INAM", QByteArray(60, 'W')) +
            chunk("ICOP", "Copyright " + QByteArray(120, 'M')) +
            chunk("IENG", QByteArray("Engineer One, Engineer Two, Engineer Three, ").repeated(4)) +
            chunk("ICMT", QByteArray("A comment of two hundred characters. ").repeated(5).left(200));
        QByteArray bytes = QByteArray("RIFF") + QByteArray(4, '\0') + "sfbk" + "LIST" +
                           QByteArray(1, char(list.size() & 0xFF)) + QByteArray(1, char(list.size() >> 8)) +
                           QByteArray(2, '\0') + list;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    for (const QString& soundFont : {path, QString()}) {
        AboutForm about(soundFont, FluidSynthMidiOut().Libraries(), form);
        about.show();
        for (const QLabel* label : about.findChildren<QLabel*>())
            EXPECT_TRUE(LabelFits(label));
        EXPECT_TRUE(TitleFits(about.SoundFontFrame));
        EXPECT_TRUE(TitleFits(about.LibrariesFrame));
        EXPECT_TRUE(ButtonFits(about.CloseButton));
    }
}

TEST_P(CaptionFitTest, PrintDialogAndPrintingWindowHoldTheirCaptions) {
    PrintForm dialog(*report);
    dialog.show();
    EXPECT_TRUE(TitleFits(dialog.CoverFrame));
    EXPECT_TRUE(RadioFits(dialog.CompleteOption));
    EXPECT_TRUE(RadioFits(dialog.PartialOption));
    EXPECT_TRUE(ComboEntriesFit(dialog.ChapCombo));
    for (const QPushButton* button : {dialog.OKBtn, dialog.CancelBtn, dialog.HelpBtn})
        EXPECT_TRUE(ButtonFits(button));

    // The printing window as the printouts show it, with the document's title and the printer's name.
    PrintSplash splash;
    splash.DocTitle->setText(QStringLiteral("Triadix Progress Report"));
    printer.deviceName = QStringLiteral("Print to File (PDF)");
    ShowPrintSplash(splash, printer);
    EXPECT_EQ(splash.PrinterTitle->text(), printer.deviceName);
    for (const QLabel* label : {splash.Label1, splash.DocTitle, splash.Label2, splash.PrinterTitle})
        EXPECT_TRUE(LabelFits(label));
}

TEST_P(CaptionFitTest, CustomExerciseEditorHoldsItsCaptionsAndEveryEntry) {
    form->SetModalRunner([](QDialog&) {}); // the editor is only created, and shown below without a loop
    root->CustomEditor().Show();
    CustomForm& editor = *root->CustomEditor().Editor();
    editor.show();
    for (QRadioButton* mode : editor.ModeButton)
        EXPECT_TRUE(RadioFits(mode));
    EXPECT_TRUE(TitleFits(editor.ChooseFrame));
    for (const QPushButton* button : {editor.MoveButton, editor.RemoveButton, editor.ClearButton,
                                      editor.OKButton, editor.CancelButton, editor.HelpButton})
        EXPECT_TRUE(ButtonFits(button));
    EXPECT_TRUE(ComboEntriesFit(editor.InvCombo));

    // Every name an entry can have, in each mode, within one of the list box's three columns.
    const int column = editor.CustomBox->gridSize().width();
    ASSERT_GT(column, 0);
    EXPECT_LE(3 * column, editor.CustomBox->viewport()->width());
    const QFontMetrics fm(editor.CustomBox->font());
    const int margins = 2 * editor.CustomBox->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 2;
    for (QRadioButton* mode : editor.ModeButton) {
        mode->click();
        EXPECT_TRUE(ComboEntriesFit(editor.FuncCombo));
        for (int func = 0; func < kCustomFunctions; ++func)
            for (int position = 0; position < kCustomInversions; ++position) {
                CCustom entry;
                entry.Func(func);
                entry.Position(position);
                entry.CreateName(editor.File().curMode);
                EXPECT_LE(fm.horizontalAdvance(entry.Name()) + margins, column) << entry.Name().toStdString();
            }
    }

    // Its untitled captions in the status bar, beside the mode.
    for (const QString& caption :
         {QStringLiteral("Custom Exercise: Untitled"), QStringLiteral("CustomExercise: Untitled")}) {
        SelectCustomExercise(*host, 1, {});
        form->SetCustomCaption(caption);
        form->ClearForStart();
        EXPECT_TRUE(LabelFits(ui->ChordsLabel));
        EXPECT_LE(TextSpan(ui->ChordsLabel).second + kStatusGap, TextSpan(ui->ModeLabel).first);
    }
}

TEST_P(CaptionFitTest, PlaybackSettingsHoldEveryChannelProgramAndInstrument) {
    PlaybackForm settings(*root->Player(), clock, root->Settings(), form);
    settings.show();
    settings.MIDISlider->setValue(15);
    EXPECT_TRUE(LabelFits(settings.ChannelLabel));
    for (int program = 0; program < kPrograms; ++program) {
        settings.ProgramSlider->setValue(program);
        EXPECT_TRUE(LabelFits(settings.ProgramLabel));
        EXPECT_TRUE(LabelFits(settings.InstrumentLabel));
    }
    // The last program was shown, in the window's language.
    EXPECT_EQ(settings.ProgramLabel->text(), PlaybackForm::tr("Program: %1").arg(128));
    // The SoundFont's own preset names are at most twenty characters; the widest letters make the widest.
    settings.InstrumentLabel->setText(QString(20, QLatin1Char('W')));
    EXPECT_TRUE(LabelFits(settings.InstrumentLabel));
    EXPECT_TRUE(TitleFits(settings.DurationFrame));
    for (const QRadioButton* option : settings.timeOption)
        EXPECT_TRUE(RadioFits(option));
    for (const QPushButton* button : {settings.SampleButton, settings.SendButton, settings.OKButton,
                                      settings.CancelButton, settings.HelpButton})
        EXPECT_TRUE(ButtonFits(button));
}

TEST_P(CaptionFitTest, OptionsAndTheBrowserHoldTheirCaptions) {
    OptionsForm options(
        dialog, [](QDialog&) {}, root->Settings(), [] {}, form);
    options.show();
    for (const QLabel* label : {options.ProgressLocLabel, options.CustomLocLabel, options.SampleLabel})
        EXPECT_TRUE(LabelFits(label));
    for (const QGroupBox* frame : {options.FileLocFrame, options.ScreenColorsFrame})
        EXPECT_TRUE(TitleFits(frame));
    for (const QPushButton* button :
         {options.ProgressLocBrowse, options.CustomLocBrowse, options.ScreenTextButton,
          options.DefaultTextButton, options.ScreenBgButton, options.DefaultBgButton, options.OKButton,
          options.CancelButton, options.HelpButton})
        EXPECT_TRUE(ButtonFits(button));

    BrowseForm browser(&options);
    browser.show();
    for (const QPushButton* button : {browser.OKButton, browser.CancelButton, browser.HelpButton})
        EXPECT_TRUE(ButtonFits(button));
    // A deep folder's path keeps to its label.
    const QString deep = folder.filePath(QStringLiteral("a-rather-long-folder-name/and-another-one/and/a/"
                                                        "third-one-that-is-longer-still"));
    ASSERT_TRUE(QDir().mkpath(deep));
    browser.OpenFolder(deep);
    EXPECT_EQ(browser.CurrentFolder(), deep);
    EXPECT_TRUE(LabelFits(browser.CurDirLabel));
    EXPECT_EQ(browser.CurDirLabel->toolTip(), deep);
}

// Every language the program has a catalogue for, at the classic font and at the usual desktop sizes.
std::vector<FontAndLanguage> EveryFontAndLanguage() {
    std::vector<FontAndLanguage> all;
    for (const char* language : {"en", "de", "fr", "es"})
        for (qreal points : {kClassicDialogPoints, 9.0, 12.0, 16.0})
            all.push_back({points, language});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Fonts, CaptionFitTest, testing::ValuesIn(EveryFontAndLanguage()), CaseName);

} // namespace
