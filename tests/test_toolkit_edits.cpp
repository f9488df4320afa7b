/*
 * Tests the export, import, set, diff and links commands of vellgard-records by running the tool
 * on scratch copies of sample records and comparing its output, its exit status and the files it
 * leaves. Most tests build a game folder with MakeGame, export it to CSV tables or an .ods
 * workbook, edit the exported bytes and import them back. AgedState stamps every file with
 * kLongAgo before a command runs. StateOf and CompareUnchanged can then tell a file that was
 * rewritten, even with its own bytes, from one left alone. A refusal is expected to say "nothing
 * written", exit with status 2 and change no file.
 */
#include "support/army_samples.h"
#include "support/byte_buffers.h"
#include "support/pipe_watchdog.h"
#include "support/toolkit_runs.h"
#include "tools/csv_reader.h"
#include "tools/table_cells.h"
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
#include <QtTest>

#include <chrono>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder of sample record files the tests copy from, named by a macro given when compiling.
const QString kData = QStringLiteral(TOOLKIT_DATA);

// A moment long past, given to every file before a command runs, so that a
// file written shows a new time.
const QDateTime kLongAgo = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);

// A mod folder with a record of every kind, one in a folder of its own.
void MakeGame(const QDir &game)
{
    // mkpath makes the game folder and its subfolder more in one call. QFile::copy will not write
    // over a file, so the folder must be new. TOWER.TXT goes beside TOWER.SIT because a site's
    // name is kept in a text file of its own, the kind importMakesNewRecords sees made as
    // MILL.TXT.
    QVERIFY(game.mkpath(QStringLiteral("more")));
    for (const char *file : {"BLACKKN.ARM", "ALDERIC.HER", "ORCCALL.SPL", "FLAMES.ITM", "TOWER.SIT", "TOWER.TXT"})
        QVERIFY(QFile::copy(QDir(kData).filePath(QString::fromLatin1(file)), game.filePath(QString::fromLatin1(file))));
    // A second army, in a subfolder, gives the armies table a path with a slash and a record whose
    // name and description are empty: kKnightRow.
    WriteAll(game.filePath(QStringLiteral("more/KNIGHT.ARM")), NewKnightBytes());
}

// Every file under the folder with its bytes and modification time, after
// setting every time long past.
struct FolderState {
    // Paths are relative to the folder. QMap keeps them sorted, so two states compare equal
    // whatever order the walk found the files in.
    QMap<QString, QByteArray> bytes;
    QMap<QString, QDateTime> times;
};

FolderState AgedState(const QString &folder)
{
    // Each file is opened read-write to set its time, and its bytes are read from the same handle.
    // Opening to write needs write permission, so a test that takes rights away ages its files
    // first. A file that cannot be aged ends the whole run, as no later time comparison would
    // hold.
    FolderState state;
    QDirIterator walk(folder, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(kLongAgo, QFileDevice::FileModificationTime))
            qFatal("cannot age %s", qPrintable(path));
        const QString name = QDir(folder).relativeFilePath(path);
        state.bytes.insert(name, file.readAll());
        // kLongAgo is stored rather than read back, since setFileTime succeeded for this file.
        state.times.insert(name, kLongAgo);
    }
    return state;
}

FolderState StateOf(const QString &folder)
{
    // The same snapshot taken without touching the files: bytes as read, and times as the file
    // system gives them, in UTC.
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
    // Comparing the maps also fails when a file was made or removed, not only when one changed.
    const FolderState after = StateOf(folder);
    QCOMPARE(after.bytes, before.bytes);
    QCOMPARE(after.times, before.times);
}

// The table export writes for the two armies of the game, row by row: the
// first army's row takes lines 2 and 3, the second's line 4.
const QByteArray kArmiesHeader =
    "file,name,description,medalChance,strength,move,hits,turns,upkeep,view,race,moveBonuses[0],moveBonuses[1],"
    "moveBonuses[2],moveBonuses[3],combatTerrain,combatBonus,cost,setup,power,powerValue,sound,facing\r\n";
// The description is quoted because it holds a CR LF, which is why this row takes two lines. The
// name and description hold characters outside ASCII, written in UTF-8 like the rest of the table.
const QByteArray kBlackKnightRow =
    "BLACKKN.ARM,Black Kn\xC3\xAEghts,\"Riders of the\r\n\xC2\xA0northern marches\",100,9,99,4,5,200,7,Machine,"
    "Desert,Dungeon,None,Marsh,Woods,255,9999,9990,Acid,128,Fire,Northwest\r\n";
// The knight's name and description cells are empty, and its file is given relative to the game
// folder, with a forward slash.
const QByteArray kKnightRow =
    "more/KNIGHT.ARM,,,5,1,6,1,1,1,1,None,None,None,None,None,None,0,1,10,None,0,None,South\r\n";
// The whole armies.csv that an export of MakeGame's folder writes, byte for byte; many tests edit
// a copy of it with Replaced.
const QByteArray kArmies = kArmiesHeader + kBlackKnightRow + kKnightRow;

// The sites.csv of the same export: one site, whose name is the text of TOWER.TXT.
const QByteArray kSites = "file,name,power,value,canBeRazed,operationalAnimation,razedAnimation\r\n"
                          "TOWER.SIT,Dark Tow\xC3\xAAr,Production,200,false,true,false\r\n";

// The bytes of a literal, zero bytes included.
template <std::size_t N>
QByteArray Bytes(const char (&text)[N])
{
    // N counts the literal's closing zero, so N - 1 keeps every byte before it, zeros inside
    // included. QByteArray's const char * constructor would stop at the first zero instead:
    // Bytes("elf\0") is four bytes, "elf" and one zero.
    return QByteArray(text, N - 1);
}

QStringList TextsOf(const std::vector<std::string> &cells)
{
    // Cells as QStrings, so that QCOMPARE can compare rows and print them when they differ.
    QStringList texts;
    for (const std::string &cell : cells)
        texts << QString::fromStdString(cell);
    return texts;
}

// The text with before replaced by after. A text without it fails the test
// whose rows are being made, and the others still run.
QByteArray Replaced(QByteArray text, const QByteArray &before, const QByteArray &after)
{
    if (!text.contains(before))
        QTest::qFail(qPrintable(QStringLiteral("no \"%1\" to replace").arg(QString::fromUtf8(before))), __FILE__,
                     __LINE__);
    // Every occurrence is replaced, not only the first. Replaced(kArmies, "more/", "new/") changes
    // only the knight's path because that is the only "more/" in the table.
    return text.replace(before, after);
}

// An import of the folder's armies.csv into its game folder refuses one
// row, as said, and leaves every file as it was.
void ImportOfArmiesIsRefused(const QString &folder, const QString &refusal)
{
    // The game is aged before the run, so a file written again with the same bytes would still
    // show a new time.
    const FolderState before = AgedState(QDir(folder).filePath(QStringLiteral("game")));
    const Run run = Records(
        {QStringLiteral("import"), QStringLiteral("armies.csv"), QStringLiteral("--into"), QStringLiteral("game")},
        folder);
    // The refusal must be all of stderr, on one line.
    QCOMPARE(run.err, refusal + QLatin1Char('\n'));
    QCOMPARE(run.out, QStringLiteral("1 refused: nothing written\n"));
    QCOMPARE(run.status, 2);
    CompareUnchanged(QDir(folder).filePath(QStringLiteral("game")), before);
}

// The bytes with others written over them at the offset.
QByteArray Patched(QByteArray bytes, int offset, const QByteArray &patch)
{
    // Overwrites patch.size() bytes from the offset, keeping the length as long as the patch ends
    // inside the bytes: Patched(army, 14, "xy") changes bytes 14 and 15 only.
    return bytes.replace(offset, patch.size(), patch);
}

// The army record of the toolkit's data, BLACKKN.ARM.
QByteArray BlackKnights()
{
    // The Black Knights' record, which several tests cut or edit; the messages the tests expect
    // give it 252 bytes.
    return ReadAll(QDir(kData).filePath(QStringLiteral("BLACKKN.ARM")));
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
    // content.xml is read, up to 1 << 24 bytes, in pieces until Read gives none; the other parts
    // of the export are not carried into the new workbook.
    if (zip.Open("content.xml", 1 << 24)) {
        for (QByteArray piece = zip.Read(); !piece.isEmpty(); piece = zip.Read())
            content += piece;
    }
    for (const auto &[before, after] : edits) {
        if (!content.contains(before))
            qFatal("no \"%s\" to replace", before.constData());
        // Only the first occurrence changes, unlike Replaced: the cost edit hits the first cell
        // valued 9999, which importReadsWorkbooks shows to be the Black Knights' cost. An edit
        // with no match ends the run, as rows built on it would test nothing.
        content.replace(content.indexOf(before), before.size(), after);
    }
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::ReadWrite);
    ZipWriter edited(out);
    // mimetype comes first and is stored uncompressed, as an OpenDocument package puts it;
    // exportWritesAWorkbook checks the tool's own workbooks for the same. Any failure to zip ends
    // the run with the writer's error.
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
    // The edited workbook is saved over the export, as a spreadsheet would save it in place.
    WriteAll(workbook, EditedWorkbook(workbook, edits));
}

} // namespace

class ToolkitEditsTest : public QObject {
    Q_OBJECT
private slots:
    void exportWritesATablePerKind();
    void exportSavesTablesAsRecordsAreSaved();
    void exportKeepsTablesWithEditsNotImported_data();
    void exportKeepsTablesWithEditsNotImported();
    void exportKeepsAWorkbookWithEditsNotImported_data();
    void exportKeepsAWorkbookWithEditsNotImported();
    void exportSaysWhichLinksLeaveTheFolder();
    void exportEscapesTextsASpreadsheetWouldChange_data();
    void exportEscapesTextsASpreadsheetWouldChange();
    void exportWarnsOfFilesShorterThanTheirRecord();
    void exportThenImportRewritesNothing_data();
    void exportThenImportRewritesNothing();
    void exportWritesAWorkbook();
    void importReadsWorkbooks_data();
    void importReadsWorkbooks();
    void importTakesWhatSpreadsheetsWrite_data();
    void importTakesWhatSpreadsheetsWrite();
    void importWritesExactlyTheChangedFields_data();
    void importWritesExactlyTheChangedFields();
    void importMakesNewRecords();
    void importRefusesAndWritesNothing_data();
    void importRefusesAndWritesNothing();
    void importStopsAtACellOrRowLongerThanAnyField_data();
    void importStopsAtACellOrRowLongerThanAnyField();
    void importDryRunListsAndWritesNothing();
    void importKnowsEachFileByItself_data();
    void importKnowsEachFileByItself();
    void importReadsEachTableOnce_data();
    void importReadsEachTableOnce();
    void importAndSetSayWhyTheyCannotWrite_data();
    void importAndSetSayWhyTheyCannotWrite();
    void savesGoByTheBytesOfNames_data();
    void savesGoByTheBytesOfNames();
    void setChangesFieldsInPlace_data();
    void setChangesFieldsInPlace();
    void setWritesWhereTheBytesDiffer_data();
    void setWritesWhereTheBytesDiffer();
    void diffPrintsTheFieldsThatDiffer_data();
    void diffPrintsTheFieldsThatDiffer();
    void linksListsReferencesBothWays();
    void commandLine_data();
    void commandLine();
    void argumentsThatAreNoUtf8_data();
    void argumentsThatAreNoUtf8();
};

