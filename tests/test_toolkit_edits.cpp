#include "support/army_samples.h"
#include "support/byte_buffers.h"
#include "support/toolkit_runs.h"
#include "tools/csv_reader.h"
#include "tools/workbook_reader.h"
#include "tools/zip_archive.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

const QString kData = QStringLiteral(TOOLKIT_DATA);

// A moment long past, given to every file before a command runs, so that a
// file written shows a new time.
const QDateTime kLongAgo = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);

// A mod folder with a record of every kind, one in a folder of its own.
void MakeGame(const QDir &game)
{
    QVERIFY(game.mkpath(QStringLiteral("more")));
    for (const char *file : {"BLACKKN.ARM", "ALDERIC.HER", "ORCCALL.SPL", "FLAMES.ITM", "TOWER.SIT", "TOWER.TXT"})
        QVERIFY(QFile::copy(QDir(kData).filePath(QString::fromLatin1(file)), game.filePath(QString::fromLatin1(file))));
    WriteAll(game.filePath(QStringLiteral("more/KNIGHT.ARM")), NewKnightBytes());
}

// Every file under the folder with its bytes and modification time, after
// setting every time long past.
struct FolderState {
    QMap<QString, QByteArray> bytes;
    QMap<QString, QDateTime> times;
};

FolderState AgedState(const QString &folder)
{
    FolderState state;
    QDirIterator walk(folder, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(kLongAgo, QFileDevice::FileModificationTime))
            qFatal("cannot age %s", qPrintable(path));
        const QString name = QDir(folder).relativeFilePath(path);
        state.bytes.insert(name, file.readAll());
        state.times.insert(name, kLongAgo);
    }
    return state;
}

FolderState StateOf(const QString &folder)
{
    FolderState state;
    QDirIterator walk(folder, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        const QString name = QDir(folder).relativeFilePath(path);
        state.bytes.insert(name, ReadAll(path));
        state.times.insert(name, QFileInfo(path).lastModified().toUTC());
    }
    return state;
}

// Every file under the folder holds the bytes and has the time it had.
void CompareUnchanged(const QString &folder, const FolderState &before)
{
    const FolderState after = StateOf(folder);
    QCOMPARE(after.bytes, before.bytes);
    QCOMPARE(after.times, before.times);
}

// The table export writes for the two armies of the game.
const QByteArray kArmies =
    "file,name,description,medalChance,strength,move,hits,turns,upkeep,view,race,moveBonuses[0],moveBonuses[1],"
    "moveBonuses[2],moveBonuses[3],combatTerrain,combatBonus,cost,setup,power,powerValue,sound,facing\r\n"
    "BLACKKN.ARM,Black Kn\xC3\xAEghts,\"Riders of the\r\n\xC2\xA0northern marches\",100,9,99,4,5,200,7,Machine,"
    "Desert,Dungeon,None,Marsh,Woods,255,9999,9990,Acid,128,Fire,Northwest\r\n"
    "more/KNIGHT.ARM,,,5,1,6,1,1,1,1,None,None,None,None,None,None,0,1,10,None,0,None,South\r\n";

const QByteArray kSites = "file,name,power,value,canBeRazed,operationalAnimation,razedAnimation\r\n"
                          "TOWER.SIT,Dark Tow\xC3\xAAr,Production,200,false,true,false\r\n";

// The bytes of a literal, zero bytes included.
template <std::size_t N>
QByteArray Bytes(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

QStringList TextsOf(const std::vector<std::string> &cells)
{
    QStringList texts;
    for (const std::string &cell : cells)
        texts << QString::fromStdString(cell);
    return texts;
}

QByteArray Replaced(QByteArray text, const QByteArray &before, const QByteArray &after)
{
    if (!text.contains(before))
        qFatal("no \"%s\" to replace", before.constData());
    return text.replace(before, after);
}

// Texts of a workbook's content.xml and what they become.
using Edits = QList<std::pair<QByteArray, QByteArray>>;

// The workbook with its content changed, as a spreadsheet saves one that
// holds no more than its media type and its content.
QByteArray EditedWorkbook(const QString &path, const Edits &edits)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    ZipReader zip(file);
    QByteArray content;
    if (zip.Open("content.xml", 1 << 24)) {
        for (QByteArray piece = zip.Read(); !piece.isEmpty(); piece = zip.Read())
            content += piece;
    }
    for (const auto &[before, after] : edits) {
        if (!content.contains(before))
            qFatal("no \"%s\" to replace", before.constData());
        content.replace(content.indexOf(before), before.size(), after);
    }
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::ReadWrite);
    ZipWriter edited(out);
    if (!edited.Add("mimetype", "application/vnd.oasis.opendocument.spreadsheet", ZipWriter::Storage::Stored) ||
        !edited.Add("content.xml", content, ZipWriter::Storage::Compressed) || !edited.Close())
        qFatal("%s", qPrintable(edited.error()));
    return bytes;
}

// The game of MakeGame in the folder, and its workbook mod.ods beside it,
// with the edits made.
void MakeGameAndWorkbook(const QString &folder, const Edits &edits)
{
    MakeGame(QDir(folder).filePath(QStringLiteral("game")));
    QCOMPARE(
        Records({QStringLiteral("export"), QStringLiteral("game"), QStringLiteral("-o"), QStringLiteral("mod.ods")},
                folder)
            .status,
        0);
    const QString workbook = QDir(folder).filePath(QStringLiteral("mod.ods"));
    WriteAll(workbook, EditedWorkbook(workbook, edits));
}

} // namespace

