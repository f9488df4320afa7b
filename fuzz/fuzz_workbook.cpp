/*
 * Feeds fuzz bytes to a workbook reader and requires each row it gives to rise in line number
 * within the row limit, end in a nonempty cell, and keep within the table's width and cell length.
 * Small reads are then written again as text cells, one column per cell of the widest row, and the
 * written workbook must read back as the same sheets with trailing empty cells dropped.
 */
#include "record_checks.h"
#include "tools/table_cells.h"
#include "tools/workbook_reader.h"
#include "tools/workbook_writer.h"

#include <QBuffer>

#include <algorithm>

// Whatever the bytes (an archive, or XML as a flat document), the workbook
// reader gives rows within its limits, in order, or stops with a reason;
// and what it gives, written again as texts, reads back the same.

namespace {

using Sheets = std::vector<std::pair<QString, std::vector<std::vector<std::string>>>>;

// Few enough for a writer that keeps a temporary file open per sheet, and
// for a run that stays quick.
constexpr std::size_t kMostSheetsWritten = 8;
constexpr std::size_t kMostRowsWritten = 1000;

// With checked set, the read must end without an error; otherwise an error just ends the read,
// keeping the sheets and rows read before it.
Sheets ReadSheets(QByteArray bytes, bool checked)
{
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    WorkbookReader reader(device, LongestCell(), MostColumns());
    Sheets sheets;
    QString name;
    while (reader.NextSheet(name)) {
        auto &rows = sheets.emplace_back(name, std::vector<std::vector<std::string>>()).second;
        std::vector<std::string> cells;
        int line = 0;
        // Starting at zero makes the first row's line at least 1.
        int previous = 0;
        while (reader.Next(cells, line)) {
            fuzzing::Require(line > previous && line <= WorkbookReader::kMostRows, "rows in order, within a sheet");
            fuzzing::Require(!cells.empty() && !cells.back().empty(), "a row ends with a cell that holds something");
            fuzzing::Require(cells.size() <= MostColumns(), "a row no wider than a table");
            for (const std::string &cell : cells) {
                const QString text = QString::fromStdString(cell);
                fuzzing::Require(cell.size() <= LongestCell(), "no cell is longer than a table's longest");
                fuzzing::Require(std::none_of(text.begin(), text.end(),
                                              [](QChar c) { return c.unicode() >= 0x2400 && c.unicode() < 0x2420; }),
                                 "no picture of a control character is left");
            }
            rows.push_back(cells);
            previous = line;
        }
        // An error ends the whole read: no later sheet is asked for.
        if (!reader.error().isEmpty())
            break;
    }
    fuzzing::Require(!checked || reader.error().isEmpty(), "a written workbook reads without an error");
    return sheets;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Sheets sheets =
        ReadSheets(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)), false);
    std::size_t rowCount = 0;
    for (const auto &sheet : sheets)
        rowCount += sheet.second.size();
    // Inputs with more than 8 sheets or 1000 rows in all stop here, after only the read was
    // checked.
    if (sheets.size() > kMostSheetsWritten || rowCount > kMostRowsWritten)
        return 0;

    std::vector<WorkbookSheet> columns;
    for (const auto &[name, rows] : sheets) {
        // Each sheet gets as many columns as its widest row has cells; a sheet with no rows gets
        // none.
        std::size_t width = 0;
        for (const auto &cells : rows)
            width = std::max(width, cells.size());
        columns.push_back({name, std::vector<WorkbookColumn>(width)});
    }
    WorkbookWriter writer(columns);
    Sheets expected;
    for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
        auto &rows = expected.emplace_back(sheets[sheet].first, std::vector<std::vector<std::string>>()).second;
        // The header row holds the columns' headers: empty ones.
        for (const auto &cells : sheets[sheet].second) {
            std::vector<WorkbookCell> written;
            std::vector<std::string> back;
            for (const std::string &cell : cells) {
                written.push_back({WorkbookCell::Type::Text, QString::fromStdString(cell)});
                back.push_back(cell);
            }
            // Trailing empty cells are dropped because a row read back always ends with a nonempty
            // cell: {"a", "", ""} is expected as {"a"}.
            while (!back.empty() && back.back().empty())
                back.pop_back();
            writer.AddRow(sheet, written);
            // A row of only empty cells is still written but expected to be skipped on reading;
            // the sheet itself stays expected, even with no rows.
            if (!back.empty())
                rows.push_back(back);
        }
    }
    QByteArray workbook;
    QBuffer out(&workbook);
    out.open(QIODevice::ReadWrite);
    fuzzing::Require(writer.Write(out), "a workbook is written");
    fuzzing::Require(ReadSheets(workbook, true) == expected, "the rows read, written again, read back the same");
    return 0;
}
