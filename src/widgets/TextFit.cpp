#include "widgets/TextFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <map>

namespace {

constexpr char kBaseProperty[] = "textFitBase";
constexpr char kLaterProperty[] = "textFitLater";
const QString kScrollName = QStringLiteral("TextFitScroll");
// What the window manager takes around a window for its frame and title bar.
constexpr QSize kWindowFrame(12, 40);

// How much larger a control must be than its room, across and down: 1 where its texts fit.
struct Growth {
    qreal x = 1, y = 1;
    void Need(QSize needed, QSize room) {
        // One pixel more than the text needs, since rounding the scaled rectangle may lose one.
        if (needed.width() > room.width() && room.width() > 0)
            x = std::max(x, (needed.width() + 1.0) / room.width());
        if (needed.height() > room.height() && room.height() > 0)
            y = std::max(y, (needed.height() + 1.0) / room.height());
    }
};

QStringList TextsOf(const QWidget& control, const QString& current) {
    QStringList texts = control.property(kLaterProperty).toStringList();
    texts.prepend(current);
    return texts;
}

// The size a one-line text takes.
QSize TextSize(const QFontMetrics& fm, const QString& text) {
    return fm.size(Qt::TextShowMnemonic, text);
}

// --- Measuring: what each kind of control needs for its texts, within `room`, its visible base size.

void MeasureLabel(const QLabel& label, QSize room, Growth& growth) {
    if (label.text().isEmpty() && label.property(kLaterProperty).isNull())
        return;
    const QFontMetrics fm(label.font());
    // The frame, the margins and the indent a framed label adds keep their pixels at any size.
    QSize chrome = label.size() - label.contentsRect().size() + 2 * QSize(label.margin(), label.margin());
    if (label.frameWidth() > 0 && label.indent() < 0 &&
        (label.alignment() & (Qt::AlignLeft | Qt::AlignRight)))
        chrome.rwidth() += fm.horizontalAdvance(QLatin1Char('x')) / 2;
    // A wrapped label takes the width the other texts give the window (less a pixel lost to rounding) and
    // grows down.
    const int wrapWidth = static_cast<int>(room.width() * growth.x) - 1 - chrome.width();
    for (const QString& text : TextsOf(label, label.text())) {
        const QSize needed =
            label.wordWrap() ? fm.boundingRect(QRect(0, 0, wrapWidth, 100000), Qt::TextWordWrap, text).size()
                             : TextSize(fm, text);
        growth.Need(needed + chrome, room);
    }
}

void MeasurePushButton(const QPushButton& button, QSize room, Growth& growth) {
    QStyleOptionButton opt;
    opt.initFrom(&button);
    if (button.isDefault())
        opt.features |= QStyleOptionButton::DefaultButton;
    if (button.autoDefault())
        opt.features |= QStyleOptionButton::AutoDefaultButton;
    const QFontMetrics fm(button.font());
    for (const QString& text : TextsOf(button, button.text())) {
        const QSize textSize = TextSize(fm, text);
        // The caption with the style's margins and frame across; down, the caption itself, as the
        // classic buttons are drawn.
        const int width =
            button.style()->sizeFromContents(QStyle::CT_PushButton, &opt, textSize, &button).width();
        growth.Need(QSize(width, textSize.height()), room);
    }
}

// An option button or check box: its indicator, the spacing and the caption side by side, as its size hint
// counts them, and the taller of indicator and caption.
void MeasureOptionButton(const QAbstractButton& button, bool exclusive, QSize room, Growth& growth) {
    const QStyle& style = *button.style();
    const int indicator = style.pixelMetric(
        exclusive ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr, &button);
    QStyleOptionButton opt;
    opt.initFrom(&button);
    const QFontMetrics fm(button.font());
    for (const QString& text : TextsOf(button, button.text())) {
        opt.text = text;
        const QSize textSize = style.itemTextRect(fm, QRect(), Qt::TextShowMnemonic, false, text).size();
        const int width = style
                              .sizeFromContents(exclusive ? QStyle::CT_RadioButton : QStyle::CT_CheckBox,
                                                &opt, textSize, &button)
                              .width();
        growth.Need(QSize(width, std::max(fm.height(), indicator)), room);
    }
}

// A frame's title stays inside the frame, and above the controls it holds.
void MeasureGroupBox(const QGroupBox& frame, QSize room, int topOfContents, Growth& growth) {
    QStyleOptionGroupBox opt;
    opt.initFrom(&frame);
    opt.rect = QRect(QPoint(0, 0), room);
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    opt.textAlignment = frame.alignment();
    const QFontMetrics fm(frame.font());
    for (const QString& text : TextsOf(frame, frame.title())) {
        if (text.isEmpty())
            continue;
        opt.text = text;
        const QRect label =
            frame.style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, &frame);
        const int width = label.left() + std::max(label.width(), fm.horizontalAdvance(text));
        growth.Need(QSize(width, label.bottom() + 1), room);
        // The title's text, less the padding the style adds around it, stays above the controls.
        if (topOfContents > 0)
            growth.Need(QSize(0, label.top() + fm.height()), QSize(1, topOfContents));
    }
}

