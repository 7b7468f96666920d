#pragma once
// Reading a list view as the student sees it: its rows' texts, what is selected, where a row is drawn.

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QString>

inline int RowCount(const QAbstractItemView* list) {
    return list->model()->rowCount();
}

inline QString RowText(const QAbstractItemView* list, int row) {
    return list->model()->index(row, 0).data().toString();
}

// A list view selects the cells of the one column it shows, whatever other columns its model has.
inline int SelectedRowCount(const QAbstractItemView* list) {
    return static_cast<int>(list->selectionModel()->selectedIndexes().size());
}

inline QPoint RowCentre(const QAbstractItemView* list, int row) {
    return list->visualRect(list->model()->index(row, 0)).center();
}