void ToolkitEditsTest::exportWritesATablePerKind()
{
    ScratchFolder folder;
    MakeGame(QDir(folder.filePath(QStringLiteral("game"))));
    const Run run =
        Records({QStringLiteral("export"), QStringLiteral("game"), QStringLiteral("-o"), QStringLiteral("tables")},
                folder.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    // Tables are reported in kind order, armies first and sites last; armies counts BLACKKN.ARM
    // and more/KNIGHT.ARM.
    QCOMPARE(run.out, QStringLiteral("tables/armies.csv: 2 records\ntables/heroes.csv: 1 record\n"
                                     "tables/spells.csv: 1 record\ntables/items.csv: 1 record\n"
                                     "tables/sites.csv: 1 record\n"));
    // entryList sorts by name, so the same five files come in a different order here.
    QCOMPARE(QDir(folder.filePath(QStringLiteral("tables"))).entryList(QDir::Files),
             (QStringList{QStringLiteral("armies.csv"), QStringLiteral("heroes.csv"), QStringLiteral("items.csv"),
                          QStringLiteral("sites.csv"), QStringLiteral("spells.csv")}));
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("tables/armies.csv"))), kArmies);
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("tables/sites.csv"))), kSites);
    // heroes.csv is read now and checked after the second export, which writes it again.
    const QByteArray heroes = ReadAll(folder.filePath(QStringLiteral("tables/heroes.csv")));

    // A table of a kind no longer there is left, and said to be.
    QVERIFY(QFile::remove(folder.filePath(QStringLiteral("game/TOWER.SIT"))));
    // With TOWER.SIT gone, no site record is under game. The export warns, leaves sites.csv with
    // its old bytes and still exits with 0.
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
    ScratchFolder folder;
    MakeGame(QDir(folder.filePath(QStringLiteral("game"))));
    const QDir tables(folder.filePath(QStringLiteral("tables")));
    QVERIFY(tables.mkpath(QStringLiteral(".")));
    // As a spreadsheet saved it: no edit, so it is replaced.
    WriteAll(folder.filePath(QStringLiteral("kept.csv")), Replaced(kArmies, ",facing\r\n", ",facing\n"));
    // The link's target is relative to the tables folder, so it leads to kept.csv beside that
    // folder.
    QVERIFY(QFile::link(QStringLiteral("../kept.csv"), tables.filePath(QStringLiteral("armies.csv"))));
    // A named pipe, mode 0600, takes sites.csv's name before the export runs.
    QCOMPARE(::mkfifo(QFile::encodeName(tables.filePath(QStringLiteral("sites.csv"))).constData(), 0600), 0);

    const Run run =
        Records({QStringLiteral("export"), QStringLiteral("game"), QStringLiteral("-o"), QStringLiteral("tables")},
                folder.path());
    // Only the pipe is refused, and that makes the status 2. armies.csv is still written through
    // the link, so kept.csv gets the export's CR LF bytes and the link stays a link.
    QCOMPARE(run.err, QStringLiteral("vellgard-records: tables/sites.csv: cannot write the file: Is a named pipe, "
                                     "not a file\n"));
    QCOMPARE(run.status, 2);
    QCOMPARE(QFileInfo(tables.filePath(QStringLiteral("armies.csv"))).symLinkTarget(),
             folder.filePath(QStringLiteral("kept.csv")));
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("kept.csv"))), kArmies);
    QCOMPARE(QFileInfo(tables.filePath(QStringLiteral("sites.csv"))).isFile(), false);
    // QDir::System lists the pipe as well. heroes, items and spells are written beside it, so one
    // refused table does not stop the other tables of an export.
    QCOMPARE(tables.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             (QStringList{QStringLiteral("armies.csv"), QStringLiteral("heroes.csv"), QStringLiteral("items.csv"),
                          QStringLiteral("sites.csv"), QStringLiteral("spells.csv")}));
}

void ToolkitEditsTest::exportKeepsTablesWithEditsNotImported_data()
{
    QTest::addColumn<QByteArray>("table"); // armies.csv before the export
    QTest::addColumn<bool>("force");
    QTest::addColumn<QString>("why"); // empty when the table is replaced
    // The Black Knights' cost changed from 9999 to 1500, a change an import would write.
    const QByteArray edited = Replaced(kArmies, ",255,9999,9990,", ",255,1500,9990,");
    const QString change = QStringLiteral("importing it would change 1 record");
    const QString refusal = QStringLiteral("an import would refuse what it holds");
    QTest::newRow("as exported") << kArmies << false << QString();
    // A header line ended by LF, 255.0 and a quoted "9999" all import to the values the records
    // already hold, so the table changes nothing and is replaced.
    QTest::newRow("as a spreadsheet saves it")
        << Replaced(Replaced(kArmies, ",facing\r\n", ",facing\n"), ",255,9999,", ",255.0,\"9999\",") << false
        << QString();
    QTest::newRow("a cell edited") << edited << false << change;
    // A row for new/KNIGHT.ARM, a file that is not there, counts as one record an import would
    // change.
    QTest::newRow("a row added") << kArmies + Replaced(kKnightRow, "more/", "new/") << false << change;
    // Taken before the knight's cost became 1: export cannot tell it from
    // an edit, so it is kept too.
    QTest::newRow("older than a record") << Replaced(kArmies, ",0,1,10,", ",0,7,10,") << false << change;
    // Strength 12 is outside 1..9, so an import would refuse the table.
    QTest::newRow("a value an import refuses") << Replaced(kArmies, ",5,1,6,", ",5,12,6,") << false << refusal;
    // A file that is no armies table is kept too, as an import would refuse it.
    QTest::newRow("no table") << QByteArray("notes\n") << false << refusal;
    QTest::newRow("a cell edited, forced") << edited << true << QString();
}

// A table there already is replaced only when importing it would change
// nothing: edits not yet imported are kept, and then no table is written.
void ToolkitEditsTest::exportKeepsTablesWithEditsNotImported()
{
    QFETCH(QByteArray, table);
    QFETCH(bool, force);
    QFETCH(QString, why);
    ScratchFolder folder;
    MakeGame(QDir(folder.filePath(QStringLiteral("game"))));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("tables")));
    // The table is there before the export runs, so the export must judge it before replacing it.
    WriteAll(folder.filePath(QStringLiteral("tables/armies.csv")), table);
    QStringList arguments{QStringLiteral("export"), QStringLiteral("game"), QStringLiteral("-o"),
                          QStringLiteral("tables")};
    if (force)
        arguments << QStringLiteral("--force");
    const Run run = Records(arguments, folder.path());
    // An empty reason means the table is replaced by the export's own bytes.
    if (why.isEmpty()) {
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(ReadAll(folder.filePath(QStringLiteral("tables/armies.csv"))), kArmies);
        return;
    }
    QCOMPARE(run.err, QStringLiteral("vellgard-records: tables/armies.csv: not replaced, as %1 (export --force "
                                     "replaces it)\n")
                          .arg(why));
    QCOMPARE(run.out, QStringLiteral("1 refused: nothing written\n"));
    QCOMPARE(run.status, 2);
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("tables/armies.csv"))), table);
    // heroes.csv and the other tables, not there before, are still not there.
    QCOMPARE(QDir(folder.filePath(QStringLiteral("tables"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("armies.csv")});
}

void ToolkitEditsTest::exportKeepsAWorkbookWithEditsNotImported_data()
{
    QTest::addColumn<bool>("saved"); // by a spreadsheet, with the edits; or left as exported
    QTest::addColumn<Edits>("edits");
    QTest::addColumn<bool>("force");
    QTest::addColumn<QString>("why"); // empty when the workbook is replaced
    // The tables' cost edit, made to content.xml, where a number cell holds its value in
    // office:value.
    const Edits cost{{"office:value=\"9999\"", "office:value=\"1500\""}};
    QTest::newRow("as exported") << false << Edits{} << false << QString();
    // Re-zipped with only mimetype and content.xml and no cell changed: it still imports to
    // nothing, so it is replaced.
    QTest::newRow("as a spreadsheet saves it") << true << Edits{} << false << QString();
    QTest::newRow("a cell edited") << true << cost << false << QStringLiteral("importing it would change 1 record");
    // A path leading out of the game folder, which an import refuses.
    QTest::newRow("a row an import refuses")
        << true << Edits{{"<text:p>more/KNIGHT.ARM</text:p>", "<text:p>../KNIGHT.ARM</text:p>"}} << false
        << QStringLiteral("an import would refuse what it holds");
    QTest::newRow("a cell edited, forced") << true << cost << true << QString();
}

// A workbook there already is replaced only when importing it would change
// nothing, as a table is.
void ToolkitEditsTest::exportKeepsAWorkbookWithEditsNotImported()
{
    QFETCH(bool, saved);
    QFETCH(Edits, edits);
    QFETCH(bool, force);
    QFETCH(QString, why);
    ScratchFolder folder;
    MakeGame(QDir(folder.filePath(QStringLiteral("game"))));
    const QStringList exportTo{QStringLiteral("export"), QStringLiteral("game"), QStringLiteral("-o")};
    // fresh.ods gives the bytes a replaced workbook must have, and it is the workbook the edits
    // start from.
    QCOMPARE(Records(exportTo + QStringList{QStringLiteral("fresh.ods")}, folder.path()).status, 0);
    const QByteArray fresh = ReadAll(folder.filePath(QStringLiteral("fresh.ods")));
    const QString workbook = folder.filePath(QStringLiteral("mod.ods"));
    WriteAll(workbook, saved ? EditedWorkbook(folder.filePath(QStringLiteral("fresh.ods")), edits) : fresh);
    // The bytes before the run, which a kept workbook must still have after it.
    const QByteArray there = ReadAll(workbook);
    const Run run = Records(exportTo + QStringList{QStringLiteral("mod.ods")} +
                                (force ? QStringList{QStringLiteral("--force")} : QStringList()),
                            folder.path());
    if (why.isEmpty()) {
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(ReadAll(workbook), fresh);
        return;
    }
    QCOMPARE(run.err,
             QStringLiteral("vellgard-records: mod.ods: not replaced, as %1 (export --force replaces it)\n").arg(why));
    QCOMPARE(run.out, QStringLiteral("1 refused: nothing written\n"));
    QCOMPARE(run.status, 2);
    QCOMPARE(ReadAll(workbook), there);
}

// A record read through a link that leads out of the folder is exported, and
// said to be; a link inside it is not.
void ToolkitEditsTest::exportSaysWhichLinksLeaveTheFolder()
{
    ScratchFolder folder;
    MakeGame(QDir(folder.filePath(QStringLiteral("game"))));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("outside")));
    // PROFILE is 17 bytes of text and no record. EVIL.ARM leads to it from inside game, while
    // ALIAS.ARM leads to a record inside game, which brings no warning.
    WriteAll(folder.filePath(QStringLiteral("outside/PROFILE")), "export PATH=/bin\n");
    QVERIFY(QFile::link(QStringLiteral("../outside/PROFILE"), folder.filePath(QStringLiteral("game/EVIL.ARM"))));
    QVERIFY(QFile::link(QStringLiteral("BLACKKN.ARM"), folder.filePath(QStringLiteral("game/ALIAS.ARM"))));
    const Run run =
        Records({QStringLiteral("export"), QStringLiteral("game"), QStringLiteral("-o"), QStringLiteral("tables")},
                folder.path());
    // The tool names the target by the folder's canonical path, so links in the scratch folder's
    // own path are resolved here too. The second line is the warning for a file shorter than its
    // record: PROFILE's 17 bytes against 252.
    QCOMPARE(run.err, QStringLiteral("vellgard-records: game/EVIL.ARM: warning: read through a link that leads "
                                     "outside game, to %1/outside/PROFILE\n"
                                     "game/EVIL.ARM:153: warning: medalChance: the file ends after 17 bytes of the "
                                     "record's 252 bytes; the editor's load stops here: its row holds the New values "
                                     "of that field and the later ones\n")
                          .arg(QFileInfo(folder.path()).canonicalFilePath()));
    QCOMPARE(run.status, 0);
    // Four records: the two from MakeGame and both links, each exported as a file of its own.
    QVERIFY(run.out.startsWith(QStringLiteral("tables/armies.csv: 4 records\n")));
}

