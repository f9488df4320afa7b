/*
 * Parses CSV from a device one byte at a time. Peek and Take hand out bytes from a 64 KiB chunk
 * refilled from the device, Lookahead keeps the unread bytes when it needs more at once, and Next
 * builds one row's cells from them. The first Next checks the start for a byte-order mark or
 * UTF-16. After that, each row is split at commas and line ends, quoted cells go through
 * ReadQuoted, and each finished row is checked as UTF-8. Any error goes through Fail, which keeps
 * the message and line, and from then on Next returns false.
 */
#include "tools/csv_reader.h"

#include "mod/utf8_text.h"
#include "tools/table_cells.h"

#include <algorithm>

namespace {

constexpr qint64 kChunkSize = 1 << 16;
// No byte can equal this, as Peek gives bytes as 0 to 255.
constexpr int kEnd = -1;

// Line breaks in the text: CR LF, LF or a lone CR.
int LineBreaksIn(std::string_view text)
{
    int breaks = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // In "a\r\nb\rc\n" the CR before LF is skipped, so the count is 3, not 4.
        if (text[at] == '\n' || (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n')))
            ++breaks;
    }
    return breaks;
}

} // namespace

std::size_t FirstNonUtf8(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        // The length of the sequence and the range of its second byte, which
        // keeps out overlong forms, surrogates and code points past U+10FFFF.
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // Lead bytes 0x80 to 0xC1 and 0xF5 to 0xFF get no length and fail at once; "\xE0\x80\x80"
        // fails on its second byte, below 0xA0.
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead == 0xE0)
            length = 3, low = 0xA0;
        else if (lead == 0xED)
            length = 3, high = 0x9F;
        else if (lead >= 0xE1 && lead <= 0xEF)
            length = 3;
        else if (lead == 0xF0)
            length = 4, low = 0x90;
        else if (lead >= 0xF1 && lead <= 0xF3)
            length = 4;
        else if (lead == 0xF4)
            length = 4, high = 0x8F;
        else
            return at;
        // A sequence cut short by the end of the text is reported at its lead byte.
        if (text.size() - at < length)
            return at;
        const auto second = static_cast<unsigned char>(text[at + 1]);
        if (second < low || second > high)
            return at;
        // Each byte after the second must be a continuation byte, 10xxxxxx.
        for (std::size_t next = at + 2; next < at + length; ++next) {
            if ((static_cast<unsigned char>(text[next]) & 0xC0) != 0x80)
                return at;
        }
        at += length;
    }
    return std::string_view::npos;
}

CsvReader::CsvReader(QIODevice &device, std::size_t longestCell, std::size_t mostCells)
    : device(device), longestCell(longestCell), mostCells(mostCells)
{
}

bool CsvReader::Fail(int line, const QString &why)
{
    problem = why;
    problemLine = line;
    return false;
}

// The next bytes, as many as there are up to count.
QByteArrayView CsvReader::Lookahead(qsizetype count)
{
    // Bytes before at are dropped as the chunk grows; at the device's end, fewer than count bytes
    // come back.
    while (chunk.size() - at < count) {
        const QByteArray more = device.read(kChunkSize);
        if (more.isEmpty())
            break;
        chunk = chunk.mid(at) + more;
        at = 0;
    }
    return QByteArrayView(chunk).sliced(at, std::min(count, chunk.size() - at));
}

int CsvReader::Peek()
{
    // The device is read only once the chunk is used up; an empty read gives kEnd, and a later
    // Peek tries the device again.
    if (at == chunk.size()) {
        chunk = device.read(kChunkSize);
        at = 0;
    }
    return at < chunk.size() ? static_cast<unsigned char>(chunk[at]) : kEnd;
}

int CsvReader::Take()
{
    const int character = Peek();
    if (character != kEnd)
        ++at;
    return character;
}

// A row ends at CR LF, LF or a lone CR.
void CsvReader::TakeLineEnd(int character)
{
    // A CR followed by LF ends one row, not two; a lone CR ends it alone.
    if (character == '\r' && Peek() == '\n')
        Take();
    ++lineNumber;
}

