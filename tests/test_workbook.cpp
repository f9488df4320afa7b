/*
 * Tests the workbook tools in three ways. Cells written with WorkbookWriter and read back with
 * WorkbookReader must keep their texts and numbers. The reader must turn many shapes of
 * OpenDocument spreadsheet XML into rows. It must stop with a located error on malformed,
 * oversized or foreign input. Helpers build content.xml by hand, with Content wrapping Sheet,
 * which wraps Row and TextCell, and pack it with ZipWriter. ReadBack renders whatever the reader
 * yields as lines to compare. ZipReader's size limits are checked directly on an archive whose
 * headers are patched.
 */
#include "tools/table_cells.h"
#include "tools/workbook_reader.h"
#include "tools/workbook_writer.h"
#include "tools/zip_archive.h"

#include <QBuffer>
#include <QtTest>

namespace {

using Type = WorkbookCell::Type;

WorkbookCell Text(const QString &text)
{
    return {Type::Text, text};
}

WorkbookCell Number(int number)
{
    return {Type::Number, {}, number};
}

// Every row of every sheet as "sheet:line: cell|cell|...", then the error
// as "sheet:line: error" (only the error before the first sheet).
QStringList ReadBack(QByteArray bytes)
{
    // The buffer works on the copy taken by value, so the caller's bytes are untouched.
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    WorkbookReader reader(device, LongestCell(), MostColumns());
    QStringList rows;
    QString sheet;
    std::vector<std::string> cells;
    int line = 0;
    // Each sheet starts with a "name: sheet" line, so a sheet without data rows still shows. The
    // line number is the reader's, so rows it skips leave a gap, as "t:1: a" followed by "t:5:
    // ||x".
    while (reader.NextSheet(sheet)) {
        rows << sheet + QStringLiteral(": sheet");
        while (reader.Next(cells, line)) {
            QStringList texts;
            for (const std::string &cell : cells)
                texts << QString::fromStdString(cell);
            rows << QStringLiteral("%1:%2: %3").arg(sheet).arg(line).arg(texts.join(QLatin1Char('|')));
        }
        // An error ends the sheet loop, so the reader is never asked for another sheet after
        // failing.
        if (!reader.error().isEmpty())
            break;
    }
    if (!reader.error().isEmpty())
        rows << (sheet.isEmpty() ? reader.error()
                                 : QStringLiteral("%1:%2: %3").arg(sheet).arg(reader.errorLine()).arg(reader.error()));
    return rows;
}

QByteArray Written(std::vector<WorkbookSheet> sheets, const QList<std::pair<int, std::vector<WorkbookCell>>> &rows)
{
    WorkbookWriter writer(std::move(sheets));
    for (const auto &[sheet, cells] : rows)
        writer.AddRow(static_cast<std::size_t>(sheet), cells);
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::ReadWrite);
    // A failed write only warns, so the test goes on and fails when it compares what was written.
    if (!writer.Write(out))
        qWarning("%s", qPrintable(writer.error()));
    return bytes;
}

// A flat document of the tables, as content.xml of an archive holds them.
QByteArray Content(const QByteArray &tables)
{
    return QByteArrayLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
               "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
               " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
               " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
               " xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\""
               " xmlns:calcext=\"urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0\""
               " office:version=\"1.3\"><office:automatic-styles/><office:body><office:spreadsheet>"
               "<table:calculation-settings table:automatic-find-labels=\"false\"/>") +
           tables +
           QByteArrayLiteral("<table:named-expressions/></office:spreadsheet></office:body>"
                             "</office:document-content>");
}

QByteArray Sheet(const QByteArray &rows)
{
    // Every sheet is named t; the column declaration yields no row.
    return QByteArrayLiteral("<table:table table:name=\"t\" table:style-name=\"ta1\">"
                             "<table:table-column table:style-name=\"co1\" table:number-columns-repeated=\"3\"/>") +
           rows + QByteArrayLiteral("</table:table>");
}

QByteArray Row(const QByteArray &cells, const QByteArray &attributes = {})
{
    // attributes, when given, must begin with a space, as every caller's do.
    return QByteArrayLiteral("<table:table-row") + attributes + '>' + cells + QByteArrayLiteral("</table:table-row>");
}

