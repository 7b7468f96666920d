#pragma once
// What the windows hand a screen reader beyond their controls' own texts.
//
// An `Announcement` speaks a message once, without taking the focus: a screen reader (Orca on the desktops we
// know) ignores a label whose text changes, but speaks an object in the role of a notification each time it
// is shown. It paints nothing and takes no room. A message replaced before the screen reader has read it is
// lost, so each kind of message that may come in the same moment as another (the key, a chord's number, a
// result) has an `Announcement` of its own. Where no screen reader runs, nothing is sent.
//
// `SetSpokenName` gives a menu's item a name to speak in place of its visible text, which a speech engine
// would read letter by letter ("ii6/5").

#include <QString>
#include <QWidget>

class QAction;

class Announcement : public QWidget {
    Q_OBJECT
public:
    explicit Announcement(QWidget* parent);

    void Say(const QString& message);
    // What was last said: the notification's accessible name.
    const QString& Message() const { return message_; }

private:
    QString message_;
};

void SetSpokenName(QAction& action, const QString& spoken);

// While an assistive technology listens, Qt's bridge to it holds each key press back until the bus has
// answered and then sends it again. An Alt+letter that opens a menu acts at once, so its own Alt press comes
// afterwards, at the open menu, which closes on Alt: the menu would shut as it opens. The guard drops such a
// late Alt press at a menu (Esc still closes one). Watches the whole application while it lives.
class LateAltGuard : public QObject {
public:
    explicit LateAltGuard(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