// A closed drop-down list shows each entry whole in its text field, drawn one pixel in from each side.
void MeasureComboBox(const QComboBox& combo, QSize room, Growth& growth) {
    QStyleOptionComboBox opt;
    opt.initFrom(&combo);
    opt.rect = QRect(QPoint(0, 0), combo.size());
    opt.editable = combo.isEditable();
    opt.frame = combo.hasFrame();
    opt.subControls = QStyle::SC_All;
    const QRect field =
        combo.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &combo);
    const QSize chrome = combo.size() - field.size() + QSize(2, 0);
    const QFontMetrics fm(combo.font());
    QStringList texts = TextsOf(combo, combo.currentText());
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    for (const QString& text : texts)
        growth.Need(QSize(fm.horizontalAdvance(text), fm.height()) + chrome, room);
}

// Every line of a list is seen whole without scrolling sideways.
void MeasureList(const QListWidget& list, QSize room, Growth& growth) {
    const int frame = 2 * list.frameWidth();
    const QStyle& style = *list.style();
    const int itemMargins = 2 * style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 2;
    const QFontMetrics fm(list.font());
    int widest = list.count() > 0 ? list.sizeHintForColumn(0) : 0;
    for (const QString& text : list.property(kLaterProperty).toStringList())
        widest = std::max(widest, fm.horizontalAdvance(text) + itemMargins);
    const int rows = list.count() > 0 ? list.count() * list.sizeHintForRow(0) : 0;
    const bool scrolls =
        list.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
        (list.verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && rows > room.height() - frame);
    const int bar = scrolls ? style.pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list) : 0;
    growth.Need(QSize(widest + frame + bar, 0), room);
}

// A text box holds one line of its font.
void MeasureLineEdit(const QLineEdit& box, QSize room, Growth& growth) {
    growth.Need(QSize(0, box.minimumSizeHint().height()), room);
}

void Measure(const QWidget& control, QSize room, int topOfContents, Growth& growth) {
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        MeasureLabel(*label, room, growth);
    else if (const auto* push = qobject_cast<const QPushButton*>(&control))
        MeasurePushButton(*push, room, growth);
    else if (const auto* radio = qobject_cast<const QRadioButton*>(&control))
        MeasureOptionButton(*radio, true, room, growth);
    else if (const auto* check = qobject_cast<const QCheckBox*>(&control))
        MeasureOptionButton(*check, false, room, growth);
    else if (const auto* frame = qobject_cast<const QGroupBox*>(&control))
        MeasureGroupBox(*frame, room, topOfContents, growth);
    else if (const auto* combo = qobject_cast<const QComboBox*>(&control))
        MeasureComboBox(*combo, room, growth);
    else if (const auto* list = qobject_cast<const QListWidget*>(&control))
        MeasureList(*list, room, growth);
    else if (const auto* box = qobject_cast<const QLineEdit*>(&control))
        MeasureLineEdit(*box, room, growth);
}

// --- The controls and their base.