QByteArray TextCell(const QByteArray &paragraphs, const QByteArray &attributes = {})
{
    return QByteArrayLiteral("<table:table-cell office:value-type=\"string\" calcext:value-type=\"string\"") +
           attributes + '>' + paragraphs + QByteArrayLiteral("</table:table-cell>");
}

QByteArray P(const QByteArray &text)
{
    return QByteArrayLiteral("<text:p>") + text + QByteArrayLiteral("</text:p>");
}

// An archive of the entries, the first stored, the others compressed.
QByteArray Archive(const QList<std::pair<const char *, QByteArray>> &entries)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::ReadWrite);
    ZipWriter zip(out);
    for (const auto &[name, contents] : entries)
        zip.Add(name, contents,
                name == entries.front().first ? ZipWriter::Storage::Stored : ZipWriter::Storage::Compressed);
    if (!zip.Close())
        qWarning("%s", qPrintable(zip.error()));
    return bytes;
}

// The OpenDocument spreadsheet media type, written as the mimetype entry of each archive built
// here.
const QByteArray kSpreadsheet = QByteArrayLiteral("application/vnd.oasis.opendocument.spreadsheet");

} // namespace

class WorkbookTest : public QObject {
    Q_OBJECT
private slots:
    void writtenCellsComeBack();
    void theMediaTypeComesFirst();
    void spreadsheetShapes_data();
    void spreadsheetShapes();
    void hostileContent_data();
    void hostileContent();
    void hostileArchives_data();
    void hostileArchives();
    void anEntryIsReadNoFurtherThanItsLimit();
};

// Texts stay texts however they look, numbers numbers; equal neighbours,
// written as one repeated cell, come back one by one; a sheet without rows
// keeps its header.
void WorkbookTest::writtenCellsComeBack()
{
    // Rows are added by sheet index, so heroes (index 1) gets no rows and comes back with its
    // header alone.
    const std::vector<WorkbookSheet> sheets{
        {QStringLiteral("armies"),
         {{QStringLiteral("file")},
          {QStringLiteral("name")},
          {QStringLiteral("strength"), false, {}, vellgard::NumberRange{1, 9}},
          {QStringLiteral("moveBonuses[0]"), true, {QStringLiteral("None"), QStringLiteral("Hills")}},
          {QStringLiteral("moveBonuses[1]"), true, {QStringLiteral("None"), QStringLiteral("Hills")}},
          {QStringLiteral("description")}}},
        {QStringLiteral("heroes"), {{QStringLiteral("file")}, {QStringLiteral("maleName")}}},
        {QStringLiteral("sites"), {{QStringLiteral("file")}, {QStringLiteral("value"), false}}},
    };
    // Control characters, a bare CR and a bare LF must survive as cell text.
    const QString controls = QStringLiteral("tab\there, bell\x07, escape\x1b, lone CR\rand LF\n");
    // "=1+1", "007", "1/2" and "Mar-5" must come back unchanged, not as a formula, number or date.
    // 200 and 0 come back even though strength's NumberRange is 1 to 9.
    const QByteArray bytes = Written(
        sheets,
        {
            {0,
             {Text(QStringLiteral("ORCS.ARM")), Text(QStringLiteral("=1+1")), Number(5), Text(QStringLiteral("None")),
              Text(QStringLiteral("None")), Text(QStringLiteral("Two\r\nlines"))}},
            {0,
             {Text(QStringLiteral("007.ARM")), Text(QStringLiteral("007")), Number(200), Text(QStringLiteral("Hills")),
              Text(QStringLiteral("None")), Text(QStringLiteral("  lead, two  inside, trail "))}},
            {0, {Text(QStringLiteral("HALF.ARM")), Text(QStringLiteral("1/2")), Number(0), {}, {}, Text(controls)}},
            {0, {Text(QStringLiteral("MAR.ARM")), Text(QStringLiteral("Mar-5"))}},
            {2, {Text(QString::fromUtf8("T\xc3\xb6wer.SIT")), Number(65535)}},
        });
    // Row 1 is the header made from the column names. Default cells ({}) come back empty, and the
    // MAR.ARM row of two cells stays two cells, not padded to six.
    QCOMPARE(ReadBack(bytes),
             QStringList({
                 QStringLiteral("armies: sheet"),
                 QStringLiteral("armies:1: file|name|strength|moveBonuses[0]|moveBonuses[1]|description"),
                 QStringLiteral("armies:2: ORCS.ARM|=1+1|5|None|None|Two\r\nlines"),
                 QStringLiteral("armies:3: 007.ARM|007|200|Hills|None|  lead, two  inside, trail "),
                 QStringLiteral("armies:4: HALF.ARM|1/2|0|||") + controls,
                 QStringLiteral("armies:5: MAR.ARM|Mar-5"),
                 QStringLiteral("heroes: sheet"),
                 QStringLiteral("heroes:1: file|maleName"),
                 QStringLiteral("sites: sheet"),
                 QStringLiteral("sites:1: file|value"),
                 QString::fromUtf8("sites:2: T\xc3\xb6wer.SIT|65535"),
             }));
}

