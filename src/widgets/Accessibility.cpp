/*
 * Gives a screen reader two interfaces through one factory: an Announcement appears as a
 * notification named by its last message, and a menu action that carries the spoken-name property
 * appears as a menu item named by that property. The factory is installed on the first
 * Announcement made or the first SetSpokenName call, through a function-local static. Say hides
 * the widget and shows it again, so every message raises a fresh show. LateAltGuard filters every
 * event of the application and eats Alt, AltGr and Meta presses that the accessibility bridge
 * resends to a menu.
 */
#include "widgets/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

namespace {

// SetSpokenName writes this property and the factory tests for it; an action without it keeps Qt's
// own interface.
constexpr const char* kSpokenNameProperty = "triadixSpokenName";

class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(Announcement* widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        // The name follows the last Say, so each show is read with the new message.
        if (t == QAccessible::Name)
            return static_cast<const Announcement*>(widget())->Message();
        return QAccessibleWidget::text(t);
    }
};

// A menu item as Qt describes it, except for the name it speaks.
class SpokenMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Both pointers turn null when the menu or the action is destroyed; isValid is then false and
    // every query gives an empty answer.
    SpokenMenuItem(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

    bool isValid() const override { return menu_ && action_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The item's parent is the menu's interface, and the item itself has no children.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // Texts are read-only here; a screen reader's attempt to set one is ignored.
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return QString();
        switch (t) {
        case QAccessible::Name:
            // The visible text is never used; only the property is spoken.
            return action_->property(kSpokenNameProperty).toString();
        case QAccessible::Accelerator:
            return action_->shortcut().toString(QKeySequence::NativeText);
        default:
            return QString();
        }
    }

    QRect rect() const override {
        if (!isValid())
            return QRect();
        // actionGeometry is in the menu's coordinates; the top-left is mapped to the screen,
        // keeping the size.
        const QRect r = menu_->actionGeometry(action_);
        return QRect(menu_->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid())
            return s;
        // The item counts as invisible when either the menu or the action is hidden, and as
        // focused when the menu's active action is this one.
        s.invisible = !menu_->isVisible() || !action_->isVisible();
        s.focused = menu_->activeAction() == action_;
        s.focusable = true;
        s.disabled = !action_->isEnabled();
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        return s;
    }

    // Only the action interface is offered; every other type gives null.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // Pressing closes the menu before triggering, as choosing an item does; a disabled action
        // does nothing.
        if (name == pressAction() && isValid() && action_->isEnabled()) {
            menu_->hide();
            action_->trigger();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

QAccessibleInterface* SpokenAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("Announcement"))
        return new NotificationAccessible(static_cast<Announcement*>(object));
    // The property must be set, and the action must belong to a QMenu; the first menu among its
    // associated objects is used. An action in no menu gets null, which leaves it to Qt.
    if (className == QLatin1String("QAction") && object->property(kSpokenNameProperty).isValid()) {
        auto* action = static_cast<QAction*>(object);
        for (QObject* owner : action->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(owner))
                return new SpokenMenuItem(menu, action);
    }
    return nullptr;
}

// Asked before Qt's own factories, which the application installs when it is made: so not before then.
void InstallFactoryOnce() {
    // The comma expression makes installFactory the static's initialiser, so it runs on the first
    // call only.
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(SpokenAccessible), true);
}

} // namespace

// Never takes the focus or a mouse click, has no size, and stays hidden until its first Say.
Announcement::Announcement(QWidget* parent) : QWidget(parent) {
    InstallFactoryOnce();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcement::Say(const QString& message) {
    // Being shown is what is spoken; a new name alone is not.
    hide();
    // The message is set while the widget is hidden, so the show that follows is read with it.
    message_ = message;
    show();
}

void SetSpokenName(QAction& action, const QString& spoken) {
    InstallFactoryOnce();
    action.setProperty(kSpokenNameProperty, spoken);
}

LateAltGuard::LateAltGuard(QObject* parent) : QObject(parent) {
    // A filter on the application sees the events of every object.
    QCoreApplication::instance()->installEventFilter(this);
}

bool LateAltGuard::eventFilter(QObject* watched, QEvent* event) {
    // A key straight from the window system is spontaneous; the bridge's copy is not.
    if (event->type() == QEvent::KeyPress && !event->spontaneous() && QAccessible::isActive() &&
        qobject_cast<QMenu*>(watched)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true drops the press; other keys, spontaneous presses, and presses at anything
        // but a menu go on as usual.
        if (key == Qt::Key_Alt || key == Qt::Key_AltGr || key == Qt::Key_Meta)
            return true;
    }
    return QObject::eventFilter(watched, event);
}
