/*
 * Turns record kinds and their loaded fields into a workbook's sheets and rows, and tells whether
 * a table to import is a workbook. SheetOf and RowOf both start with a file cell and then walk
 * only the fields that IsRecordField accepts. A row's cells therefore line up with its sheet's
 * columns only when the record logs its fields in the kind's layout order.
 */
#include "tools/record_sheets.h"

#include "mod/field_values.h"
#include "mod/record_kind.h"
#include "records/powers.h"

using namespace vellgard;

const QString kWorkbookName = QStringLiteral("mod.ods");

namespace {

template <typename Items>
QStringList TextsOf(const Items &items)
{
    QStringList texts;
    for (const std::string_view item : items)
        texts << QString::fromLatin1(item);
    return texts;
}

WorkbookColumn ColumnOf(const FieldEntry &field)
{
    WorkbookColumn column{PathText(field.path)};
    switch (field.shape) {
    case FieldShape::Byte:
    case FieldShape::Word:
        // Byte and Word fields hold numbers, so their columns are not typed as text and carry the
        // field's range.
        column.typedAsText = false;
        column.range = field.range;
        break;
    case FieldShape::ListText:
    case FieldShape::ListIndex:
    case FieldShape::Gender: column.choices = TextsOf(field.items); break;
    case FieldShape::Power: column.choices = TextsOf(PowerChoiceList); break;
    case FieldShape::Flag: column.choices = {QStringLiteral("true"), QStringLiteral("false")}; break;
    // Any other shape keeps the column as its path alone made it, with no choices and no range.
    default: break;
    }
    return column;
}

// The value as a CSV cell's text gives it, a number typed as a number.
WorkbookCell CellOf(const FieldEntry &field)
{
    const ShownValue value = ShownValueOf(field);
    // Only a shown number becomes a numeric cell; every other value, flags and items included,
    // goes in as its cell text.
    if (value.type == ShownValue::Type::Number)
        return {WorkbookCell::Type::Number, {}, value.number};
    return {WorkbookCell::Type::Text, CellText(field)};
}

} // namespace

bool IsWorkbookPath(const QString &path)
{
    return path.endsWith(QLatin1String(".ods"), Qt::CaseInsensitive);
}

bool IsWorkbook(const QString &path, QIODevice &device)
{
    // peek leaves the bytes unread, so the importer still reads the table from its start; five
    // bytes cover both the four-byte ZIP signature and "<?xml".
    const QByteArray start = device.peek(5);
    return IsWorkbookPath(path) || path.endsWith(QLatin1String(".fods"), Qt::CaseInsensitive) ||
           start.startsWith("PK\x03\x04") || start == "<?xml";
}

WorkbookSheet SheetOf(const RecordKind &kind)
{
    WorkbookSheet sheet{kind.tableName(), {{QStringLiteral("file")}}};
    for (const FieldEntry &field : kind.layout()) {
        if (IsRecordField(field))
            sheet.columns.push_back(ColumnOf(field));
    }
    return sheet;
}

std::vector<WorkbookCell> RowOf(const QString &relativePath, const FieldLog &fields)
{
    std::vector<WorkbookCell> cells{{WorkbookCell::Type::Text, relativePath}};
    for (const FieldEntry &field : fields) {
        if (IsRecordField(field))
            cells.push_back(CellOf(field));
    }
    return cells;
}