class ToolkitEditsTest : public QObject {
    Q_OBJECT
private slots:
    void exportWritesATablePerKind();
    void exportSavesTablesAsRecordsAreSaved();
    void exportThenImportRewritesNothing_data();
    void exportThenImportRewritesNothing();
    void exportWritesAWorkbook();
    void importReadsWorkbooks_data();
    void importReadsWorkbooks();
    void importReadsAWorkbookFromAPipe();
    void importTakesWhatSpreadsheetsWrite_data();
    void importTakesWhatSpreadsheetsWrite();
    void importWritesExactlyTheChangedFields_data();
    void importWritesExactlyTheChangedFields();
    void importMakesNewRecords();
    void importRefusesAndWritesNothing_data();
    void importRefusesAndWritesNothing();
    void importDryRunListsAndWritesNothing();
    void importAndSetSayWhyTheyCannotWrite_data();
    void importAndSetSayWhyTheyCannotWrite();
    void setChangesFieldsInPlace_data();
    void setChangesFieldsInPlace();
    void diffPrintsTheFieldsThatDiffer_data();
    void diffPrintsTheFieldsThatDiffer();
    void linksListsReferencesBothWays();
    void commandLine_data();
    void commandLine();
};

void ToolkitEditsTest::exportWritesATablePerKind()
{
    QTemporaryDir folder;
    MakeGame(QDir(folder.filePath(QStringLiteral("game"))));
    const Run run =
        Records({QStringLiteral("export"), QStringLiteral("game"), QStringLiteral("-o"), QStringLiteral("tables")},
                folder.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QStringLiteral("tables/armies.csv: 2 records\ntables/heroes.csv: 1 record\n"
                                     "tables/spells.csv: 1 record\ntables/items.csv: 1 record\n"
                                     "tables/sites.csv: 1 record\n"));
    QCOMPARE(QDir(folder.filePath(QStringLiteral("tables"))).entryList(QDir::Files),
             (QStringList{QStringLiteral("armies.csv"), QStringLiteral("heroes.csv"), QStringLiteral("items.csv"),
                          QStringLiteral("sites.csv"), QStringLiteral("spells.csv")}));
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("tables/armies.csv"))), kArmies);
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("tables/sites.csv"))), kSites);
    const QByteArray heroes = ReadAll(folder.filePath(QStringLiteral("tables/heroes.csv")));

    // A table of a kind no longer there is left, and said to be.
    QVERIFY(QFile::remove(folder.filePath(QStringLiteral("game/TOWER.SIT"))));
    const Run again =
        Records({QStringLiteral("export"), QStringLiteral("game"), QStringLiteral("-o"), QStringLiteral("tables")},
                folder.path());
    QCOMPARE(again.err, QStringLiteral("vellgard-records: tables/sites.csv: left from before: no site record is "
                                       "under game now\n"));
    QCOMPARE(again.status, 0);
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("tables/sites.csv"))), kSites);
    QVERIFY(heroes.startsWith("file,maleName,femaleName,description,medalChance,strength,move,hits,view,"
                              "moveBonuses[0],"));
    // In layout order: a hero file holds its levels column by column.
    QVERIFY(heroes.contains(",combatBonus,levels[0].maleLevelName,levels[1].maleLevelName,"));
    QVERIFY(heroes.contains(",levels[9].ap,levels[0].power,levels[0].powerValue,levels[0].powerText,"
                            "levels[1].power,"));
}

// A table that is a link stays a link to the table written; a table's name
// taken by a named pipe is refused and left as it is.
void ToolkitEditsTest::exportSavesTablesAsRecordsAreSaved()
{
    QTemporaryDir folder;
    MakeGame(QDir(folder.filePath(QStringLiteral("game"))));
    const QDir tables(folder.filePath(QStringLiteral("tables")));
    QVERIFY(tables.mkpath(QStringLiteral(".")));
    WriteAll(folder.filePath(QStringLiteral("kept.csv")), QByteArray("old"));
    QVERIFY(QFile::link(QStringLiteral("../kept.csv"), tables.filePath(QStringLiteral("armies.csv"))));
    QCOMPARE(::mkfifo(QFile::encodeName(tables.filePath(QStringLiteral("sites.csv"))).constData(), 0600), 0);

    const Run run =
        Records({QStringLiteral("export"), QStringLiteral("game"), QStringLiteral("-o"), QStringLiteral("tables")},
                folder.path());
    QCOMPARE(run.err, QStringLiteral("vellgard-records: tables/sites.csv: cannot write the file: Is a named pipe, "
                                     "not a file\n"));
    QCOMPARE(run.status, 2);
    QCOMPARE(QFileInfo(tables.filePath(QStringLiteral("armies.csv"))).symLinkTarget(),
             folder.filePath(QStringLiteral("kept.csv")));
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("kept.csv"))), kArmies);
    QCOMPARE(QFileInfo(tables.filePath(QStringLiteral("sites.csv"))).isFile(), false);
    QCOMPARE(tables.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             (QStringList{QStringLiteral("armies.csv"), QStringLiteral("heroes.csv"), QStringLiteral("items.csv"),
                          QStringLiteral("sites.csv"), QStringLiteral("spells.csv")}));
}

void ToolkitEditsTest::exportThenImportRewritesNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray army = ReadAll(QDir(kData).filePath(QStringLiteral("BLACKKN.ARM")));
    QTest::newRow("sound records") << QString() << QByteArray();
    QTest::newRow("short file") << QStringLiteral("SHORT.ARM") << army.left(230);
    QTest::newRow("bytes after the record") << QStringLiteral("LONG.ARM") << army + "tail";
    QTest::newRow("another record name") << QStringLiteral("OTHER.ARM") << army;
    QTest::newRow("reserved bytes") << QStringLiteral("ODD.ARM")
                                    << Replaced(army, QByteArray(13, '\0'), "thirteen byte");
    QTest::newRow("a lone line feed") << QStringLiteral("LF.ARM") << Replaced(army, "the\r\n", Bytes("the\n\0"));
    QTest::newRow("no sound item") << QStringLiteral("MUTE.ARM")
                                   << Replaced(army, Bytes("\x0a\x07\0\0\0\0"), Bytes("\x0b\x07\0\0\0\0"));
    QTest::newRow("out of range") << QStringLiteral("BIG.ARM") << Replaced(army, "\x64\x09\x63", "\x64\x28\x63");
}

