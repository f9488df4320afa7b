/*
 * Tests the toolkit's text handling with Qt Test. It checks a streaming JSON writer byte for byte
 * against QJsonDocument's indented output, and a CSV reader run over an in-memory QBuffer with
 * limits of 100000 bytes a cell and 4 cells a row. It also covers spreadsheet escapes for text
 * cells, refusals of game file names, the search for repeated JSON keys, and round trips of native
 * file paths. Each data-driven test pairs a _data slot that fills named columns with a slot that
 * fetches them, so the column names and types of a pair must match.
 */
#include "common/ansi_text.h"
#include "common/record_name_rule.h"
#include "mod/utf8_text.h"
#include "tools/csv_reader.h"
#include "tools/json_text.h"
#include "tools/native_path.h"
#include "tools/table_cells.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Every byte 0..255 in a text of the Windows-1252 code page.
std::string EveryByte()
{
    std::string bytes;
    // An int counter is needed here, since a char could never reach 256 to end the loop; the cast
    // keeps the low 8 bits, so index i holds byte i for all 256 entries.
    for (int byte = 0; byte < 256; ++byte)
        bytes.push_back(static_cast<char>(byte));
    return bytes;
}

// One row as the reader gave it: its cells as QStrings, and the line the reader reported, which
// for a row spanning lines is the line it starts on.
struct Row {
    QStringList cells;
    int line;
};

// What the reader gives for a text: its rows, and its error with the line.
struct Reading {
    // The rows read before the reader stopped; when the whole text reads, error stays empty and
    // errorLine is 0, as every row without an error in csvReads_data expects.
    QList<Row> rows;
    QString error;
    int errorLine;
};

// The text is taken by value because the QBuffer only points at it, so the copy must live as long
// as the device. Next fills cells and the line number until it returns false, at the end or on an
// error; rows read before an error are kept.
Reading ReadingOf(QByteArray text, std::size_t longestCell, std::size_t mostCells)
{
    QBuffer device(&text);
    // The device must be open before CsvReader reads from it.
    device.open(QIODevice::ReadOnly);
    CsvReader reader(device, longestCell, mostCells);
    Reading reading;
    // The vector is never cleared between calls, so each call to Next must replace its cells; the
    // "empty cells and an empty line" row would fail if they piled up.
    std::vector<std::string> cells;
    int line = 0;
    while (reader.Next(cells, line)) {
        Row row{{}, line};
        for (const std::string &cell : cells)
            row.cells << QString::fromStdString(cell);
        reading.rows << row;
    }
    reading.error = reader.error();
    reading.errorLine = reader.errorLine();
    return reading;
}

} // namespace

// QTest runs each private slot in turn, and feeds a slot named x the rows of x_data.
class ToolkitTextTest : public QObject {
    Q_OBJECT
private slots:
    void jsonIsLaidOutAsQJsonDocumentLaysItOut();
    void csvReads_data();
    void csvReads();
    void textCellsKeepTheirText_data();
    void textCellsKeepTheirText();
    void gameFileNames_data();
    void gameFileNames();
    void repeatedKeys_data();
    void repeatedKeys();
    void everyFileNameMakesTheRoundTrip();
};

