#include "tools/csv_reader.h"

namespace {

constexpr qint64 kChunkSize = 1 << 16;
constexpr int kEnd = -1;

} // namespace

int CsvReader::Peek()
{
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
    if (character == '\r' && Peek() == '\n')
        Take();
    ++lineNumber;
}

bool CsvReader::ReadQuoted(std::string &cell)
{
    const int openedOn = lineNumber;
    for (int character = Take(); character != kEnd; character = Take()) {
        if (character == '"') {
            if (Peek() != '"')
                return true;
            Take();
        } else if (character == '\n' || (character == '\r' && Peek() != '\n')) {
            ++lineNumber;
        }
        cell += static_cast<char>(character);
    }
    problem = QStringLiteral("the quote opened on line %1 is never closed").arg(openedOn);
    return false;
}

bool CsvReader::Next(std::vector<std::string> &cells, int &line)
{
    cells.clear();
    if (!started) {
        started = true;
        if (Peek() == 0xEF) {
            const QByteArray start = chunk.mid(at, 3);
            if (start == "\xEF\xBB\xBF")
                at += 3;
        }
    }
    if (Peek() == kEnd || !problem.isEmpty())
        return false;
    line = lineNumber;
    cells.emplace_back();
    for (;;) {
        const int character = Take();
        if (character == kEnd)
            return true;
        if (character == ',') {
            cells.emplace_back();
        } else if (character == '\n' || character == '\r') {
            TakeLineEnd(character);
            return true;
        } else if (character == '"' && cells.back().empty()) {
            if (!ReadQuoted(cells.back()))
                return false;
            const int after = Peek();
            if (after != ',' && after != '\n' && after != '\r' && after != kEnd) {
                problem = QStringLiteral("a quoted cell goes on after its closing quote");
                return false;
            }
        } else {
            cells.back() += static_cast<char>(character);
        }
    }
}