// An export taken straight back changes no file, however odd its bytes.
void ToolkitEditsTest::exportThenImportRewritesNothing()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    MakeGame(QDir(folder.filePath(QStringLiteral("game"))));
    if (!file.isEmpty())
        WriteAll(folder.filePath(QStringLiteral("game/") + file), bytes);
    QCOMPARE(Records({QStringLiteral("export"), QStringLiteral("game"), QStringLiteral("-o"), QStringLiteral("tables")},
                     folder.path())
                 .status,
             0);
    const FolderState before = AgedState(folder.filePath(QStringLiteral("game")));
    const Run run =
        Records({QStringLiteral("import"), QStringLiteral("tables/armies.csv"), QStringLiteral("tables/heroes.csv"),
                 QStringLiteral("tables/spells.csv"), QStringLiteral("tables/items.csv"),
                 QStringLiteral("tables/sites.csv"), QStringLiteral("--into"), QStringLiteral("game")},
                folder.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, QStringLiteral("0 written, %1 unchanged\n").arg(file.isEmpty() ? 6 : 7));
    QCOMPARE(run.status, 0);
    CompareUnchanged(folder.filePath(QStringLiteral("game")), before);

    // The same through a workbook.
    QCOMPARE(
        Records({QStringLiteral("export"), QStringLiteral("game"), QStringLiteral("-o"), QStringLiteral("mod.ods")},
                folder.path())
            .status,
        0);
    const Run workbook =
        Records({QStringLiteral("import"), QStringLiteral("mod.ods"), QStringLiteral("--into"), QStringLiteral("game")},
                folder.path());
    QCOMPARE(workbook.err, QString());
    QCOMPARE(workbook.out, run.out);
    CompareUnchanged(folder.filePath(QStringLiteral("game")), before);
}

// The workbook goes where it is asked to; its sheets hold, cell for cell,
// what the CSV tables hold.
void ToolkitEditsTest::exportWritesAWorkbook()
{
    QTemporaryDir folder;
    MakeGame(QDir(folder.filePath(QStringLiteral("game"))));
    QCOMPARE(Records({QStringLiteral("export"), QStringLiteral("game"), QStringLiteral("-o"), QStringLiteral("tables")},
                     folder.path())
                 .status,
             0);
    const Run run = Records({QStringLiteral("export"), QStringLiteral("game"), QStringLiteral("--workbook"),
                             QStringLiteral("-o"), QStringLiteral("sheets")},
                            folder.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QStringLiteral("sheets/mod.ods:armies: 2 records\nsheets/mod.ods:heroes: 1 record\n"
                                     "sheets/mod.ods:spells: 1 record\nsheets/mod.ods:items: 1 record\n"
                                     "sheets/mod.ods:sites: 1 record\n"));
    const Run named = Records(
        {QStringLiteral("export"), QStringLiteral("game"), QStringLiteral("-o"), QStringLiteral("new/named.ODS")},
        folder.path());
    QCOMPARE(named.status, 0);
    QVERIFY(named.out.startsWith(QStringLiteral("new/named.ODS:armies: 2 records\n")));
    const QByteArray namedBytes = ReadAll(folder.filePath(QStringLiteral("new/named.ODS")));
    QCOMPARE(namedBytes.left(4), QByteArray("PK\x03\x04"));
    QCOMPARE(namedBytes.mid(30, 8), QByteArray("mimetype"));

    QFile workbookFile(folder.filePath(QStringLiteral("sheets/mod.ods")));
    QVERIFY(workbookFile.open(QIODevice::ReadOnly));
    WorkbookReader workbook(workbookFile);
    QString sheet;
    QStringList sheets;
    while (workbook.NextSheet(sheet)) {
        sheets << sheet;
        QFile tableFile(folder.filePath(QStringLiteral("tables/%1.csv").arg(sheet)));
        QVERIFY(tableFile.open(QIODevice::ReadOnly));
        CsvReader table(tableFile);
        std::vector<std::string> row;
        std::vector<std::string> tableRow;
        int line = 0;
        int tableLine = 0;
        while (table.Next(tableRow, tableLine)) {
            QVERIFY2(workbook.Next(row, line), qPrintable(sheet));
            row.resize(tableRow.size()); // a sheet's row leaves out the empty cells at its end
            QCOMPARE(TextsOf(row), TextsOf(tableRow));
        }
        QVERIFY(!workbook.Next(row, line));
    }
    QCOMPARE(workbook.error(), QString());
    QCOMPARE(sheets, (QStringList{QStringLiteral("armies"), QStringLiteral("heroes"), QStringLiteral("spells"),
                                  QStringLiteral("items"), QStringLiteral("sites")}));
}