// The first entry is the media type, stored as it is, with no extra field:
// a program that reads a file's first bytes to know its type finds it at 38.
void WorkbookTest::theMediaTypeComesFirst()
{
    const QByteArray bytes = Written({{QStringLiteral("armies"), {{QStringLiteral("file")}}}}, {});
    // In a local file header, offset 8 holds the compression method, 0 for stored. Offset 26 holds
    // the name length and 28 the extra field length, two bytes each, little-endian. The name
    // starts at 30, so an 8-byte name puts the data at 38.
    QCOMPARE(bytes.left(4), QByteArray("PK\x03\x04"));
    QCOMPARE(bytes.mid(8, 2), QByteArray("\0\0", 2));        // stored
    QCOMPARE(bytes.mid(26, 4), QByteArray("\x08\0\0\0", 4)); // name of 8 bytes, no extra field
    QCOMPARE(bytes.mid(30, 8), QByteArray("mimetype"));
    QCOMPARE(bytes.mid(38, kSpreadsheet.size()), kSpreadsheet);
}

void WorkbookTest::spreadsheetShapes_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("rows");
    const QByteArray a = TextCell(P("a"));
    QTest::newRow("repeated rows and cells")
        << Content(Sheet(Row(a + "<table:table-cell table:number-columns-repeated=\"2\" office:value-type=\"float\""
                                 " office:value=\"5\" calcext:value-type=\"float\"><text:p>5.0</text:p>"
                                 "</table:table-cell>") +
                         Row(TextCell(P("b")), " table:number-rows-repeated=\"2\"")))
        << QStringList{"t: sheet", "t:1: a|5|5", "t:2: b", "t:3: b"};
    QTest::newRow("empty rows and cells keep the places of the others")
        << Content(Sheet(
               Row(a) +
               Row("<table:table-cell table:number-columns-repeated=\"4\"/>", " table:number-rows-repeated=\"3\"") +
               Row("<table:table-cell table:number-columns-repeated=\"2\"/>" + TextCell(P("x")) +
                   "<table:table-cell/>")))
        << QStringList{"t: sheet", "t:1: a", "t:5: ||x"};
    // Empty cells and rows filling out 16384 columns (1 + 16383) and 1048576 rows (1 + 1048575)
    // yield nothing.
    QTest::newRow("what a spreadsheet ends a sheet with costs nothing")
        << Content(Sheet(Row(a + "<table:table-cell table:number-columns-repeated=\"16383\"/>") +
                         Row("<table:table-cell table:number-columns-repeated=\"16384\"/>",
                             " table:style-name=\"ro1\" table:number-rows-repeated=\"1048575\"")))
        << QStringList{"t: sheet", "t:1: a"};
    // The spanned a takes two places, so c lands third; a covered cell with its own text keeps
    // that text.
    QTest::newRow("merged cells keep the places of the cells they cover")
        << Content(Sheet(Row(TextCell(P("a"), " table:number-columns-spanned=\"2\" table:number-rows-spanned=\"1\"") +
                             "<table:covered-table-cell/>" + TextCell(P("c"))) +
                         Row("<table:covered-table-cell office:value-type=\"string\"><text:p>kept</text:p>"
                             "</table:covered-table-cell>" +
                             a)))
        << QStringList{"t: sheet", "t:1: a||c", "t:2: kept|a"};
    QTest::newRow("spans, counted spaces, tabs and line breaks")
        << Content(Sheet(Row(TextCell(P("x<text:span text:style-name=\"T1\">y<text:s/>z</text:span><text:s "
                                        "text:c=\"3\"/>w<text:tab/>v<text:line-break/>u")))))
        << QStringList{"t: sheet", "t:1: xy z   w\tv\nu"};
    // Paragraphs are joined with CR LF, and an empty paragraph gives an empty line.
    QTest::newRow("paragraphs are lines; spaces stay as they stand")
        << Content(Sheet(Row(TextCell(P("  one  ") + "<text:p/>" + P("th<text:span>r</text:span>ee")))))
        << QStringList{"t: sheet", "t:1:   one  \r\n\r\nthree"};
    QTest::newRow("references, pictures of control characters")
        << Content(Sheet(Row(TextCell(P("&lt;&amp;&#x0d;&#x0a;\xe2\x90\x89\xe2\x90\x81\xe2\x90\x9b\xe2\x90\xa1")))))
        << QStringList{"t: sheet", QString::fromUtf8("t:1: <&\r\n\t\x01\x1b\xe2\x90\xa1")};
    // Typed cells give their stored value from office:value, office:boolean-value or
    // office:string-value. The date keeps its shown text, and a cell with no stored value falls
    // back to what it shows.
    QTest::newRow("a value apart from what its cell shows")
        << Content(Sheet(
               Row("<table:table-cell office:value-type=\"percentage\" office:value=\"0.5\"><text:p>50%</text:p>"
                   "</table:table-cell>"
                   "<table:table-cell office:value-type=\"currency\" office:currency=\"EUR\" office:value=\"3\">"
                   "<text:p>3,00 €</text:p></table:table-cell>"
                   "<table:table-cell office:value-type=\"boolean\" office:boolean-value=\"true\"><text:p>TRUE</text:p>"
                   "</table:table-cell>"
                   "<table:table-cell table:formula=\"of:=1+1\" office:value-type=\"float\" office:value=\"2\">"
                   "<text:p>2</text:p></table:table-cell>"
                   "<table:table-cell office:value-type=\"string\" office:string-value=\"held\"><text:p>shown</text:p>"
                   "</table:table-cell>"
                   "<table:table-cell office:value-type=\"date\" office:date-value=\"2024-03-05\">"
                   "<text:p>Mar-5</text:p></table:table-cell>"
                   "<table:table-cell office:value-type=\"float\"><text:p>7</text:p></table:table-cell>"
                   "<table:table-cell><text:p>no type</text:p></table:table-cell>")))
        << QStringList{"t: sheet", "t:1: 0.5|3|true|2|held|Mar-5|7|no type"};
    // Annotations, frames and note bodies are dropped, while the note citation 1 stays in the
    // text.
    QTest::newRow("notes, comments and drawings are no text")
        << Content(Sheet(Row(TextCell("<office:annotation><text:p>comment</text:p></office:annotation>" +
                                      P("a<draw:frame><draw:text-box><text:p>box</text:p></draw:text-box>"
                                        "</draw:frame>b<text:note><text:note-citation>1</text:note-citation>"
                                        "<text:note-body><text:p>note</text:p></text:note-body></text:note>")))))
        << QStringList{"t: sheet", "t:1: ab1"};
    // Header rows and grouped rows count as rows in document order; shapes and column declarations
    // yield none.
    QTest::newRow("rows in groups, columns and other parts of a sheet")
        << Content(Sheet("<table:table-header-rows>" + Row(TextCell(P("h"))) + "</table:table-header-rows>" +
                         "<table:table-row-group><table:table-rows>" + Row(a) +
                         "</table:table-rows></table:table-row-group><table:shapes><draw:frame/></table:shapes>" +
                         "<table:table-columns><table:table-column/></table:table-columns>" + Row(TextCell(P("z")))))
        << QStringList{"t: sheet", "t:1: h", "t:2: a", "t:3: z"};
    // The inner table's rows are not read as rows of the sheet, which leaves only b. The empty
    // table "second" still gets its sheet line.
    QTest::newRow("several sheets, one without rows, and a nested table")
        << Content(Sheet(Row(TextCell("<table:table table:name=\"inner\">" + Row(a) + "</table:table>" + P("b")))) +
                   "<table:table table:name=\"second\"/>" + Sheet(Row(a)))
        << QStringList{"t: sheet", "t:1: b", "second: sheet", "t: sheet", "t:1: a"};
    // A flat document has office:document as its root, with extra sections and a trailing comment;
    // it is read like content.xml.
    QTest::newRow("a flat document") << QByteArray("<office:document "
                                                   "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                                                   "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                                                   "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\">"
                                                   "<office:meta/><office:settings/><office:body><office:spreadsheet>"
                                                   "<table:table table:name=\"flat\"><table:table-row>"
                                                   "<table:table-cell><text:p>a</text:p></table:table-cell>"
                                                   "</table:table-row></table:table></office:spreadsheet>"
                                                   "</office:body></office:document>\n<!-- end -->\n")
                                     << QStringList{"flat: sheet", "flat:1: a"};
}

