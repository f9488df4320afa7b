#include "support/toolkit_runs.h"
#include "tools/zip_archive.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

const QString kData = QStringLiteral(TOOLKIT_DATA);

// LibreOffice takes a while to start; a first start also makes its profile.
constexpr int kCalcLimitMs = 240000;

// The cell of a table a spreadsheet user changes, and the bytes that change
// with it in the record file.
struct Edit {
    const char *table;
    QByteArray before; // in the exported table
    QByteArray after;
    const char *file;
    int offset;
    QByteArray bytes;
    const char *field;
    const char *cell; // the cell of the field's column as a workbook holds it after the change
};

template <std::size_t N>
QByteArray Bytes(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

const Edit kEdits[] = {
    {"armies", ",255,9999,9990,", ",255,1500,9990,", "BLACKKN.ARM", 226, Bytes("\xDC\x05"), "cost",
     R"(<table:table-cell office:value-type="float" office:value="1500"><text:p>1500</text:p></table:table-cell>)"},
    {"heroes", ",9999,1,30,40,", ",9999,1,35,40,", "ALDERIC.HER", 980, Bytes("\x23\0"), "levels[2].xp",
     R"(<table:table-cell office:value-type="float" office:value="35"><text:p>35</text:p></table:table-cell>)"},
    {"spells", ",Bless,200,7,,", ",Bless,201,7,,", "ORCCALL.SPL", 164, Bytes("\xC9"), "powerSlots[1].value",
     R"(<table:table-cell office:value-type="float" office:value="201"><text:p>201</text:p></table:table-cell>)"},
    {"items", "Forged in the\r\n", "Forged anew in the\r\n", "FLAMES.ITM", 32,
     Bytes("Forged anew in the\r\n\xE9mbers of the mountain\0"), "description",
     "<table:table-cell office:value-type=\"string\"><text:p>Forged anew in the</text:p>"
     "<text:p>\xC3\xA9mbers of the mountain</text:p></table:table-cell>"},
    {"sites", ",200,false,", ",200,true,", "TOWER.SIT", 42, Bytes("\x01"), "canBeRazed",
     R"(<table:table-cell office:value-type="string"><text:p>true</text:p></table:table-cell>)"},
};

// Names and descriptions LibreOffice Calc was seen to change (a formula
// computed, a number, a date, a time, a boolean, a percentage) or whose
// escape is their own first character; each army record of the fixture
// holds two.
const char *const kGuessedTexts[][2] = {
    {"=1+1", "007"}, {"1E5", "1/2"}, {"Mar-5", "TRUE"}, {"'Tis", "-x and +y"}, {"12:30", "50% of the host"},
};

// The army of the toolkit's data under another name, holding the texts; a
// cost of its own keeps its row apart from the one edited.
QByteArray ArmyHolding(const QByteArray &recordName, const char *name, const char *description)
{
    QByteArray army = ReadAll(QDir(kData).filePath(QStringLiteral("BLACKKN.ARM")));
    army.replace(226, 2, QByteArray("\x64\0", 2));
    army.replace(0, 16, QByteArray(name).leftJustified(16, '\0'));
    army.replace(16, 128, QByteArray(description).leftJustified(128, '\0'));
    return army.replace(144, 9, recordName.leftJustified(9, '\0'));
}

const char *const kRecordFiles[] = {"BLACKKN.ARM", "ALDERIC.HER", "ORCCALL.SPL",
                                    "FLAMES.ITM",  "TOWER.SIT",   "TOWER.TXT"};

// Runs LibreOffice Calc without a window on the files, with a profile of
// the test's own; an empty text when it ran, or why not.
QString Calc(const QString &folder, const QStringList &arguments)
{
    QProcess calc;
    calc.setWorkingDirectory(folder);
    calc.start(QStringLiteral("soffice"),
               QStringList{QStringLiteral("-env:UserInstallation=") +
                               QUrl::fromLocalFile(QDir(folder).filePath(QStringLiteral("profile"))).toString(),
                           QStringLiteral("--headless")} +
                   arguments);
    if (!calc.waitForStarted())
        return QStringLiteral("soffice is missing: scripts/install-deps.sh installs libreoffice-calc-nogui");
    if (!calc.waitForFinished(kCalcLimitMs))
        return QStringLiteral("soffice did not finish");
    if (calc.exitCode() != 0)
        return QString::fromUtf8(calc.readAllStandardError());
    return {};
}

// Every file of the folder by its bytes.
QMap<QString, QByteArray> FilesOf(const QDir &folder)
{
    QMap<QString, QByteArray> files;
    for (const QString &file : folder.entryList(QDir::Files))
        files.insert(file, ReadAll(folder.filePath(file)));
    return files;
}

struct CellPlace {
    qint64 start = -1;
    qint64 end = -1;
};

// Where the cell of the column headed so, in the row of the file, lies in a
// flat workbook's XML, as offsets into its text; none when there is no such
// cell alone (not one of a run of repeated cells).
CellPlace PlaceOfCell(const QString &xml, const QString &sheet, const QString &file, const QString &column)
{
    QXmlStreamReader reader(xml);
    bool inSheet = false;
    int row = 0;
    qsizetype columnIndex = -1;
    QStringList texts;
    QList<CellPlace> places;
    QList<qsizetype> repeats;
    for (qint64 before = 0; !reader.atEnd(); before = reader.characterOffset()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        const bool starts = token == QXmlStreamReader::StartElement;
        const bool ends = token == QXmlStreamReader::EndElement;
        if (starts && reader.name() == u"table") {
            inSheet = reader.attributes().value(QStringLiteral("table:name")) == sheet;
            row = 0;
        }
        if (!inSheet)
            continue;
        if (starts && reader.name() == u"table-row") {
            texts.clear();
            places.clear();
            repeats.clear();
        } else if (starts && reader.name() == u"table-cell") {
            // The reader has read past the '<' of the tag it reports.
            places << CellPlace{xml.lastIndexOf(QLatin1Char('<'), before), -1};
            repeats << std::max(1, reader.attributes().value(QStringLiteral("table:number-columns-repeated")).toInt());
            texts << QString();
        } else if (token == QXmlStreamReader::Characters && !reader.isWhitespace() && !texts.isEmpty()) {
            texts.last() += reader.text();
        } else if (ends && reader.name() == u"table-cell") {
            places.last().end = reader.characterOffset();
        } else if (ends && reader.name() == u"table-row" && row++ == 0) {
            columnIndex = texts.indexOf(column);
        } else if (ends && reader.name() == u"table-row" && !texts.isEmpty() && texts.first() == file) {
            for (qsizetype cell = 0, at = 0; cell < places.size(); at += repeats[cell++]) {
                if (at == columnIndex && repeats[cell] == 1)
                    return places[cell];
            }
            return {};
        }
    }
    return {};
}

} // namespace

