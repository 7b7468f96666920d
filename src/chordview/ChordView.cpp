#include "chordview/ChordView.h"

#include "chordview/MusicGlyphs.h"
#include "harmony/SpokenNames.h"
#include "harmony/TheoryTopics.h"
#include "widgets/HelpLink.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace {

constexpr qreal kSpace = 10; // pixels between two staff lines
constexpr qreal kLeft = 12;
constexpr qreal kTrebleBottom = 10 * kSpace; // the treble staff's bottom line
constexpr qreal kBassBottom = kTrebleBottom + (8 + kStaffGap) * kSpace / 2;
constexpr qreal kStaffWidth = 20 * kSpace;
constexpr qreal kSignatureX = kLeft + 4.2 * kSpace;
constexpr qreal kNoteX = kLeft + 15 * kSpace;

const QColor kInk(20, 20, 20);
const QColor kVoiceColors[4] = {QColor(30, 90, 200), QColor(20, 140, 60), QColor(220, 120, 0),
                                QColor(200, 30, 40)}; // bass, tenor, alto, soprano

const char* const kGroup = "ChordView";
// The staff and the numeral are drawn smaller, down to this part of their size, where the screen is small.
constexpr qreal kSmallestScale = 0.6;
// A title bar and borders at least as large as most window managers draw, for a window not decorated yet.
constexpr QMargins kAssumedFrame(8, 40, 8, 8);
constexpr QSize kStaffDesign(static_cast<int>(kLeft + kStaffWidth + kSpace),
                             static_cast<int>(kBassBottom + 4 * kSpace));
constexpr QSize kNumeralDesign(170, 160);
// Long enough for the window system to have finished its own reaction to the click.
constexpr int kReturnAfterMs = 150;

// Sharps and flats as the font can draw them, else as the letters b and #.
QString Legible(QString text, const QFont& font) {
    const QFontMetrics fm(font);
    if (!fm.inFontUcs4(0x266D))
        text.replace(QChar(0x266D), QLatin1Char('b'));
    if (!fm.inFontUcs4(0x266F))
        text.replace(QChar(0x266F), QLatin1Char('#'));
    return text;
}

// Hears the application's quit before the application closes its windows.
class QuitWatch : public QObject {
public:
    QuitWatch(QObject* parent, std::function<void()> onQuit) : QObject(parent), onQuit_(std::move(onQuit)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Quit && watched == QCoreApplication::instance())
            onQuit_();
        return false;
    }

private:
    std::function<void()> onQuit_;
};

// The box of a text's ink with its baseline starting at the origin, from the glyphs' outlines (the font
// metrics' tight box is the glyph cell's for some glyphs, the degree sign's down to the baseline).
QRectF InkBox(const QFont& font, const QString& text) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path.boundingRect();
}

QSize Scaled(QSize size, qreal scale) {
    return QSize(qCeil(size.width() * scale), qCeil(size.height() * scale));
}

// Draws a picture made for `design` as large as the widget allows, centred across it.
void ScaleToFit(QPainter& p, const QWidget& widget, QSize design) {
    const qreal scale =
        std::min(widget.width() / qreal(design.width()), widget.height() / qreal(design.height()));
    p.translate((widget.width() - design.width() * scale) / 2, 0);
    p.scale(scale, scale);
}

// What the window manager adds around a window once it has decorated it; nothing before.
std::optional<QMargins> KnownFrame(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    if (margins.isNull())
        return std::nullopt;
    return margins;
}

bool IsBlackKey(int midi) {
    const int pc = midi % 12;
    return pc == 1 || pc == 3 || pc == 6 || pc == 8 || pc == 10;
}

} // namespace

// ---- Grand staff ----

GrandStaffWidget::GrandStaffWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("GrandStaff"));
}

QSize GrandStaffWidget::sizeHint() const {
    return kStaffDesign;
}

QSize GrandStaffWidget::minimumSizeHint() const {
    return Scaled(kStaffDesign, kSmallestScale);
}

void GrandStaffWidget::SetChord(const std::optional<ShownChord>& chord) {
    voices_.clear();
    signature_ = 0;
    if (chord) {
        const auto placed = PlaceChord(*chord);
        voices_.assign(placed.begin(), placed.end());
        signature_ = SpellKey(chord->keyPitchClass, chord->mode).signature;
    }
    setAccessibleName(ChordReading(chord));
    update();
}

