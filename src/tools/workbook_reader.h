#pragma once

#include <QIODevice>
#include <QString>
#include <QXmlStreamReader>

#include <memory>
#include <string>
#include <vector>

class ZipReader;

// Reads an OpenDocument spreadsheet sheet by sheet and row by row, as
// export writes it and as spreadsheets save it: repeated rows and cells,
// covered cells, styles, a cell's text in spans, counted spaces, tabs, line
// breaks and several paragraphs (lines apart by CR LF), a number's or a
// flag's value apart from the text it shows. A flat document (one XML file)
// is read as well.
//
// The XML is read in pieces as it is parsed, so a workbook of any size
// takes the memory of one row. Whatever a file holds, no more than these
// limits is taken: the unpacked XML, a sheet's rows, the nesting of
// elements and any one piece of markup or text, and the cells and rows of
// the tables it is read for (a cell longer than any of their fields, a row
// wider than any of them); a repeat count of empty cells or rows costs
// nothing.
class WorkbookReader {
public:
    static constexpr qint64 kLargestContent = qint64(1) << 30;
    static constexpr qint64 kMostRows = 1048576;

    // Reads the device; a cell of more than longestCell bytes of UTF-8, or a
    // row of more than mostCells cells, stops the reader.
    WorkbookReader(QIODevice &device, std::size_t longestCell, std::size_t mostCells);
    ~WorkbookReader();
    WorkbookReader(const WorkbookReader &) = delete;
    WorkbookReader &operator=(const WorkbookReader &) = delete;

    // The next sheet's name; false after the last sheet, or on an error.
    bool NextSheet(QString &name);
    // The sheet's next row that holds anything: its cells as UTF-8 texts,
    // without the empty ones after the last, and its number on the sheet,
    // from 1. False at the sheet's end, or on an error.
    bool Next(std::vector<std::string> &cells, int &line);
    const QString &error() const { return problem; }
    // The row where the error was met; 0 when it was met outside a sheet.
    int errorLine() const { return problemLine; }

private:
    QXmlStreamReader::TokenType ReadToken();
    bool Feed();
    template <typename Child, typename Text>
    bool ReadContent(Child child, Text text);
    // Reads past the end of the element just started.
    bool Skip();
    bool IsElement(const QString &space, QLatin1StringView name) const;
    bool ReadRow(std::vector<std::string> &cells);
    bool ReadCell(QString &text, qint64 &repeated);
    bool ReadParagraph(QString &text);
    bool AddText(QString &text, QStringView more);
    bool AddCells(std::vector<std::string> &cells, qint64 &emptyBefore, const QString &text, qint64 repeated);
    void Fail(const QString &why);

    QIODevice &device;
    std::size_t longestCell;
    std::size_t mostCells;
    std::unique_ptr<ZipReader> archive;
    QXmlStreamReader xml;
    qint64 contentRead = 0;
    qint64 fedSinceToken = 0;
    bool contentEnded = false;
    int depth = 0;
    bool started = false;
    bool inSpreadsheet = false;
    bool inSheet = false;
    qint64 nextRow = 1;
    std::size_t cellBytes = 0; // of the cell being read, in UTF-8
    std::vector<std::string> repeatedRow;
    qint64 repeatsLeft = 0;
    QString problem;
    int problemLine = 0;
};