void ToolkitEditsTest::importReadsWorkbooks_data()
{
    QTest::addColumn<Edits>("edits");
    QTest::addColumn<QByteArray>("table"); // a CSV table imported before the workbook
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("out");
    const std::pair<QByteArray, QByteArray> cost{"office:value=\"9999\"", "office:value=\"1500\""};
    QTest::newRow("a changed cell") << Edits{cost} << QByteArray() << QString()
                                    << QStringLiteral("game/BLACKKN.ARM: cost\n1 written, 5 unchanged\n");
    QTest::newRow("a refused row, and nothing written")
        << Edits{cost, {"<text:p>more/KNIGHT.ARM</text:p>", "<text:p>../KNIGHT.ARM</text:p>"}} << QByteArray()
        << QStringLiteral("mod.ods:armies:3: error: file: \"../KNIGHT.ARM\" is no path inside the folder\n")
        << QStringLiteral("1 refused: nothing written\n");
    QTest::newRow("a header that is no kind's")
        << Edits{cost, {"<text:p>picture</text:p>", "<text:p>image</text:p>"}} << QByteArray()
        << QStringLiteral("mod.ods:items:1: error: column 4 is \"image\" where the item table has \"picture\"\n")
        << QStringLiteral("1 refused: nothing written\n");
    QTest::newRow("rows of a CSV table and of a sheet for the same files")
        << Edits{cost} << kArmies
        << QStringLiteral("mod.ods:armies:2: error: file: \"BLACKKN.ARM\" has a row on armies.csv:2 already\n"
                          "mod.ods:armies:3: error: file: \"more/KNIGHT.ARM\" has a row on armies.csv:4 already\n")
        << QStringLiteral("2 refused: nothing written\n");
    QTest::newRow("no workbook") << Edits{{"<?xml", "<html/><?xml"}} << QByteArray()
                                 << QStringLiteral("mod.ods:0: error: no OpenDocument content: the XML is a <html>\n")
                                 << QStringLiteral("1 refused: nothing written\n");
}

// A workbook's sheets are tables: the same checks, the same all-or-nothing
// rule, messages that name the sheet and its row; CSV tables beside it.
void ToolkitEditsTest::importReadsWorkbooks()
{
    QFETCH(Edits, edits);
    QFETCH(QByteArray, table);
    QFETCH(QString, err);
    QFETCH(QString, out);
    QTemporaryDir folder;
    MakeGameAndWorkbook(folder.path(), edits);
    QStringList arguments{QStringLiteral("import"), QStringLiteral("mod.ods"), QStringLiteral("--into"),
                          QStringLiteral("game")};
    if (!table.isEmpty()) {
        WriteAll(folder.filePath(QStringLiteral("armies.csv")), table);
        arguments.insert(1, QStringLiteral("armies.csv"));
    }
    const FolderState before = AgedState(folder.filePath(QStringLiteral("game")));
    const Run run = Records(arguments, folder.path());
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, out);
    QCOMPARE(run.status, err.isEmpty() ? 0 : 2);
    if (!err.isEmpty())
        CompareUnchanged(folder.filePath(QStringLiteral("game")), before);
}

// An archive is read by seeking in it; one that comes through a pipe, whose
// name tells nothing, is known by its first bytes and read all the same.
void ToolkitEditsTest::importReadsAWorkbookFromAPipe()
{
    QTemporaryDir folder;
    MakeGameAndWorkbook(folder.path(), {{"office:value=\"9999\"", "office:value=\"1500\""}});
    QProcess shell;
    shell.setWorkingDirectory(folder.path());
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("cat mod.ods | \"$0\" import /dev/stdin --into game --dry-run"),
                 QStringLiteral(VELLGARD_RECORDS)});
    QVERIFY(shell.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(shell.readAllStandardError()), QString());
    QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()),
             QStringLiteral("game/BLACKKN.ARM: cost\n1 to write, 5 unchanged (dry run: nothing written)\n"));
    QCOMPARE(shell.exitCode(), 0);
}

void ToolkitEditsTest::importTakesWhatSpreadsheetsWrite_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("out");
    const QString unchanged = QStringLiteral("0 written, 2 unchanged\n");
    QTest::newRow("as exported") << kArmies << unchanged;
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + kArmies << unchanged;
    QTest::newRow("LF between rows") << Replaced(kArmies, ",facing\r\n", ",facing\n") << unchanged;
    QTest::newRow("a line break as LF") << Replaced(kArmies, "\"Riders of the\r\n", "\"Riders of the\n") << unchanged;
    QTest::newRow("a trailing empty line") << kArmies + "\r\n" << unchanged;
    QTest::newRow("an empty row") << Replaced(kArmies, "\r\nmore/", "\r\n,,,,,,,,,,,,,,,,,,,,,,\r\nmore/") << unchanged;
    QTest::newRow("cells quoted") << Replaced(kArmies, ",Woods,255,", ",\"Woods\",\"255\",") << unchanged;
    QTest::newRow("numbers as decimals") << Replaced(kArmies, ",255,9999,9990,", ",255.0,9999.00,9990,") << unchanged;
    QTest::newRow("items in another case") << Replaced(kArmies, ",Machine,Desert,", ",MACHINE,desert,") << unchanged;
    QTest::newRow("a changed cell") << Replaced(kArmies, ",255,9999,9990,", ",255,1500,9990,")
                                    << QStringLiteral("game/BLACKKN.ARM: cost\n1 written, 1 unchanged\n");
}

void ToolkitEditsTest::importTakesWhatSpreadsheetsWrite()
{
    QFETCH(QByteArray, table);
    QFETCH(QString, out);
    QTemporaryDir folder;
    MakeGame(QDir(folder.filePath(QStringLiteral("game"))));
    WriteAll(folder.filePath(QStringLiteral("armies.csv")), table);
    const Run run = Records(
        {QStringLiteral("import"), QStringLiteral("armies.csv"), QStringLiteral("--into"), QStringLiteral("game")},
        folder.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, out);
    QCOMPARE(run.status, 0);
}