void ToolkitEditsTest::exportEscapesTextsASpreadsheetWouldChange_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QByteArray>("row");
    // Each is a text LibreOffice Calc was seen to change, or to run.
    QTest::newRow("a formula") << QStringLiteral("A.ARM") << QByteArray("=1+1") << QByteArray()
                               << QByteArray("A.ARM,'=1+1,,");
    QTest::newRow("a number") << QStringLiteral("A.ARM") << QByteArray("007") << QByteArray("1E5")
                              << QByteArray("A.ARM,'007,'1E5,");
    QTest::newRow("dates") << QStringLiteral("A.ARM") << QByteArray("Mar-5") << QByteArray("1/2")
                           << QByteArray("A.ARM,'Mar-5,'1/2,");
    QTest::newRow("a boolean and a percentage")
        << QStringLiteral("A.ARM") << QByteArray("TRUE") << QByteArray("50% of the host")
        << QByteArray("A.ARM,'TRUE,'50% of the host,");
    // The escape is escaped by doubling it: 'Tis goes out as ''Tis, and a lone ' as ''.
    QTest::newRow("the escape itself") << QStringLiteral("A.ARM") << QByteArray("'Tis") << QByteArray("'")
                                       << QByteArray("A.ARM,''Tis,'',");
    // The cell is quoted for its CR LF, and the escape goes inside the quotes.
    QTest::newRow("a signed text, over lines")
        << QStringLiteral("A.ARM") << QByteArray("-Orcs-") << QByteArray("+1 to hit\r\nin woods")
        << QByteArray("A.ARM,'-Orcs-,\"'+1 to hit\r\nin woods\",");
    // The file cell is escaped too, while a plain name and description are not.
    QTest::newRow("a path") << QStringLiteral("5/A.ARM") << QByteArray("Orcs") << QByteArray("Raiders")
                            << QByteArray("'5/A.ARM,Orcs,Raiders,");
}

// A text cell a spreadsheet would take for a formula, number, date, boolean
// or percentage goes out with the escape before it, and an import of the
// table takes it off again. A workbook types its texts as texts, which a
// spreadsheet keeps as they are: they go out and come back without it.
void ToolkitEditsTest::exportEscapesTextsASpreadsheetWouldChange()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, description);
    QFETCH(QByteArray, row);
    ScratchFolder folder;
    QDir game(folder.filePath(QStringLiteral("game")));
    // Makes the file's folder: "." for A.ARM, 5 for 5/A.ARM.
    QVERIFY(game.mkpath(QFileInfo(file).path()));
    QByteArray army = NewKnightBytes();
    // The name goes at offset 0 and the description at 16. The knight's name and description are
    // empty, so the zeros already there end each text.
    army = Patched(Patched(army, 0, name), 16, description);
    // The record name at 144 becomes the file's base name followed by a zero, e.g. "A\0" for
    // 5/A.ARM.
    WriteAll(game.filePath(file), Patched(army, 144, QFileInfo(file).baseName().toLatin1() + '\0'));
    const Run exported = Records(
        {QStringLiteral("export"), QStringLiteral("game"), QStringLiteral("-o"), QStringLiteral(".")}, folder.path());
    QCOMPARE(exported.err, QString());
    const QByteArray table = ReadAll(folder.filePath(QStringLiteral("armies.csv")));
    // The row must start a line and run on into the knight's unchanged medalChance, strength and
    // move cells, 5,1,6.
    QVERIFY2(table.contains("\r\n" + row + "5,1,6,"), table.constData());

    const Run exportedWorkbook =
        Records({QStringLiteral("export"), QStringLiteral("game"), QStringLiteral("-o"), QStringLiteral("mod.ods")},
                folder.path());
    QCOMPARE(exportedWorkbook.err, QString());
    QFile workbookFile(folder.filePath(QStringLiteral("mod.ods")));
    QVERIFY(workbookFile.open(QIODevice::ReadOnly));
    WorkbookReader workbook(workbookFile, LongestCell(), MostColumns());
    QString sheet;
    std::vector<std::string> cells;
    int line = 0;
    // The sheet's first row is the header and its second is the army's. The first three cells,
    // file, name and description, must come back as the plain texts.
    QVERIFY(workbook.NextSheet(sheet) && workbook.Next(cells, line) && workbook.Next(cells, line));
    cells.resize(3);
    QCOMPARE(TextsOf(cells), (QStringList{file, QString::fromLatin1(name), QString::fromLatin1(description)}));

    const FolderState before = AgedState(game.path());
    // Importing either form finds the record unchanged: the escape is taken off and no file is
    // written.
    for (const char *taken : {"armies.csv", "mod.ods"}) {
        const Run imported =
            Records({QStringLiteral("import"), QLatin1String(taken), QStringLiteral("--into"), QStringLiteral("game")},
                    folder.path());
        QCOMPARE(imported.err, QString());
        QCOMPARE(imported.out, QStringLiteral("0 written, 1 unchanged\n"));
        CompareUnchanged(game.path(), before);
    }
}

// A file shorter than its record goes into its table as the editor loads
// it, and export says so as check does, naming the file as it is named.
void ToolkitEditsTest::exportWarnsOfFilesShorterThanTheirRecord()
{
    ScratchFolder folder;
    QDir game(folder.filePath(QStringLiteral("game")));
    QVERIFY(game.mkpath(QStringLiteral(".")));
    // A per cent sign in a file's name must reach the message unchanged.
    WriteAll(game.filePath(QStringLiteral("CU%1.ARM")), BlackKnights().left(230));
    // At 250 of 252 bytes every field is still read, so the editor saves all 252; at 230 the load
    // stops at power.
    WriteAll(game.filePath(QStringLiteral("NEARLY.ARM")), BlackKnights().left(250));
    // Bytes after a record bring no warning: only two lines are expected.
    WriteAll(game.filePath(QStringLiteral("LONG.ARM")), BlackKnights() + "tail");
    const Run run =
        Records({QStringLiteral("export"), QStringLiteral("game"), QStringLiteral("-o"), QStringLiteral("tables")},
                folder.path());
    QCOMPARE(run.err, QStringLiteral("game/CU%1.ARM:230: warning: power: the file ends after 230 bytes of the "
                                     "record's 252 bytes; the editor's load stops here: its row holds the New values "
                                     "of that field and the later ones\n"
                                     "game/NEARLY.ARM:250: warning: the file ends after 250 bytes of the record's 252 "
                                     "bytes; the editor loads it and saves all 252\n"));
    // All three files are exported, the short ones included.
    QCOMPARE(run.out, QStringLiteral("tables/armies.csv: 3 records\n"));
    QCOMPARE(run.status, 0);
}

void ToolkitEditsTest::exportThenImportRewritesNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray army = ReadAll(QDir(kData).filePath(QStringLiteral("BLACKKN.ARM")));
    // An empty name adds no file to MakeGame's folder.
    QTest::newRow("sound records") << QString() << QByteArray();
    QTest::newRow("short file") << QStringLiteral("SHORT.ARM") << army.left(230);
    QTest::newRow("bytes after the record") << QStringLiteral("LONG.ARM") << army + "tail";
    QTest::newRow("another record name") << QStringLiteral("OTHER.ARM") << army;
    QTest::newRow("reserved bytes") << QStringLiteral("ODD.ARM")
                                    << Replaced(army, QByteArray(13, '\0'), "thirteen byte");
    // Each replacement keeps the record's length, so every later offset stays put: "the\r\n" and
    // "the\n\0" are five bytes each, the lone LF padded with a zero.
    QTest::newRow("a lone line feed") << QStringLiteral("LF.ARM") << Replaced(army, "the\r\n", Bytes("the\n\0"));
    QTest::newRow("no sound item") << QStringLiteral("MUTE.ARM")
                                   << Replaced(army, Bytes("\x0a\x07\0\0\0\0"), Bytes("\x0b\x07\0\0\0\0"));
    QTest::newRow("out of range") << QStringLiteral("BIG.ARM") << Replaced(army, "\x64\x09\x63", "\x64\x28\x63");
    // "hobbit" and its zero fill the seven bytes of "machine", giving a race that no list item
    // names.
    QTest::newRow("no race item") << QStringLiteral("HOBBIT.ARM") << Replaced(army, "machine", Bytes("hobbit\0"));
    // Two bytes inside the name field, past the zero that ends its text.
    QTest::newRow("bytes after a name's zero") << QStringLiteral("PADDED.ARM") << Patched(army, 14, "xy");
}

// An export taken straight back changes no file, however odd its bytes.
void ToolkitEditsTest::exportThenImportRewritesNothing()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    ScratchFolder folder;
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
    // MakeGame makes six records (BLACKKN, ALDERIC, ORCCALL, FLAMES, TOWER and more/KNIGHT); a
    // row's extra file makes seven.
    QCOMPARE(run.out, QStringLiteral("0 written, %1 unchanged\n").arg(file.isEmpty() ? 6 : 7));
    QCOMPARE(run.status, 0);
    CompareUnchanged(folder.filePath(QStringLiteral("game")), before);

    // The same through a workbook.
    QCOMPARE(
        Records({QStringLiteral("export"), QStringLiteral("game"), QStringLiteral("-o"), QStringLiteral("mod.ods")},
                folder.path())
            .status,
        0);
    // The workbook is exported after the CSV import, which wrote nothing, so both imports start
    // from the same files and must print the same.
    const Run workbook =
        Records({QStringLiteral("import"), QStringLiteral("mod.ods"), QStringLiteral("--into"), QStringLiteral("game")},
                folder.path());
    QCOMPARE(workbook.err, QString());
    QCOMPARE(workbook.out, run.out);
    CompareUnchanged(folder.filePath(QStringLiteral("game")), before);
}

