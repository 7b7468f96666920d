/*
 * Lays the report's grades out as one flat table, chapter after chapter, using firstRow_ as a
 * table of offsets that Reread rebuilds. A row finds its chapter by a binary search over those
 * offsets, and its grade by subtracting the chapter's first row. Each cell's text is built from
 * the grade at the moment it is asked for. Reread runs between beginResetModel and endResetModel
 * whenever the grades or the following state change, so no view keeps rows past the new count.
 * ChapterRows narrows the table to the chapter on show and turns its rows back into positions.
 */
#include "progress/ScoresModel.h"

#include "core/Globals.h"
#include "progress/CProgressReport.h"
#include "progress/OleDate.h"

#include <algorithm>

ScoresModel::ScoresModel(const CProgressReport& report, QObject* parent)
    : QAbstractTableModel(parent), report_(report) {
    // No view is attached yet during construction, so this first read needs no reset around it.
    Reread();
    // Every change of the grades is told at once, so no row is ever read from a list that has moved on.
    connect(&report_, &CProgressReport::gradesChanged, this, [this] {
        // While not following, changes to the grades are ignored; the table stays empty, so
        // nothing in it can go stale.
        if (!following_)
            return;
        beginResetModel();
        Reread();
        endResetModel();
    });
}

void ScoresModel::Follow(bool follow) {
    if (follow == following_)
        return;
    // The row count jumps between 0 and the full count here, so views must drop every row they
    // hold.
    beginResetModel();
    following_ = follow;
    Reread();
    endResetModel();
}

void ScoresModel::Reread() {
    int rows = 0;
    // Example: chapters holding 3, 0 and 2 grades, with none after them, give entries 0, 3, 3, and
    // 5 for every later entry, including the last.
    for (int c = 0; c < kChapters; ++c) {
        firstRow_[static_cast<std::size_t>(c)] = rows;
        // When not following, every entry stays 0, so rowCount is 0 and every chapter is empty.
        if (following_)
            rows += static_cast<int>(report_.Scores(c).size());
    }
    firstRow_[kChapters] = rows;
}

int ScoresModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : firstRow_[kChapters];
}

int ScoresModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

int ScoresModel::ChapterOfRow(int row) const {
    // The last chapter whose first row is at or before `row`: empty chapters share their first row with the
    // next one.
    const auto after = std::upper_bound(firstRow_.begin(), firstRow_.end() - 1, row);
    // The search leaves out the final count, and `row` must lie in [0, rowCount). With entries 0,
    // 3, 3, 5: for row 3, the first entry above 3 is 5, at index 3, so the chapter is 2, skipping
    // the empty chapter 1.
    return static_cast<int>(after - firstRow_.begin()) - 1;
}

int ScoresModel::PositionOfRow(int row) const {
    // With the same entries, row 4 is in chapter 2, so its position is 4 - 3 + 1 = 2.
    return row - firstRow_[static_cast<std::size_t>(ChapterOfRow(row))] + 1;
}

const CGrade& ScoresModel::GradeOfRow(int row) const {
    const int chapter = ChapterOfRow(row);
    // The row's offset within its chapter indexes that chapter's Scores list, and the entry found
    // there is dereferenced.
    return *report_.Scores(
        chapter)[static_cast<std::size_t>(row - firstRow_[static_cast<std::size_t>(chapter)])];
}

QString ScoresModel::ColumnText(const CGrade& grade, int column) const {
    switch (column) {
    case kLine:
        return report_.MakeScoreString(grade);
    case kDate:
    case kTime: {
        const OleDateTime when = SplitOleDate(grade.GradeDate());
        // A grade without a valid date leaves both the date and the time cells empty.
        if (!when.date.isValid())
            return {};
        return column == kDate ? report_.ScoreDay(when.date) : report_.ScoreTime(when.time);
    }
    case kPart:
        // The part is shown as Exercise(1) + 1, so a stored 0 reads as 1.
        return QString::number(grade.Exercise(1) + 1);
    case kMode:
        // Any nonzero Exercise(2) selects mode name 1; zero selects mode name 0.
        return ModeName(grade.Exercise(2) != 0 ? 1 : 0);
    case kChords:
        return CProgressReport::ScoreChords(grade);
    case kScore:
        // A score of 85 reads "85%".
        return QString::number(grade.Score()) + QLatin1Char('%');
    default:
        return {};
    }
}

QString ScoresModel::SpokenLine(const CGrade& grade) const {
    // Uses the report's whole score date rather than the separate date and time cells, and says
    // "percent" in place of the sign.
    return tr("%1, part %2, %3, %4 chords, score %5 percent")
        .arg(report_.ScoreDate(grade), ColumnText(grade, kPart), ColumnText(grade, kMode),
             ColumnText(grade, kChords), QString::number(grade.Score()));
}

QVariant ScoresModel::data(const QModelIndex& index, int role) const {
    // Rejects invalid, out-of-range and child indexes before GradeOfRow indexes into firstRow_ and
    // the score lists.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return ColumnText(GradeOfRow(index.row()), index.column());
    case Qt::AccessibleTextRole:
        // Only the score line has a spoken form; every other column speaks its display text.
        if (index.column() == kLine)
            return SpokenLine(GradeOfRow(index.row()));
        return ColumnText(GradeOfRow(index.row()), index.column());
    case ChapterRole:
        return ChapterOfRow(index.row());
    case PositionRole:
        return PositionOfRow(index.row());
    default:
        return {};
    }
}

QVariant ScoresModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and other roles fall back to the base class's defaults.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case kLine:
        return tr("Score");
    case kDate:
        return tr("Date");
    case kTime:
        return tr("Time");
    case kPart:
        return tr("Part");
    case kMode:
        return tr("Mode");
    case kChords:
        return tr("Chords");
    case kScore:
        return tr("Result");
    default:
        return {};
    }
}

ChapterRows::ChapterRows(ScoresModel& table, const CProgressReport& report, QObject* parent)
    : QSortFilterProxyModel(parent), table_(table), report_(report) {
    // The table resets on every change of the grades or of the chapter on show, which filters anew.
    setDynamicSortFilter(false);
    setSourceModel(&table);
}

bool ChapterRows::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    return !sourceParent.isValid() && table_.RowInChapter(sourceRow, report_.ChapterOnShow());
}

std::vector<int> ChapterRows::Positions(const QModelIndexList& rows) const {
    std::vector<int> positions;
    positions.reserve(static_cast<std::size_t>(rows.size()));
    for (const QModelIndex& row : rows)
        positions.push_back(table_.PositionOfRow(mapToSource(row).row()));
    return positions;
}