qreal GrandStaffWidget::LineY(Clef clef, int position) const {
    return (clef == Clef::Treble ? kTrebleBottom : kBassBottom) - position * kSpace / 2;
}

void GrandStaffWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    ScaleToFit(p, *this, kStaffDesign);
    p.setPen(QPen(kInk, 1));
    for (Clef clef : {Clef::Treble, Clef::Bass})
        for (int line = 0; line <= 8; line += 2)
            p.drawLine(QPointF(kLeft, LineY(clef, line)), QPointF(kLeft + kStaffWidth, LineY(clef, line)));
    // The system's line and the ends.
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(QPointF(kLeft, LineY(Clef::Treble, 8)), QPointF(kLeft, LineY(Clef::Bass, 0)));
    p.drawLine(QPointF(kLeft + kStaffWidth, LineY(Clef::Treble, 8)),
               QPointF(kLeft + kStaffWidth, LineY(Clef::Bass, 0)));

    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPath(TrebleClefPath(QPointF(kLeft + 1.8 * kSpace, LineY(Clef::Treble, 2)), kSpace));
    p.drawPath(BassClefPath(QPointF(kLeft + 1.0 * kSpace, LineY(Clef::Bass, 6)), kSpace));
    if (voices_.empty())
        return;

    const int sign = signature_ > 0 ? 1 : -1;
    for (Clef clef : {Clef::Treble, Clef::Bass}) {
        const std::vector<int> positions = SignaturePositions(signature_, clef);
        for (size_t i = 0; i < positions.size(); ++i)
            p.drawPath(
                AccidentalPath(sign, QPointF(kSignatureX + i * kSpace, LineY(clef, positions[i])), kSpace));
    }

    // Accidentals of one staff: the highest nearest its note, lower ones stepped left where they would touch.
    for (Clef clef : {Clef::Treble, Clef::Bass}) {
        std::vector<const PlacedVoice*> marked;
        for (const PlacedVoice& v : voices_)
            if (v.clef == clef && v.showAccidental && !v.sharesNotehead)
                marked.push_back(&v);
        std::sort(marked.begin(), marked.end(), [](const PlacedVoice* a, const PlacedVoice* b) {
            return a->place.position > b->place.position;
        });
        qreal x = kNoteX - 1.9 * kSpace;
        for (size_t i = 0; i < marked.size(); ++i) {
            if (i > 0 && marked[i - 1]->place.position - marked[i]->place.position < 6)
                x -= 0.6 *
                         (AccidentalWidth(marked[i - 1]->spelled.accidental) +
                          AccidentalWidth(marked[i]->spelled.accidental)) *
                         kSpace +
                     0.2 * kSpace;
            p.drawPath(AccidentalPath(marked[i]->spelled.accidental,
                                      QPointF(x, LineY(clef, marked[i]->place.position)), kSpace));
        }
    }

    for (const PlacedVoice& v : voices_) {
        if (v.sharesNotehead)
            continue;
        const qreal x = kNoteX + (v.besideLower ? 1.55 * kSpace : 0);
        const int pos = v.place.position;
        p.setPen(QPen(kInk, 1.2));
        for (int line = -2; line >= pos; line -= 2)
            p.drawLine(QPointF(x - 1.15 * kSpace, LineY(v.clef, line)),
                       QPointF(x + 1.15 * kSpace, LineY(v.clef, line)));
        for (int line = 10; line <= pos; line += 2)
            p.drawLine(QPointF(x - 1.15 * kSpace, LineY(v.clef, line)),
                       QPointF(x + 1.15 * kSpace, LineY(v.clef, line)));
        p.setPen(Qt::NoPen);
        p.drawPath(WholeNotePath(QPointF(x, LineY(v.clef, pos)), kSpace));
    }
}

// ---- Keyboard ----

KeyboardWidget::KeyboardWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Keyboard"));
}

// Wide enough for the five octaves' white keys at 6 pixels, at least 4.
QSize KeyboardWidget::sizeHint() const {
    return QSize(36 * 6, 72);
}

QSize KeyboardWidget::minimumSizeHint() const {
    return QSize(36 * 4, 72);
}

