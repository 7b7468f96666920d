#pragma once
// What the progress report needs from the windows around it: the report window's list of score lines and
// the dialog in which a student picks a report at start-up.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class IReportView {
public:
    virtual ~IReportView() = default;
    // Shows `count` rows in place of the list of scores. Row r (from 0) reads `rowText(r)`, which keeps
    // giving the rows as they were at this call until the next one, so a long list need not be written out
    // before it is seen.
    virtual void ShowScores(int count, std::function<QString(int row)> rowText) = 0;
    virtual void AdjustFormButtons() = 0;
    // The grades or the chapter on show changed without a Display: rows drawn before no longer stand for
    // them. Called once per change, so a view may be told many times in a row.
    virtual void ReportChanged() = 0;
};

class IUserChooser {
public:
    virtual ~IUserChooser() = default;
    // Offers the students' names; the chosen name, or nothing when the student opened none.
    virtual std::optional<QString> ChooseUser(const QStringList& names) = 0;
};