// What spreadsheets write when they save a workbook, each shape in a
// content.xml of its own, read as it is and inside an archive.
void WorkbookTest::spreadsheetShapes()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, rows);
    QCOMPARE(ReadBack(content), rows);
    // The same content, packed as content.xml with a mimetype entry, must give the same rows.
    QCOMPARE(ReadBack(Archive({{"mimetype", kSpreadsheet}, {"content.xml", content}})), rows);
}

void WorkbookTest::hostileContent_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("rows");
    const QByteArray a = TextCell(P("a"));
    // Errors before the first sheet come without a sheet name or line.
    QTest::newRow("empty") << QByteArray() << QStringList{"the file is empty"};
    QTest::newRow("no OpenDocument") << QByteArray("<html><body/></html>")
                                     << QStringList{"no OpenDocument content: the XML is a <html>"};
    // The unclosed text:p in row 2 fails only after row 1 was yielded, and the error carries row
    // 2.
    QTest::newRow("a tag left open")
        << Content(Sheet(Row(a) + Row("<table:table-cell><text:p>b</table:table-cell>") + Row(a)))
        << QStringList{"t: sheet", "t:1: a",
                       "t:2: malformed XML at line 1, column 879: Opening and ending tag mismatch."};
    const QByteArray whole = Content(Sheet(Row(a) + Row(a)));
    // Cutting before the last text:p ends the document inside row 2. Since all of it is one line,
    // the error column is the length of the cut.
    const QByteArray cut = whole.left(whole.lastIndexOf("<text:p>"));
    QTest::newRow("cut short") << cut
                               << QStringList{"t: sheet", "t:1: a",
                                              QStringLiteral("t:2: malformed XML at line 1, column %1: Premature end "
                                                             "of document.")
                                                  .arg(cut.size())};
    // Entity declarations are refused outright, before any sheet is read.
    QTest::newRow("a document type declaration")
        << "<!DOCTYPE x [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>" +
               Content(Sheet(Row(TextCell(P("&b;&b;&b;")))))
        << QStringList{"a document type declaration, which no spreadsheet writes"};
    // document-content, body, spreadsheet, table, row, cell and p make a depth of 7, so 60 spans
    // reach 67, over 64.
    QTest::newRow("spans nested too deep")
        << Content(Sheet(Row(
               TextCell(P(QByteArray("<text:span>").repeated(60) + "x" + QByteArray("</text:span>").repeated(60))))))
        << QStringList{"t: sheet", "t:1: elements nested more than 64 deep"};
    // A path, at most 4096 bytes, is the longest text a table's cell holds;
    // the widest table, the heroes', has 117 columns.
    const QString tooLong = QStringLiteral("t:1: a cell longer than 4096 bytes, more than any field or path holds");
    const QString tooWide = QStringLiteral("t:1: a row of more than 117 cells, more than any table has columns");
    // 4095 x plus one counted space is exactly 4096 bytes, which passes.
    QTest::newRow("a text as long as a cell holds")
        << Content(Sheet(Row(TextCell(P(QByteArray(4095, 'x') + "<text:s/>")))))
        << QStringList{"t: sheet", "t:1: " + QString(4095, QLatin1Char('x')) + QLatin1Char(' ')};
    QTest::newRow("a text of more than a cell holds")
        << Content(Sheet(Row(TextCell(P(QByteArray(4097, 'x')))))) << QStringList{"t: sheet", tooLong};
    // 2049 two-byte characters are 4098 bytes, so the limit counts bytes, not characters.
    QTest::newRow("a text of fewer characters than a cell holds bytes, but more bytes")
        << Content(Sheet(Row(TextCell(P(QByteArray("\xc3\xa9").repeated(2049)))))) << QStringList{"t: sheet", tooLong};
    // 2047 bytes, plus 2 for the CR LF between the paragraphs, plus 2048 makes 4097.
    QTest::newRow("lines of more than a cell holds")
        << Content(Sheet(Row(TextCell(P(QByteArray(2047, 'x')) + P(QByteArray(2048, 'x'))))))
        << QStringList{"t: sheet", tooLong};
    // 5 << 20 is 5242880 bytes, over the 4194304-byte limit; the next row shows that a start tag's
    // attribute counts toward it too.
    QTest::newRow("a text of more than any text a workbook holds")
        << Content(Sheet(Row(TextCell(P(QByteArray(5 << 20, 'x'))))))
        << QStringList{"t: sheet", "t:1: a tag or text of more than 4194304 bytes"};
    QTest::newRow("a start tag of more than a workbook holds")
        << Content(Sheet(Row("<table:table-cell table:style-name=\"" + QByteArray(5 << 20, 'x') + "\"/>")))
        << QStringList{"t: sheet", "t:1: a tag or text of more than 4194304 bytes"};
    // A count of two billion spaces is refused as too long a cell.
    QTest::newRow("counted spaces of more than a cell holds")
        << Content(Sheet(Row(TextCell(P("<text:s text:c=\"2000000000\"/>"))))) << QStringList{"t: sheet", tooLong};
    // 116 empty cells plus a make 117 cells, the most allowed, shown as 116 separators before a.
    QTest::newRow("a row as wide as the widest table")
        << Content(Sheet(Row("<table:table-cell table:number-columns-repeated=\"116\"/>" + a)))
        << QStringList{"t: sheet", "t:1: " + QString(116, QLatin1Char('|')) + QLatin1Char('a')};
    // 117 empty cells push a to place 118.
    QTest::newRow("a cell past the widest table's columns")
        << Content(Sheet(Row("<table:table-cell table:number-columns-repeated=\"117\"/>" + a)))
        << QStringList{"t: sheet", tooWide};
    // A repeat count near the 64-bit maximum gives the same width error.
    QTest::newRow("a text repeated past the widest table's columns")
        << Content(Sheet(Row(TextCell(P("a"), " table:number-columns-repeated=\"9000000000000000000\""))))
        << QStringList{"t: sheet", tooWide};
    // Row 1, then 1048574 empty rows (2 to 1048575), then a at 1048576, the last row allowed. The
    // huge empty repeat pushes the next a past that row, and the error names row 1048577, the
    // first one beyond.
    QTest::newRow("a row past the last row")
        << Content(Sheet(Row(a) + Row({}, " table:number-rows-repeated=\"1048574\"") + Row(a) +
                         Row({}, " table:number-rows-repeated=\"9000000000000000000\"") + Row(a)))
        << QStringList{"t: sheet", "t:1: a", "t:1048576: a", "t:1048577: a row past row 1048576, the last a sheet has"};
}

