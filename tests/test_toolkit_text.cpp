#include "common/ansi_text.h"
#include "common/record_name_rule.h"
#include "tools/csv_reader.h"
#include "tools/json_text.h"
#include "tools/native_path.h"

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
    for (int byte = 0; byte < 256; ++byte)
        bytes.push_back(static_cast<char>(byte));
    return bytes;
}

struct Row {
    QStringList cells;
    int line;
};

// The rows the reader gives for the text, and its error.
std::pair<QList<Row>, QString> RowsOf(QByteArray text)
{
    QBuffer device(&text);
    device.open(QIODevice::ReadOnly);
    CsvReader reader(device);
    QList<Row> rows;
    std::vector<std::string> cells;
    int line = 0;
    while (reader.Next(cells, line)) {
        Row row{{}, line};
        for (const std::string &cell : cells)
            row.cells << QString::fromStdString(cell);
        rows << row;
    }
    return {rows, reader.error()};
}

} // namespace

class ToolkitTextTest : public QObject {
    Q_OBJECT
private slots:
    void jsonIsLaidOutAsQJsonDocumentLaysItOut();
    void csvReads_data();
    void csvReads();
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
    const std::string bytes = EveryByte();
    QString surrogates = QStringLiteral("pair ");
    surrogates += QChar(0xD83D);
    surrogates += QChar(0xDE00);
    surrogates += QStringLiteral(" lone ");
    surrogates += QChar(0xDCFF);

    std::string out;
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
    QVERIFY(json.done());

    const QJsonObject object{{QStringLiteral("bytes"), FromAnsi(bytes)},
                             {QStringLiteral("empty array"), QJsonArray()},
                             {QStringLiteral("empty object"), QJsonObject()},
                             {QStringLiteral("numbers"), QJsonArray{0, -50, 65535}},
                             {QStringLiteral("truth"), true},
                             {QStringLiteral("utf16"), surrogates},
                             {QStringLiteral("void"), QJsonValue::Null}};
    QCOMPARE(QByteArray::fromStdString(out), QJsonDocument(QJsonArray{object}).toJson(QJsonDocument::Indented));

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
    const QStringList ab{QStringLiteral("a"), QStringLiteral("b")};
    const QStringList cd{QStringLiteral("c"), QStringLiteral("d")};
    QTest::newRow("CR LF") << QByteArray("a,b\r\nc,d\r\n") << QList<QStringList>{ab, cd} << QList<int>{1, 2}
                           << QString();
    QTest::newRow("LF, no line end at the end")
        << QByteArray("a,b\nc,d") << QList<QStringList>{ab, cd} << QList<int>{1, 2} << QString();
    QTest::newRow("lone CR") << QByteArray("a,b\rc,d\r") << QList<QStringList>{ab, cd} << QList<int>{1, 2} << QString();
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "a,b\n")
                                     << QList<QStringList>{ab} << QList<int>{1} << QString();
    QTest::newRow("quoted, with quotes, commas and line breaks")
        << QByteArray("\"a \"\"b\"\", c\r\nd\",\"\"\nx,y\n")
        << QList<QStringList>{{QStringLiteral("a \"b\", c\r\nd"), QString()},
                              {QStringLiteral("x"), QStringLiteral("y")}}
        << QList<int>{1, 3} << QString();
    QTest::newRow("empty cells and an empty line")
        << QByteArray(",,\n\n,x\n")
        << QList<QStringList>{{QString(), QString(), QString()}, {QString()}, {QString(), QStringLiteral("x")}}
        << QList<int>{1, 2, 3} << QString();
    QTest::newRow("a quote in an unquoted cell")
        << QByteArray("5\" gun,b\n") << QList<QStringList>{{QStringLiteral("5\" gun"), QStringLiteral("b")}}
        << QList<int>{1} << QString();
    QTest::newRow("a quote never closed") << QByteArray("a,b\n\"c,d\nef\n") << QList<QStringList>{ab} << QList<int>{1}
                                          << QStringLiteral("the quote opened on line 2 is never closed");
    QTest::newRow("text after a closing quote") << QByteArray("\"a\"b,c\n") << QList<QStringList>() << QList<int>()
                                                << QStringLiteral("a quoted cell goes on after its closing quote");
    QByteArray long_(100000, 'x');
    QTest::newRow("a cell longer than a chunk")
        << long_ + ",b\n"
        << QList<QStringList>{{QString::fromLatin1(long_), QStringLiteral("b")}} << QList<int>{1} << QString();
}