void KeyboardWidget::SetChord(const std::optional<ShownChord>& chord) {
    marks_.clear();
    lowest_ = kLowest;
    highest_ = kHighest;
    if (chord) {
        // Voices from the top down, so a shared key reads "SA", "TB".
        for (int v = 3; v >= 0; --v)
            marks_[chord->notes[static_cast<size_t>(v)]] += VoiceLetter(v);
        // A note beyond the five octaves widens the keyboard to the next C.
        lowest_ = std::min(lowest_, marks_.begin()->first / 12 * 12);
        highest_ = std::max(highest_, (marks_.rbegin()->first + 11) / 12 * 12);
    }
    update();
}

void KeyboardWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    int whites = 0;
    for (int m = lowest_; m <= highest_; ++m)
        whites += IsBlackKey(m) ? 0 : 1;
    const qreal w = static_cast<qreal>(width() - 1) / whites;
    const qreal h = height() - 1;
    QFont small = font();
    small.setPointSizeF(7);
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSizeF(7.5);

    // A mark takes the colour of its last (lowest) voice; the letters may be a language's own.
    auto voiceColor = [](const QString& letters) {
        int voice = 0;
        while (voice < 3 && !letters.endsWith(VoiceLetter(voice)))
            ++voice;
        return kVoiceColors[voice];
    };
    // Marks of keys too close together for them to stand side by side are stacked upward.
    std::vector<QRectF> marked;
    auto drawMark = [&](QPointF centre, const QString& letters) {
        const qreal rw = std::max(w * 0.8, QFontMetricsF(bold).horizontalAdvance(letters) + 4);
        QRectF r(centre.x() - rw / 2, centre.y() - 7, rw, 14);
        for (int lift = 0; lift < 4 && std::any_of(marked.begin(), marked.end(),
                                                   [&](const QRectF& m) { return m.intersects(r); });
             ++lift)
            r.translate(0, -(r.height() + 1));
        marked.push_back(r);
        p.setPen(Qt::NoPen);
        p.setBrush(voiceColor(letters));
        p.drawRoundedRect(r, 6, 6);
        p.setPen(Qt::white);
        p.setFont(bold);
        p.drawText(r, Qt::AlignCenter, letters);
    };

    std::map<int, qreal> whiteX;
    int index = 0;
    for (int m = lowest_; m <= highest_; ++m) {
        if (IsBlackKey(m))
            continue;
        const QRectF key(index * w, 0, w, h);
        whiteX[m] = key.x();
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(marks_.count(m) ? voiceColor(marks_.at(m)).lighter(170) : QColor(Qt::white));
        p.drawRect(key);
        ++index;
    }
    // Centred under each C, over its neighbours where the keys are narrower than the name.
    p.setFont(small);
    p.setPen(Qt::darkGray);
    for (const auto& [m, x] : whiteX)
        if (m % 12 == 0)
            p.drawText(
                QRectF(x - w, h - 14, 3 * w, 13), Qt::AlignCenter,
                QCoreApplication::translate("ChordView", "C%1", "the note C of octave %1").arg(m / 12 - 1));
    for (int m = lowest_ + 1; m <= highest_; ++m) {
        if (!IsBlackKey(m))
            continue;
        const QRectF key(whiteX[m - 1] + w * 0.68, 0, w * 0.64, h * 0.6);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(marks_.count(m) ? voiceColor(marks_.at(m)).darker(130) : QColor(Qt::black));
        p.drawRect(key);
    }
    for (const auto& [m, letters] : marks_) {
        const qreal centreX = IsBlackKey(m) ? whiteX[m - 1] + w : whiteX[m] + w / 2;
        drawMark(QPointF(centreX, IsBlackKey(m) ? h * 0.6 - 10 : h - 24), letters);
    }
}

// ---- Numeral ----

NumeralWidget::NumeralWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Numeral"));
}

QSize NumeralWidget::sizeHint() const {
    return kNumeralDesign;
}

QSize NumeralWidget::minimumSizeHint() const {
    return Scaled(kNumeralDesign, kSmallestScale);
}

void NumeralWidget::SetChord(const std::optional<ShownChord>& chord) {
    numeral_ = {};
    keyLine_.clear();
    answerLine_.clear();
    if (chord) {
        numeral_ = ChordNumeral(chord->name, chord->mode);
        keyLine_ = KeyDisplayName(chord->keyPitchClass, chord->mode);
        if (chord->AnsweredWrong())
            answerLine_ = WrongAnswerLine(chord->answer, chord->name);
    }
    setAccessibleName(chord ? SpokenChordsIn(chord->name, chord->mode) : ChordReading(chord));
    update();
}