// Whatever a content.xml holds, the reader stops with the reason, the
// sheet and the row, having taken no more than its limits.
void WorkbookTest::hostileContent()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, rows);
    // Only bare content is read here; the archived path is exercised by spreadsheetShapes.
    QCOMPARE(ReadBack(content), rows);
}

void WorkbookTest::hostileArchives_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    const QByteArray content = Content(Sheet(Row(TextCell(P("a")))));
    const QByteArray archive = Archive({{"mimetype", kSpreadsheet}, {"content.xml", content}});
    // A local header signature with nothing valid behind it.
    QTest::newRow("no ZIP archive") << QByteArray("PK\x03\x04 and nothing more")
                                    << QStringLiteral("cannot open the archive: Not a zip archive");
    QTest::newRow("an OpenDocument text")
        << Archive({{"mimetype", "application/vnd.oasis.opendocument.text"}, {"content.xml", content}})
        << QStringLiteral("the file is no spreadsheet but an OpenDocument file of the type "
                          "\"application/vnd.oasis.opendocument.text\"");
    QTest::newRow("no content") << Archive({{"mimetype", kSpreadsheet}, {"styles.xml", content}})
                                << QStringLiteral(
                                       "the archive holds no content.xml, as every OpenDocument spreadsheet does");
    QByteArray damaged = archive;
    // The first copy of the name is in the local header, and 11 steps past it. Twenty bytes
    // further lies inside the compressed content, as the expected zlib data error shows; flipping
    // bits there with 0x55 breaks inflation.
    const qsizetype compressed = damaged.indexOf("content.xml") + 11;
    damaged[compressed + 20] = static_cast<char>(damaged[compressed + 20] ^ 0x55);
    QTest::newRow("a damaged entry") << damaged << QStringLiteral("cannot read content.xml: Zlib error: data error");
}

