#pragma once

#include "browser/folder_scan.h"
#include "formats/record_formats.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>

#include <array>
#include <vector>

// One row of the browser's table: a record the scan found, its path inside
// the folder and its findings counted.
struct RecordRow {
    ScannedRecord record;
    QString shownPath;
    int errors = 0;
    int warnings = 0;
};

// Every record under the browser's folder, one row each, in the order the
// scan found them; views sort and filter them through a proxy.
class RecordTable : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { FileColumn, KindColumn, NameColumn, ErrorsColumn, WarningsColumn, ColumnCount };
    // What a column sorts by: numbers as numbers, a kind by its place in
    // the table of kinds.
    static constexpr int kSortRole = Qt::UserRole;

    explicit RecordTable(QObject *parent = nullptr);

    // No rows, for the records of the folder.
    void clear(const QString &folder);
    // Rows for new records, and the rows of records it holds by their paths
    // replaced; the rows of removed records go.
    void apply(const RowChanges &changes);

    const RecordRow &at(int row) const { return rows[static_cast<std::size_t>(row)]; }
    const RecordRow *find(const QString &path) const;
    // The first cell of the record's row; invalid when there is none.
    QModelIndex indexOf(const QString &path) const;
    const std::vector<RecordRow> &allRows() const { return rows; }
    int errorCount() const { return errors; }
    int warningCount() const { return warnings; }
    // The path as the table shows it: inside the folder.
    QString shownPath(const QString &path) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    RecordRow rowOf(ScannedRecord &&record) const;
    void count(const RecordRow &row, int sign);
    void removeRows(const QStringList &paths);

    QString folder;
    std::vector<RecordRow> rows;
    QHash<QString, int> rowOfPath;
    int errors = 0;
    int warnings = 0;
    std::array<QString, kRecordKindCount> kindCaptions;
    QIcon errorIcon;
    QIcon warningIcon;
};
