#pragma once

#include "records/number_range.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <span>
#include <vector>

// A cell of a workbook: a text, a number or nothing. A spreadsheet takes
// each as what it is typed as, so no text is ever read as a number, a date
// or a formula.
struct WorkbookCell {
    enum class Type { Empty, Text, Number };

    Type type = Type::Empty;
    QString text;   // Text
    int number = 0; // Number

    bool operator==(const WorkbookCell &) const = default;
};

// A column of a sheet: its header, whether what is typed into it stays text,
// and what its cells may hold, offered as a drop-down list or checked as a
// range of whole numbers when a value is typed.
struct WorkbookColumn {
    QString header;
    bool typedAsText = true;
    QStringList choices = {};
    std::optional<vellgard::NumberRange> range = {};
};

struct WorkbookSheet {
    QString name;
    std::vector<WorkbookColumn> columns;
};

class SheetWriter;

// Writes an OpenDocument spreadsheet, one sheet per table: a bold header
// row, frozen, above rows of typed cells. Rows go to a temporary file per
// sheet as they come, so a workbook of any size takes the memory of a row.
class WorkbookWriter {
public:
    explicit WorkbookWriter(std::vector<WorkbookSheet> sheets);
    ~WorkbookWriter();
    WorkbookWriter(const WorkbookWriter &) = delete;
    WorkbookWriter &operator=(const WorkbookWriter &) = delete;

    // A row below the sheet's others; its cells in the columns' order.
    void AddRow(std::size_t sheet, std::span<const WorkbookCell> cells);
    // Writes the workbook, as a ZIP archive, to a new seekable device; false,
    // with the reason in error(), when a temporary file or the device failed.
    bool Write(QIODevice &out);

    const QString &error() const { return problem; }

private:
    std::vector<WorkbookSheet> sheets;
    QStringList validations; // the conditions of the cells' validations
    std::vector<std::unique_ptr<SheetWriter>> writers;
    QString problem;
};
