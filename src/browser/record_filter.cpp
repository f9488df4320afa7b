/*
 * Lets through and sorts the rows of a RecordTable: each setter stores its test and makes the
 * proxy test every row again, and filterAcceptsRow reads the row straight from the table.
 */
#include "browser/record_filter.h"

#include "browser/record_table.h"

RecordFilter::RecordFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortRole(RecordTable::kSortRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setDynamicSortFilter(true);
}

void RecordFilter::setText(const QString &newText)
{
    text = newText;
    invalidateRowsFilter();
}

void RecordFilter::setKind(std::optional<std::size_t> newKind)
{
    kind = newKind;
    invalidateRowsFilter();
}

bool RecordFilter::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    const RecordRow &row = static_cast<const RecordTable *>(sourceModel())->at(sourceRow);
    // A row with no kind, which the table shows as a folder, fails whenever a kind is chosen.
    if (kind && row.record.kind != kind)
        return false;
    return text.isEmpty() || row.shownPath.contains(text, Qt::CaseInsensitive) ||
           row.record.name.contains(text, Qt::CaseInsensitive);
}
