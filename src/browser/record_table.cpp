/*
 * Holds the browser's rows in scan order, a hash from each record's path to its row, and totals of
 * errors and warnings kept by adding and subtracting each row's counts as rows come, change and
 * go. clear starts a folder afresh. apply takes a batch by first removing rows, then replacing in
 * place the rows whose paths it holds, and appending the rest in one insertion. data answers each
 * column's display, icon and sort roles from the stored row.
 */
#include "browser/record_table.h"

#include "browser/folder_snapshot.h"
#include "browser/kind_pictures.h"

#include <QApplication>
#include <QStyle>

#include <algorithm>

RecordTable::RecordTable(QObject *parent) : QAbstractTableModel(parent)
{
    // Captions are made once here so that data() only indexes them by kind.
    for (std::size_t kind = 0; kind < kRecordKindCount; ++kind)
        kindCaptions[kind] = KindCaption(kind);
    errorIcon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
    warningIcon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
}

void RecordTable::clear(const QString &newFolder)
{
    beginResetModel();
    folder = newFolder;
    rows.clear();
    rowOfPath.clear();
    errors = 0;
    warnings = 0;
    endResetModel();
}

QString RecordTable::shownPath(const QString &path) const
{
    // A path outside the folder is shown whole.
    return PathInside(folder, path).value_or(path);
}

RecordRow RecordTable::rowOf(ScannedRecord &&record) const
{
    // Each finding adds one to errors when it is an error and to warnings for any other severity,
    // so two errors and one other finding give 2 and 1.
    RecordRow row{std::move(record), {}, 0, 0};
    row.shownPath = shownPath(row.record.path);
    for (const Finding &finding : row.record.findings)
        ++(finding.severity == Severity::Error ? row.errors : row.warnings);
    return row;
}

void RecordTable::count(const RecordRow &row, int sign)
{
    // sign is +1 as a row comes and -1 as it goes, so the totals stay the sum over the rows held.
    errors += sign * row.errors;
    warnings += sign * row.warnings;
}

void RecordTable::apply(const RowChanges &changes)
{
    // Removal comes first because it rebuilds rowOfPath, so the lookups below find the rows at
    // their new places.
    removeRows(changes.removed);
    std::vector<RecordRow> added;
    for (ScannedRecord record : changes.records) {
        RecordRow row = rowOf(std::move(record));
        // A path already held keeps its row; only its contents and the totals change.
        const auto held = rowOfPath.constFind(row.record.path);
        if (held == rowOfPath.constEnd()) {
            added.push_back(std::move(row));
            continue;
        }
        RecordRow &replaced = rows[static_cast<std::size_t>(*held)];
        count(replaced, -1);
        count(row, +1);
        replaced = std::move(row);
        // Any column of the row may differ, so the whole row is reported changed.
        emit dataChanged(index(*held, 0), index(*held, ColumnCount - 1));
    }
    if (added.empty())
        return;
    // New rows go after the last, in one insertion: with 5 rows held and 2 added, rows 5 to 6 are
    // announced.
    const int first = static_cast<int>(rows.size());
    beginInsertRows({}, first, first + static_cast<int>(added.size()) - 1);
    for (RecordRow &row : added) {
        count(row, +1);
        // The index is taken before push_back, when rows.size() is the new row's place.
        rowOfPath.insert(row.record.path, static_cast<int>(rows.size()));
        rows.push_back(std::move(row));
    }
    endInsertRows();
}

// Runs of rows go from the last up, so that each one's place holds until
// it goes; the records of a folder stand together.
void RecordTable::removeRows(const QStringList &paths)
{
    std::vector<int> gone;
    for (const QString &path : paths) {
        // Paths the table does not hold are skipped.
        if (const auto row = rowOfPath.constFind(path); row != rowOfPath.constEnd())
            gone.push_back(*row);
    }
    if (gone.empty())
        return;
    std::sort(gone.begin(), gone.end(), std::greater<>());
    for (auto run = gone.begin(); run != gone.end();) {
        auto next = run + 1;
        // A run grows while each number is one less than the one before: from 9, 8, 7, 3 the first
        // run is 7..9 and the next is 3.
        while (next != gone.end() && *next == *(next - 1) - 1)
            ++next;
        // The list is descending, so a run's lowest row is its last entry and its highest its
        // first.
        const int first = *(next - 1);
        const int last = *run;
        beginRemoveRows({}, first, last);
        for (int row = first; row <= last; ++row)
            count(rows[static_cast<std::size_t>(row)], -1);
        rows.erase(rows.begin() + first, rows.begin() + last + 1);
        endRemoveRows();
        run = next;
    }
    // Erasing shifts every later row down, so the whole map is built again from the rows left.
    rowOfPath.clear();
    for (std::size_t row = 0; row < rows.size(); ++row)
        rowOfPath.insert(rows[row].record.path, static_cast<int>(row));
}

const RecordRow *RecordTable::find(const QString &path) const
{
    const auto row = rowOfPath.constFind(path);
    // The pointer is into the vector, so it holds only until apply or clear next changes the rows.
    return row == rowOfPath.constEnd() ? nullptr : &rows[static_cast<std::size_t>(*row)];
}

QModelIndex RecordTable::indexOf(const QString &path) const
{
    const auto row = rowOfPath.constFind(path);
    return row == rowOfPath.constEnd() ? QModelIndex() : index(*row, 0);
}

int RecordTable::rowCount(const QModelIndex &parent) const
{
    // A flat table: no index has children.
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

int RecordTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RecordTable::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const RecordRow &row = at(index.row());
    const auto kind = row.record.kind;
    // Errors for the errors column and warnings otherwise; only the two count columns read it.
    const int count = index.column() == ErrorsColumn ? row.errors : row.warnings;
    switch (index.column()) {
    case FileColumn:
        if (role == Qt::DisplayRole || role == kSortRole)
            return row.shownPath;
        break;
    case KindColumn:
        if (role == Qt::DisplayRole)
            return kind ? kindCaptions[*kind] : tr("Folder");
        if (role == Qt::DecorationRole && kind)
            return KindIcon(*kind);
        if (role == kSortRole)
            return kind ? static_cast<int>(*kind) : -1;
        break;
    case NameColumn:
        if (role == Qt::DisplayRole || role == kSortRole)
            return row.record.name;
        break;
    case ErrorsColumn:
    case WarningsColumn:
        // A count of zero shows an empty cell with no icon, yet still sorts as 0.
        if (role == Qt::DisplayRole && count > 0)
            return count;
        if (role == Qt::DecorationRole && count > 0)
            return index.column() == ErrorsColumn ? errorIcon : warningIcon;
        if (role == kSortRole)
            return count;
        break;
    default: break;
    }
    return {};
}

QVariant RecordTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and every other role go to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case FileColumn: return tr("File");
    case KindColumn: return tr("Kind");
    case NameColumn: return tr("Name");
    case ErrorsColumn: return tr("Errors");
    case WarningsColumn: return tr("Warnings");
    default: return {};
    }
}