// The streamed JSON is what QJsonDocument::Indented gives for the same
// document, escapes and all, so that show --json reads as it always has.
void ToolkitTextTest::jsonIsLaidOutAsQJsonDocumentLaysItOut()
{
    // The same bytes go to AnsiText here and through FromAnsi into the QJsonObject, so the two
    // escape paths must agree on every byte value.
    const std::string bytes = EveryByte();
    QString surrogates = QStringLiteral("pair ");
    // A valid high-low pair, then a lone low half, whose escape QJsonDocument decides and the
    // writer must match.
    surrogates += QChar(0xD83D);
    surrogates += QChar(0xDE00);
    surrogates += QStringLiteral(" lone ");
    surrogates += QChar(0xDCFF);

    std::string out;
    // The writer appends to out. Entry comes before each array element, Member before each object
    // value, and End closes the innermost open container. The members are written in sorted key
    // order, which is the order QJsonObject keeps and prints.
    JsonWriter json(out);
    json.BeginArray();
    json.Entry();
    json.BeginObject();
    json.Member("bytes");
    json.AnsiText(bytes);
    json.Member("empty array");
    json.BeginArray();
    json.End();
    json.Member("empty object");
    json.BeginObject();
    json.End();
    json.Member("numbers");
    json.BeginArray();
    // A zero, a negative and 65535 test the sign and width of numbers; QJsonArray keeps them as
    // doubles, yet prints them without a fraction.
    for (const long long number : {0LL, -50LL, 65535LL}) {
        json.Entry();
        json.Number(number);
    }
    json.End();
    json.Member("truth");
    json.Bool(true);
    json.Member("utf16");
    json.Text(surrogates);
    json.Member("void");
    json.Null();
    json.End();
    json.End();
    // done() reports that the outermost container is closed.
    QVERIFY(json.done());

    const QJsonObject object{{QStringLiteral("bytes"), FromAnsi(bytes)},
                             {QStringLiteral("empty array"), QJsonArray()},
                             {QStringLiteral("empty object"), QJsonObject()},
                             {QStringLiteral("numbers"), QJsonArray{0, -50, 65535}},
                             {QStringLiteral("truth"), true},
                             {QStringLiteral("utf16"), surrogates},
                             {QStringLiteral("void"), QJsonValue::Null}};
    // The comparison covers the whole text, indentation and final newline included.
    QCOMPARE(QByteArray::fromStdString(out), QJsonDocument(QJsonArray{object}).toJson(QJsonDocument::Indented));

    // An empty top-level array is laid out on its own path, so it gets a check of its own.
    std::string empty;
    JsonWriter nothing(empty);
    nothing.BeginArray();
    nothing.End();
    QCOMPARE(QByteArray::fromStdString(empty), QJsonDocument(QJsonArray()).toJson(QJsonDocument::Indented));
}