// The workbook goes where it is asked to; its sheets hold, cell for cell,
// what the CSV tables hold (no text of these needs the tables' escape).
void ToolkitEditsTest::exportWritesAWorkbook()
{
    ScratchFolder folder;
    MakeGame(QDir(folder.filePath(QStringLiteral("game"))));
    QCOMPARE(Records({QStringLiteral("export"), QStringLiteral("game"), QStringLiteral("-o"), QStringLiteral("tables")},
                     folder.path())
                 .status,
             0);
    // With --workbook, -o names a folder, and the workbook inside it is mod.ods.
    const Run run = Records({QStringLiteral("export"), QStringLiteral("game"), QStringLiteral("--workbook"),
                             QStringLiteral("-o"), QStringLiteral("sheets")},
                            folder.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QStringLiteral("sheets/mod.ods:armies: 2 records\nsheets/mod.ods:heroes: 1 record\n"
                                     "sheets/mod.ods:spells: 1 record\nsheets/mod.ods:items: 1 record\n"
                                     "sheets/mod.ods:sites: 1 record\n"));
    // An -o ending in .ODS, whatever its case, names the workbook itself, in a folder the export
    // makes.
    const Run named = Records(
        {QStringLiteral("export"), QStringLiteral("game"), QStringLiteral("-o"), QStringLiteral("new/named.ODS")},
        folder.path());
    QCOMPARE(named.status, 0);
    QVERIFY(named.out.startsWith(QStringLiteral("new/named.ODS:armies: 2 records\n")));
    const QByteArray namedBytes = ReadAll(folder.filePath(QStringLiteral("new/named.ODS")));
    // "PK\x03\x04" opens a ZIP local file header, whose fixed part is 30 bytes. The first entry's
    // name therefore starts at byte 30 and must be mimetype.
    QCOMPARE(namedBytes.left(4), QByteArray("PK\x03\x04"));
    QCOMPARE(namedBytes.mid(30, 8), QByteArray("mimetype"));

    QFile workbookFile(folder.filePath(QStringLiteral("sheets/mod.ods")));
    QVERIFY(workbookFile.open(QIODevice::ReadOnly));
    WorkbookReader workbook(workbookFile, LongestCell(), MostColumns());
    QString sheet;
    QStringList sheets;
    // Each sheet is compared with the CSV table of the same name, row by row, and must end where
    // that table ends.
    while (workbook.NextSheet(sheet)) {
        sheets << sheet;
        QFile tableFile(folder.filePath(QStringLiteral("tables/%1.csv").arg(sheet)));
        QVERIFY(tableFile.open(QIODevice::ReadOnly));
        CsvReader table(tableFile, LongestCell(), MostColumns());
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
    // The Black Knights' cost as content.xml holds it; an edit of it alone writes one record.
    const std::pair<QByteArray, QByteArray> cost{"office:value=\"9999\"", "office:value=\"1500\""};
    // Six records: one written and five unchanged.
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
    // Named in messages as it is named, whatever it holds.
    QTest::newRow("a sheet named with a per cent sign")
        << Edits{cost,
                 {"table:name=\"armies\"", "table:name=\"armies%1\""},
                 {"<text:p>more/KNIGHT.ARM</text:p>", "<text:p>../KNIGHT.ARM</text:p>"}}
        << QByteArray()
        << QStringLiteral("mod.ods:armies%1:3: error: file: \"../KNIGHT.ARM\" is no path inside the folder\n")
        << QStringLiteral("1 refused: nothing written\n");
    // CON is refused even inside a folder and with an extension, as a name the game's file system
    // keeps for a device.
    QTest::newRow("a name the game cannot use")
        << Edits{cost, {"<text:p>more/KNIGHT.ARM</text:p>", "<text:p>more/CON.ARM</text:p>"}} << QByteArray()
        << QStringLiteral("mod.ods:armies:3: error: file: the game cannot use this file name: \"CON\" names a "
                          "device on the game's file system\n")
        << QStringLiteral("1 refused: nothing written\n");
    // Two rows of the sheet for one file: the error names the sheet and row of the first.
    QTest::newRow("two rows for one file")
        << Edits{cost, {"<text:p>more/KNIGHT.ARM</text:p>", "<text:p>BLACKKN.ARM</text:p>"}} << QByteArray()
        << QStringLiteral("mod.ods:armies:3: error: file: \"BLACKKN.ARM\" has a row on mod.ods:armies:2 already\n")
        << QStringLiteral("1 refused: nothing written\n");
    // 4097 bytes, one more than the 4096 the tool takes in a cell.
    QTest::newRow("a cell longer than any field")
        << Edits{cost, {"<text:p>more/KNIGHT.ARM</text:p>", "<text:p>" + QByteArray(4097, 'x') + "</text:p>"}}
        << QByteArray()
        << QStringLiteral("mod.ods:armies:3: error: a cell longer than 4096 bytes, more than any field or path holds\n")
        << QStringLiteral("1 refused: nothing written\n");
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
    ScratchFolder folder;
    MakeGameAndWorkbook(folder.path(), edits);
    QStringList arguments{QStringLiteral("import"), QStringLiteral("mod.ods"), QStringLiteral("--into"),
                          QStringLiteral("game")};
    if (!table.isEmpty()) {
        WriteAll(folder.filePath(QStringLiteral("armies.csv")), table);
        // The CSV table goes right after "import", before mod.ods.
        arguments.insert(1, QStringLiteral("armies.csv"));
    }
    const FolderState before = AgedState(folder.filePath(QStringLiteral("game")));
    const Run run = Records(arguments, folder.path());
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, out);
    // An error means status 2 and, as checked next, no file written. A clean import writes the
    // cost, so its folder is not compared.
    QCOMPARE(run.status, err.isEmpty() ? 0 : 2);
    if (!err.isEmpty())
        CompareUnchanged(folder.filePath(QStringLiteral("game")), before);
}

void ToolkitEditsTest::importTakesWhatSpreadsheetsWrite_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("out");
    const QString unchanged = QStringLiteral("0 written, 2 unchanged\n");
    QTest::newRow("as exported") << kArmies << unchanged;
    // A UTF-8 byte-order mark before the header.
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + kArmies << unchanged;
    QTest::newRow("LF between rows") << Replaced(kArmies, ",facing\r\n", ",facing\n") << unchanged;
    // The description's line break is saved as LF but stored as CR LF, so the record does not
    // change.
    QTest::newRow("a line break as LF") << Replaced(kArmies, "\"Riders of the\r\n", "\"Riders of the\n") << unchanged;
    QTest::newRow("a trailing empty line") << kArmies + "\r\n" << unchanged;
    // A row of commas alone, empty in every cell, is passed over.
    QTest::newRow("an empty row") << Replaced(kArmies, "\r\nmore/", "\r\n,,,,,,,,,,,,,,,,,,,,,,\r\nmore/") << unchanged;
    QTest::newRow("cells quoted") << Replaced(kArmies, ",Woods,255,", ",\"Woods\",\"255\",") << unchanged;
    QTest::newRow("numbers as decimals") << Replaced(kArmies, ",255,9999,9990,", ",255.0,9999.00,9990,") << unchanged;
    // List items match whatever their case.
    QTest::newRow("items in another case") << Replaced(kArmies, ",Machine,Desert,", ",MACHINE,desert,") << unchanged;
    // Text cells with the escape before them, which the import takes off.
    QTest::newRow("text cells with the escape")
        << Replaced(kArmies, "BLACKKN.ARM,Black", "'BLACKKN.ARM,'Black") << unchanged;
    // The one row that changes a value: BLACKKN.ARM's cost is written and the knight is left
    // alone.
    QTest::newRow("a changed cell") << Replaced(kArmies, ",255,9999,9990,", ",255,1500,9990,")
                                    << QStringLiteral("game/BLACKKN.ARM: cost\n1 written, 1 unchanged\n");
}

void ToolkitEditsTest::importTakesWhatSpreadsheetsWrite()
{
    QFETCH(QByteArray, table);
    QFETCH(QString, out);
    ScratchFolder folder;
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
    // Each row changes one exported cell from before to after and gives the bytes the file must
    // then hold at the offset.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    // The cost field is the two bytes at 226.
    QTest::newRow("army cost") << QStringLiteral("armies") << QByteArray(",255,9999,9990,")
                               << QByteArray(",255,1500,9990,") << QStringLiteral("BLACKKN.ARM") << 226
                               << Bytes("\xDC\x05");
    // Race is stored in lower case and zero-padded: "elf" and seven zeros fill ten bytes.
    QTest::newRow("army race") << QStringLiteral("armies") << QByteArray(",Machine,") << QByteArray(",elf,")
                               << QStringLiteral("BLACKKN.ARM") << 160 << Bytes("elf\0\0\0\0\0\0\0");
    // The name's last character takes three bytes in the UTF-8 table and one byte in the record,
    // followed by the name's zero.
    QTest::newRow("army name, in a subfolder") << QStringLiteral("armies") << QByteArray("more/KNIGHT.ARM,,")
                                               << QByteArray("more/KNIGHT.ARM,Pike\xE2\x82\xAC,")
                                               << QStringLiteral("more/KNIGHT.ARM") << 0 << Bytes("Pike\x80\0");
    // The new LF is stored as CR LF, and the rest of the description stays.
    QTest::newRow("description with LF") << QStringLiteral("armies") << QByteArray("\"Riders of the\r\n")
                                         << QByteArray("\"Raiders of the\n") << QStringLiteral("BLACKKN.ARM") << 16
                                         << Bytes("Raiders of the\r\n\xA0northern marches\0");
    // A spreadsheet's TRUE is taken as true and stored as one byte at 42.
    QTest::newRow("site flag as a spreadsheet writes it")
        << QStringLiteral("sites") << QByteArray(",200,false,") << QByteArray(",200,TRUE,")
        << QStringLiteral("TOWER.SIT") << 42 << QByteArray("\x01");
    // 40.0 is taken as the whole number 40; offset 980 is levels[2].xp, as setChangesFieldsInPlace
    // names it.
    QTest::newRow("hero level") << QStringLiteral("heroes") << QByteArray(",9999,1,30,40,")
                                << QByteArray(",9999,1,40.0,40,") << QStringLiteral("ALDERIC.HER") << 980
                                << Bytes("\x28\0");
    // A power changed to Summon Army with ORCS rewrites the power slot at 162, from its first byte
    // to the padding after the army's name.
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
    ScratchFolder folder;
    MakeGame(QDir(folder.filePath(QStringLiteral("game"))));
    QCOMPARE(Records({QStringLiteral("export"), QStringLiteral("game"), QStringLiteral("-o"), QStringLiteral(".")},
                     folder.path())
                 .status,
             0);
    const QString csv = folder.filePath(table + QStringLiteral(".csv"));
    // The cell is changed in the exported CSV itself, which is then imported.
    WriteAll(csv, Replaced(ReadAll(csv), before, after));
    const FolderState old = AgedState(folder.filePath(QStringLiteral("game")));
    const Run run =
        Records({QStringLiteral("import"), csv, QStringLiteral("--into"), QStringLiteral("game")}, folder.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    // armies has two records and each other table has one, so one written leaves 1 or 0 unchanged.
    QVERIFY2(
        run.out.endsWith(QStringLiteral("1 written, %1 unchanged\n").arg(table == QLatin1String("armies") ? 1 : 0)),
        qPrintable(run.out));

    FolderState expected = old;
    // Only the bytes at the offset may differ from the aged state.
    expected.bytes[file].replace(offset, bytes.size(), bytes);
    FolderState now = StateOf(folder.filePath(QStringLiteral("game")));
    QCOMPARE(now.bytes, expected.bytes);
    // take removes the edited file's time, which must be newer than kLongAgo; every other file
    // must keep kLongAgo.
    QVERIFY(now.times.take(file) > kLongAgo);
    expected.times.remove(file);
    QCOMPARE(now.times, expected.times);
}

void ToolkitEditsTest::importMakesNewRecords()
{
    ScratchFolder folder;
    // An empty game folder, so each row makes a new file.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("game")));
    // new/PALADIN.ARM needs a folder that is not there yet; Knight.arm has its extension in lower
    // case.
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
    // A new record holds the row's values, and its record name follows its file name: PALADIN
    // where BLACKKN was.
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("game/new/PALADIN.ARM"))),
             Replaced(ReadAll(QDir(kData).filePath(QStringLiteral("BLACKKN.ARM"))), "BLACKKN", "PALADIN"));
    QByteArray knight = NewKnightBytes();
    // Knight.arm gets "Knight" at 144, cased as in its file name, over the six bytes of the
    // knight's record name.
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("game/Knight.arm"))), knight.replace(144, 6, "Knight"));
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("game/MILL.SIT"))),
             Replaced(ReadAll(QDir(kData).filePath(QStringLiteral("TOWER.SIT"))), "TOWER", Bytes("MILL\0")));
    // A new site gets its name file too, with the name stored one byte per character rather than
    // in UTF-8.
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("game/MILL.TXT"))), QByteArray("Dark Tow\xEAr"));
}

