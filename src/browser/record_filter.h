#pragma once

#include <QSortFilterProxyModel>

#include <optional>

// The rows of the browser's table that the filters let through, sorted by
// the column the user chose: a text found in the record's path inside the
// folder or in its name, case ignored, and a kind.
class RecordFilter : public QSortFilterProxyModel {
public:
    explicit RecordFilter(QObject *parent = nullptr);

    void setText(const QString &text);
    void setKind(std::optional<std::size_t> kind);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString text;
    std::optional<std::size_t> kind;
};