void WorkbookTest::hostileArchives()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    // Each archive fails before any sheet, so the error is the only line.
    QCOMPARE(ReadBack(bytes), QStringList{error});
}

// An entry's size, as its header states it or as it unpacks, past the limit
// is refused: a small archive can unpack to far more than any memory.
void WorkbookTest::anEntryIsReadNoFurtherThanItsLimit()
{
    // 100000 zero bytes compress to a small entry, which makes a small archive with a large
    // unpacked size.
    const QByteArray zeros(100000, '\0');
    QByteArray archive = Archive({{"mimetype", kSpreadsheet}, {"content.xml", zeros}});
    // Reads until an empty piece, which ends both a finished and a failed read, and returns the
    // byte count with the error text.
    const auto readAll = [](QByteArray bytes, qint64 limit) {
        QBuffer device(&bytes);
        device.open(QIODevice::ReadOnly);
        ZipReader zip(device);
        QByteArray read;
        if (zip.Open("content.xml", limit)) {
            for (QByteArray piece = zip.Read(); !piece.isEmpty(); piece = zip.Read())
                read += piece;
        }
        return std::make_pair(read.size(), zip.error());
    };
    // A limit equal to the size reads everything. One byte less is refused at Open from the
    // header's stated size, so nothing is read.
    QCOMPARE(readAll(archive, 100000), std::make_pair(qsizetype(100000), QString()));
    QCOMPARE(
        readAll(archive, 99999),
        std::make_pair(qsizetype(0), QStringLiteral("content.xml takes 100000 bytes, more than the 99999 it may")));

    // Both headers understate what the entry unpacks to: the size at 22 in
    // the local header, at 24 in the central directory's.
    const qsizetype local = archive.indexOf("content.xml") - 30;
    // The local header begins 30 bytes before its name. The search from local + 31 skips that
    // first copy to find the name in the central directory header, which begins 46 bytes earlier.
    const qsizetype central = archive.indexOf("content.xml", local + 31) - 46;
    QCOMPARE(archive.mid(local, 4), QByteArray("PK\x03\x04"));
    QCOMPARE(archive.mid(central, 4), QByteArray("PK\x01\x02"));
    for (const qsizetype size : {local + 22, central + 24}) {
        // Each field is first compared with its expected bytes, so a wrong offset fails here
        // instead of patching other bytes; then a smaller size is written in.
        QCOMPARE(archive.mid(size, 4), QByteArray("\xa0\x86\x01\x00", 4));
        archive.replace(size, 4, QByteArray("\x10\x00\x00\x00", 4));
    }
    // With both headers stating a size under the limit, only counting the unpacked bytes can catch
    // the entry's real size.
    QCOMPARE(readAll(archive, 1000).second, QStringLiteral("content.xml holds more than 1000 bytes"));
}

// QTEST_GUILESS_MAIN runs the slots with a core application, since nothing here needs widgets.
QTEST_GUILESS_MAIN(WorkbookTest)
#include "test_workbook.moc"