void ToolkitEditsTest::importRefusesAndWritesNothing_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("refusal");
    // Each table also changes the cost of the first army, which must not be written.
    const QByteArray changed = Replaced(kArmies, ",255,9999,9990,", ",255,1500,9990,");
    // upkeep is column 9: file, name, description, medalChance, strength, move, hits, turns,
    // upkeep.
    QTest::newRow("header changed")
        << Replaced(changed, ",upkeep,", ",upkept,")
        << QStringLiteral("armies.csv:1: error: column 9 is \"upkept\" where the army table has \"upkeep\"");
    // Without facing, the header has 22 of the army table's 23 columns.
    QTest::newRow("header short") << Replaced(changed, ",sound,facing\r\n", ",sound\r\n")
                                  << QStringLiteral("armies.csv:1: error: the army table's column 23 (\"facing\") is "
                                                    "missing");
    QTest::newRow("outside the range") << Replaced(changed, "more/KNIGHT.ARM,,,5,1,", "more/KNIGHT.ARM,,,5,12,")
                                       << QStringLiteral("armies.csv:4: error: strength: 12 is outside 1..9");
    QTest::newRow("no number") << Replaced(changed, "more/KNIGHT.ARM,,,5,1,", "more/KNIGHT.ARM,,,5,one,")
                               << QStringLiteral("armies.csv:4: error: strength: expected a whole number");
    // Sixteen characters, one more than the 15 a name takes.
    QTest::newRow("too long") << Replaced(changed, "more/KNIGHT.ARM,,", "more/KNIGHT.ARM,Sixteen letters!,")
                              << QStringLiteral("armies.csv:4: error: name: 16 characters, at most 15");
    QTest::newRow("no item") << Replaced(changed, ",1,None,None,", ",1,Pixie,None,")
                             << QStringLiteral("armies.csv:4: error: race: expected one of None, Demon, Dragon, Dwarf, "
                                               "Elf, Gnoll, Human, Machine, Monster, Orc, Undead");
    QTest::newRow("outside the code page") << Replaced(changed, "more/KNIGHT.ARM,,", "more/KNIGHT.ARM,\xCE\xA9,")
                                           << QStringLiteral("armies.csv:4: error: name: holds a character the "
                                                             "Windows-1252 code page cannot store");
    // One cell fewer than the header, on the knight's row.
    QTest::newRow("a cell short") << Replaced(changed, ",None,0,None,South\r\n", ",None,0,None\r\n")
                                  << QStringLiteral("armies.csv:4: error: 22 cells where the header has 23");
    QTest::newRow("outside the folder") << Replaced(changed, "more/KNIGHT.ARM,", "../KNIGHT.ARM,")
                                        << QStringLiteral("armies.csv:4: error: file: \"../KNIGHT.ARM\" is no path "
                                                          "inside the folder");
    QTest::newRow("another kind") << Replaced(changed, "more/KNIGHT.ARM,", "more/KNIGHT.SPL,")
                                  << QStringLiteral("armies.csv:4: error: file: \"more/KNIGHT.SPL\" is no army record "
                                                    "file (.ARM)");
    // LONGKNIGHT has 10 characters against the 8 allowed.
    QTest::newRow("a new name too long") << Replaced(changed, "more/KNIGHT.ARM,", "more/LONGKNIGHT.ARM,")
                                         << QStringLiteral("armies.csv:4: error: file: The filename length must be up "
                                                           "to 8 characters!");
    QTest::newRow("a file twice") << Replaced(changed, "more/KNIGHT.ARM,", "BLACKKN.ARM,")
                                  << QStringLiteral("armies.csv:4: error: file: \"BLACKKN.ARM\" has a row on "
                                                    "armies.csv:2 already");
    QTest::newRow("a quote not closed") << Replaced(changed, "more/KNIGHT.ARM,,", "more/KNIGHT.ARM,\"Pike,")
                                        << QStringLiteral("armies.csv:4: error: the quote opened on line 4 is never "
                                                          "closed");
    // Sixty times "a" and LF is 120 characters in the cell. Once stored, each LF becomes CR LF, so
    // 60 + 120 = 180 against the 127 allowed.
    QTest::newRow("line breaks past the limit")
        << Replaced(changed, "more/KNIGHT.ARM,,,", "more/KNIGHT.ARM,,\"" + QByteArray("a\n").repeated(60) + "\",")
        << QStringLiteral("armies.csv:4: error: description: 180 characters, at most 127 (each of its 60 line breaks "
                          "is stored as two characters, CR LF)");
    // A byte that starts no UTF-8 sequence here; the message shows what it would be in
    // Windows-1252 and how to save the table.
    QTest::newRow("Windows-1252") << Replaced(changed, "more/KNIGHT.ARM,,", "more/KNIGHT.ARM,Kn\xEEght,")
                                  << QStringLiteral("armies.csv:4: error: the table is not UTF-8 (it holds the byte "
                                                    "0xEE, \"\u00EE\" in Windows-1252): save it as CSV in UTF-8");
    const QString utf16 = QString::fromUtf8(changed);
    // A UTF-16 little-endian byte-order mark, then the table's UTF-16 code units in the host's
    // byte order.
    QTest::newRow("UTF-16") << "\xFF\xFE" + QByteArray(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2)
                            << QStringLiteral("armies.csv:1: error: the table is UTF-16 (little-endian), not UTF-8: "
                                              "save it as CSV in UTF-8");
    const QString gameRefuses = QStringLiteral("armies.csv:4: error: file: the game cannot use this file name: ");
    // A device's name is refused in lower case too.
    QTest::newRow("a device's name") << Replaced(changed, "more/KNIGHT.ARM,", "more/con.ARM,")
                                     << gameRefuses + QStringLiteral("\"con\" names a device on the game's file "
                                                                     "system");
    QTest::newRow("a leading space") << Replaced(changed, "more/KNIGHT.ARM,", "more/ KNIGHT.ARM,")
                                     << gameRefuses + QStringLiteral("it begins with a space");
    QTest::newRow("only spaces") << Replaced(changed, "more/KNIGHT.ARM,", "more/   .ARM,")
                                 << gameRefuses + QStringLiteral("its record name is only spaces");
    QTest::newRow("no record name") << Replaced(changed, "more/KNIGHT.ARM,", "more/.ARM,")
                                    << gameRefuses + QStringLiteral("its record name is empty");
    QTest::newRow("a control character") << Replaced(changed, "more/KNIGHT.ARM,", "more/K\tNIGHT.ARM,")
                                         << gameRefuses + QStringLiteral("it holds a control character");
    // The folders a new record is made in are named for the game too.
    const QString gameRefusesFolder =
        QStringLiteral("armies.csv:4: error: file: the game cannot use this folder name: ");
    // A folder that a new record needs is checked as a file name is.
    QTest::newRow("a new folder with a device's name")
        << Replaced(changed, "more/KNIGHT.ARM,", "more/Aux/new/KNIGHT.ARM,")
        << gameRefusesFolder + QStringLiteral("\"Aux\" names a device on the game's file system");
    QTest::newRow("a new folder with a reserved character")
        << Replaced(changed, "more/KNIGHT.ARM,", "more/a|b/KNIGHT.ARM,")
        << gameRefusesFolder +
               QStringLiteral("it holds one of < > : \" \\ | ? *, which the game's file system keeps for itself");
}

void ToolkitEditsTest::importRefusesAndWritesNothing()
{
    QFETCH(QByteArray, table);
    QFETCH(QString, refusal);
    ScratchFolder folder;
    MakeGame(QDir(folder.filePath(QStringLiteral("game"))));
    WriteAll(folder.filePath(QStringLiteral("armies.csv")), table);
    ImportOfArmiesIsRefused(folder.path(), refusal);
}

void ToolkitEditsTest::importStopsAtACellOrRowLongerThanAnyField_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<char>("filler");
    QTest::addColumn<QByteArray>("end");
    QTest::addColumn<QString>("refusal");
    // The header line with its CR LF.
    const QByteArray header = kArmies.left(kArmies.indexOf("\r\n") + 2);
    QTest::newRow("a cell of 30 MB") << header + "\r\nBLACKKN.ARM," << 'x'
                                     << QByteArray(",,100,9,99,4,5,200,7,Machine,None,None,None,None,None,0,1,10,None,"
                                                   "0,None,South\r\n")
                                     << QStringLiteral("armies.csv:3: error: a cell longer than 4096 bytes, more than "
                                                       "any field or path holds");
    // Thirty mebibytes of commas make one row of some 31 million empty cells.
    QTest::newRow("a row of 30 million cells") << header + "BLACKKN.ARM" << ',' << QByteArray("\r\n")
                                               << QStringLiteral("armies.csv:2: error: a row of more than 117 cells, "
                                                                 "more than any table has columns");
}

// A table the size of what no field holds is refused where it shows, and
// never held: the tool's memory stays that of a sound import.
void ToolkitEditsTest::importStopsAtACellOrRowLongerThanAnyField()
{
    QFETCH(QByteArray, start);
    QFETCH(char, filler);
    QFETCH(QByteArray, end);
    QFETCH(QString, refusal);
    ScratchFolder folder;
    MakeGame(QDir(folder.filePath(QStringLiteral("game"))));
    QFile table(folder.filePath(QStringLiteral("armies.csv")));
    QVERIFY(table.open(QIODevice::WriteOnly));
    table.write(start);
    // Thirty blocks of 1 MiB are written one at a time, so the test itself never holds the whole
    // table.
    const QByteArray block(1 << 20, filler);
    for (int megabyte = 0; megabyte < 30; ++megabyte)
        QCOMPARE(table.write(block), block.size());
    table.write(end);
    table.close();
    ImportOfArmiesIsRefused(folder.path(), refusal);
    // Every run of the tool so far; holding the table took over 300 MB.
    rusage children{};
    // RUSAGE_CHILDREN gives the peak resident size of the largest child waited for, in kilobytes
    // on Linux; 150 * 1024 is 150 MiB.
    QCOMPARE(getrusage(RUSAGE_CHILDREN, &children), 0);
    QVERIFY2(children.ru_maxrss < 150 * 1024, qPrintable(QString::number(children.ru_maxrss)));
}

void ToolkitEditsTest::importDryRunListsAndWritesNothing()
{
    ScratchFolder folder;
    MakeGame(QDir(folder.filePath(QStringLiteral("game"))));
    WriteAll(folder.filePath(QStringLiteral("armies.csv")),
             Replaced(Replaced(kArmies, ",255,9999,9990,", ",255,1500,9990,"), "more/", "new/"));
    const FolderState before = AgedState(folder.filePath(QStringLiteral("game")));
    const Run run = Records({QStringLiteral("import"), QStringLiteral("--dry-run"), QStringLiteral("armies.csv"),
                             QStringLiteral("--into"), QStringLiteral("game")},
                            folder.path());
    QCOMPARE(run.err, QString());
    // The new knight is listed as a new file, and the counts say "to write" rather than "written".
    QCOMPARE(run.out, QStringLiteral("game/BLACKKN.ARM: cost\ngame/new/KNIGHT.ARM: a new file\n"
                                     "2 to write, 0 unchanged (dry run: nothing written)\n"));
    QCOMPARE(run.status, 0);
    CompareUnchanged(folder.filePath(QStringLiteral("game")), before);
}

