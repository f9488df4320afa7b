#pragma once

#include "mod/record_change.h"
#include "records/field_layout.h"

#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

class RecordKind;

// The cells of a kind's table, whatever holds the table (a CSV file, a
// workbook's sheet): its columns, how long a cell and a row can be, and how
// a text cell is written so that a spreadsheet keeps it as the text it is.

// "file", then each of the record's fields as show names it.
QStringList ColumnsOf(const RecordKind &kind);

// Whether a field's cells hold texts (names, descriptions, links), which a
// spreadsheet may take for something else; numbers, list items and flags
// are written as what they are.
bool IsTextColumn(const vellgard::FieldEntry &field);

// The longest cell, in bytes of UTF-8, that any column can hold: a path
// inside a folder, or a field's text written out. A reader (of CSV or of a
// workbook) stops at a longer one before it holds more of it.
std::size_t LongestCell();
// The most cells a row can have: the columns of the widest kind's table.
std::size_t MostColumns();
// What a reader says when it stops at a cell or a row past those.
QString CellTooLong(std::size_t longestCell);
QString RowTooWide(std::size_t mostCells);

// A text cell of a CSV table begins with this when a spreadsheet would not
// keep the text as it is; import takes it off again. A workbook types its
// texts as texts, which a spreadsheet keeps as they are: no escape there.
constexpr char kTextCellEscape = '\'';
enum class TextCells {
    Escaped,   // CSV
    AsTheyAre, // a workbook's sheet
};

// Whether the text (UTF-8) needs the escape: it begins with the escape
// itself or, after any blanks, with = + - @ (a formula); its first letter
// or digit is a digit (007, 1E5, 1/2, 12:30, 50%, $5, (5)); it is TRUE or
// FALSE in any case; or it begins with a month's name and holds a digit
// (Mar-5, June 1).
bool NeedsTextCellEscape(std::string_view text);
// The text as its cell holds it: the escape before it where needed.
void AppendTextCell(std::string &out, std::string_view text);
// The text a cell holds: without the escape it begins with, if any.
std::string_view UnescapedTextCell(std::string_view cell);
// The text a table's text cell holds, escaped or not.
std::string_view TextOfCell(std::string_view cell, TextCells cells);

// The cells of a table's row (after its file cell) for the kind's record
// fields, in the order of its table's columns; a CSV table's text cells
// without the escape export gave them.
std::vector<Cell> CellsOfRow(const RecordKind &kind, const std::vector<std::string> &row, TextCells textCells);

// A CSV cell of UTF-8 text, quoted when it holds a comma, a quote or a line
// break (RFC 4180).
void AppendCsvCell(std::string &out, std::string_view text);
// The same for a text cell, with the escape where a spreadsheet needs it.
void AppendCsvTextCell(std::string &out, std::string_view text);
// A field's value as its CSV cell: the text of its cell (field_values.h),
// as a text cell where its column holds texts.
void AppendCsvValue(std::string &out, const vellgard::FieldEntry &entry);