void ToolkitEditsTest::importWritesExactlyTheChangedFields_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("army cost") << QStringLiteral("armies") << QByteArray(",255,9999,9990,")
                               << QByteArray(",255,1500,9990,") << QStringLiteral("BLACKKN.ARM") << 226
                               << Bytes("\xDC\x05");
    QTest::newRow("army race") << QStringLiteral("armies") << QByteArray(",Machine,") << QByteArray(",elf,")
                               << QStringLiteral("BLACKKN.ARM") << 160 << Bytes("elf\0\0\0\0\0\0\0");
    QTest::newRow("army name, in a subfolder") << QStringLiteral("armies") << QByteArray("more/KNIGHT.ARM,,")
                                               << QByteArray("more/KNIGHT.ARM,Pike\xE2\x82\xAC,")
                                               << QStringLiteral("more/KNIGHT.ARM") << 0 << Bytes("Pike\x80\0");
    QTest::newRow("description with LF") << QStringLiteral("armies") << QByteArray("\"Riders of the\r\n")
                                         << QByteArray("\"Raiders of the\n") << QStringLiteral("BLACKKN.ARM") << 16
                                         << Bytes("Raiders of the\r\n\xA0northern marches\0");
    QTest::newRow("site flag as a spreadsheet writes it")
        << QStringLiteral("sites") << QByteArray(",200,false,") << QByteArray(",200,TRUE,")
        << QStringLiteral("TOWER.SIT") << 42 << QByteArray("\x01");
    QTest::newRow("hero level") << QStringLiteral("heroes") << QByteArray(",9999,1,30,40,")
                                << QByteArray(",9999,1,40.0,40,") << QStringLiteral("ALDERIC.HER") << 980
                                << Bytes("\x28\0");
    QTest::newRow("spell power") << QStringLiteral("spells") << QByteArray(",Bless,200,7,,")
                                 << QByteArray(",Summon Army,200,7,ORCS,") << QStringLiteral("ORCCALL.SPL") << 162
                                 << Bytes("\x16\0\xC8\0\x07\0ORCS\0\0\0\0\0\0");
    QTest::newRow("item move of a picture")
        << QStringLiteral("items") << QByteArray(",31,4,9900,") << QByteArray(",7,4,9900,")
        << QStringLiteral("FLAMES.ITM") << 176 << QByteArray("\x1C");
}

// One edited cell changes that field's bytes and no others.
void ToolkitEditsTest::importWritesExactlyTheChangedFields()
{
    QFETCH(QString, table);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(QString, file);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    MakeGame(QDir(folder.filePath(QStringLiteral("game"))));
    QCOMPARE(Records({QStringLiteral("export"), QStringLiteral("game"), QStringLiteral("-o"), QStringLiteral(".")},
                     folder.path())
                 .status,
             0);
    const QString csv = folder.filePath(table + QStringLiteral(".csv"));
    WriteAll(csv, Replaced(ReadAll(csv), before, after));
    const FolderState old = AgedState(folder.filePath(QStringLiteral("game")));
    const Run run =
        Records({QStringLiteral("import"), csv, QStringLiteral("--into"), QStringLiteral("game")}, folder.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QVERIFY2(
        run.out.endsWith(QStringLiteral("1 written, %1 unchanged\n").arg(table == QLatin1String("armies") ? 1 : 0)),
        qPrintable(run.out));

    FolderState expected = old;
    expected.bytes[file].replace(offset, bytes.size(), bytes);
    FolderState now = StateOf(folder.filePath(QStringLiteral("game")));
    QCOMPARE(now.bytes, expected.bytes);
    QVERIFY(now.times.take(file) > kLongAgo);
    expected.times.remove(file);
    QCOMPARE(now.times, expected.times);
}

void ToolkitEditsTest::importMakesNewRecords()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("game")));
    WriteAll(folder.filePath(QStringLiteral("armies.csv")),
             Replaced(Replaced(kArmies, "BLACKKN.ARM,", "new/PALADIN.ARM,"), "more/KNIGHT.ARM,", "Knight.arm,"));
    WriteAll(folder.filePath(QStringLiteral("sites.csv")), Replaced(kSites, "TOWER.SIT", "MILL.SIT"));
    const Run run = Records({QStringLiteral("import"), QStringLiteral("armies.csv"), QStringLiteral("sites.csv"),
                             QStringLiteral("--into"), QStringLiteral("game")},
                            folder.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, QStringLiteral("game/new/PALADIN.ARM: a new file\ngame/Knight.arm: a new file\n"
                                     "game/MILL.SIT: a new file\n3 written, 0 unchanged\n"));
    QCOMPARE(run.status, 0);
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("game/new/PALADIN.ARM"))),
             Replaced(ReadAll(QDir(kData).filePath(QStringLiteral("BLACKKN.ARM"))), "BLACKKN", "PALADIN"));
    QByteArray knight = NewKnightBytes();
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("game/Knight.arm"))), knight.replace(144, 6, "Knight"));
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("game/MILL.SIT"))),
             Replaced(ReadAll(QDir(kData).filePath(QStringLiteral("TOWER.SIT"))), "TOWER", Bytes("MILL\0")));
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("game/MILL.TXT"))), QByteArray("Dark Tow\xEAr"));
}

