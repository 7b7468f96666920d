#pragma once
// The report's grades as a table: one row per grade, chapter after chapter in the report's own order, with
// the score line as the report window shows it and its pieces in columns. A row's text is made only when
// asked for, so a report of any length opens at once and no text is kept per row. The model follows the
// report through its signals; ChapterRows shows the chapter on show.

#include "core/Curriculum.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <array>
#include <vector>

class CGrade;
class CProgressReport;

class ScoresModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column : int { kLine, kDate, kTime, kPart, kMode, kChords, kScore, kColumns };
    enum Role : int {
        // The grade's chapter (from 0) and its position in the chapter's list (from 1), as ints.
        ChapterRole = Qt::UserRole + 1,
        PositionRole,
    };

    explicit ScoresModel(const CProgressReport& report, QObject* parent = nullptr);

    // Whether the table follows the report; one that does not holds no rows. A hidden window stops
    // following, so that grades recorded one by one meanwhile cost it nothing, and reads the report afresh
    // when it follows again.
    void Follow(bool follow);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The chapter of a row and its position (from 1) in that chapter's list.
    int ChapterOfRow(int row) const;
    int PositionOfRow(int row) const;
    bool RowInChapter(int row, int chapter) const {
        return row >= firstRow_[static_cast<std::size_t>(chapter)] &&
               row < firstRow_[static_cast<std::size_t>(chapter) + 1];
    }

private:
    void Reread();
    const CGrade& GradeOfRow(int row) const;
    QString ColumnText(const CGrade& grade, int column) const;
    // The score line as a screen reader is to say it: its parts apart, the score in words.
    QString SpokenLine(const CGrade& grade) const;

    const CProgressReport& report_;
    bool following_ = true;
    // firstRow_[c] is the row of chapter c's first grade; the last entry counts all rows.
    std::array<int, kChapters + 1> firstRow_{};
};

// The rows of the chapter on show, in the report's order: the report's own sort decides the order that is
// saved and printed, so the rows never sort themselves and cannot show the grades in another order.
class ChapterRows : public QSortFilterProxyModel {
    Q_OBJECT
public:
    ChapterRows(ScoresModel& table, const CProgressReport& report, QObject* parent = nullptr);

    // The positions (from 1) in the chapter on show of these rows of this model.
    std::vector<int> Positions(const QModelIndexList& rows) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    const ScoresModel& table_;
    const CProgressReport& report_;
};