void ToolkitEditsTest::importKnowsEachFileByItself_data()
{
    QTest::addColumn<QStringList>("links"); // "NAME>TARGET" a symbolic link, "NAME=TARGET" a hard link
    QTest::addColumn<QByteArray>("armies");
    QTest::addColumn<QByteArray>("sites"); // none when empty
    QTest::addColumn<QString>("err");      // %1: the test's folder, links resolved
    QTest::addColumn<QString>("out");
    const QByteArray edited = Replaced(kBlackKnightRow, ",255,9999,9990,", ",255,1500,9990,");
    // Replaces a row's first cell, its file, with another name.
    const auto named = [](const QByteArray &row, const QByteArray &file) {
        return Replaced(row, row.left(row.indexOf(',') + 1), file + ',');
    };
    const QByteArray withEdit = kArmiesHeader + edited + kKnightRow;
    const QString refused = QStringLiteral("1 refused: nothing written\n");
    // %1 is the row's line, %2 the name that reaches a file, %3 the other name that reaches it,
    // and %4 that other row's line.
    const QString sameFile = QStringLiteral("armies.csv:%1: error: file: game/%2 leads to the same file as game/%3, "
                                            "which has a row on armies.csv:%4 already\n");
    // %1 is the test folder's canonical path, filled in by the test.
    const QString outside = QStringLiteral("armies.csv:5: error: file: game/%2 leads outside game, to %1/outside/%3\n");

    QTest::newRow("a link to a file with a row")
        << QStringList{QStringLiteral("game/ALIAS.ARM>BLACKKN.ARM")}
        << withEdit + named(Replaced(kBlackKnightRow, ",Machine,", ",Elf,"), "ALIAS.ARM") << QByteArray()
        << sameFile.arg(5).arg(QStringLiteral("ALIAS.ARM"), QStringLiteral("BLACKKN.ARM")).arg(2) << refused;
    // The same rows through a hard link, a second name for the same file.
    QTest::newRow("a hard link")
        << QStringList{QStringLiteral("game/ALIAS.ARM=game/BLACKKN.ARM")}
        << withEdit + named(Replaced(kBlackKnightRow, ",Machine,", ",Elf,"), "ALIAS.ARM") << QByteArray()
        << sameFile.arg(5).arg(QStringLiteral("ALIAS.ARM"), QStringLiteral("BLACKKN.ARM")).arg(2) << refused;
    // LINKED leads to more, so LINKED/KNIGHT.ARM is more/KNIGHT.ARM with a different cost.
    QTest::newRow("a linked folder")
        << QStringList{QStringLiteral("game/LINKED>more")}
        << kArmies + named(Replaced(kKnightRow, ",0,1,10,", ",0,7,10,"), "LINKED/KNIGHT.ARM") << QByteArray()
        << sameFile.arg(5).arg(QStringLiteral("LINKED/KNIGHT.ARM"), QStringLiteral("more/KNIGHT.ARM")).arg(4)
        << refused;
    QTest::newRow("a new file through a linked folder")
        << QStringList{QStringLiteral("game/LINKED>more")}
        << kArmies + named(kKnightRow, "more/NEW.ARM") +
               named(Replaced(kKnightRow, ",0,1,10,", ",0,7,10,"), "LINKED/NEW.ARM")
        << QByteArray() << sameFile.arg(6).arg(QStringLiteral("LINKED/NEW.ARM"), QStringLiteral("more/NEW.ARM")).arg(5)
        << refused;
    // Rows that agree write the file once, and the alias's row counts as unchanged.
    QTest::newRow("two rows that agree") << QStringList{QStringLiteral("game/ALIAS.ARM>BLACKKN.ARM")}
                                         << withEdit + named(edited, "ALIAS.ARM") << QByteArray() << QString()
                                         << QStringLiteral("game/BLACKKN.ARM: cost\n1 written, 2 unchanged\n");
    QTest::newRow("a link left as it is")
        << QStringList{QStringLiteral("game/ALIAS.ARM>BLACKKN.ARM")} << kArmies + named(kBlackKnightRow, "ALIAS.ARM")
        << QByteArray() << QString() << QStringLiteral("0 written, 3 unchanged\n");

    // outside.arg with "%1" as its first value puts %1 back in its place, for the test to fill
    // with the canonical path.
    QTest::newRow("a link out of the folder")
        << QStringList{QStringLiteral("game/EVIL.ARM>../outside/PROFILE.ARM")} << kArmies + named(edited, "EVIL.ARM")
        << QByteArray() << outside.arg(QStringLiteral("%1"), QStringLiteral("EVIL.ARM"), QStringLiteral("PROFILE.ARM"))
        << refused;
    // A link out of the folder that changes nothing is read and not refused.
    QTest::newRow("a link out of the folder left as it is")
        << QStringList{QStringLiteral("game/EVIL.ARM>../outside/PROFILE.ARM")}
        << kArmies + named(kBlackKnightRow, "EVIL.ARM") << QByteArray() << QString()
        << QStringLiteral("0 written, 3 unchanged\n");
    QTest::newRow("a new record in a folder linked outside")
        << QStringList{QStringLiteral("game/OUT>../outside")} << kArmies + named(kKnightRow, "OUT/NEW.ARM")
        << QByteArray() << outside.arg(QStringLiteral("%1"), QStringLiteral("OUT/NEW.ARM"), QStringLiteral("NEW.ARM"))
        << refused;
    QTest::newRow("a new folder in a folder linked outside")
        << QStringList{QStringLiteral("game/OUT>../outside")} << kArmies + named(kKnightRow, "OUT/deep/NEW.ARM")
        << QByteArray()
        << outside.arg(QStringLiteral("%1"), QStringLiteral("OUT/deep/NEW.ARM"), QStringLiteral("deep/NEW.ARM"))
        << refused;
    // The site's name file leads out of the folder, and the new name would be written there.
    QTest::newRow("a site name file linked outside")
        << QStringList{QStringLiteral("game/TOWER.TXT>../outside/NAME.TXT")} << kArmies
        << Replaced(kSites, "Dark Tow\xC3\xAAr", "Keep")
        << QStringLiteral("sites.csv:2: error: file: game/TOWER.TXT leads outside game, to %1/outside/NAME.TXT\n")
        << refused;
}

// Two rows that reach one file, by whatever names, must leave it with the
// same bytes; no row writes outside the folder, links resolved.
void ToolkitEditsTest::importKnowsEachFileByItself()
{
    QFETCH(QStringList, links);
    QFETCH(QByteArray, armies);
    QFETCH(QByteArray, sites);
    QFETCH(QString, err);
    QFETCH(QString, out);
    ScratchFolder folder;
    const QDir here(folder.path());
    MakeGame(QDir(folder.filePath(QStringLiteral("game"))));
    QVERIFY(here.mkdir(QStringLiteral("outside")));
    WriteAll(folder.filePath(QStringLiteral("outside/PROFILE.ARM")),
             ReadAll(QDir(kData).filePath(QStringLiteral("BLACKKN.ARM"))));
    WriteAll(folder.filePath(QStringLiteral("outside/NAME.TXT")), "Old");
    for (const QString &link : links) {
        const qsizetype symbolic = link.indexOf(QLatin1Char('>'));
        // The name is what comes before '>' or '=', whichever is there, the other index being -1:
        // for game/ALIAS.ARM>BLACKKN.ARM that is the first 14 characters.
        const QString name = folder.filePath(link.left(std::max(symbolic, link.indexOf(QLatin1Char('=')))));
        // TOWER.TXT is there from MakeGame and must go before a link takes its name.
        QFile::remove(name);
        // A symbolic link's target stays as written, relative to the link's folder; a hard link's
        // target is a path in the test folder.
        if (symbolic > 0)
            QVERIFY(QFile::link(link.mid(symbolic + 1), name));
        else
            QCOMPARE(
                ::link(QFile::encodeName(folder.filePath(link.mid(link.indexOf(QLatin1Char('=')) + 1))).constData(),
                       QFile::encodeName(name).constData()),
                0);
    }
    WriteAll(folder.filePath(QStringLiteral("armies.csv")), armies);
    QStringList arguments{QStringLiteral("import"), QStringLiteral("armies.csv")};
    if (!sites.isEmpty()) {
        WriteAll(folder.filePath(QStringLiteral("sites.csv")), sites);
        arguments << QStringLiteral("sites.csv");
    }
    const FolderState game = AgedState(folder.filePath(QStringLiteral("game")));
    const FolderState outside = AgedState(folder.filePath(QStringLiteral("outside")));
    const Run run = Records(arguments + QStringList{QStringLiteral("--into"), QStringLiteral("game")}, folder.path());
    // Only messages holding %1 get the folder's canonical path.
    QCOMPARE(run.err, err.contains(QLatin1String("%1")) ? err.arg(QFileInfo(folder.path()).canonicalFilePath()) : err);
    QCOMPARE(run.out, out);
    QCOMPARE(run.status, err.isEmpty() ? 0 : 2);
    CompareUnchanged(folder.filePath(QStringLiteral("outside")), outside);
    // Nothing outside may change in any row, and game may change only where a cost was written.
    if (!out.contains(QLatin1String(": cost")))
        CompareUnchanged(folder.filePath(QStringLiteral("game")), game);
}

void ToolkitEditsTest::importReadsEachTableOnce_data()
{
    QTest::addColumn<QString>("script"); // "$0" names vellgard-records
    QTest::addColumn<bool>("namedPipe"); // "pipe"
    QTest::addColumn<QString>("out");
    // The tables write BLACKKN's cost and TOWER's canBeRazed and leave the knight; the workbook
    // changes only the cost, among six records.
    const QString tables =
        QStringLiteral("game/BLACKKN.ARM: cost\ngame/TOWER.SIT: canBeRazed\n2 written, 1 unchanged\n");
    const QString workbook = QStringLiteral("game/BLACKKN.ARM: cost\n1 written, 5 unchanged\n");
    // <(...) gives the tool the path of a pipe, and exec makes the shell's status the tool's.
    QTest::newRow("a pipe") << QStringLiteral("exec \"$0\" import armies.csv <(cat sites.csv) --into game") << false
                            << tables;
    QTest::newRow("standard input") << QStringLiteral("cat sites.csv | \"$0\" import armies.csv /dev/stdin --into game")
                                    << false << tables;
    // cat writes the named pipe in the background and waits until the tool opens it.
    QTest::newRow("a named pipe") << QStringLiteral("cat sites.csv >pipe & exec \"$0\" import armies.csv pipe "
                                                    "--into game")
                                  << true << tables;
    // An archive is read by seeking in it; one that comes through a pipe,
    // whose name tells nothing, is known by its first bytes.
    QTest::newRow("a workbook through a pipe")
        << QStringLiteral("exec \"$0\" import <(cat mod.ods) --into game") << false << workbook;
    QTest::newRow("a workbook on standard input")
        << QStringLiteral("cat mod.ods | \"$0\" import /dev/stdin --into game") << false << workbook;
    QTest::newRow("a workbook on standard input, a dry run")
        << QStringLiteral("cat mod.ods | \"$0\" import /dev/stdin --into game --dry-run") << false
        << QStringLiteral("game/BLACKKN.ARM: cost\n1 to write, 5 unchanged (dry run: nothing written)\n");
    QTest::newRow("a workbook through a named pipe")
        << QStringLiteral("cat mod.ods >pipe & exec \"$0\" import pipe --into game") << true << workbook;
}

// A table is read once, whatever it is: a pipe gives its rows one time only.
void ToolkitEditsTest::importReadsEachTableOnce()
{
    QFETCH(QString, script);
    QFETCH(bool, namedPipe);
    QFETCH(QString, out);
    ScratchFolder folder;
    // The workbook and armies.csv carry the cost edit, and sites.csv carries the canBeRazed one.
    MakeGameAndWorkbook(folder.path(), {{"office:value=\"9999\"", "office:value=\"1500\""}});
    WriteAll(folder.filePath(QStringLiteral("armies.csv")), Replaced(kArmies, ",255,9999,9990,", ",255,1500,9990,"));
    WriteAll(folder.filePath(QStringLiteral("sites.csv")), Replaced(kSites, ",200,false,", ",200,true,"));
    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    if (namedPipe)
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Reading a named pipe again, with nobody to write it, would wait for ever.
    PipeWatchdog watchdog(pipe, std::chrono::seconds(20));
    const Run run = RecordsInShell(script, folder.path());
    QVERIFY2(!watchdog.dismiss(), "the import waited on the named pipe");
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, out);
    QCOMPARE(run.status, 0);
    // After the dry run the cost at 226 keeps the bytes of 9999; after the other runs it holds
    // those of 1500.
    const QByteArray cost = ReadAll(folder.filePath(QStringLiteral("game/BLACKKN.ARM"))).mid(226, 2);
    QCOMPARE(cost, script.contains(QLatin1String("--dry-run")) ? Bytes("\x0f\x27") : Bytes("\xDC\x05"));
}

