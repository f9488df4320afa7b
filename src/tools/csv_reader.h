#pragma once

#include <QIODevice>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

// Reads CSV row by row as spreadsheets write it back (RFC 4180): a
// byte-order mark, CR LF, LF or CR between rows, cells quoted or not, line
// breaks and doubled quotes inside quoted cells. The device is read in
// chunks, and a cell longer than the longest a table can hold, or a row of
// more cells than any table has columns, stops the reader as soon as it is
// read: a table of any length takes the memory of one row of at most that.
// A table that is not UTF-8 stops it too, with the line that shows it.
class CsvReader {
public:
    CsvReader(QIODevice &device, std::size_t longestCell, std::size_t mostCells);

    // The next row's cells, as UTF-8 text, and the line it starts on; false
    // at the end, or on an error (error() says which, errorLine() where).
    bool Next(std::vector<std::string> &cells, int &line);
    const QString &error() const { return problem; }
    int errorLine() const { return problemLine; }

private:
    QByteArrayView Lookahead(qsizetype count);
    int Peek();
    int Take();
    void TakeLineEnd(int character);
    bool CheckStart();
    bool Append(std::string &cell, int character);
    bool ReadQuoted(std::string &cell);
    bool CheckUtf8(const std::vector<std::string> &cells, int line);
    bool Fail(int line, const QString &why);

    QIODevice &device;
    std::size_t longestCell;
    std::size_t mostCells;
    QByteArray chunk;
    qsizetype at = 0;
    int lineNumber = 1;
    bool started = false;
    QString problem;
    int problemLine = 0;
};

// The offset of the first byte of the text that is not UTF-8 (an
// overlong form, a surrogate, a sequence cut short...); npos when all is.
std::size_t FirstNonUtf8(std::string_view text);