// A byte-order mark of UTF-8 is passed over. One of UTF-16, or a first
// character of UTF-16 without one (an ASCII byte beside a zero byte), stops
// the reader: such a table shows only as noise in UTF-8.
bool CsvReader::CheckStart()
{
    const QByteArrayView start = Lookahead(3);
    // Lookahead made sure the three bytes are in the chunk, so advancing at skips them.
    if (start.startsWith("\xEF\xBB\xBF")) {
        at += 3;
        return true;
    }
    const bool twoBytes = start.size() >= 2;
    const char *order = nullptr;
    // Without a mark, "a\0" reads as little-endian and "\0a" as big-endian; two zero bytes, two
    // non-zero bytes, or a one-byte table match neither.
    if (start.startsWith("\xFF\xFE") || (twoBytes && start[0] != 0 && start[1] == 0))
        order = "little-endian";
    else if (start.startsWith("\xFE\xFF") || (twoBytes && start[0] == 0 && start[1] != 0))
        order = "big-endian";
    if (!order)
        return true;
    return Fail(
        1, QStringLiteral("the table is UTF-16 (%1), not UTF-8: save it as CSV in UTF-8").arg(QLatin1String(order)));
}

bool CsvReader::Append(std::string &cell, int character)
{
    // The check comes before appending, so a cell of exactly longestCell bytes passes: with 3,
    // "abcd" fails on the d.
    if (cell.size() == longestCell)
        return Fail(lineNumber, CellTooLong(longestCell));
    cell += static_cast<char>(character);
    return true;
}

bool CsvReader::ReadQuoted(std::string &cell)
{
    const int openedOn = lineNumber;
    // Starts after the opening quote: a doubled quote adds one quote, and the single closing quote
    // is not appended. Line breaks inside the cell are kept and counted, CR LF once at its LF.
    for (int character = Take(); character != kEnd; character = Take()) {
        if (character == '"') {
            if (Peek() != '"')
                return true;
            Take();
        } else if (character == '\n' || (character == '\r' && Peek() != '\n')) {
            ++lineNumber;
        }
        if (!Append(cell, character))
            return false;
    }
    // The error names the line the quote opened on, not the end of the table.
    return Fail(openedOn, QStringLiteral("the quote opened on line %1 is never closed").arg(openedOn));
}

// Every cell is UTF-8; where one is not, the line of the first stray byte
// says where the table shows its other encoding.
bool CsvReader::CheckUtf8(const std::vector<std::string> &cells, int line)
{
    std::size_t stray = std::string_view::npos;
    const auto cell = std::find_if(cells.begin(), cells.end(), [&](const std::string &text) {
        stray = FirstNonUtf8(text);
        return stray != std::string_view::npos;
    });
    if (cell == cells.end())
        return true;
    for (auto before = cells.begin(); before != cell; ++before)
        line += LineBreaksIn(*before);
    const char byte = (*cell)[stray];
    return Fail(line + LineBreaksIn(std::string_view(*cell).substr(0, stray)),
                QStringLiteral("the table is not UTF-8 (it holds the byte 0x%1, %2 in Windows-1252): save it as "
                               "CSV in UTF-8")
                    .arg(QString::number(static_cast<unsigned char>(byte), 16).toUpper(),
                         QuotedAnsi(std::string_view(&byte, 1))));
}

bool CsvReader::Next(std::vector<std::string> &cells, int &line)
{
    cells.clear();
    if (!started) {
        started = true;
        if (!CheckStart())
            return false;
    }
    // An empty device ends with no error, so a caller tells the end from a failure by error()
    // being empty.
    if (!problem.isEmpty() || Peek() == kEnd)
        return false;
    line = lineNumber;
    // A row starts with one cell, so an empty line gives one empty cell.
    cells.emplace_back();
    for (;;) {
        const int character = Take();
        // A last row with no line break still comes back; the next call finds kEnd and returns
        // false.
        if (character == kEnd)
            return CheckUtf8(cells, line);
        if (character == ',') {
            // A comma when the row already holds mostCells cells fails, since it would open one
            // more.
            if (cells.size() == mostCells)
                return Fail(lineNumber, RowTooWide(mostCells));
            cells.emplace_back();
        } else if (character == '\n' || character == '\r') {
            TakeLineEnd(character);
            return CheckUtf8(cells, line);
        } else if (character == '"' && cells.back().empty()) {
            if (!ReadQuoted(cells.back()))
                return false;
            const int after = Peek();
            if (after != ',' && after != '\n' && after != '\r' && after != kEnd)
                return Fail(lineNumber, QStringLiteral("a quoted cell goes on after its closing quote"));
        } else if (!Append(cells.back(), character)) {
            return false;
        }
    }
}