class SpreadsheetRoundTripTest : public QObject {
    Q_OBJECT
private slots:
    void tablesComeBackThroughCalc();
    void workbookComesBackThroughCalc();
};

// A folder with a record of every kind goes out as tables, a cell of each
// table is changed, LibreOffice Calc opens each table and saves it as CSV
// again, and import writes exactly the changed fields: texts Calc would
// take for something else come back as they were.
void SpreadsheetRoundTripTest::tablesComeBackThroughCalc()
{
    ScratchFolder folder;
    QDir game(folder.filePath(QStringLiteral("game")));
    QVERIFY(game.mkpath(QStringLiteral(".")));
    for (const char *file : kRecordFiles)
        QVERIFY(QFile::copy(QDir(kData).filePath(QString::fromLatin1(file)), game.filePath(QString::fromLatin1(file))));
    int guessed = 0;
    for (const auto &[name, description] : kGuessedTexts) {
        const QByteArray recordName = "GUESS" + QByteArray::number(++guessed);
        WriteAll(game.filePath(QString::fromLatin1(recordName + ".ARM")), ArmyHolding(recordName, name, description));
    }
    const Run exported =
        Records({QStringLiteral("export"), QStringLiteral("game"), QStringLiteral("-o"), QStringLiteral("tables")},
                folder.path());
    QCOMPARE(exported.status, 0);

    QStringList tables;
    for (const Edit &edit : kEdits) {
        const QString table = folder.filePath(QStringLiteral("tables/%1.csv").arg(QLatin1String(edit.table)));
        QByteArray text = ReadAll(table);
        QVERIFY2(text.contains(edit.before), edit.before.constData());
        WriteAll(table, text.replace(edit.before, edit.after));
        tables << table;
    }

    // Comma, double quote, UTF-8, from line 1: the choices of Calc's text
    // import, given so that it asks nothing.
    const QString filter = QStringLiteral("44,34,76,1");
    QCOMPARE(Calc(folder.path(), QStringList{QStringLiteral("--infilter=CSV:") + filter, QStringLiteral("--convert-to"),
                                             QStringLiteral("csv:Text - txt - csv (StarCalc):") + filter,
                                             QStringLiteral("--outdir"), folder.filePath(QStringLiteral("calc"))} +
                                     tables),
             QString());
    QStringList saved;
    for (const QString &table : tables) {
        const QString calcTable = folder.filePath(QStringLiteral("calc/") + QFileInfo(table).fileName());
        // Calc writes its own CSV: quotes of its own, LF line breaks, TRUE.
        QVERIFY(QFile::exists(calcTable));
        QVERIFY(ReadAll(calcTable) != ReadAll(table));
        saved << calcTable;
    }

    QMap<QString, QByteArray> expected = FilesOf(game);
    QString listing;
    for (const Edit &edit : kEdits) {
        expected[QString::fromLatin1(edit.file)].replace(edit.offset, edit.bytes.size(), edit.bytes);
        listing += QStringLiteral("game/%1: %2\n").arg(QLatin1String(edit.file), QLatin1String(edit.field));
    }
    const QDateTime nameFileTime = QFileInfo(game.filePath(QStringLiteral("TOWER.TXT"))).lastModified();

    const Run imported = Records(QStringList{QStringLiteral("import")} + saved +
                                     QStringList{QStringLiteral("--into"), QStringLiteral("game")},
                                 folder.path());
    QCOMPARE(imported.err, QString());
    QCOMPARE(imported.out, listing + QStringLiteral("5 written, %1 unchanged\n").arg(guessed));
    QCOMPARE(imported.status, 0);
    for (auto file = expected.cbegin(); file != expected.cend(); ++file)
        QCOMPARE(ReadAll(game.filePath(file.key())), file.value());
    QCOMPARE(QFileInfo(game.filePath(QStringLiteral("TOWER.TXT"))).lastModified(), nameFileTime);

    // Taken back once more, the tables change nothing.
    const Run again = Records(QStringList{QStringLiteral("import")} + saved +
                                  QStringList{QStringLiteral("--into"), QStringLiteral("game")},
                              folder.path());
    QCOMPARE(again.out, QStringLiteral("0 written, %1 unchanged\n").arg(guessed + 5));
}