void ToolkitEditsTest::importAndSetSayWhyTheyCannotWrite_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("armies");
    QTest::addColumn<QString>("blocker"); // a file, a folder when it ends in '/', or what nobody may change
    QTest::addColumn<bool>("asNobody");
    QTest::addColumn<QString>("err");
    const QStringList import{QStringLiteral("import"), QStringLiteral("armies.csv"), QStringLiteral("sites.csv"),
                             QStringLiteral("--into"), QStringLiteral("game")};
    const QByteArray newKnight = Replaced(kArmies, "more/", "new/");
    // A file at game/new leaves no room for the folder that new/KNIGHT.ARM needs.
    QTest::newRow("import: a file where a folder should be")
        << import << newKnight << QStringLiteral("game/new") << false
        << QStringLiteral("armies.csv:4: error: file: game/new/KNIGHT.ARM: cannot write the file: game/new is a "
                          "file, not a folder\n");
    // Moving the knight under BLACKKN.ARM/ asks for a folder where a record file is.
    QTest::newRow("import: a new record inside a record file")
        << import << Replaced(kArmies, "more/", "BLACKKN.ARM/") << QString() << false
        << QStringLiteral("armies.csv:4: error: file: game/BLACKKN.ARM/KNIGHT.ARM: cannot write the file: "
                          "game/BLACKKN.ARM is a file, not a folder\n");
    // A folder where the new site's name file would go.
    QTest::newRow("import: a site name file that is a folder")
        << import << newKnight << QStringLiteral("game/MILL.TXT/") << false
        << QStringLiteral("sites.csv:2: error: file: game/MILL.TXT: cannot write the file: Is a folder, not a file\n");
    // Run as nobody, with game and BLACKKN.ARM closed to writing: both the cost write and the new
    // MILL.SIT are refused.
    QTest::newRow("import: a record the user may not write")
        << import << Replaced(kArmies, ",255,9999,9990,", ",255,1500,9990,") << QStringLiteral("game/BLACKKN.ARM")
        << true
        << QStringLiteral("armies.csv:2: error: file: game/BLACKKN.ARM: cannot write the file: Permission denied\n"
                          "sites.csv:2: error: file: game/MILL.SIT: cannot write the file: Permission denied\n");
    QTest::newRow("set: a file and folder the user may not write")
        << QStringList{QStringLiteral("set"), QStringLiteral("game/BLACKKN.ARM"), QStringLiteral("cost=1500")}
        << kArmies << QStringLiteral("game/BLACKKN.ARM") << true
        << QStringLiteral("vellgard-records: game/BLACKKN.ARM: cannot write the file: Permission denied\n");
}

// What keeps a file from being written is found before anything is: the
// command names the file and the reason, and writes nothing.
void ToolkitEditsTest::importAndSetSayWhyTheyCannotWrite()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, armies);
    QFETCH(QString, blocker);
    QFETCH(bool, asNobody);
    QFETCH(QString, err);
    if (asNobody && !CanDropPrivileges())
        QSKIP("running as root without the right to become nobody, so every file is writable");
    ScratchFolder folder;
    const QString game = folder.filePath(QStringLiteral("game"));
    MakeGame(QDir(game));
    WriteAll(folder.filePath(QStringLiteral("armies.csv")), armies);
    WriteAll(folder.filePath(QStringLiteral("sites.csv")), Replaced(kSites, "TOWER.SIT", "MILL.SIT"));
    // A blocker ending in '/' is made as a folder. Otherwise it is made as a file, unless the run
    // is as nobody, in which case it names a file MakeGame made.
    if (blocker.endsWith(QLatin1Char('/')))
        QVERIFY(QDir(folder.path()).mkpath(blocker));
    else if (!blocker.isEmpty() && !asNobody)
        WriteAll(folder.filePath(blocker), "in the way");
    // Aged before any right is taken away, as aging opens files to write.
    const FolderState before = AgedState(game);
    // Folders too: one made for a new record is taken back with it.
    const QMap<QByteArray, QByteArray> entries = EntriesUnder(QFile::encodeName(game));
    // The test folder and game get owner rwx and others r-x, so nobody may read and enter them but
    // may make or remove nothing; the blocker is read-only for everyone.
    if (asNobody) {
        // The folder and the record open to read, closed to change.
        for (const QString &path : {folder.path(), game})
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(folder.filePath(blocker), QFile::ReadOwner | QFile::ReadOther));
    }
    const Run run = Records(arguments, folder.path(), asNobody ? DropPrivileges : std::function<void()>());
    QCOMPARE(run.err, err);
    // One refusal per error line, counted as the number of newlines.
    QCOMPARE(run.out, QStringLiteral("%1 refused: nothing written\n").arg(err.count(QLatin1Char('\n'))));
    QCOMPARE(run.status, 2);
    QFile::setPermissions(game, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    CompareUnchanged(game, before);
    QVERIFY(EntriesUnder(QFile::encodeName(game)) == entries);
}

void ToolkitEditsTest::savesGoByTheBytesOfNames_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArrayList>("changed"); // every entry that may be changed or made
    // Set must write the file that its argument's bytes name, not the twin spelled with U+FFFD.
    QTest::newRow("set") << QByteArrayList{"set", "OR\xeeS.ARM", "strength=4"} << QByteArrayList{"OR\xeeS.ARM"};
    // A site's name goes to its TXT file, so both entries change.
    QTest::newRow("set of a site's name")
        << QByteArrayList{"set", "T\xeeWER.SIT", "name=Keep"} << QByteArrayList{"T\xeeWER.SIT", "T\xeeWER.TXT"};
    // Import changes BLACKKN.ARM's cost and makes the folder new with the knight inside, all under
    // game\xee.
    QTest::newRow("import into") << QByteArrayList{"import", "armies.csv", "--into", "game\xee"}
                                 << QByteArrayList{"game\xee/BLACKKN.ARM", "game\xee/new", "game\xee/new/KNIGHT.ARM"};
    QTest::newRow("export to") << QByteArrayList{"export", "game\xee", "-o", "tables\xee"}
                               << QByteArrayList{"tables\xee", "tables\xee/armies.csv"};
    QTest::newRow("export of a workbook to") << QByteArrayList{"export", "game\xee", "--workbook", "-o", "tables\xee"}
                                             << QByteArrayList{"tables\xee", "tables\xee/mod.ods"};
    // The literal is split so that D is not read as one more hex digit of \xee.
    QTest::newRow("export to a workbook") << QByteArrayList{"export", "game\xee", "-o", "tables\xee/M\xee" "D.ods"}
                                          << QByteArrayList{"tables\xee", "tables\xee/M\xee" "D.ods"};
}

// Every name that is no UTF-8 (here the Windows-1252 byte of "î") is
// written as it is read: by its bytes. Qt's conversion would give the
// name with U+FFFD in its place, whose twin is there to be hit.
void ToolkitEditsTest::savesGoByTheBytesOfNames()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArrayList, changed);
    ScratchFolder folder;
    // The folder's path as bytes, so names that are no UTF-8 can be joined to it.
    const QByteArray root = QFile::encodeName(folder.path()) + '/';
    const QByteArray army = ReadAll(QDir(kData).filePath(QStringLiteral("BLACKKN.ARM")));
    const QByteArray site = ReadAll(QDir(kData).filePath(QStringLiteral("TOWER.SIT")));
    // The folder the commands name, plus the U+FFFD twins of game and tables, where a name turned
    // into a QString would lead.
    for (const char *name : {"game\xee", "game\xef\xbf\xbd", "tables\xef\xbf\xbd"})
        QCOMPARE(::mkdir((root + name).constData(), 0755), 0);
    // Records and their twins under both spellings. armies.csv changes the Black Knights' cost and
    // moves the knight to new/, so the import both writes files and makes them.
    const std::pair<const char *, QByteArray> files[] = {
        {"OR\xeeS.ARM", army},
        {"OR\xef\xbf\xbdS.ARM", army},
        {"game\xee/BLACKKN.ARM", army},
        {"game\xef\xbf\xbd/BLACKKN.ARM", army},
        {"T\xeeWER.SIT", site},
        {"T\xeeWER.TXT", "Dark Tow\xEAr"},
        {"T\xef\xbf\xbdWER.TXT", "Dark Tow\xEAr"},
        {"armies.csv", Replaced(Replaced(kArmies, ",255,9999,9990,", ",255,1500,9990,"), "more/", "new/")},
    };
    for (const auto &[name, bytes] : files)
        QVERIFY(WriteAllAtRawPath(root + name, bytes));
    const QMap<QByteArray, QByteArray> before = EntriesUnder(root);

    const Run run = RecordsWithRawArguments(arguments, folder.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    const QMap<QByteArray, QByteArray> after = EntriesUnder(root);
    QByteArrayList differ;
    for (const QByteArray &name : before.keys() + after.keys()) {
        if (before.value(name, "<none>") != after.value(name, "<none>") && !differ.contains(name))
            differ << name;
    }
    std::sort(differ.begin(), differ.end());
    std::sort(changed.begin(), changed.end());
    QCOMPARE(differ, changed);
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
    // Every assignment goes to every file named; at 160 the knight's race is now elf with its
    // zero.
    QTest::newRow("two fields of two armies")
        << QStringList{QStringLiteral("BLACKKN.ARM"), QStringLiteral("more/KNIGHT.ARM"), QStringLiteral("cost=1500"),
                       QStringLiteral("race=Elf")}
        << 0 << QStringLiteral("BLACKKN.ARM: cost, race\nmore/KNIGHT.ARM: cost, race\n2 written, 0 unchanged\n")
        << QString() << QStringLiteral("more/KNIGHT.ARM") << 160 << Bytes("elf\0");
    // levels[2].xp is at 980, the offset the import test writes 40.0 to.
    QTest::newRow("a hero level") << QStringList{QStringLiteral("ALDERIC.HER"), QStringLiteral("levels[2].xp=40")} << 0
                                  << QStringLiteral("ALDERIC.HER: levels[2].xp\n1 written, 0 unchanged\n") << QString()
                                  << QStringLiteral("ALDERIC.HER") << 980 << Bytes("\x28\0");
    // Only the first '=' splits; the site name goes to TOWER.TXT from its start.
    QTest::newRow("a text with a blank and an equals sign")
        << QStringList{QStringLiteral("TOWER.SIT"), QStringLiteral("name=Mill = Tower")} << 0
        << QStringLiteral("TOWER.SIT: name\n1 written, 0 unchanged\n") << QString() << QStringLiteral("TOWER.TXT") << 0
        << QByteArray("Mill = Tower");
    // 9999.0 and machine are what the file holds already, so nothing is written.
    QTest::newRow("what the file holds") << QStringList{QStringLiteral("BLACKKN.ARM"), QStringLiteral("cost=9999.0"),
                                                        QStringLiteral("race=machine")}
                                         << 0 << QStringLiteral("0 written, 1 unchanged\n") << QString() << QString()
                                         << 0 << QByteArray();
    // A field one file lacks refuses the whole set, so BLACKKN.ARM keeps its cost too.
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
    // set changes only records that are there and makes no file.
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
    ScratchFolder folder;
    // The game is made in the test folder itself, as set is given plain file names.
    MakeGame(QDir(folder.path()));
    const FolderState before = AgedState(folder.path());
    const Run run = Records(QStringList{QStringLiteral("set")} + arguments, folder.path());
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, out);
    QCOMPARE(run.status, status);
    // With no file given, nothing may change; otherwise only the field's bytes and the file's new
    // time are checked.
    if (file.isEmpty()) {
        CompareUnchanged(folder.path(), before);
    } else {
        const FolderState after = StateOf(folder.path());
        QCOMPARE(after.bytes.value(file).mid(offset, bytes.size()), bytes);
        QVERIFY(after.times.value(file) > kLongAgo);
    }
}

