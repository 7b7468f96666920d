#pragma once
// What the progress report needs from the windows around it: the dialog in which a student picks a report
// at start-up. The report window follows the report through its signals.

#include <QString>
#include <QStringList>
#include <optional>

class IUserChooser {
public:
    virtual ~IUserChooser() = default;
    // Offers the students' names; the chosen name, or nothing when the student opened none.
    virtual std::optional<QString> ChooseUser(const QStringList& names) = 0;
};
