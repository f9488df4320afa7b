#include "tools/table_cells.h"

#include "tools/field_values.h"
#include "tools/record_kinds.h"

#include <algorithm>
#include <climits>

using namespace vellgard;

QStringList ColumnsOf(const RecordKind &kind)
{
    QStringList columns{QStringLiteral("file")};
    for (const FieldEntry &field : kind.layout()) {
        if (IsRecordField(field))
            columns << PathText(field.path);
    }
    return columns;
}

bool IsTextColumn(const FieldEntry &field)
{
    return field.shape == FieldShape::Text || field.shape == FieldShape::Link;
}

std::size_t LongestCell()
{
    static const std::size_t longest = [] {
        // A Windows-1252 character takes at most three bytes of UTF-8, and
        // a text cell may begin with its escape.
        std::size_t cell = PATH_MAX;
        for (const RecordKind *kind : RecordKinds()) {
            for (const FieldEntry &field : kind->layout()) {
                if (IsTextColumn(field))
                    cell = std::max(cell, 3 * static_cast<std::size_t>(field.width) + 1);
            }
        }
        return cell;
    }();
    return longest;
}

std::size_t MostColumns()
{
    static const std::size_t most = [] {
        qsizetype columns = 0;
        for (const RecordKind *kind : RecordKinds())
            columns = std::max(columns, ColumnsOf(*kind).size());
        return static_cast<std::size_t>(columns);
    }();
    return most;
}