// The controls the fit places: the contents' children and, inside frames and plain containers without a
// layout, theirs; parents first. A control's own parts and windows of their own are left alone.
void CollectControls(QWidget& parent, QList<QWidget*>& controls) {
    for (QObject* child : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow())
            continue;
        controls << widget;
        const QMetaObject* type = widget->metaObject();
        if (!widget->layout() && (qobject_cast<QGroupBox*>(widget) || type == &QWidget::staticMetaObject ||
                                  type == &QFrame::staticMetaObject))
            CollectControls(*widget, controls);
    }
}

QRect BaseOf(QWidget& control) {
    if (!control.property(kBaseProperty).isValid())
        control.setProperty(kBaseProperty, control.geometry());
    return control.property(kBaseProperty).toRect();
}

QRect Scaled(const QRect& r, qreal fx, qreal fy) {
    const int left = qRound(r.x() * fx);
    const int top = qRound(r.y() * fy);
    return QRect(left, top, qRound((r.x() + r.width()) * fx) - left, qRound((r.y() + r.height()) * fy) - top);
}

QSize Scaled(QSize size, qreal fx, qreal fy) {
    return QSize(qRound(size.width() * fx), qRound(size.height() * fy));
}

// --- The screen bound.

QScrollArea* ScrollOf(QWidget& window) {
    if (auto* main = qobject_cast<QMainWindow*>(&window)) {
        auto* scroll = qobject_cast<QScrollArea*>(main->centralWidget());
        return scroll && scroll->objectName() == kScrollName ? scroll : nullptr;
    }
    return window.findChild<QScrollArea*>(kScrollName, Qt::FindDirectChildrenOnly);
}

// The widget holding the window's controls.
QWidget* ContentsOf(QWidget& window) {
    if (QScrollArea* scroll = ScrollOf(window))
        return scroll->widget();
    if (auto* main = qobject_cast<QMainWindow*>(&window))
        return main->centralWidget();
    return &window;
}

// Moves the window's controls into a scroll area that fills the window's contents.
QScrollArea* MakeScrolling(QWidget& window, QWidget* contents) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(kScrollName);
    scroll->setFrameShape(QFrame::NoFrame);
    if (auto* main = qobject_cast<QMainWindow*>(&window)) {
        main->takeCentralWidget();
        scroll->setWidget(contents);
        main->setCentralWidget(scroll);
        return scroll;
    }
    auto* inner = new QWidget;
    inner->setObjectName(QStringLiteral("TextFitContents"));
    // Over a copy: each move takes the control out of the window's list of children.
    const QObjectList children = window.children();
    for (QObject* child : children) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow())
            continue;
        const bool hidden = widget->isHidden();
        widget->setParent(inner);
        widget->setVisible(!hidden);
    }
    scroll->setParent(&window);
    scroll->setWidget(inner);
    scroll->setVisible(true);
    return scroll;
}

// A main window's status bar: controls placed on it grow with the contents' but stay outside the scrolling
// part; the window places it at its base size before the first fit.
QStatusBar* StatusBarOf(QWidget& window) {
    auto* main = qobject_cast<QMainWindow*>(&window);
    auto* status = main ? main->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return status && !status->isHidden() ? status : nullptr;
}

// The height of a main window's menu bar and status bar, which stay outside the scaled contents.
int BarsHeight(QWidget& window, int statusHeight) {
    auto* main = qobject_cast<QMainWindow*>(&window);
    if (!main)
        return 0;
    int height = statusHeight;
    if (QWidget* menu = main->menuWidget(); menu && !menu->isHidden())
        height += menu->sizeHint().height();
    return height;
}

} // namespace

void AddLaterTexts(QWidget& control, const QStringList& texts) {
    QStringList all = control.property(kLaterProperty).toStringList();
    all << texts;
    control.setProperty(kLaterProperty, all);
}

