/*
 * Writes and reads the cells of a kind's table: the column list, the size limits that a table
 * reader enforces, and CSV quoting. It also applies the apostrophe escape that keeps a spreadsheet
 * from turning a text into a number, date, flag or formula. On export a text goes through the
 * escape and then the quoting. On import, CellsOfRow undoes the escape and maps each cell back to
 * its field's index in the layout.
 */
#include "tools/table_cells.h"

#include "mod/field_values.h"
#include "mod/record_kind.h"

#include <algorithm>
#include <climits>

using namespace vellgard;

namespace {

constexpr bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

constexpr bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Month names as English spreadsheets read them in dates: whole, or cut to
// three letters (four for September).
constexpr std::string_view kMonthNames[] = {"january", "february", "march",     "april",   "may",      "june",
                                            "july",    "august",   "september", "october", "november", "december",
                                            "jan",     "feb",      "mar",       "apr",     "jun",      "jul",
                                            "aug",     "sep",      "sept",      "oct",     "nov",      "dec"};

// The word is the run of ASCII letters at the start. "Mar-5" gives "Mar", a month followed by a
// digit, so true; "Marble 5" gives "Marble", no month, so false.
bool BeginsWithAMonthAndHoldsADigit(std::string_view text)
{
    const auto wordEnd = std::find_if_not(text.begin(), text.end(), IsAsciiLetter);
    const std::string_view word(text.begin(), wordEnd);
    return std::any_of(std::begin(kMonthNames), std::end(kMonthNames),
                       [&](std::string_view month) { return EqualIgnoringCase(month, word); }) &&
           std::any_of(wordEnd, text.end(), IsAsciiDigit);
}

} // namespace

QStringList ColumnsOf(const RecordKind &kind)
{
    // Column 0 is always the file, and CellsOfRow relies on the fields starting at column 1.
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
    // Computed once over every kind and then cached. A text field 100 wide gives 3 * 100 + 1 = 301
    // bytes, and the result is never below PATH_MAX.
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
    // Counts the file column too, since it comes from ColumnsOf. Cached after the first call.
    static const std::size_t most = [] {
        qsizetype columns = 0;
        for (const RecordKind *kind : RecordKinds())
            columns = std::max(columns, ColumnsOf(*kind).size());
        return static_cast<std::size_t>(columns);
    }();
    return most;
}

QString CellTooLong(std::size_t longestCell)
{
    return QStringLiteral("a cell longer than %1 bytes, more than any field or path holds").arg(longestCell);
}

QString RowTooWide(std::size_t mostCells)
{
    return QStringLiteral("a row of more than %1 cells, more than any table has columns").arg(mostCells);
}

bool NeedsTextCellEscape(std::string_view text)
{
    if (text.empty())
        return false;
    // Checked before blanks are skipped, so 'abc becomes ''abc and taking one escape off on import
    // gives 'abc back.
    if (text.front() == kTextCellEscape)
        return true;
    const auto start = std::find_if_not(text.begin(), text.end(), IsBlank);
    // An all-blank text needs no escape.
    if (start == text.end())
        return false;
    if (std::string_view("=+-@").find(*start) != std::string_view::npos)
        return true;
    const std::string_view rest(start, text.end());
    // rest starts at a non-blank, so find_last_not_of never gives npos here. " TRUE " trims to
    // "TRUE" and is escaped.
    const std::string_view word = rest.substr(0, rest.find_last_not_of(" \t\r\n") + 1);
    if (EqualIgnoringCase(word, "true") || EqualIgnoringCase(word, "false"))
        return true;
    const auto firstLetterOrDigit =
        std::find_if(rest.begin(), rest.end(), [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c); });
    // Punctuation before the first letter or digit does not hide it: "(5)" and "$5" find 5 and are
    // escaped, while "x7" finds x and goes on to the month test.
    if (firstLetterOrDigit != rest.end() && IsAsciiDigit(*firstLetterOrDigit))
        return true;
    return BeginsWithAMonthAndHoldsADigit(rest);
}

void AppendTextCell(std::string &out, std::string_view text)
{
    if (NeedsTextCellEscape(text))
        out += kTextCellEscape;
    out += text;
}

std::string_view UnescapedTextCell(std::string_view cell)
{
    return !cell.empty() && cell.front() == kTextCellEscape ? cell.substr(1) : cell;
}

std::string_view TextOfCell(std::string_view cell, TextCells cells)
{
    return cells == TextCells::Escaped ? UnescapedTextCell(cell) : cell;
}

void AppendCsvCell(std::string &out, std::string_view text)
{
    // A cell without a comma, quote or line break goes out bare. Otherwise it is quoted with each
    // quote doubled, so a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char character : text) {
        if (character == '"')
            out += '"';
        out += character;
    }
    out += '"';
}

void AppendCsvTextCell(std::string &out, std::string_view text)
{
    // The escape goes inside the quoting, so a CSV reader removes the quotes first and import then
    // removes the escape.
    std::string cell;
    AppendTextCell(cell, text);
    AppendCsvCell(out, cell);
}

void AppendCsvValue(std::string &out, const FieldEntry &entry)
{
    std::string text;
    AppendCellText(text, entry);
    if (IsTextColumn(entry))
        AppendCsvTextCell(out, text);
    else
        AppendCsvCell(out, text);
}

std::vector<Cell> CellsOfRow(const RecordKind &kind, const std::vector<std::string> &row, TextCells textCells)
{
    std::vector<Cell> cells;
    std::size_t column = 1;
    const FieldLog &layout = kind.layout();
    for (std::size_t field = 0; field < layout.size(); ++field) {
        if (!IsRecordField(layout[field]))
            continue;
        // column counts only record fields and starts past the file cell, while field is the
        // layout index that each Cell carries. row.at throws std::out_of_range for a row shorter
        // than the table.
        const std::string_view cell = row.at(column++);
        cells.push_back({field, QString::fromUtf8(IsTextColumn(layout[field]) ? TextOfCell(cell, textCells) : cell)});
    }
    return cells;
}