NumeralWidget::Arrangement NumeralWidget::Arrange() const {
    Arrangement a;
    QFont big(QStringLiteral("serif"));
    big.setPointSizeF(30);
    QFont figure(QStringLiteral("serif"));
    figure.setPointSizeF(13);
    const QFontMetricsF bigMetrics(big);
    const QFontMetricsF figureMetrics(figure);
    auto place = [](Piece& piece, const QString& text, const QFont& font, QPointF origin) {
        piece.text = text;
        piece.font = font;
        piece.origin = origin;
        piece.ink = InkBox(font, text).translated(origin);
    };

    // The quality sign stands as high and as large as the degree sign does in the numeral's own font,
    // whichever it is: a half-diminished ø is a letter that would otherwise sit on the baseline at full
    // height.
    const QRectF degree = InkBox(big, QString(QChar(0x00B0)));
    QFont sign = big;
    QRectF signInk;
    if (!numeral_.quality.isEmpty()) {
        const QRectF natural = InkBox(big, numeral_.quality);
        if (natural.height() > 0)
            sign.setPointSizeF(big.pointSizeF() * std::min<qreal>(1, degree.height() / natural.height()));
        signInk = InkBox(sign, numeral_.quality);
    }
    const qreal symbolWidth = bigMetrics.horizontalAdvance(numeral_.symbol);
    const qreal signWidth =
        numeral_.quality.isEmpty() ? 0 : QFontMetricsF(sign).horizontalAdvance(numeral_.quality);
    qreal figuresWidth = 0;
    for (const QString& f : numeral_.figures)
        figuresWidth = std::max(figuresWidth, figureMetrics.horizontalAdvance(f));
    const qreal left = (kNumeralDesign.width() - symbolWidth - signWidth - figuresWidth - 2) / 2;
    const qreal baseline = 16 + bigMetrics.ascent();
    place(a.symbol, numeral_.symbol, big, QPointF(left, baseline));
    place(a.quality, numeral_.quality, sign,
          QPointF(left + symbolWidth, baseline + degree.top() - signInk.top()));
    // Figures stacked from the cap height down, the lowest one ending at the baseline or below it.
    const qreal top = baseline - bigMetrics.capHeight();
    for (int i = 0; i < numeral_.figures.size(); ++i) {
        a.figures.emplace_back();
        place(a.figures.back(), numeral_.figures[i], figure,
              QPointF(left + symbolWidth + signWidth + 2,
                      top + figureMetrics.ascent() * 0.85 + i * figureMetrics.ascent()));
    }
    return a;
}

void NumeralWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    ScaleToFit(p, *this, kNumeralDesign);
    const QRect design(QPoint(0, 0), kNumeralDesign);
    if (numeral_.symbol.isEmpty()) {
        p.setPen(Qt::darkGray);
        p.drawText(design.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                   ChordReading(std::nullopt));
        return;
    }
    const Arrangement numeral = Arrange();
    p.setPen(kInk);
    for (const Piece* piece : {&numeral.symbol, &numeral.quality}) {
        p.setFont(piece->font);
        p.drawText(piece->origin, piece->text);
    }
    for (const Piece& figure : numeral.figures) {
        p.setFont(figure.font);
        p.drawText(figure.origin, figure.text);
    }

    const QFontMetricsF bigMetrics(numeral.symbol.font);
    const qreal baseline = numeral.symbol.origin.y();
    QFont keyFont = font();
    keyFont.setPointSizeF(12);
    p.setFont(keyFont);
    const qreal keyTop = baseline + bigMetrics.descent() + 8;
    p.drawText(QRectF(0, keyTop, design.width(), 24), Qt::AlignHCenter | Qt::AlignTop,
               Legible(keyLine_, keyFont));
    if (!answerLine_.isEmpty()) {
        QFont answerFont = font();
        answerFont.setPointSizeF(10.5);
        answerFont.setBold(true);
        p.setFont(answerFont);
        p.setPen(QColor(190, 20, 30));
        p.drawText(QRectF(0, keyTop + 30, design.width(), 40),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, answerLine_);
    }
}