void ToolkitTextTest::csvReads()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QList<int>, lines);
    QFETCH(QString, error);
    const auto [read, problem] = RowsOf(text);
    QList<QStringList> cells;
    QList<int> starts;
    for (const Row &row : read) {
        cells << row.cells;
        starts << row.line;
    }
    QCOMPARE(cells, rows);
    QCOMPARE(starts, lines);
    QCOMPARE(problem, error);
}

void ToolkitTextTest::gameFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal");
    const QString device = QStringLiteral("\"%1\" names a device on the game's file system");
    QTest::newRow("a sound name") << QStringLiteral("ORCS.ARM") << QString();
    QTest::newRow("a device's name inside another") << QStringLiteral("CONSUL.ARM") << QString();
    QTest::newRow("COM0, no device") << QStringLiteral("COM0.ARM") << QString();
    QTest::newRow("a space inside") << QStringLiteral("OLD MILL.SIT") << QString();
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
    for (const char *name : {"CON", "con", "PRN", "AUX", "NUL", "Nul", "COM1", "com9", "LPT1", "LPT9"})
        QTest::newRow(name) << QString::fromLatin1(name) + QStringLiteral(".ARM") << device.arg(QLatin1String(name));
    QTest::newRow("a device with two extensions") << QStringLiteral("aux.old.ARM") << device.arg(QStringLiteral("aux"));
    QTest::newRow("a device with spaces before the dot")
        << QStringLiteral("NUL  .ARM") << device.arg(QStringLiteral("NUL"));
}

// The names the game's file system cannot hold, with the reason.
void ToolkitTextTest::gameFileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    QCOMPARE(GameFileNameRefusal(name),
             refusal.isEmpty() ? QString() : QStringLiteral("the game cannot use this file name: ") + refusal);
}

void ToolkitTextTest::repeatedKeys_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("key");
    QTest::newRow("none") << QByteArray(R"({"a": 1, "b": {"a": 2}, "c": [{"a": 3}, {"a": 4}]})") << QString();
    QTest::newRow("at the top") << QByteArray(R"({"a": 1, "b": 2, "a": 3})") << QStringLiteral("a");
    QTest::newRow("in an entry") << QByteArray(R"([{"c": [{}, {"x": 1, "y": 2, "x": 3}]}])")
                                 << QStringLiteral("[0].c[1].x");
    QTest::newRow("spelt with an escape")
        << QByteArray(R"({"fields": {"name": 1, "n\u0061me": 2}})") << QStringLiteral("fields.name");
    QTest::newRow("a key in a value is no key") << QByteArray(R"({"a": "a", "b": ["a", "a"]})") << QString();
    QTest::newRow("a pair of surrogates") << QByteArray(R"({"\ud83d\ude00": 1, "😀": 2})") << QString::fromUtf8("😀");
}

void ToolkitTextTest::repeatedKeys()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, key);
    QVERIFY(!QJsonDocument::fromJson(json).isNull());
    QCOMPARE(RepeatedKey(json).value_or(QString()), key);
}

// Every byte but the separator and the zero that ends a name, alone and
// around UTF-8, comes back as it was.
void ToolkitTextTest::everyFileNameMakesTheRoundTrip()
{
    for (int byte = 1; byte < 256; ++byte) {
        if (byte == '/')
            continue;
        for (const QByteArray &name :
             {QByteArray(1, char(byte)), "\xC3\xA9" + QByteArray(1, char(byte)) + "\xE2\x82\xAC.ARM"}) {
            const QString path = PathFromNative(name);
            QCOMPARE(NativePath(path), name);
            QCOMPARE(PrintablePath(path).contains(QLatin1String("\\x")),
                     byte >= 0x80 && !QUtf8StringView(name).isValidUtf8());
        }
    }
    QCOMPARE(PrintablePath(PathFromNative("a\nb\x1b\\\xff.ARM")), QStringLiteral("a\\nb\\u001b\\\\\\xff.ARM"));
    QCOMPARE(UnicodePath(PathFromNative("\xff.ARM")), QStringLiteral("\uFFFD.ARM"));
    // A pair of surrogates whose second half lies where stray bytes do is
    // one character, not a stray byte.
    const QString pair = QString::fromUtf8("\xF0\x90\x82\x80");
    QCOMPARE(pair.at(1).unicode(), char16_t(0xDC80));
    QCOMPARE(NativePath(pair), QByteArray("\xF0\x90\x82\x80"));
    QCOMPARE(PrintablePath(pair), pair);
}

QTEST_GUILESS_MAIN(ToolkitTextTest)
#include "test_toolkit_text.moc"