void ToolkitEditsTest::importRefusesAndWritesNothing_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("refusal");
    // Each table also changes the cost of the first army, which must not be written.
    const QByteArray changed = Replaced(kArmies, ",255,9999,9990,", ",255,1500,9990,");
    QTest::newRow("header changed")
        << Replaced(changed, ",upkeep,", ",upkept,")
        << QStringLiteral("armies.csv:1: error: column 9 is \"upkept\" where the army table has \"upkeep\"");
    QTest::newRow("header short") << Replaced(changed, ",sound,facing\r\n", ",sound\r\n")
                                  << QStringLiteral("armies.csv:1: error: the army table's column 23 (\"facing\") is "
                                                    "missing");
    QTest::newRow("outside the range") << Replaced(changed, "more/KNIGHT.ARM,,,5,1,", "more/KNIGHT.ARM,,,5,12,")
                                       << QStringLiteral("armies.csv:4: error: strength: 12 is outside 1..9");
    QTest::newRow("no number") << Replaced(changed, "more/KNIGHT.ARM,,,5,1,", "more/KNIGHT.ARM,,,5,one,")
                               << QStringLiteral("armies.csv:4: error: strength: expected a whole number");
    QTest::newRow("too long") << Replaced(changed, "more/KNIGHT.ARM,,", "more/KNIGHT.ARM,Sixteen letters!,")
                              << QStringLiteral("armies.csv:4: error: name: 16 characters, at most 15");
    QTest::newRow("no item") << Replaced(changed, ",1,None,None,", ",1,Pixie,None,")
                             << QStringLiteral("armies.csv:4: error: race: expected one of None, Demon, Dragon, Dwarf, "
                                               "Elf, Gnoll, Human, Machine, Monster, Orc, Undead");
    QTest::newRow("outside the code page") << Replaced(changed, "more/KNIGHT.ARM,,", "more/KNIGHT.ARM,\xCE\xA9,")
                                           << QStringLiteral("armies.csv:4: error: name: holds a character the "
                                                             "Windows-1252 code page cannot store");
    QTest::newRow("a cell short") << Replaced(changed, ",None,0,None,South\r\n", ",None,0,None\r\n")
                                  << QStringLiteral("armies.csv:4: error: 22 cells where the header has 23");
    QTest::newRow("outside the folder") << Replaced(changed, "more/KNIGHT.ARM,", "../KNIGHT.ARM,")
                                        << QStringLiteral("armies.csv:4: error: file: \"../KNIGHT.ARM\" is no path "
                                                          "inside the folder");
    QTest::newRow("another kind") << Replaced(changed, "more/KNIGHT.ARM,", "more/KNIGHT.SPL,")
                                  << QStringLiteral("armies.csv:4: error: file: \"more/KNIGHT.SPL\" is no army record "
                                                    "file (.ARM)");
    QTest::newRow("a new name too long") << Replaced(changed, "more/KNIGHT.ARM,", "more/LONGKNIGHT.ARM,")
                                         << QStringLiteral("armies.csv:4: error: file: The filename length must be up "
                                                           "to 8 characters!");
    QTest::newRow("a file twice") << Replaced(changed, "more/KNIGHT.ARM,", "BLACKKN.ARM,")
                                  << QStringLiteral("armies.csv:4: error: file: \"BLACKKN.ARM\" has a row on "
                                                    "armies.csv:2 already");
    QTest::newRow("a quote not closed") << Replaced(changed, "more/KNIGHT.ARM,,", "more/KNIGHT.ARM,\"Pike,")
                                        << QStringLiteral("armies.csv:4: error: the quote opened on line 4 is never "
                                                          "closed");
}

void ToolkitEditsTest::importRefusesAndWritesNothing()
{
    QFETCH(QByteArray, table);
    QFETCH(QString, refusal);
    QTemporaryDir folder;
    MakeGame(QDir(folder.filePath(QStringLiteral("game"))));
    WriteAll(folder.filePath(QStringLiteral("armies.csv")), table);
    const FolderState before = AgedState(folder.filePath(QStringLiteral("game")));
    const Run run = Records(
        {QStringLiteral("import"), QStringLiteral("armies.csv"), QStringLiteral("--into"), QStringLiteral("game")},
        folder.path());
    QCOMPARE(run.err, refusal + QLatin1Char('\n'));
    QCOMPARE(run.out, QStringLiteral("1 refused: nothing written\n"));
    QCOMPARE(run.status, 2);
    CompareUnchanged(folder.filePath(QStringLiteral("game")), before);
}

void ToolkitEditsTest::importDryRunListsAndWritesNothing()
{
    QTemporaryDir folder;
    MakeGame(QDir(folder.filePath(QStringLiteral("game"))));
    WriteAll(folder.filePath(QStringLiteral("armies.csv")),
             Replaced(Replaced(kArmies, ",255,9999,9990,", ",255,1500,9990,"), "more/", "new/"));
    const FolderState before = AgedState(folder.filePath(QStringLiteral("game")));
    const Run run = Records({QStringLiteral("import"), QStringLiteral("--dry-run"), QStringLiteral("armies.csv"),
                             QStringLiteral("--into"), QStringLiteral("game")},
                            folder.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, QStringLiteral("game/BLACKKN.ARM: cost\ngame/new/KNIGHT.ARM: a new file\n"
                                     "2 to write, 0 unchanged (dry run: nothing written)\n"));
    QCOMPARE(run.status, 0);
    CompareUnchanged(folder.filePath(QStringLiteral("game")), before);
}

void ToolkitEditsTest::importAndSetSayWhyTheyCannotWrite_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<bool>("asNobody");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("out");
    const QStringList import{QStringLiteral("import"), QStringLiteral("armies.csv"), QStringLiteral("sites.csv"),
                             QStringLiteral("--into"), QStringLiteral("game")};
    QTest::newRow("import: a file where a folder should be")
        << import << QStringLiteral("game/new") << false
        << QStringLiteral("vellgard-records: game/new/KNIGHT.ARM: cannot write the file: Not a directory\n")
        << QStringLiteral("game/MILL.SIT: a new file\n1 written, 1 unchanged\n");
    QTest::newRow("import: a site name file that is a folder")
        << import << QStringLiteral("game/MILL.TXT/") << false
        << QStringLiteral("vellgard-records: game/MILL.TXT: cannot write the file: Is a folder, not a file\n")
        << QStringLiteral("game/new/KNIGHT.ARM: a new file\n1 written, 1 unchanged\n");
    QTest::newRow("set: a file and folder the user may not write")
        << QStringList{QStringLiteral("set"), QStringLiteral("game/BLACKKN.ARM"), QStringLiteral("cost=1500")}
        << QStringLiteral("game") << true
        << QStringLiteral("vellgard-records: game/BLACKKN.ARM: cannot write the file: Permission denied\n")
        << QStringLiteral("0 written, 0 unchanged\n");
}