// ---- The window ----

ChordView::ChordView(CChordDisplay& display, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::WindowDoesNotAcceptFocus | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      display_(display), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("ChordView"));
    setWindowTitle(tr("Chord View"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);

    staff_ = new GrandStaffWidget(this);
    numeral_ = new NumeralWidget(this);
    keyboard_ = new KeyboardWidget(this);
    arpeggio_ = new QPushButton(tr("Play as arpeggio"), this);
    arpeggio_->setObjectName(QStringLiteral("ArpeggioButton"));
    bass_ = new QPushButton(tr("Play bass"), this);
    bass_->setObjectName(QStringLiteral("BassButton"));
    soprano_ = new QPushButton(tr("Play soprano"), this);
    soprano_->setObjectName(QStringLiteral("SopranoButton"));
    about_ = new QPushButton(tr("About this chord"), this);
    about_->setObjectName(QStringLiteral("AboutChordButton"));
    about_->setToolTip(tr("Opens the manual at this chord's theory page"));
    about_->setAccessibleName(tr("About this chord"));
    about_->setAccessibleDescription(tr("Opens the manual at this chord's theory page"));
    // Only the keyboard reaches them, and only once the student has brought it here: a click takes no focus.
    for (QWidget* w : std::initializer_list<QWidget*>{staff_, arpeggio_, bass_, soprano_, about_})
        w->setFocusPolicy(Qt::TabFocus);
    for (QPushButton* b : {arpeggio_, bass_, soprano_, about_})
        b->setAutoDefault(false);
    setTabOrder(staff_, arpeggio_);
    setTabOrder(arpeggio_, bass_);
    setTabOrder(bass_, soprano_);
    setTabOrder(soprano_, about_);
    connect(arpeggio_, &QPushButton::clicked, this, [this] { display_.PlayArpeggio(); });
    connect(bass_, &QPushButton::clicked, this, [this] { display_.PlayBass(); });
    connect(soprano_, &QPushButton::clicked, this, [this] { display_.PlaySoprano(); });
    connect(about_, &QPushButton::clicked, this, [this] {
        const std::optional<ShownChord>& shown = display_.Current();
        if (shown && shown->chord && HelpDesk())
            HelpDesk()->ShowTopic(TheoryTopic(*shown->chord, shown->mode == 0 ? 0 : 1));
    });
    AddKeys();

    LayOut(Shape::Wide);

    // A click anywhere in the window: some window managers take the activation from the main window even
    // from a window that accepts no focus, and leave it with none.
    for (QWidget* w : std::initializer_list<QWidget*>{this, staff_, numeral_, keyboard_, arpeggio_, bass_,
                                                      soprano_, about_})
        w->installEventFilter(this);

    new QuitWatch(this, [this] { ProgramEnding(); });

    display_.SetOnChange([this] { Refresh(); });
    Refresh();
}

ChordView::~ChordView() {
    display_.SetOnChange(nullptr);
}

void ChordView::Refresh() {
    const std::optional<ShownChord>& chord = display_.Current();
    staff_->SetChord(chord);
    keyboard_->SetChord(chord);
    numeral_->SetChord(chord);
    for (QPushButton* b : {arpeggio_, bass_, soprano_})
        b->setEnabled(chord.has_value());
    about_->setEnabled(chord.has_value() && chord->chord.has_value());
    // The exercise blocks the thread while the chord sounds; what is shown must be on screen before that.
    if (isVisible())
        repaint();
}

bool ChordView::WasOpen() {
    QSettings settings;
    return settings.value(QStringLiteral("%1/open").arg(QLatin1String(kGroup)), false).toBool();
}

void ChordView::SaveSettings() const {
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    settings.setValue(QStringLiteral("open"), open_);
    if (placed_) {
        settings.setValue(QStringLiteral("geometry"), saveGeometry());
        settings.setValue(QStringLiteral("layout"),
                          shape_ == Shape::Tall ? QStringLiteral("tall") : QStringLiteral("wide"));
    }
}

void ChordView::SetOpen(bool open) {
    open_ = open;
    if (open == isVisible())
        return;
    if (open) {
        if (!placed_) {
            if (!RestorePlace())
                PlaceBesideMainWindow();
            placed_ = true;
        }
        show();
    } else {
        hide();
    }
    SaveSettings();
}