void FitToTexts(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    FitToTexts(window, screen ? screen->availableGeometry().size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

void FitToTexts(QWidget& window, QSize available) {
    QWidget* contents = ContentsOf(window);
    if (!contents)
        return;
    if (!window.property(kBaseProperty).isValid())
        window.setProperty(kBaseProperty, contents->size());
    const QSize base = window.property(kBaseProperty).toSize();

    // Measuring: each control against the part of its base rectangle that its parents leave visible.
    QList<QWidget*> controls;
    CollectControls(*contents, controls);
    std::map<const QWidget*, QRect> placed{{contents, QRect(QPoint(0, 0), base)}};
    // A status bar's controls are measured with the rest; its base is its size at the first fit. A bar of
    // messages only keeps the height it asks for.
    QStatusBar* status = StatusBarOf(window);
    QList<QWidget*> statusControls;
    if (status)
        CollectControls(*status, statusControls);
    statusControls.removeIf([](const QWidget* control) { return qobject_cast<const QSizeGrip*>(control); });
    const QSize statusBase = statusControls.isEmpty() ? QSize() : BaseOf(*status).size();
    if (!statusControls.isEmpty())
        placed[status] = QRect(QPoint(0, 0), statusBase);
    const qsizetype contentsControls = controls.size();
    controls << statusControls;
    std::map<const QWidget*, QRect> seen = placed;
    std::map<const QWidget*, int> topOfContents;
    for (QWidget* control : controls) {
        const QWidget* parent = control->parentWidget();
        placed[control] = BaseOf(*control).translated(placed[parent].topLeft());
        seen[control] = placed[control] & seen[parent];
        const int top = BaseOf(*control).top();
        topOfContents[parent] = topOfContents.count(parent) ? std::min(topOfContents[parent], top) : top;
    }
    // Wrapped labels last: they wrap at the width the other controls' texts give.
    const auto wrapped = [](const QWidget* control) {
        const auto* label = qobject_cast<const QLabel*>(control);
        return label && label->wordWrap();
    };
    std::stable_partition(controls.begin(), controls.end(), [&](QWidget* c) { return !wrapped(c); });
    Growth growth;
    for (QWidget* control : controls)
        Measure(*control, seen[control].size(), topOfContents.count(control) ? topOfContents[control] : 0,
                growth);

    // Scaling: every control and the contents by the same two factors.
    for (QWidget* control : controls.first(contentsControls))
        control->setGeometry(Scaled(BaseOf(*control), growth.x, growth.y));
    const QSize wanted = Scaled(base, growth.x, growth.y);

    // The screen bound: the window at most as large as the screen's room, its controls scrolling inside.
    const int statusHeight = !statusControls.isEmpty() ? Scaled(statusBase, 1, growth.y).height()
                             : status                  ? status->sizeHint().height()
                                                       : 0;
    const int bars = BarsHeight(window, statusHeight);
    const QSize room = available - kWindowFrame - QSize(0, bars);
    QScrollArea* scroll = ScrollOf(window);
    if (!scroll && (wanted.width() > room.width() || wanted.height() > room.height()))
        scroll = MakeScrolling(window, contents);
    QSize shown = wanted;
    if (scroll) {
        // A scroll bar across takes room down, and one down takes room across.
        const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
        shown = wanted.boundedTo(room);
        if (shown.width() < wanted.width())
            shown.setHeight(std::min(wanted.height() + bar, room.height()));
        if (shown.height() < wanted.height())
            shown.setWidth(std::min(wanted.width() + bar, room.width()));
        scroll->setFixedSize(shown);
        scroll->widget()->setFixedSize(wanted);
    } else if (contents != &window) {
        contents->setFixedSize(wanted);
    }
    window.setFixedSize(shown + QSize(0, bars));

    // The status bar spans the window: where the contents scroll across, its controls share what is shown.
    if (!statusControls.isEmpty()) {
        const qreal statusX = shown.width() < wanted.width() && statusBase.width() > 0
                                  ? static_cast<qreal>(shown.width()) / statusBase.width()
                                  : growth.x;
        for (QWidget* control : statusControls)
            control->setGeometry(Scaled(BaseOf(*control), statusX, growth.y));
        status->setFixedSize(shown.width(), statusHeight);
    }
}
