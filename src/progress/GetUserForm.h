#pragma once
// The start-up list of the students whose reports were found, for the student to pick one.

#include <QDialog>
#include <QStringList>
#include <optional>

class QLabel;
class QListWidget;
class QPushButton;

class GetUserForm : public QDialog {
    Q_OBJECT
public:
    explicit GetUserForm(const QStringList& names, QWidget* parent = nullptr);

    // Shows the dialog modally, centred on the screen; the name opened, if any.
    static std::optional<QString> Choose(const QStringList& names, QWidget* parent = nullptr);

    // The name taken by Open; nothing after Cancel or an Open without a selected row.
    const std::optional<QString>& Chosen() const { return chosen_; }

    QLabel* Label1;
    QListWidget* ReportList;
    QPushButton* OpenButton;
    QPushButton* CancelButton;
    QPushButton* HelpButton;

private slots:
    void OpenButton_Click();

private:
    std::optional<QString> chosen_;
};