void ToolkitEditsTest::setWritesWhereTheBytesDiffer_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<QByteArray>("written");
    const QByteArray army = BlackKnights();
    // A race that no item names shows as None; setting None writes "none" and zeros over the seven
    // bytes.
    QTest::newRow("a race that is no item, shown as None")
        << Replaced(army, "machine", Bytes("hobbit\0")) << QStringLiteral("race=None")
        << Replaced(army, "machine", Bytes("none\0\0\0"));
    // Setting the name the file shows clears the bytes past its zero and gives back the data
    // file's bytes.
    QTest::newRow("bytes after a name's zero")
        << Patched(army, 14, "xy") << QString::fromUtf8("name=Black Kn\xC3\xAEghts") << army;
    // A race stored in capitals is written again in the case of the data file.
    QTest::newRow("a list item in another case")
        << Replaced(army, "machine", "MACHINE") << QStringLiteral("race=Machine") << army;
}

// Set writes a field whenever the bytes the file holds differ from the bytes
// its value gives, though the file shows that value already.
void ToolkitEditsTest::setWritesWhereTheBytesDiffer()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, assignment);
    QFETCH(QByteArray, written);
    ScratchFolder folder;
    WriteAll(folder.filePath(QStringLiteral("ODD.ARM")), bytes);
    const Run run = Records({QStringLiteral("set"), QStringLiteral("ODD.ARM"), assignment}, folder.path());
    QCOMPARE(run.err, QString());
    // The field's name is the assignment up to its first '=', e.g. race.
    QCOMPARE(run.out,
             QStringLiteral("ODD.ARM: %1\n1 written, 0 unchanged\n").arg(assignment.section(QLatin1Char('='), 0, 0)));
    QCOMPARE(run.status, 0);
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("ODD.ARM"))), written);
}

void ToolkitEditsTest::diffPrintsTheFieldsThatDiffer_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    const QByteArray army = BlackKnights();
    // Status 0 for equal files, 1 when fields differ, and 2 for files that cannot be compared.
    QTest::newRow("equal") << army << QStringLiteral("SAME.ARM") << army << 0 << QString();
    // Of the three bytes from 153, the middle one is strength, at 154.
    QTest::newRow("a field") << army << QStringLiteral("SAME.ARM") << Replaced(army, "\x64\x09\x63", "\x64\x07\x63")
                             << 1 << QStringLiteral("   154  strength  9 -> 7\n");
    // Cut to 248 bytes and given "tail", the file keeps its 252 bytes; the four reserved bytes
    // become the letters of "tail".
    QTest::newRow("record name and reserved bytes")
        << army << QStringLiteral("SAME.ARM")
        << Replaced(army, Bytes("BLACKKN\0\0\x64"), Bytes("PALADIN\0\0\x64")).left(248) + "tail" << 1
        << QStringLiteral(
               "   144  recordName  \"BLACKKN\" -> \"PALADIN\"\n   248  reserved    00 00 00 00 -> 74 61 69 6c\n");
    // At 247 bytes the last field, facing, reads as South, and the load stops where the file ends.
    QTest::newRow("a short file") << army << QStringLiteral("SAME.ARM") << army.left(247) << 1
                                  << QStringLiteral("   247  facing     Northwest -> South\n"
                                                    "   247  stoppedAt  SAME.ARM: the load stops here, where the file "
                                                    "ends\n"
                                                    "   247  fileSize   252 -> 247 bytes\n");
    QTest::newRow("two kinds") << army << QStringLiteral("SAME.SPL") << army << 2 << QString();
    // Bytes no value shows differ all the same.
    QTest::newRow("bytes after a name's zero") << army << QStringLiteral("SAME.ARM") << Patched(army, 14, "xy") << 1
                                               << QStringLiteral("    14  name  after the text: 00 00 -> 78 79\n");
    // The names differ as texts, "Orcs" and "Orc", and the y past the zero is reported on a line
    // of its own at 14.
    QTest::newRow("after a longer name's zero")
        << Patched(army, 0, QByteArray(16, '\0').replace(0, 4, "Orcs")) << QStringLiteral("SAME.ARM")
        << Patched(army, 0, Bytes("Orc\0s\0\0\0\0\0\0\0\0\0y\0")) << 1
        << QStringLiteral("     0  name  \"Orcs\" -> \"Orc\"\n    14  name  after the text: 00 -> 79\n");
    QTest::newRow("a list item in another case")
        << army << QStringLiteral("SAME.ARM") << Replaced(army, "machine", "MaCHINE") << 1
        << QStringLiteral("   160  race  bytes: 6d 61 63 68 69 6e 65 -> 4d 61 43 48 49 4e 45\n");
    // "tail" and "tall" differ in their third byte: 252 + 2 = 254.
    QTest::newRow("bytes past the record") << army + "tail" << QStringLiteral("SAME.ARM") << army + "tall" << 1
                                           << QStringLiteral("   254  afterRecord  69 -> 6c\n");
    // Past the record at most 16 bytes are shown, then "...". The sizes 252 + 20 = 272 and 252 +
    // 30 = 282 are reported where the shorter file ends.
    QTest::newRow("many bytes past the record, of unequal files")
        << army + QByteArray(20, 'a') << QStringLiteral("SAME.ARM") << army + QByteArray(30, 'b') << 1
        << QStringLiteral("   252  afterRecord  %1 ... -> %2 ...\n"
                          "   272  fileSize     272 -> 282 bytes\n")
               .arg(QStringList(16, QStringLiteral("61")).join(QLatin1Char(' ')),
                    QStringList(16, QStringLiteral("62")).join(QLatin1Char(' ')));
}

void ToolkitEditsTest::diffPrintsTheFieldsThatDiffer()
{
    QFETCH(QByteArray, first);
    QFETCH(QString, other);
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, out);
    ScratchFolder folder;
    WriteAll(folder.filePath(QStringLiteral("FIRST.ARM")), first);
    WriteAll(folder.filePath(other), bytes);
    const Run run = Records({QStringLiteral("diff"), QStringLiteral("FIRST.ARM"), other}, folder.path());
    QCOMPARE(run.out, out);
    QCOMPARE(run.status, status);
    // Only status 2 comes with a message.
    QCOMPARE(run.err.isEmpty(), status < 2);
}

void ToolkitEditsTest::linksListsReferencesBothWays()
{
    ScratchFolder folder;
    QDir game(folder.filePath(QStringLiteral("game")));
    MakeGame(game);
    // The hero's level 1 casts FIREBALL; the spell summons ORCS and DRAGONS.
    QVERIFY(QFile::copy(QDir(kData).filePath(QStringLiteral("ORCCALL.SPL")),
                        game.filePath(QStringLiteral("fireball.spl"))));
    // Orcs.arm is the ORCS the spells summon, its name matched whatever the case.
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
    // Status 1, as two links lead to a record that is not there; the 5 links are the hero's one
    // plus two from each spell.
    QCOMPARE(run.status, 1);

    const Run dot = Records({QStringLiteral("links"), QStringLiteral("--dot"), QStringLiteral("game")}, folder.path());
    QCOMPARE(dot.status, 1);
    QVERIFY2(dot.out.startsWith(QStringLiteral("digraph links {\n")), qPrintable(dot.out));
    // A record that is not there is drawn dashed and red.
    QVERIFY(dot.out.contains(QStringLiteral("    \"game/DRAGONS.ARM\" [style=dashed, color=red];\n")));
    QVERIFY(dot.out.contains(
        QStringLiteral("    \"game/ALDERIC.HER\" -> \"game/fireball.spl\" [label=\"levels[0].powerText\"];\n")));
    QVERIFY(dot.out.endsWith(QStringLiteral("}\n")));
}

void ToolkitEditsTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");
    // Each row is a usage error: status 2, nothing on stdout and no file made.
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
    QTest::newRow("import forced") << QStringList{QStringLiteral("import"), QStringLiteral("a.csv"),
                                                  QStringLiteral("--into"), QStringLiteral("x"),
                                                  QStringLiteral("--force")}
                                   << QStringLiteral("import takes no --force");
    QTest::newRow("export of no folder") << QStringList{QStringLiteral("export"), QStringLiteral("none"),
                                                        QStringLiteral("-o"), QStringLiteral("out")}
                                         << QStringLiteral("none: not a folder that can be read");
    QTest::newRow("set with no field's name")
        << QStringList{QStringLiteral("set"), QStringLiteral("ALDERIC.HER"), QStringLiteral("levels[-1].xp=1")}
        << QStringLiteral("vellgard-records: set: \"levels[-1].xp=1\" is no FIELD=VALUE: a field is named as show "
                          "names it, such as strength, moveBonuses[0] or levels[2].xp\n");
    // A bad assignment among good ones refuses the whole command.
    QTest::newRow("set with no field's name among others")
        << QStringList{QStringLiteral("set"), QStringLiteral("ALDERIC.HER"), QStringLiteral("xp[0=1"),
                       QStringLiteral("cost=1")}
        << QStringLiteral("set: \"xp[0=1\" is no FIELD=VALUE");
}

void ToolkitEditsTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
    ScratchFolder folder;
    const Run run = Records(arguments, folder.path());
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    // contains rather than equals, so stderr may say more than the row's text.
    QVERIFY2(run.err.contains(err), qPrintable(run.err));
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void ToolkitEditsTest::argumentsThatAreNoUtf8_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<QString>("err");
    // Stray bytes appear in messages as \xee.
    QTest::newRow("a value") << QList<QByteArray>{"set", "BLACKKN.ARM", "name=Kn\xEEghts"}
                             << QStringLiteral("set: \"name=Kn\\xeeghts\": the value holds bytes that are no UTF-8; "
                                               "give it in UTF-8");
    QTest::newRow("a field's name") << QList<QByteArray>{"set", "BLACKKN.ARM", "n\xEEme=Knights"}
                                    << QStringLiteral("set: \"n\\xeeme=Knights\" is no FIELD=VALUE");
    QTest::newRow("a command") << QList<QByteArray>{"sh\xEEw"} << QStringLiteral("unknown command \"sh\\xeew\"");
    // An unknown option is refused in the wording of Qt's command-line parser.
    QTest::newRow("an option") << QList<QByteArray>{"show", "--j\xEEson"}
                               << QStringLiteral("Unknown option 'j\\xeeson'.");
}

// An argument that is no UTF-8 is named, its stray bytes escaped, and
// nothing is written.
void ToolkitEditsTest::argumentsThatAreNoUtf8()
{
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QString, err);
    ScratchFolder folder;
    WriteAll(folder.filePath(QStringLiteral("BLACKKN.ARM")), BlackKnights());
    const Run run = RecordsWithRawArguments(arguments, folder.path());
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.startsWith(QStringLiteral("vellgard-records: ") + err), qPrintable(run.err));
    // The record is as it was before the run.
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("BLACKKN.ARM"))), BlackKnights());
}

QTEST_GUILESS_MAIN(ToolkitEditsTest)
#include "test_toolkit_edits.moc"