void ToolkitTextTest::csvReads_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("errorLine");
    const QStringList ab{QStringLiteral("a"), QStringLiteral("b")};
    const QStringList cd{QStringLiteral("c"), QStringLiteral("d")};
    // Line numbers count from 1. CR LF, a lone LF and a lone CR each end a row, and a missing last
    // line end still yields the last row.
    QTest::newRow("CR LF") << QByteArray("a,b\r\nc,d\r\n") << QList<QStringList>{ab, cd} << QList<int>{1, 2}
                           << QString() << 0;
    QTest::newRow("LF, no line end at the end")
        << QByteArray("a,b\nc,d") << QList<QStringList>{ab, cd} << QList<int>{1, 2} << QString() << 0;
    QTest::newRow("lone CR") << QByteArray("a,b\rc,d\r") << QList<QStringList>{ab, cd} << QList<int>{1, 2} << QString()
                             << 0;
    // The byte-order mark is dropped, not kept in the first cell.
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "a,b\n")
                                     << QList<QStringList>{ab} << QList<int>{1} << QString() << 0;
    QTest::newRow("quoted, with quotes, commas and line breaks")
        << QByteArray("\"a \"\"b\"\", c\r\nd\",\"\"\nx,y\n")
        << QList<QStringList>{{QStringLiteral("a \"b\", c\r\nd"), QString()},
                              {QStringLiteral("x"), QStringLiteral("y")}}
        << QList<int>{1, 3} << QString() << 0;
    // An empty line gives one empty cell, not a row of none.
    QTest::newRow("empty cells and an empty line")
        << QByteArray(",,\n\n,x\n")
        << QList<QStringList>{{QString(), QString(), QString()}, {QString()}, {QString(), QStringLiteral("x")}}
        << QList<int>{1, 2, 3} << QString() << 0;
    // A quote inside an unquoted cell is plain text.
    QTest::newRow("a quote in an unquoted cell")
        << QByteArray("5\" gun,b\n") << QList<QStringList>{{QStringLiteral("5\" gun"), QStringLiteral("b")}}
        << QList<int>{1} << QString() << 0;
    // The error names the line the quote opened on, and the row before it is still returned.
    QTest::newRow("a quote never closed") << QByteArray("a,b\n\"c,d\nef\n") << QList<QStringList>{ab} << QList<int>{1}
                                          << QStringLiteral("the quote opened on line 2 is never closed") << 2;
    QTest::newRow("text after a closing quote") << QByteArray("\"a\"b,c\n") << QList<QStringList>() << QList<int>()
                                                << QStringLiteral("a quoted cell goes on after its closing quote") << 1;
    // 100000 bytes, exactly the limit csvReads passes, so this cell is accepted even though it
    // spans more than one read.
    QByteArray long_(100000, 'x');
    QTest::newRow("a cell longer than a chunk")
        << long_ + ",b\n"
        << QList<QStringList>{{QString::fromLatin1(long_), QStringLiteral("b")}} << QList<int>{1} << QString() << 0;

    // A cell or a row longer than the longest a table holds stops the
    // reader where it grows past it (here 100000 bytes and 4 cells).
    const QString tooLong = QStringLiteral("a cell longer than 100000 bytes, more than any field or path holds");
    QTest::newRow("a cell longer than the longest") << QByteArray("a,b\n") + long_ + "x,b\n"
                                                    << QList<QStringList>{ab} << QList<int>{1} << tooLong << 2;
    QTest::newRow("a quoted cell longer than the longest, over lines")
        << QByteArray("a,b\n\"x\n") + long_ + "\",b\n"
        << QList<QStringList>{ab} << QList<int>{1} << tooLong << 3;
    // Four cells is the limit itself and is accepted.
    QTest::newRow("a row of the most cells")
        << QByteArray("a,b,c,d\n")
        << QList<QStringList>{{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}}
        << QList<int>{1} << QString() << 0;
    QTest::newRow("a row of more cells") << QByteArray("a,b\n\n,,,,\n") << QList<QStringList>{ab, {QString()}}
                                         << QList<int>{1, 2}
                                         << QStringLiteral("a row of more than 4 cells, more than any table has "
                                                           "columns")
                                         << 3;

    // A table of another encoding says so, and where.
    const auto utf16 = [](const char *order) {
        return QStringLiteral("the table is UTF-16 (%1), not UTF-8: save it as CSV in UTF-8").arg(QLatin1String(order));
    };
    // The length is given because the zero bytes would end a C string; 10 counts the 2 mark bytes
    // and 8 of text.
    QTest::newRow("UTF-16, little-endian") << QByteArray("\xFF\xFE"
                                                         "a\0,\0b\0\n\0",
                                                         10)
                                           << QList<QStringList>() << QList<int>() << utf16("little-endian") << 1;
    QTest::newRow("UTF-16, big-endian") << QByteArray("\xFE\xFF\0a\0,\0b\0\n", 10) << QList<QStringList>()
                                        << QList<int>() << utf16("big-endian") << 1;
    // Without a mark, the byte order is told from where the zero bytes fall.
    QTest::newRow("UTF-16, little-endian, no mark")
        << QByteArray("a\0,\0b\0\n\0", 8) << QList<QStringList>() << QList<int>() << utf16("little-endian") << 1;
    QTest::newRow("UTF-16, big-endian, no mark")
        << QByteArray("\0a\0,\0b\0\n", 8) << QList<QStringList>() << QList<int>() << utf16("big-endian") << 1;
    // The message names the first bad byte in hex and the character Windows-1252 gives it, passed
    // here as UTF-8.
    const auto notUtf8 = [](const char *byte, const char *character) {
        return QStringLiteral("the table is not UTF-8 (it holds the byte 0x%1, \"%2\" in Windows-1252): save it as "
                              "CSV in UTF-8")
            .arg(QLatin1String(byte), QString::fromUtf8(character));
    };
    QTest::newRow("Windows-1252") << QByteArray("a,b\nKn\xEEghts,b\n") << QList<QStringList>{ab} << QList<int>{1}
                                  << notUtf8("EE", "\xC3\xAE") << 2;
    QTest::newRow("Windows-1252 on a quoted cell's third line")
        << QByteArray("a,b\nc,\"d\r\ne\n\x80\"\n") << QList<QStringList>{ab} << QList<int>{1}
        << notUtf8("80", "\xE2\x82\xAC") << 4;
    // The whole first row is lost, because the error comes before it ends.
    QTest::newRow("an overlong form") << QByteArray("a,\xC0\xAF\n") << QList<QStringList>() << QList<int>()
                                      << notUtf8("C0", "\xC3\x80") << 1;
    QTest::newRow("a surrogate") << QByteArray("a,\xED\xA0\x80\n") << QList<QStringList>() << QList<int>()
                                 << notUtf8("ED", "\xC3\xAD") << 1;
    // A sequence cut off by the end of the text, with no line end, is refused too.
    QTest::newRow("a sequence cut short at the end")
        << QByteArray("a,b\xE2\x82") << QList<QStringList>() << QList<int>() << notUtf8("E2", "\xC3\xA2") << 1;
    QTest::newRow("UTF-8 of one to four bytes")
        << QByteArray("a\xC3\xAE,\xE2\x82\xAC\xF0\x9F\x98\x80\n")
        << QList<QStringList>{{QString::fromUtf8("a\xC3\xAE"), QString::fromUtf8("\xE2\x82\xAC\xF0\x9F\x98\x80")}}
        << QList<int>{1} << QString() << 0;
}

