#include "record_checks.h"
#include "tools/csv_reader.h"
#include "tools/table_cells.h"

#include <QBuffer>

#include <string>
#include <vector>

namespace {

struct Table {
    std::vector<std::vector<std::string>> rows;
    std::vector<int> lines;
    bool failed = false;
};

// Every row the reader gives for the bytes, with the limits import gives it.
Table Read(QByteArray bytes)
{
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    CsvReader reader(device, LongestCell(), MostColumns());
    Table table;
    std::vector<std::string> cells;
    int line = 0;
    while (reader.Next(cells, line)) {
        table.rows.push_back(cells);
        table.lines.push_back(line);
    }
    table.failed = !reader.error().isEmpty();
    fuzzing::Require(!table.failed || reader.errorLine() >= (table.lines.empty() ? 1 : table.lines.back()),
                     "an error is on the line of the row it stops, or later");
    return table;
}

} // namespace

// The CSV reader on any bytes: each row it gives holds no more cells than a
// table has columns, no cell longer than a table's longest, all UTF-8, on
// lines that go forward; the rows written out again as export writes cells
// read back the same; a text cell's escape comes off as it went on.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Table table = Read(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    std::string written = "\xEF\xBB\xBF";
    int previousLine = 0;
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        const std::vector<std::string> &cells = table.rows[row];
        fuzzing::Require(!cells.empty() && cells.size() <= MostColumns(), "a row has a cell, and no more than a table");
        fuzzing::Require(table.lines[row] > previousLine, "rows go forward");
        previousLine = table.lines[row];
        for (std::size_t cell = 0; cell < cells.size(); ++cell) {
            fuzzing::Require(cells[cell].size() <= LongestCell(), "no cell is longer than a table's longest");
            fuzzing::Require(FirstNonUtf8(cells[cell]) == std::string::npos, "every cell is UTF-8");
            std::string escaped;
            AppendTextCell(escaped, cells[cell]);
            fuzzing::Require(UnescapedTextCell(escaped) == cells[cell], "a text cell's escape comes off again");
            if (cell > 0)
                written += ',';
            AppendCsvCell(written, cells[cell]);
        }
        written += "\r\n";
    }
    const Table again = Read(QByteArray::fromStdString(written));
    fuzzing::Require(!again.failed && again.rows == table.rows && again.lines == table.lines,
                     "the rows written out read back the same, on the same lines");
    return 0;
}
