#pragma once

#include <QIODevice>
#include <QString>

#include <string>
#include <vector>

// Reads CSV row by row as spreadsheets write it back (RFC 4180): a
// byte-order mark, CR LF, LF or CR between rows, cells quoted or not, line
// breaks and doubled quotes inside quoted cells. The device is read in
// chunks, so a table of any length takes the memory of one row.
class CsvReader {
public:
    explicit CsvReader(QIODevice &device) : device(device) {}

    // The next row's cells, as UTF-8 text, and the line it starts on; false
    // at the end, or on an error (error() says which).
    bool Next(std::vector<std::string> &cells, int &line);
    const QString &error() const { return problem; }

private:
    int Peek();
    int Take();
    void TakeLineEnd(int character);
    bool ReadQuoted(std::string &cell);

    QIODevice &device;
    QByteArray chunk;
    qsizetype at = 0;
    int lineNumber = 1;
    bool started = false;
    QString problem;
};
