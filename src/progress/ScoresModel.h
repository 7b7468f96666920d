#pragma once
// The report window's score lines as a list model: a row's text is made only when the list needs it, so a
// chapter of any length opens at once and no text is kept per row.

#include <QAbstractListModel>
#include <functional>

class ScoresModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Shows `count` rows in place of the ones before; row r reads `rowText(r)`.
    void ShowRows(int count, std::function<QString(int row)> rowText);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    int count_ = 0;
    std::function<QString(int)> rowText_;
};
