#include "widgets/HelpLink.h"

#include <QAbstractButton>
#include <QShortcut>

namespace {
IHelp* desk = nullptr;
}

void SetHelpDesk(IHelp* help) {
    desk = help;
}

IHelp* HelpDesk() {
    return desk;
}

void LinkHelp(QAbstractButton& button, const char* topic) {
    const QString id = QString::fromLatin1(topic);
    auto show = [id] {
        if (desk)
            desk->ShowTopic(id);
    };
    QObject::connect(&button, &QAbstractButton::clicked, &button, show);
    // F1 is the desktop's key for help in a dialog; the main window keeps F1-F12 for its answers and links
    // no button.
    auto* f1 = new QShortcut(QKeySequence::HelpContents, button.window(), show, Qt::WindowShortcut);
    f1->setObjectName(QStringLiteral("HelpShortcut"));
}