// A folder with records of every kind, names and texts a spreadsheet would
// take for something else among them, goes out as a workbook; Calc opens it
// and saves it: import changes nothing, and Calc kept the cells' types and
// validations. Then one cell of each sheet is changed in Calc's own flat
// file and Calc saves that as a workbook: import writes exactly the changed
// fields.
void SpreadsheetRoundTripTest::workbookComesBackThroughCalc()
{
    ScratchFolder folder;
    QDir game(folder.filePath(QStringLiteral("game")));
    QVERIFY(game.mkpath(QStringLiteral(".")));
    for (const char *file : kRecordFiles)
        QVERIFY(QFile::copy(QDir(kData).filePath(QString::fromLatin1(file)), game.filePath(QString::fromLatin1(file))));
    // Written as bytes: no editor saves a lone CR or LF, and build refuses them.
    QByteArray army = ReadAll(QDir(kData).filePath(QStringLiteral("BLACKKN.ARM")));
    army.replace(0, 16, QByteArray("007").leftJustified(16, '\0'));
    army.replace(16, 128,
                 QByteArray(" lead  a\tb\x01"
                            "c\nd\re\r\nf ")
                     .leftJustified(128, '\0'));
    WriteAll(game.filePath(QStringLiteral("A007.ARM")), army);
    const QList<std::pair<QString, QByteArray>> built{
        {QStringLiteral("EQ.HER"), R"({"kind": "hero", "fields": {"maleName": "=1+1", "femaleName": "1E5"}})"},
        {QStringLiteral("HALF.SPL"), R"({"kind": "spell", "fields": {"name": "1/2"}})"},
        {QStringLiteral("MAR.ITM"), R"({"kind": "item", "fields": {"name": "Mar-5"}})"},
        {QStringLiteral("PLUS.SIT"), R"({"kind": "site", "fields": {"name": "+3"}})"},
        // An apostrophe, which a CSV table's escape would double, is a
        // workbook's text like any other.
        {QStringLiteral("TIS.ARM"), R"({"kind": "army", "fields": {"name": "'Tis"}})"},
    };
    for (const auto &[file, json] : built) {
        WriteAll(folder.filePath(QStringLiteral("record.json")), json);
        QCOMPARE(Records({QStringLiteral("build"), QStringLiteral("record.json"), QStringLiteral("-o"),
                          QStringLiteral("game/") + file},
                         folder.path())
                     .status,
                 0);
    }
    const Run exported = Records({QStringLiteral("export"), QStringLiteral("game"), QStringLiteral("--workbook"),
                                  QStringLiteral("-o"), QStringLiteral("tables")},
                                 folder.path());
    QCOMPARE(exported.err, QString());
    QCOMPARE(exported.out, QStringLiteral("tables/mod.ods:armies: 3 records\ntables/mod.ods:heroes: 2 records\n"
                                          "tables/mod.ods:spells: 2 records\ntables/mod.ods:items: 2 records\n"
                                          "tables/mod.ods:sites: 2 records\n"));
    const QMap<QString, QByteArray> before = FilesOf(game);

    QCOMPARE(Calc(folder.path(), {QStringLiteral("--convert-to"), QStringLiteral("ods"), QStringLiteral("--outdir"),
                                  folder.filePath(QStringLiteral("calc")), QStringLiteral("tables/mod.ods")}),
             QString());
    const QString saved = QStringLiteral("calc/mod.ods");
    QVERIFY(ReadAll(folder.filePath(saved)) != ReadAll(folder.filePath(QStringLiteral("tables/mod.ods"))));
    const Run unchanged =
        Records({QStringLiteral("import"), saved, QStringLiteral("--into"), QStringLiteral("game")}, folder.path());
    QCOMPARE(unchanged.err, QString());
    QCOMPARE(unchanged.out, QStringLiteral("0 written, 11 unchanged\n"));
    QCOMPARE(FilesOf(game), before);

    // What Calc saved: names typed as texts, the columns' lists and ranges.
    QFile savedFile(folder.filePath(saved));
    QVERIFY(savedFile.open(QIODevice::ReadOnly));
    ZipReader zip(savedFile);
    QVERIFY(zip.Open("content.xml", 1 << 24));
    QByteArray content;
    for (QByteArray piece = zip.Read(); !piece.isEmpty(); piece = zip.Read())
        content += piece;
    QCOMPARE(zip.error(), QString());
    for (const char *name : {"007", "=1+1", "1E5", "1/2", "Mar-5", "+3", "&apos;Tis"})
        QVERIFY2(content.contains(QByteArray("office:value-type=\"string\" calcext:value-type=\"string\"><text:p>") +
                                  name + "</text:p>"),
                 name);
    for (const char *condition :
         {"of:cell-content-is-in-list(&quot;None&quot;;&quot;Demon&quot;;&quot;Dragon&quot;;&quot;Dwarf&quot;;",
          "of:cell-content-is-whole-number() and cell-content-is-between(1,9)",
          "of:cell-content-is-in-list(&quot;true&quot;;&quot;false&quot;)",
          "of:cell-content-is-in-list(&quot;None&quot;;&quot;Acid&quot;;", "&quot;Summon Army&quot;"})
        QVERIFY2(content.contains(condition), condition);

    // One cell of each sheet changed, in Calc's flat file.
    QCOMPARE(Calc(folder.path(), {QStringLiteral("--convert-to"), QStringLiteral("fods"), QStringLiteral("--outdir"),
                                  folder.filePath(QStringLiteral("flat")), QStringLiteral("tables/mod.ods")}),
             QString());
    QString flat = QString::fromUtf8(ReadAll(folder.filePath(QStringLiteral("flat/mod.fods"))));
    QMap<QString, QByteArray> expected = before;
    QString listing;
    for (const Edit &edit : kEdits) {
        const CellPlace place =
            PlaceOfCell(flat, QLatin1String(edit.table), QLatin1String(edit.file), QLatin1String(edit.field));
        QVERIFY2(place.end > place.start, edit.field);
        flat.replace(place.start, place.end - place.start, QString::fromUtf8(edit.cell));
        expected[QString::fromLatin1(edit.file)].replace(edit.offset, edit.bytes.size(), edit.bytes);
        listing += QStringLiteral("game/%1: %2\n").arg(QLatin1String(edit.file), QLatin1String(edit.field));
    }
    WriteAll(folder.filePath(QStringLiteral("flat/edited.fods")), flat.toUtf8());
    QCOMPARE(Calc(folder.path(), {QStringLiteral("--convert-to"), QStringLiteral("ods"), QStringLiteral("--outdir"),
                                  folder.filePath(QStringLiteral("edited")), QStringLiteral("flat/edited.fods")}),
             QString());
    const Run imported = Records({QStringLiteral("import"), QStringLiteral("edited/edited.ods"),
                                  QStringLiteral("--into"), QStringLiteral("game")},
                                 folder.path());
    QCOMPARE(imported.err, QString());
    QCOMPARE(imported.out, listing + QStringLiteral("5 written, 6 unchanged\n"));
    QCOMPARE(FilesOf(game), expected);
}

QTEST_GUILESS_MAIN(SpreadsheetRoundTripTest)
#include "test_spreadsheet_round_trip.moc"
