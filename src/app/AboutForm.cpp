#include "app/AboutForm.h"

#include "core/FileNames.h"
#include "midi/SoundFontInfo.h"
#include "widgets/TextFit.h"
#include "widgets/WindowGeometry.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// A comment longer than this is a page of notes rather than a credit, and is left to the file.
constexpr qsizetype kLongestComment = 200;

// The label gets `parent` as its Qt parent, which owns and deletes it. Plain text keeps names and
// comments read from a SoundFont from being taken as rich-text markup.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect rect, bool wrap = false) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Selectable by mouse and keys, so it can be copied and a screen reader can walk it.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

} // namespace

// CustomizeWindowHint with only the title and close hints leaves the window without minimise or
// maximise buttons; the fixed-size hint keeps Windows from offering a resize border.
AboutForm::AboutForm(const QString& soundFont, const QList<RuntimeLibrary>& libraries, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(tr("About Triadix"));
    setFixedSize(TwipsToPixels(7200), TwipsToPixels(4680));

    // The program's name stays as it is in every language.
    NameLabel = MakeLabel(this, "NameLabel", QStringLiteral("Triadix"), TwipsRect(240, 120, 6720, 450));
    QFont title = NameLabel->font();
    // Scaling the inherited size keeps the title in proportion to the system font, e.g. a 9-point
    // font gives a 15.75-point title.
    title.setPointSizeF(title.pointSizeF() * 1.75);
    title.setBold(true);
    NameLabel->setFont(title);
    VersionLabel = MakeLabel(this, "VersionLabel", tr("Version %1").arg(QStringLiteral(TRIADIX_VERSION)),
                             TwipsRect(240, 600, 6720, 255));
    CopyrightLabel = MakeLabel(this, "CopyrightLabel", tr("Copyright © 2026 The Triadix developers"),
                               TwipsRect(240, 870, 6720, 255), true);
    LicenceLabel = MakeLabel(this, "LicenceLabel", tr("Licence: %1").arg(QStringLiteral(TRIADIX_LICENSE)),
                             TwipsRect(240, 1140, 6720, 255), true);

    SoundFontFrame = new QGroupBox(tr("SoundFont"), this);
    SoundFontFrame->setObjectName(QStringLiteral("SoundFontFrame"));
    SoundFontFrame->setGeometry(TwipsRect(240, 1470, 6720, 1560));
    // The labels are placed in the window's twips, as the frames only surround them.
    const auto inFrame = [](const QGroupBox* frame, QRect rect) { return rect.translated(-frame->pos()); };
    // `inFrame` subtracts the frame's pixel position. The label at window twips (360, 1740)
    // therefore lands at about (120, 270) twips inside a frame placed at (240, 1470).
    SoundFontLabel = MakeLabel(SoundFontFrame, "SoundFontLabel", SoundFontText(soundFont),
                               inFrame(SoundFontFrame, TwipsRect(360, 1740, 6480, 1200)), true);

    LibrariesFrame = new QGroupBox(tr("Libraries"), this);
    LibrariesFrame->setObjectName(QStringLiteral("LibrariesFrame"));
    LibrariesFrame->setGeometry(TwipsRect(240, 3090, 6720, 960));
    LibrariesLabel = MakeLabel(LibrariesFrame, "LibrariesLabel", LibrariesText(libraries),
                               inFrame(LibrariesFrame, TwipsRect(360, 3360, 6480, 630)), true);

    CloseButton = MakeDefaultButton(this, "CloseButton", tr("Close"), TwipsRect(5865, 4140, 1095, 375));
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    // The window opens on its button, so Enter closes it as Esc does; Tab reaches the texts.
    CloseButton->setFocus();
    // Runs after every text is set, so it sees the final texts, including translations and
    // SoundFont credits.
    FitToTexts(*this);
}

// An empty path gives a single line. Otherwise the File and Path lines always come first, and any
// information read from the file is added below them.
QString AboutForm::SoundFontText(const QString& path) {
    if (path.isEmpty())
        return tr("No SoundFont loaded");
    const QString shown = QDir::toNativeSeparators(ShownFileName(path));
    // `section(-1)` takes the part after the last native separator, e.g. "C:\sf\Piano.sf2" gives
    // "Piano.sf2".
    QStringList lines{tr("File: %1").arg(shown.section(QDir::separator(), -1)), tr("Path: %1").arg(shown)};
    const SoundFontInfo info = ReadSoundFontInfo(path);
    if (!info.read) {
        lines << tr("The file holds no SoundFont information that could be read.");
        return lines.join(QLatin1Char('\n'));
    }
    if (!info.name.isEmpty())
        lines << tr("Name: %1").arg(info.name);
    if (!info.copyright.isEmpty())
        lines << tr("Copyright: %1").arg(info.copyright);
    if (!info.engineers.isEmpty())
        lines << tr("Engineers: %1").arg(info.engineers);
    if (info.copyright.isEmpty() && info.engineers.isEmpty()) {
        const QString credit = PackagedSoundFontCredit(path, info);
        lines << (credit.isEmpty() ? tr("The file names no copyright holder and no engineers.")
                                   : tr("Credit: %1 (as its Debian package states)").arg(credit));
    }
    // `simplified()` joins the comment's lines and runs of spaces into one line. The length limit
    // is checked on that result, so a comment of more than 200 characters after simplifying is
    // left out.
    const QString comment = info.comment.simplified();
    if (!comment.isEmpty() && comment.size() <= kLongestComment)
        lines << tr("Comment: %1").arg(comment);
    return lines.join(QLatin1Char('\n'));
}

// Qt's entry uses `qVersion()`, the version the program runs against. Entries in `libraries` are
// listed in their given order, and duplicates are kept.
QString AboutForm::LibrariesText(const QList<RuntimeLibrary>& libraries) {
    QList<RuntimeLibrary> all{
        {QStringLiteral("Qt"), QString::fromLatin1(qVersion()), QStringLiteral("LGPL-3.0")}};
    all << libraries;
    QStringList lines;
    for (const RuntimeLibrary& library : all)
        lines << tr("%1 %2, licence %3").arg(library.name, library.version, library.licence);
    return lines.join(QLatin1Char('\n'));
}