void ToolkitTextTest::csvReads()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QList<int>, lines);
    QFETCH(QString, error);
    QFETCH(int, errorLine);
    // These limits are the 100000 and 4 that the expected messages name.
    const Reading reading = ReadingOf(text, 100000, 4);
    QList<QStringList> cells;
    QList<int> starts;
    for (const Row &row : reading.rows) {
        cells << row.cells;
        starts << row.line;
    }
    QCOMPARE(cells, rows);
    QCOMPARE(starts, lines);
    QCOMPARE(reading.error, error);
    QCOMPARE(reading.errorLine, errorLine);
}

void ToolkitTextTest::textCellsKeepTheirText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("escaped");
    // What LibreOffice Calc reads as something else, each seen to change
    // there: a formula, numbers, dates, times, booleans, percentages.
    for (const char *text :
         {"=1+1",  "+5",    "-x",     "@x",     " =1+1", "007",      "1E5", "1/2",        "12:30", "2pm",   "50%",
          "5-",    "1.",    ".5",     "$5",     "(5)",   "- 5",      " 5",  "3rd Legion", "TRUE",  "false", "TRUE ",
          "Mar-5", "mar 5", "June 1", "Sept 5", "Jan.5", "Mar 2020", "'",   "'Tis",       "''"})
        QTest::newRow(text) << QString::fromUtf8(text) << true;
    // What it keeps as it is.
    for (const char *text : {"", "Orc Band", "x5", "A1", "Mayhem 5", "March", "Jan Pieter", "TRUEX", "yes", "Tis'",
                             "\xC3\xA9mbers", "#N/A", " ", "Black Kn\xC3\xAEghts"})
        QTest::newRow(text) << QString::fromUtf8(text) << false;
}

// A text a spreadsheet would not keep as it is gets the escape, and loses
// it again on the way back; a text that begins with the escape keeps it.
void ToolkitTextTest::textCellsKeepTheirText()
{
    QFETCH(QString, text);
    QFETCH(bool, escaped);
    const std::string utf8 = text.toStdString();
    std::string cell;
    // AppendTextCell appends to cell, which starts empty here, so cell holds just this text.
    AppendTextCell(cell, utf8);
    QCOMPARE(QString::fromStdString(cell), escaped ? QLatin1Char('\'') + text : text);
    // Every row, escaped or not, must unescape back to the exact UTF-8 it started from.
    QCOMPARE(UnescapedTextCell(cell), utf8);
}

void ToolkitTextTest::gameFileNames_data()
{
    QTest::addColumn<QString>("name");
    // An empty refusal means the name is accepted.
    QTest::addColumn<QString>("refusal");
    const QString device = QStringLiteral("\"%1\" names a device on the game's file system");
    QTest::newRow("a sound name") << QStringLiteral("ORCS.ARM") << QString();
    // A device name counts only as the whole record name, so CONSUL is allowed, and so is COM0,
    // since only COM1 to COM9 are devices.
    QTest::newRow("a device's name inside another") << QStringLiteral("CONSUL.ARM") << QString();
    QTest::newRow("COM0, no device") << QStringLiteral("COM0.ARM") << QString();
    QTest::newRow("a space inside") << QStringLiteral("OLD MILL.SIT") << QString();
    // A character outside the code page is not refused by this function.
    QTest::newRow("outside the code page: the editor's rule says why") << QStringLiteral("\u03A9.ARM") << QString();
    QTest::newRow("empty record name") << QStringLiteral(".ARM") << QStringLiteral("its record name is empty");
    QTest::newRow("only spaces") << QStringLiteral("   .ARM") << QStringLiteral("its record name is only spaces");
    QTest::newRow("a leading space") << QStringLiteral(" ORCS.ARM") << QStringLiteral("it begins with a space");
    QTest::newRow("a line break") << QStringLiteral("A\nB.ARM") << QStringLiteral("it holds a control character");
    QTest::newRow("an escape") << QStringLiteral("\x1b[1m.ARM") << QStringLiteral("it holds a control character");
    for (const char *name : {"A?.ARM", "A*.ARM", "A:B.ARM", "A\\B.ARM", "A|B.ARM", "<A>.ARM", "\"A\".ARM"})
        QTest::newRow(name) << QString::fromLatin1(name)
                            << QStringLiteral("it holds one of < > : \" \\ | ? *, which the game's file system keeps "
                                              "for itself");
    // Device names match in any case, with the extension ignored.
    for (const char *name : {"CON", "con", "PRN", "AUX", "NUL", "Nul", "COM1", "com9", "LPT1", "LPT9"})
        QTest::newRow(name) << QString::fromLatin1(name) + QStringLiteral(".ARM") << device.arg(QLatin1String(name));
    // Only the part before the first dot is checked, and spaces before that dot are ignored.
    QTest::newRow("a device with two extensions") << QStringLiteral("aux.old.ARM") << device.arg(QStringLiteral("aux"));
    QTest::newRow("a device with spaces before the dot")
        << QStringLiteral("NUL  .ARM") << device.arg(QStringLiteral("NUL"));
}