// A save that fails names the file and the system's reason; the others are
// still written.
void ToolkitEditsTest::importAndSetSayWhyTheyCannotWrite()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, blocker);
    QFETCH(bool, asNobody);
    QFETCH(QString, err);
    QFETCH(QString, out);
    if (asNobody && !CanDropPrivileges())
        QSKIP("running as root without the right to become nobody, so every file is writable");
    QTemporaryDir folder;
    MakeGame(QDir(folder.filePath(QStringLiteral("game"))));
    WriteAll(folder.filePath(QStringLiteral("armies.csv")), Replaced(kArmies, "more/", "new/"));
    WriteAll(folder.filePath(QStringLiteral("sites.csv")), Replaced(kSites, "TOWER.SIT", "MILL.SIT"));
    if (blocker.endsWith(QLatin1Char('/')))
        QVERIFY(QDir(folder.path()).mkpath(blocker));
    else if (asNobody)
        QVERIFY(QFile::setPermissions(folder.filePath(blocker),
                                      QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    else
        WriteAll(folder.filePath(blocker), "in the way");
    if (asNobody) {
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                         QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(folder.filePath(QStringLiteral("game/BLACKKN.ARM")),
                                      QFile::ReadOwner | QFile::ReadOther));
    }
    const Run run = Records(arguments, folder.path(), asNobody ? DropPrivileges : std::function<void()>());
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, out);
    QCOMPARE(run.status, 2);
    QFile::setPermissions(folder.filePath(QStringLiteral("game")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void ToolkitEditsTest::setChangesFieldsInPlace_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("two fields of two armies")
        << QStringList{QStringLiteral("BLACKKN.ARM"), QStringLiteral("more/KNIGHT.ARM"), QStringLiteral("cost=1500"),
                       QStringLiteral("race=Elf")}
        << 0 << QStringLiteral("BLACKKN.ARM: cost, race\nmore/KNIGHT.ARM: cost, race\n2 written, 0 unchanged\n")
        << QString() << QStringLiteral("more/KNIGHT.ARM") << 160 << Bytes("elf\0");
    QTest::newRow("a hero level") << QStringList{QStringLiteral("ALDERIC.HER"), QStringLiteral("levels[2].xp=40")} << 0
                                  << QStringLiteral("ALDERIC.HER: levels[2].xp\n1 written, 0 unchanged\n") << QString()
                                  << QStringLiteral("ALDERIC.HER") << 980 << Bytes("\x28\0");
    QTest::newRow("a text with a blank and an equals sign")
        << QStringList{QStringLiteral("TOWER.SIT"), QStringLiteral("name=Mill = Tower")} << 0
        << QStringLiteral("TOWER.SIT: name\n1 written, 0 unchanged\n") << QString() << QStringLiteral("TOWER.TXT") << 0
        << QByteArray("Mill = Tower");
    QTest::newRow("what the file holds") << QStringList{QStringLiteral("BLACKKN.ARM"), QStringLiteral("cost=9999.0"),
                                                        QStringLiteral("race=machine")}
                                         << 0 << QStringLiteral("0 written, 1 unchanged\n") << QString() << QString()
                                         << 0 << QByteArray();
    QTest::newRow("no such field") << QStringList{QStringLiteral("BLACKKN.ARM"), QStringLiteral("ORCCALL.SPL"),
                                                  QStringLiteral("cost=1500")}
                                   << 2 << QStringLiteral("1 refused: nothing written\n")
                                   << QStringLiteral(
                                          "vellgard-records: ORCCALL.SPL: cost: the spell record has no such field\n")
                                   << QString() << 0 << QByteArray();
    QTest::newRow("outside the range") << QStringList{QStringLiteral("BLACKKN.ARM"), QStringLiteral("strength=0")} << 2
                                       << QStringLiteral("1 refused: nothing written\n")
                                       << QStringLiteral("vellgard-records: BLACKKN.ARM: strength: 0 is outside 1..9\n")
                                       << QString() << 0 << QByteArray();
    QTest::newRow("a field twice") << QStringList{QStringLiteral("BLACKKN.ARM"), QStringLiteral("cost=1"),
                                                  QStringLiteral("cost=2")}
                                   << 2 << QStringLiteral("1 refused: nothing written\n")
                                   << QStringLiteral("vellgard-records: BLACKKN.ARM: cost: given twice\n") << QString()
                                   << 0 << QByteArray();
    QTest::newRow("no such file") << QStringList{QStringLiteral("NONE.ARM"), QStringLiteral("cost=1")} << 2
                                  << QStringLiteral("1 refused: nothing written\n")
                                  << QStringLiteral("vellgard-records: NONE.ARM: no such file: set changes records "
                                                    "that are there\n")
                                  << QString() << 0 << QByteArray();
}

void ToolkitEditsTest::setChangesFieldsInPlace()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, file);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    MakeGame(QDir(folder.path()));
    const FolderState before = AgedState(folder.path());
    const Run run = Records(QStringList{QStringLiteral("set")} + arguments, folder.path());
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, out);
    QCOMPARE(run.status, status);
    if (file.isEmpty()) {
        CompareUnchanged(folder.path(), before);
    } else {
        const FolderState after = StateOf(folder.path());
        QCOMPARE(after.bytes.value(file).mid(offset, bytes.size()), bytes);
        QVERIFY(after.times.value(file) > kLongAgo);
    }
}

void ToolkitEditsTest::diffPrintsTheFieldsThatDiffer_data()
{
    QTest::addColumn<QString>("other");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    const QByteArray army = ReadAll(QDir(kData).filePath(QStringLiteral("BLACKKN.ARM")));
    QTest::newRow("equal") << QStringLiteral("SAME.ARM") << army << 0 << QString();
    QTest::newRow("a field") << QStringLiteral("SAME.ARM") << Replaced(army, "\x64\x09\x63", "\x64\x07\x63") << 1
                             << QStringLiteral("   154  strength  9 -> 7\n");
    QTest::newRow("record name and reserved bytes")
        << QStringLiteral("SAME.ARM")
        << Replaced(army, Bytes("BLACKKN\0\0\x64"), Bytes("PALADIN\0\0\x64")).left(248) + "tail" << 1
        << QStringLiteral(
               "   144  recordName  \"BLACKKN\" -> \"PALADIN\"\n   248  reserved    00 00 00 00 -> 74 61 69 6c\n");
    QTest::newRow("a short file") << QStringLiteral("SAME.ARM") << army.left(247) << 1
                                  << QStringLiteral("   247  facing     Northwest -> South\n"
                                                    "   247  stoppedAt  SAME.ARM: the load stops here, where the file "
                                                    "ends\n"
                                                    "   247  fileSize   252 -> 247 bytes\n");
    QTest::newRow("two kinds") << QStringLiteral("SAME.SPL") << army << 2 << QString();
}