void ChordView::LayOut(Shape shape) {
    if (layout() && shape == shape_)
        return;
    shape_ = shape;
    delete layout();
    auto* layout = new QVBoxLayout(this);
    if (shape == Shape::Wide) {
        auto* top = new QHBoxLayout;
        top->addWidget(staff_);
        // Under the numeral, where the staff leaves room: the window grows no wider for it.
        auto* named = new QVBoxLayout;
        named->addWidget(numeral_, 1);
        named->addWidget(about_, 0, Qt::AlignHCenter);
        top->addLayout(named, 1);
        layout->addLayout(top, 1);
        layout->addWidget(keyboard_);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(arpeggio_);
        buttons->addWidget(bass_);
        buttons->addWidget(soprano_);
        buttons->addStretch(1);
        layout->addLayout(buttons);
    } else {
        layout->addWidget(staff_, 1);
        layout->addWidget(numeral_);
        layout->addWidget(keyboard_);
        auto* buttons = new QGridLayout;
        buttons->addWidget(arpeggio_, 0, 0, 1, 2);
        buttons->addWidget(bass_, 1, 0);
        buttons->addWidget(soprano_, 1, 1);
        buttons->addWidget(about_, 2, 0, 1, 2);
        layout->addLayout(buttons);
    }
}

std::vector<ViewShape> ChordView::Shapes() {
    const Shape current = shape_;
    std::vector<ViewShape> shapes;
    for (Shape shape : {Shape::Wide, Shape::Tall}) {
        LayOut(shape);
        shapes.push_back({sizeHint(), minimumSizeHint()});
    }
    LayOut(current);
    return shapes;
}

std::vector<QRect> ChordView::ButtonAreas() const {
    std::vector<QRect> areas;
    const QPoint origin = mainWindow_->geometry().topLeft();
    for (const QAbstractButton* button : mainWindow_->findChildren<QAbstractButton*>())
        if (button->window() == mainWindow_)
            areas.emplace_back(button->mapTo(mainWindow_, QPoint(0, 0)) + origin, button->size());
    return areas;
}

bool ChordView::RestorePlace() {
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    const std::optional<SavedPlace> place =
        ReadSavedPlace(settings.value(QStringLiteral("geometry")).toByteArray());
    if (!place)
        return false;
    std::vector<ScreenArea> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.push_back({screen->geometry(), screen->availableGeometry()});
    const Shape shape = settings.value(QStringLiteral("layout")).toString() == QLatin1String("tall")
                            ? Shape::Tall
                            : Shape::Wide;
    const std::vector<ViewShape> shapes = Shapes();
    if (!SavedPlaceFits(*place, screens, shapes[static_cast<size_t>(shape)].smallest))
        return false;
    LayOut(shape);
    setGeometry(place->client);
    return true;
}

void ChordView::PlaceBesideMainWindow() {
    // Frames not drawn yet (the main window just shown, this one never) are taken as large as most are. Until
    // the window manager has decorated the main window, its geometry may stand for the frame's place or for
    // the inside's: its frame is taken large enough for either.
    const std::optional<QMargins> known = KnownFrame(*mainWindow_);
    const QRect mainFrame =
        known ? mainWindow_->frameGeometry()
              : mainWindow_->geometry().adjusted(-kAssumedFrame.left(), -kAssumedFrame.top(),
                                                 kAssumedFrame.left() + kAssumedFrame.right(),
                                                 kAssumedFrame.top() + kAssumedFrame.bottom());
    const QMargins ownFrame = KnownFrame(*this).value_or(known.value_or(kAssumedFrame));
    const QScreen* screen = mainWindow_->screen() ? mainWindow_->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    const ViewPlace place = PlaceView(room, mainFrame, ButtonAreas(), ownFrame, Shapes());
    LayOut(static_cast<Shape>(place.shape));
    setGeometry(place.frame.marginsRemoved(ownFrame));
}

