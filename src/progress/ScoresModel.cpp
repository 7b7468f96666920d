#include "progress/ScoresModel.h"

void ScoresModel::ShowRows(int count, std::function<QString(int row)> rowText) {
    beginResetModel();
    count_ = rowText ? count : 0;
    rowText_ = std::move(rowText);
    endResetModel();
}

int ScoresModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count_;
}

QVariant ScoresModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || index.parent().isValid() || index.row() < 0 || index.row() >= count_)
        return {};
    return rowText_(index.row());
}