void ToolkitEditsTest::diffPrintsTheFieldsThatDiffer()
{
    QFETCH(QString, other);
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, out);
    QTemporaryDir folder;
    WriteAll(folder.filePath(other), bytes);
    const Run run =
        Records({QStringLiteral("diff"), QDir(kData).filePath(QStringLiteral("BLACKKN.ARM")), other}, folder.path());
    QCOMPARE(run.out, out);
    QCOMPARE(run.status, status);
    QCOMPARE(run.err.isEmpty(), status < 2);
}

void ToolkitEditsTest::linksListsReferencesBothWays()
{
    QTemporaryDir folder;
    QDir game(folder.filePath(QStringLiteral("game")));
    MakeGame(game);
    // The hero's level 1 casts FIREBALL; the spell summons ORCS and DRAGONS.
    QVERIFY(QFile::copy(QDir(kData).filePath(QStringLiteral("ORCCALL.SPL")),
                        game.filePath(QStringLiteral("fireball.spl"))));
    WriteAll(game.filePath(QStringLiteral("Orcs.arm")), NewKnightBytes());
    const Run run = Records({QStringLiteral("links"), QStringLiteral("game")}, folder.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, QStringLiteral("game/ALDERIC.HER\n"
                                     "  levels[0].powerText -> game/fireball.spl\n"
                                     "game/ORCCALL.SPL\n"
                                     "  powerSlots[0].summonArmy -> game/Orcs.arm\n"
                                     "  powerSlots[3].summonArmy -> game/DRAGONS.ARM (missing)\n"
                                     "game/fireball.spl\n"
                                     "  powerSlots[0].summonArmy -> game/Orcs.arm\n"
                                     "  powerSlots[3].summonArmy -> game/DRAGONS.ARM (missing)\n"
                                     "  <- game/ALDERIC.HER levels[0].powerText\n"
                                     "game/Orcs.arm\n"
                                     "  <- game/ORCCALL.SPL powerSlots[0].summonArmy\n"
                                     "  <- game/fireball.spl powerSlots[0].summonArmy\n"
                                     "game/DRAGONS.ARM (missing)\n"
                                     "  <- game/ORCCALL.SPL powerSlots[3].summonArmy\n"
                                     "  <- game/fireball.spl powerSlots[3].summonArmy\n"
                                     "5 links, 2 to a missing record\n"));
    QCOMPARE(run.status, 1);

    const Run dot = Records({QStringLiteral("links"), QStringLiteral("--dot"), QStringLiteral("game")}, folder.path());
    QCOMPARE(dot.status, 1);
    QVERIFY2(dot.out.startsWith(QStringLiteral("digraph links {\n")), qPrintable(dot.out));
    QVERIFY(dot.out.contains(QStringLiteral("    \"game/DRAGONS.ARM\" [style=dashed, color=red];\n")));
    QVERIFY(dot.out.contains(
        QStringLiteral("    \"game/ALDERIC.HER\" -> \"game/fireball.spl\" [label=\"levels[0].powerText\"];\n")));
    QVERIFY(dot.out.endsWith(QStringLiteral("}\n")));
}

void ToolkitEditsTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");
    QTest::newRow("export without output") << QStringList{QStringLiteral("export"), QStringLiteral(".")}
                                           << QStringLiteral("export needs one folder and -o DIR (or -o FILE.ods)");
    QTest::newRow("import without folder")
        << QStringList{QStringLiteral("import"), QStringLiteral("armies.csv")}
        << QStringLiteral("import needs at least one table (CSV or .ods) and --into FOLDER");
    QTest::newRow("set without assignment") << QStringList{QStringLiteral("set"), QStringLiteral("BLACKKN.ARM")}
                                            << QStringLiteral("set needs record files, then FIELD=VALUE");
    QTest::newRow("set without file") << QStringList{QStringLiteral("set"), QStringLiteral("cost=1")}
                                      << QStringLiteral("set needs record files, then FIELD=VALUE");
    QTest::newRow("diff of one") << QStringList{QStringLiteral("diff"), QStringLiteral("BLACKKN.ARM")}
                                 << QStringLiteral("diff needs two record files");
    QTest::newRow("an option of another command")
        << QStringList{QStringLiteral("links"), QStringLiteral("--json"), QStringLiteral(".")}
        << QStringLiteral("links takes no --json");
    QTest::newRow("import into two folders")
        << QStringList{QStringLiteral("import"), QStringLiteral("a.csv"),  QStringLiteral("--into"),
                       QStringLiteral("x"),      QStringLiteral("--into"), QStringLiteral("y")}
        << QStringLiteral("import takes one --into");
    QTest::newRow("export of no folder") << QStringList{QStringLiteral("export"), QStringLiteral("none"),
                                                        QStringLiteral("-o"), QStringLiteral("out")}
                                         << QStringLiteral("none: not a folder that can be read");
}

void ToolkitEditsTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
    QTemporaryDir folder;
    const Run run = Records(arguments, folder.path());
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains(err), qPrintable(run.err));
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

QTEST_GUILESS_MAIN(ToolkitEditsTest)
#include "test_toolkit_edits.moc"