void ChordView::AddKeys() {
    auto native = [](const QKeySequence& keys) { return keys.toString(QKeySequence::NativeText); };
    // Each works in the main window and here alike.
    auto add = [this](const QKeySequence& keys, auto onTrigger) {
        auto* action = new QAction(this);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, onTrigger);
        addAction(action);
        mainWindow_->addAction(action);
    };
    const std::pair<QPushButton*, QKeySequence> playKeys[] = {
        {arpeggio_, QKeySequence(Qt::CTRL | Qt::Key_1)},
        {bass_, QKeySequence(Qt::CTRL | Qt::Key_2)},
        {soprano_, QKeySequence(Qt::CTRL | Qt::Key_3)},
    };
    for (const auto& [button, keys] : playKeys) {
        // A closed view plays nothing, and a disabled button (no chord shown) does not click.
        add(keys, [this, button = button] {
            if (isVisible())
                button->click();
        });
        button->setToolTip(tr("Shortcut: %1").arg(native(keys)));
    }
    const QKeySequence moveKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_K);
    add(moveKeys, [this] {
        if (keyboardHere_ && isActiveWindow())
            GiveBackKeyboard();
        else
            TakeKeyboard();
    });
    staff_->setAccessibleDescription(
        tr("%1 plays it as an arpeggio, %2 the bass, %3 the soprano; %4 or Esc goes back to the main window")
            .arg(native(playKeys[0].second), native(playKeys[1].second), native(playKeys[2].second),
                 native(moveKeys)));
}

void ChordView::TakeKeyboard() {
    if (!open_)
        emit openRequested();
    if (!isVisible() || !windowHandle())
        return;
    if (!keyboardHere_) {
        returnTo_ = mainWindow_->focusWidget();
        keyboardHere_ = true;
        // The window refuses the focus whenever the student did not ask for it.
        windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, false);
    }
    staff_->setFocus(Qt::ShortcutFocusReason);
    raise();
    activateWindow();
}

void ChordView::LeaveKeyboard() {
    if (!keyboardHere_)
        return;
    keyboardHere_ = false;
    if (windowHandle())
        windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, true);
}

void ChordView::GiveBackKeyboard() {
    if (!keyboardHere_)
        return;
    LeaveKeyboard();
    if (returnTo_ && returnTo_->window() == mainWindow_ && returnTo_->isVisible() && returnTo_->isEnabled())
        returnTo_->setFocus(Qt::ShortcutFocusReason);
    returnTo_ = nullptr;
    ReturnActivation();
    mainWindow_->activateWindow();
}

void ChordView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && keyboardHere_) {
        GiveBackKeyboard();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ChordView::hideEvent(QHideEvent* event) {
    GiveBackKeyboard();
    QWidget::hideEvent(event);
}

void ChordView::ReturnActivation() {
    // Asked of the window system even when Qt still counts the main window active: after a click here some
    // window managers leave no window active without Qt hearing of it yet.
    if (mainWindow_->isVisible() && mainWindow_->windowHandle())
        mainWindow_->windowHandle()->requestActivate();
}

bool ChordView::event(QEvent* event) {
    // A window system that activates it all the same (one that ignores the hint not to) gets the activation
    // handed back, so the main window's keys keep working.
    if (event->type() == QEvent::WindowActivate && !keyboardHere_)
        ReturnActivation();
    // The student went elsewhere by other means: the view refuses the focus again.
    if (event->type() == QEvent::WindowDeactivate && keyboardHere_) {
        LeaveKeyboard();
        returnTo_ = nullptr;
    }
    return QWidget::event(event);
}

bool ChordView::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) &&
        !keyboardHere_) {
        ReturnActivation();
        QTimer::singleShot(kReturnAfterMs, this, [this] { ReturnActivation(); });
    }
    return QWidget::eventFilter(watched, event);
}

void ChordView::moveEvent(QMoveEvent* event) {
    // Dragged by its title bar: the window manager took the activation for the drag.
    if (event->spontaneous() && isVisible())
        QTimer::singleShot(kReturnAfterMs, this, [this] { ReturnActivation(); });
    QWidget::moveEvent(event);
}

void ChordView::ProgramEnding() {
    if (ending_)
        return;
    ending_ = true;
    // Still running once the quit is handled: the ending was refused (the exit question answered No), and the
    // view comes back if the quit closed it.
    QTimer::singleShot(0, this, [this] {
        ending_ = false;
        if (open_ && !isVisible())
            show();
    });
}

void ChordView::closeEvent(QCloseEvent* event) {
    event->accept();
    if (ending_)
        return;
    open_ = false;
    hide();
    SaveSettings();
    emit closedByUser();
}