// The names the game's file system cannot hold, with the reason.
void ToolkitTextTest::gameFileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    // Accepted names give a null QString; refused ones give the fixed prefix followed by the
    // reason.
    QCOMPARE(GameFileNameRefusal(name),
             refusal.isEmpty() ? QString() : QStringLiteral("the game cannot use this file name: ") + refusal);
}

void ToolkitTextTest::repeatedKeys_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("key");
    // The key column is the path to the first repeated key, or empty when there is none.
    QTest::newRow("none") << QByteArray(R"({"a": 1, "b": {"a": 2}, "c": [{"a": 3}, {"a": 4}]})") << QString();
    QTest::newRow("at the top") << QByteArray(R"({"a": 1, "b": 2, "a": 3})") << QStringLiteral("a");
    // Array indices are written in brackets and member names are joined by dots, with no dot
    // before the first name.
    QTest::newRow("in an entry") << QByteArray(R"([{"c": [{}, {"x": 1, "y": 2, "x": 3}]}])")
                                 << QStringLiteral("[0].c[1].x");
    // Keys are compared after their escapes are read, so the two spellings here are the same key.
    QTest::newRow("spelt with an escape")
        << QByteArray(R"({"fields": {"name": 1, "n\u0061me": 2}})") << QStringLiteral("fields.name");
    QTest::newRow("a key in a value is no key") << QByteArray(R"({"a": "a", "b": ["a", "a"]})") << QString();
    // An escaped surrogate pair and the same character written as raw UTF-8 count as one key.
    QTest::newRow("a pair of surrogates") << QByteArray(R"({"\ud83d\ude00": 1, "😀": 2})") << QString::fromUtf8("😀");
}

void ToolkitTextTest::repeatedKeys()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, key);
    // Each input must be JSON that Qt parses, so RepeatedKey is only tested on well-formed text.
    QVERIFY(!QJsonDocument::fromJson(json).isNull());
    // An empty optional becomes an empty string, which matches the rows with no repeated key.
    QCOMPARE(RepeatedKey(json).value_or(QString()), key);
}

// Every byte but the separator and the zero that ends a name, alone and
// around UTF-8, comes back as it was.
void ToolkitTextTest::everyFileNameMakesTheRoundTrip()
{
    // Byte 0 and '/' are skipped. Every other byte is tried alone, and between two UTF-8
    // characters ahead of an extension.
    for (int byte = 1; byte < 256; ++byte) {
        if (byte == '/')
            continue;
        for (const QByteArray &name :
             {QByteArray(1, char(byte)), "\xC3\xA9" + QByteArray(1, char(byte)) + "\xE2\x82\xAC.ARM"}) {
            const QString path = PathFromNative(name);
            QCOMPARE(NativePath(path), name);
            // PrintablePath shows a \x escape just when the byte is 0x80 or above and the name as
            // a whole is not valid UTF-8.
            QCOMPARE(PrintablePath(path).contains(QLatin1String("\\x")),
                     byte >= 0x80 && !QUtf8StringView(name).isValidUtf8());
        }
    }
    QCOMPARE(PrintablePath(PathFromNative("a\nb\x1b\\\xff.ARM")), QStringLiteral("a\\nb\\u001b\\\\\\xff.ARM"));
    // For display in Unicode, a stray byte becomes the replacement character.
    QCOMPARE(UnicodePath(PathFromNative("\xff.ARM")), QStringLiteral("\uFFFD.ARM"));
    // A pair of surrogates whose second half lies where stray bytes do is
    // one character, not a stray byte.
    const QString pair = QString::fromUtf8("\xF0\x90\x82\x80");
    // This confirms the low half is 0xDC80, so the case tests the overlap it is meant to.
    QCOMPARE(pair.at(1).unicode(), char16_t(0xDC80));
    QCOMPARE(NativePath(pair), QByteArray("\xF0\x90\x82\x80"));
    // A valid pair needs no escape, so it prints unchanged.
    QCOMPARE(PrintablePath(pair), pair);
}

// QTEST_GUILESS_MAIN supplies a main without a GUI application. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(ToolkitTextTest)
#include "test_toolkit_text.moc"
