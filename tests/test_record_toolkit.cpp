/*
 * Runs the records tool as a separate process through Records and RecordsWithRawArguments, and
 * checks its standard output, error text and exit status. show prints records as a listing, as
 * JSON or as CSV, compared with golden files in the data folder. build turns one JSON record back
 * into a record file, or refuses with status 2 and leaves the output as it was. check walks files
 * and folders, printing one finding per line and a summary, with its status 0, 1 or 2 set by the
 * worst finding. Fixtures from the support headers make sample records, crafted folders and
 * scratch folders; one test starts the tool itself with QProcess to feed it standard input.
 */
#include "formats/record_formats.h"
#include "support/army_samples.h"
#include "support/crafted_folder.h"
#include "support/hero_samples.h"
#include "support/item_samples.h"
#include "support/site_samples.h"
#include "support/spell_samples.h"
#include "support/toolkit_runs.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>

#include <functional>

namespace {

// The folder named by the TOOLKIT_DATA macro, holding sample records and their golden outputs.
// Tests that only read run the tool in it, and tests that write work in a ScratchFolder.
const QString kData = QStringLiteral(TOOLKIT_DATA);

// The lines check prints for MakeCraftedFolder's game folder, in this order, each as path:offset:
// severity: field: message. They are sorted by file and then by offset, site files report offset
// 0, and the last line is the summary. That makes 19 findings: 4 errors and 15 warnings.
const QStringList kCraftedFindings = {
    QStringLiteral("game/BAD.ARM:15: warning: name: bytes after the text's first zero byte are not zero; the "
                   "editor writes zeros"),
    QStringLiteral("game/BAD.ARM:144: warning: recordName: the file holds the record name \"OLDNAME\" where its own "
                   "name gives \"BAD\""),
    QStringLiteral("game/BAD.ARM:154: warning: strength: 200 is outside 1..9; the editor saves 9"),
    QStringLiteral("game/BAD.ARM:160: warning: race: \"pixie\" is no item of its list; the editor saves \"None\""),
    QStringLiteral("game/BAD.ARM:231: warning: reserved: reserved bytes are not zero; the editor writes zeros"),
    QStringLiteral("game/BAD.ARM:246: warning: sound: 11 is beyond the 11 items of its list; the editor saves 255"),
    QStringLiteral("game/CALL.SPL:168: warning: powerSlots[1].summonArmy: \"GHOST\" is kept under a power other than "
                   "\"Summon Army\"; the editor drops it"),
    QStringLiteral("game/CALL.SPL:200: error: powerSlots[3].summonArmy: no army file \"DRAGONS.ARM\" in this folder"),
    QStringLiteral("game/LONG.ITM:216: warning: 10 bytes after the record's 216; the editor's save drops them"),
    QStringLiteral("game/RUINS.SIT:0: warning: name: the site name file \"RUINS.TXT\" holds \"Old\", not the name "
                   "\"Dark Tow\u00EAr\""),
    QStringLiteral("game/SHORT.ARM:230: error: power: the file ends after 230 bytes of the record's 252 bytes; the "
                   "editor's load stops here"),
    QStringLiteral("game/SIR.HER:192: warning: recordName: the file holds the record name \"OLD\" where its own "
                   "name gives \"SIR\""),
    QStringLiteral("game/SIR.HER:201: warning: recordName: the file holds the record name \"OLDm\" where its own "
                   "name gives \"SIRm\""),
    QStringLiteral("game/SIR.HER:210: warning: recordName: the file holds the record name \"OLDf\" where its own "
                   "name gives \"SIRf\""),
    QStringLiteral("game/SIR.HER:219: warning: medalChance: 150 is outside -50..50; the editor saves 50"),
    QStringLiteral("game/SIR.HER:980: warning: levels[2].xp: 0 is outside its control's range 1..9999"),
    QStringLiteral("game/SIR.HER:1042: warning: levels[1].powerText: \"CALL\" is kept under a power other than "
                   "\"Spell\""),
    QStringLiteral("game/SIR.HER:1074: error: levels[3].powerText: no spell file \"GHOSTS.SPL\" in this folder"),
    QStringLiteral("game/TOWER.SIT:0: error: name: no site name file \"TOWER.TXT\" in this folder"),
    QStringLiteral("9 files checked: 4 errors, 15 warnings"),
};

} // namespace

// Each private slot is one test. A slot ending in _data fills the rows its namesake reads with
// QFETCH.
class RecordToolkitTest : public QObject {
    Q_OBJECT
private slots:
    void goldenOutputs_data();
    void goldenOutputs();
    void jsonThenBuildGivesBackTheBytes_data();
    void jsonThenBuildGivesBackTheBytes();
    void buildTakesTheRecordNameFromTheOutputPath();
    void buildGivesMissingFieldsTheirNewValues();
    void buildRefusesAndWritesNothing_data();
    void buildRefusesAndWritesNothing();
    void buildRefusesATooLargeJsonFromAPipe();
    void buildSaysWhyItCannotWrite_data();
    void buildSaysWhyItCannotWrite();
    void buildToAnUnwritableOutputLeavesNothing_data();
    void buildToAnUnwritableOutputLeavesNothing();
    void showSaysWhereAShortFileStops();
    void showGoesOnPastFilesItCannotRead();
    void checkReportsExactlyTheCraftedFindings();
    void checkExitStatusFollowsTheWorstFinding_data();
    void checkExitStatusFollowsTheWorstFinding();
    void checkGoesOnPastEntriesItCannotRead_data();
    void checkGoesOnPastEntriesItCannotRead();
    void fileNamesAreEscapedReadAndWeighed_data();
    void fileNamesAreEscapedReadAndWeighed();
    void commandLine_data();
    void commandLine();
};

void RecordToolkitTest::goldenOutputs_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("golden");
    // One sample file for each of the five record extensions used here.
    for (const char *file : {"BLACKKN.ARM", "ALDERIC.HER", "ORCCALL.SPL", "FLAMES.ITM", "TOWER.SIT"}) {
        const QString name = QString::fromLatin1(file);
        // addRow formats the row name, and each file gets three rows: a listing, JSON and CSV,
        // each with its own golden file named after the sample.
        QTest::addRow("%s listing", file) << name << QString() << name + QStringLiteral(".txt");
        QTest::addRow("%s json", file) << name << QStringLiteral("--json") << name + QStringLiteral(".json");
        QTest::addRow("%s csv", file) << name << QStringLiteral("--csv") << name + QStringLiteral(".csv");
    }
}

void RecordToolkitTest::goldenOutputs()
{
    QFETCH(QString, file);
    QFETCH(QString, option);
    QFETCH(QString, golden);
    QStringList arguments{QStringLiteral("show")};
    // The plain listing takes no option.
    if (!option.isEmpty())
        arguments << option;
    const Run run = Records(arguments << file, kData);
    // An empty error stream as well as status 0, so the tool printed no warning while showing the
    // sample.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    // The golden file is compared whole, decoded as UTF-8.
    QCOMPARE(run.out, QString::fromUtf8(ReadAll(QDir(kData).filePath(golden))));
}

void RecordToolkitTest::jsonThenBuildGivesBackTheBytes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    // Each row carries the sample's own bytes, which the round trip has to reproduce.
    for (const char *file : {"BLACKKN.ARM", "ALDERIC.HER", "ORCCALL.SPL", "FLAMES.ITM", "TOWER.SIT"})
        QTest::newRow(file) << QString::fromLatin1(file) << ReadAll(QDir(kData).filePath(QString::fromLatin1(file)));
    // The editor reads nine characters of a level's spell name and saves them
    // unchanged, though its picker takes names of eight.
    QByteArray hero = ReadAll(QDir(kData).filePath(QStringLiteral("ALDERIC.HER")));
    // The ten bytes written at offset 1026 are nine letters and their zero, one letter more than
    // the picker allows; the round trip must keep all nine.
    hero.replace(1026, 10, QByteArray("FIREBALLS\0", 10));
    QTest::newRow("spell name of 9") << QStringLiteral("ALDERIC.HER") << hero;
}

// What check passes (links to records that are not there aside), show
// --json then build gives back byte for byte.
void RecordToolkitTest::jsonThenBuildGivesBackTheBytes()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    ScratchFolder folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("in")));
    WriteAll(folder.filePath(QStringLiteral("in/") + file), bytes);
    // A site file needs its name file beside it. It is written raw, so check finds the name it
    // expects and has no warning to give.
    if (file.endsWith(QLatin1String(".SIT")))
        WriteAll(folder.filePath(QStringLiteral("in/TOWER.TXT")), "Dark Tow\xEAr");
    const Run checked = Records({QStringLiteral("check"), QStringLiteral("in")}, folder.path());
    // Errors such as links to records that are missing are allowed here, but any warning fails the
    // test and prints check's output.
    QVERIFY2(!checked.out.contains(QLatin1String(": warning: ")), qPrintable(checked.out));

    const Run shown =
        Records({QStringLiteral("show"), QStringLiteral("--json"), QStringLiteral("in/") + file}, folder.path());
    QCOMPARE(shown.status, 0);
    // show's standard output becomes build's input unchanged.
    WriteAll(folder.filePath(QStringLiteral("record.json")), shown.out.toUtf8());
    const Run built =
        Records({QStringLiteral("build"), QStringLiteral("record.json"), QStringLiteral("-o"), file}, folder.path());
    QCOMPARE(built.err, QString());
    QCOMPARE(built.status, 0);
    // Byte for byte the same as the sample.
    QCOMPARE(ReadAll(folder.filePath(file)), bytes);
    if (file.endsWith(QLatin1String(".SIT")))
        QCOMPARE(ReadAll(folder.filePath(QStringLiteral("TOWER.TXT"))), QByteArray("Dark Tow\xEAr"));
}

void RecordToolkitTest::buildTakesTheRecordNameFromTheOutputPath()
{
    ScratchFolder folder;
    const Run shown = Records({QStringLiteral("show"), QStringLiteral("--json"), QStringLiteral("ALDERIC.HER")}, kData);
    WriteAll(folder.filePath(QStringLiteral("hero.json")), shown.out.toUtf8());
    // A lower-case extension is accepted, and the record name comes from the output path "Percy",
    // not from the JSON.
    const Run built = Records(
        {QStringLiteral("build"), QStringLiteral("hero.json"), QStringLiteral("-o"), QStringLiteral("Percy.her")},
        folder.path());
    QCOMPARE(built.status, 0);
    QByteArray expected = ReadAll(QDir(kData).filePath(QStringLiteral("ALDERIC.HER")));
    // Bytes 192 to 218 hold three nine-byte names, each padded with zeros: the record name alone
    // and then with m and with f added. "Percy" takes 5, 6 and 6 of the nine bytes: 9 + 9 + 9 =
    // 27.
    expected.replace(192, 27, QByteArray("Percy\0\0\0\0Percym\0\0\0Percyf\0\0\0", 27));
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("Percy.her"))), expected);
}

void RecordToolkitTest::buildGivesMissingFieldsTheirNewValues()
{
    ScratchFolder folder;
    // Only strength is given, so every other field must take the value a new record has.
    WriteAll(folder.filePath(QStringLiteral("army.json")), R"({"kind": "army", "fields": {"strength": 3}})");
    // A site given as an array that holds one record, which build also accepts.
    WriteAll(folder.filePath(QStringLiteral("site.json")), R"([{"kind": "site", "fields": {"name": "Keep"}}])");
    for (const auto &[json, output] : {std::pair{"army.json", "NEWONE.ARM"}, {"site.json", "KEEP.SIT"}}) {
        const Run built = Records(
            {QStringLiteral("build"), QString::fromLatin1(json), QStringLiteral("-o"), QString::fromLatin1(output)},
            folder.path());
        QCOMPARE(built.err, QString());
        QCOMPARE(built.status, 0);
    }
    ArmyRecord army;
    army.strength = 3;
    // Expected bytes come from encoding a default record with strength 3, named after the output.
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("NEWONE.ARM"))), AsBytes(ArmyCodec::Encode(army, "NEWONE")));
    SiteRecord site;
    site.name = "Keep";
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("KEEP.SIT"))), AsBytes(SiteCodec::Encode(site, "KEEP")));
    // The name file holds the site's name with no zero after it.
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("KEEP.TXT"))), QByteArray("Keep"));
}

void RecordToolkitTest::buildRefusesAndWritesNothing_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("refusal");
    const QString army = QStringLiteral("OUT.ARM");
    // A cut-off document. The refusal ends with the parser's reason, so only this prefix is
    // compared.
    QTest::newRow("not JSON") << QByteArray(R"({"kind": "army",)") << army << QStringLiteral("record.json: not JSON: ");
    // 1048577 spaces plus the 16-byte object make 1048593 bytes, one more than the 1048576 of 1 <<
    // 20 plus the object, and the refusal gives the exact size.
    QTest::newRow("too large") << QByteArray((1 << 20) + 1, ' ') + R"({"kind": "army"})" << army
                               << QStringLiteral("record.json: 1048593 bytes, too large for one record");
    // An array is accepted only when it holds exactly one record.
    QTest::newRow("two records") << QByteArray(R"([{"kind": "army"}, {"kind": "army"}])") << army
                                 << QStringLiteral("record.json: expected one record");
    QTest::newRow("null") << QByteArray("null") << army
                          << QStringLiteral("record.json: a JSON null, not a record: expected an object, or an array "
                                            "holding one");
    QTest::newRow("number") << QByteArray(" 5\n") << army
                            << QStringLiteral("record.json: a JSON number, not a record: expected an object, or an "
                                              "array holding one");
    // A key given twice is refused, and the message names its path.
    QTest::newRow("key twice") << QByteArray(R"({"kind": "army", "fields": {"strength": 3, "strength": 4}})") << army
                               << QStringLiteral("record.json: fields.strength: the key appears twice");
    // The escape spells the same key, so keys are compared after decoding. The path starts with
    // the array index.
    QTest::newRow("key twice, spelt apart")
        << QByteArray(R"([{"kind": "army", "fields": {"levels": [{}, {"xp": 3, "\u0078p": 4}]}, "kind": "x"}])") << army
        << QStringLiteral("record.json: [0].fields.levels[1].xp: the key appears twice");
    QStringList kinds;
    // The list of kinds comes from the format table itself, so this row follows whatever formats
    // exist.
    ForEachRecordFormat([&kinds](const auto &format) { kinds << QLatin1String(format.name); });
    QTest::newRow("unknown kind") << QByteArray(R"({"kind": "dragon"})") << army
                                  << "record.json: kind: expected one of " + kinds.join(QStringLiteral(", "));
    // For an unknown field the path starts at the field, with no "fields." before it.
    QTest::newRow("unknown field") << QByteArray(R"({"kind": "army", "fields": {"colour": "red"}})") << army
                                   << QStringLiteral("record.json: colour: no such field");
    QTest::newRow("unknown member") << QByteArray(R"({"kind": "spell", "fields": {"powerSlots": [{"colour": 1}]}})")
                                    << QStringLiteral("OUT.SPL")
                                    << QStringLiteral("record.json: powerSlots[0].colour: no such field");
    // Five entries where the list takes at most four.
    QTest::newRow("too many entries")
        << QByteArray(R"({"kind": "army", "fields": {"moveBonuses": ["Ice", "Fly", "None", "None", "None"]}})") << army
        << QStringLiteral("record.json: moveBonuses: 5 entries, at most 4");
    QTest::newRow("outside the range") << QByteArray(R"({"kind": "army", "fields": {"strength": 12}})") << army
                                       << QStringLiteral("record.json: strength: 12 is outside 1..9");
    // A number given as a string is refused, not converted.
    QTest::newRow("wrong type") << QByteArray(R"({"kind": "army", "fields": {"strength": "9"}})") << army
                                << QStringLiteral("record.json: strength: expected a whole number");
    // The list's items, in the order the message gives them.
    QTest::newRow("no list item")
        << QByteArray(R"({"kind": "army", "fields": {"race": "Pixie"}})") << army
        << QStringLiteral("record.json: race: expected one of None, Demon, Dragon, Dwarf, Elf, Gnoll, Human, Machine, "
                          "Monster, Orc, Undead");
    QTest::newRow("no power") << QByteArray(R"({"kind": "site", "fields": {"power": "Flying"}})")
                              << QStringLiteral("OUT.SIT")
                              << QStringLiteral("record.json: power: expected a power name such as \"None\" or "
                                                "\"Summon Army\"");
    // "Sixteen letters!" is 16 characters, one more than the 15 the name holds.
    QTest::newRow("text too long") << QByteArray(R"({"kind": "army", "fields": {"name": "Sixteen letters!"}})") << army
                                   << QStringLiteral("record.json: name: 16 characters, at most 15");
    // The escape is a Greek letter, which the Windows-1252 code page has no byte for.
    QTest::newRow("outside the code page")
        << QByteArray(R"({"kind": "army", "fields": {"name": "\u03A9"}})") << army
        << QStringLiteral("record.json: name: holds a character the Windows-1252 code page cannot store");
    QTest::newRow("zero character") << QByteArray(R"({"kind": "item", "fields": {"name": "Sword\u0000of Flames"}})")
                                    << QStringLiteral("OUT.ITM")
                                    << QStringLiteral(
                                           "record.json: name: holds a zero character, which ends a stored text");
    // A lone line break is refused, and the message shows both the text the editor would save and
    // the text given.
    QTest::newRow("lone line break")
        << QByteArray(R"({"kind": "army", "fields": {"description": "a\nb"}})") << army
        << QStringLiteral("record.json: description: the editor saves \"a\\r\\nb\" instead of \"a\\nb\"");
    QTest::newRow("spell name under another power")
        << QByteArray(R"({"kind": "hero", "fields": {"levels": [{"power": "Fear", "powerText": "CALL"}]}})")
        << QStringLiteral("OUT.HER")
        << QStringLiteral("record.json: levels[0].powerText: \"CALL\" is kept under a power other than \"Spell\"");
    // TOOLNAMELONG-style names: the record name here has 11 characters, more than 8, and the
    // message starts with the output path, not the JSON file.
    QTest::newRow("record name too long") << QByteArray(R"({"kind": "army"})") << QStringLiteral("TOOLONGNAME.ARM")
                                          << QStringLiteral("TOOLONGNAME.ARM: The filename length must be up to 8 "
                                                            "characters!");
    // Hero names allow one character fewer than other kinds.
    QTest::newRow("hero name of 8") << QByteArray(R"({"kind": "hero"})") << QStringLiteral("ABCDEFGH.HER")
                                    << QStringLiteral("ABCDEFGH.HER: The filename length must be up to 7 "
                                                      "characters!");
    QTest::newRow("extension of another kind") << QByteArray(R"({"kind": "army"})") << QStringLiteral("OUT.SPL")
                                               << QStringLiteral("OUT.SPL: army record files end in .ARM");
    // The line break in the name is printed as \n, and the expected text ends in a real line
    // break, so the message is checked through its end.
    QTest::newRow("a line break in the output's name")
        << QByteArray(R"({"kind": "army"})") << QStringLiteral("A\nB.SPL")
        << QStringLiteral("A\\nB.SPL: army record files end in .ARM\n");
    // Names the game's file system cannot hold.
    const struct {
        const char *output;
        const char *printed;
        const char *reason;
    } kGameRefuses[] = {
        {"lpt1.ARM", "lpt1.ARM", "\"lpt1\" names a device on the game's file system"},
        {" MILL.SIT", " MILL.SIT", "it begins with a space"},
        {"  .ARM", "  .ARM", "its record name is only spaces"},
        {".ARM", ".ARM", "its record name is empty"},
        {"A\tB.ARM", "A\\tB.ARM", "it holds a control character"},
    };
    // Outputs ending in .SIT get a site record and the others an army record, so the extension
    // matches the kind and only the file name is refused.
    for (const auto &refused : kGameRefuses) {
        const QString output = QString::fromLatin1(refused.output);
        QTest::newRow(refused.reason) << QStringLiteral(R"({"kind": "%1"})")
                                             .arg(output.endsWith(QLatin1String(".SIT")) ? QStringLiteral("site")
                                                                                         : QStringLiteral("army"))
                                             .toUtf8()
                                      << output
                                      << QStringLiteral("%1: the game cannot use this file name: %2\n")
                                             .arg(QLatin1String(refused.printed), QLatin1String(refused.reason));
    }
}

void RecordToolkitTest::buildRefusesAndWritesNothing()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, output);
    QFETCH(QString, refusal);
    ScratchFolder folder;
    WriteAll(folder.filePath(QStringLiteral("record.json")), json);
    // An existing output whose old bytes must survive every refusal.
    WriteAll(folder.filePath(output), "old bytes");
    const Run run =
        Records({QStringLiteral("build"), QStringLiteral("record.json"), QStringLiteral("-o"), output}, folder.path());
    QCOMPARE(run.status, 2);
    // Only contained, because some refusals end with text of their own, such as the parser's
    // reason.
    QVERIFY2(run.err.contains(QStringLiteral("vellgard-records: ") + refusal), qPrintable(run.err));
    QCOMPARE(run.out, QString());
    QCOMPARE(ReadAll(folder.filePath(output)), QByteArray("old bytes"));
    // Still just the two files, so no temporary or partial output was left.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void RecordToolkitTest::buildRefusesATooLargeJsonFromAPipe()
{
    ScratchFolder folder;
    QProcess process;
    process.setWorkingDirectory(folder.path());
    // Started directly so the test can write more than 1 MiB to its standard input. The input path
    // /dev/stdin is a pipe whose size is not known in advance.
    process.start(QStringLiteral(VELLGARD_RECORDS), {QStringLiteral("build"), QStringLiteral("/dev/stdin"),
                                                     QStringLiteral("-o"), QStringLiteral("OUT.ARM")});
    // A record padded with blanks, valid once cut at 1 MiB.
    process.write(R"({"kind": "army"})" + QByteArray((1 << 20) + 1, ' '));
    // Closing the write channel gives the tool end of input after the last byte.
    process.closeWriteChannel();
    // Up to a minute, to allow for the large write.
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 2);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             QStringLiteral("vellgard-records: /dev/stdin: more than 1048576 bytes, too large for one record\n"));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("OUT.ARM"))));
}

void RecordToolkitTest::buildSaysWhyItCannotWrite_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");
    QTest::newRow("a named pipe") << QByteArray(R"({"kind": "army"})") << QStringLiteral("PIPE.ARM")
                                  << QStringLiteral("PIPE.ARM: cannot write the file: Is a named pipe, not a file");
    // The site file is left as it was when its name file cannot be written.
    QTest::newRow("a site whose name file is a folder")
        << QByteArray(R"({"kind": "site"})") << QStringLiteral("KEEP.SIT")
        << QStringLiteral("./KEEP.TXT: cannot write the file: Is a folder, not a file");
}

void RecordToolkitTest::buildSaysWhyItCannotWrite()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, output);
    QFETCH(QString, error);
    ScratchFolder folder;
    WriteAll(folder.filePath(QStringLiteral("record.json")), json);
    // The site file exists with old bytes and its name file is a folder; other rows make the
    // output a named pipe.
    if (output.endsWith(QLatin1String(".SIT"))) {
        WriteAll(folder.filePath(output), "old bytes");
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("KEEP.TXT")));
    } else {
        QVERIFY(::mkfifo(QFile::encodeName(folder.filePath(output)).constData(), 0600) == 0);
    }
    // QDir::System makes the listing include the pipe, so anything added or removed would show.
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    const Run run =
        Records({QStringLiteral("build"), QStringLiteral("record.json"), QStringLiteral("-o"), output}, folder.path());
    QCOMPARE(run.status, 2);
    // Exactly one line on the error stream.
    QCOMPARE(run.err, QStringLiteral("vellgard-records: ") + error + QLatin1Char('\n'));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
    struct stat status {};
    QVERIFY(::stat(QFile::encodeName(folder.filePath(output)).constData(), &status) == 0);
    if (output.endsWith(QLatin1String(".SIT")))
        QCOMPARE(ReadAll(folder.filePath(output)), QByteArray("old bytes"));
    else
        QVERIFY(S_ISFIFO(status.st_mode));
}

void RecordToolkitTest::buildToAnUnwritableOutputLeavesNothing_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("asNobody");
    // The folder does not exist, so the tool can fail as the current user.
    QTest::newRow("missing folder") << QStringLiteral("missing/OUT.ARM") << false;
    // Root can write into any folder, so this row needs the tool to run as nobody.
    QTest::newRow("read-only folder") << QStringLiteral("locked/OUT.ARM") << true;
}

void RecordToolkitTest::buildToAnUnwritableOutputLeavesNothing()
{
    QFETCH(QString, output);
    QFETCH(bool, asNobody);
    // When the tool cannot run as nobody, a locked folder would still be writable and the row
    // cannot fail as it should.
    if (asNobody && !CanDropPrivileges())
        QSKIP("running as root without the right to become nobody, so every folder is writable");
    ScratchFolder folder;
    const QDir dir(folder.path());
    WriteAll(dir.filePath(QStringLiteral("record.json")), R"({"kind": "army"})");
    QVERIFY(dir.mkdir(QStringLiteral("locked")));
    // Mode 0755: everyone may enter and read, so the tool run as nobody can reach the output's
    // folder.
    const auto everyoneReads = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                               QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(dir.path(), everyoneReads));
    // Mode 0555 for "locked", so no file can be made in it.
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("locked")), everyoneReads & ~QFile::WriteOwner));
    const Run run = Records({QStringLiteral("build"), QStringLiteral("record.json"), QStringLiteral("-o"), output},
                            dir.path(), asNobody ? DropPrivileges : std::function<void()>());
    QCOMPARE(run.status, 2);
    // The system's reason may follow the message.
    QVERIFY2(run.err.startsWith(QStringLiteral("vellgard-records: %1: cannot write the file").arg(output)),
             qPrintable(run.err));
    QCOMPARE(run.out, QString());
    // Nothing new beside the input, hidden entries included.
    QCOMPARE(dir.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             (QStringList{"locked", "record.json"}));
    QVERIFY(
        QDir(dir.filePath(QStringLiteral("locked"))).isEmpty(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden));
}

void RecordToolkitTest::showSaysWhereAShortFileStops()
{
    ScratchFolder folder;
    // The first 230 bytes of a 252-byte army record.
    WriteAll(folder.filePath(QStringLiteral("SHORT.ARM")),
             ReadAll(QDir(kData).filePath(QStringLiteral("BLACKKN.ARM"))).left(230));
    // A short file is shown with status 0, but the listing says where the load stopped.
    const Run listing = Records({QStringLiteral("show"), QStringLiteral("SHORT.ARM")}, folder.path());
    QCOMPARE(listing.status, 0);
    const QStringList lines = listing.out.split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("SHORT.ARM: army record, 230 bytes"));
    QCOMPARE(lines.value(1), QStringLiteral("  the load stops at offset 230 (power), where the file ends: that field "
                                            "and the later ones show their New values"));
    // Fields before the cut keep the file's values.
    QVERIFY(lines.contains(QStringLiteral("   228  setup           9990")));
    // power, at offset 230 where the file ends, shows its New value.
    QVERIFY(lines.contains(QStringLiteral("   230  power           None")));

    const Run json =
        Records({QStringLiteral("show"), QStringLiteral("--json"), QStringLiteral("SHORT.ARM")}, folder.path());
    // JSON show prints an array even for one file, so the first element is the record.
    const QJsonObject record = QJsonDocument::fromJson(json.out.toUtf8()).array().first().toObject();
    QCOMPARE(record.value(QStringLiteral("stoppedAt")).toInt(), 230);
    QCOMPARE(record.value(QStringLiteral("fields")).toObject().value(QStringLiteral("power")).toString(),
             QStringLiteral("None"));
}

void RecordToolkitTest::showGoesOnPastFilesItCannotRead()
{
    // A missing file, a valid record and a file with no record extension.
    const Run run = Records({QStringLiteral("show"), QStringLiteral("missing.ARM"), QStringLiteral("BLACKKN.ARM"),
                             QStringLiteral("BLACKKN.ARM.txt")},
                            kData);
    // Status 2 because two of the three arguments failed, but the valid one was still shown.
    QCOMPARE(run.status, 2);
    // Standard output holds only the valid record's listing, matching its golden file.
    QCOMPARE(run.out, QString::fromUtf8(ReadAll(QDir(kData).filePath(QStringLiteral("BLACKKN.ARM.txt")))));
    QStringList extensions;
    // The extensions listed in the refusal come from the format table.
    ForEachRecordFormat([&extensions](const auto &format) { extensions << u'.' + format.fileType->extension; });
    QCOMPARE(run.err,
             QStringLiteral("vellgard-records: missing.ARM: cannot read the file: No such file or directory\n"
                            "vellgard-records: BLACKKN.ARM.txt: not a record file: its extension is none of ") +
                 extensions.join(QStringLiteral(", ")) + u'\n');
}

void RecordToolkitTest::checkReportsExactlyTheCraftedFindings()
{
    ScratchFolder folder;
    MakeCraftedFolder(QDir(folder.filePath(QStringLiteral("game"))));
    const Run run = Records({QStringLiteral("check"), QStringLiteral("game")}, folder.path());
    QCOMPARE(run.err, QString());
    // SkipEmptyParts drops the empty piece after the final line break.
    QCOMPARE(run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), kCraftedFindings);
    QCOMPARE(run.status, 2);

    const Run json =
        Records({QStringLiteral("check"), QStringLiteral("--json"), QStringLiteral("game")}, folder.path());
    QCOMPARE(json.status, 2);
    const QJsonObject report = QJsonDocument::fromJson(json.out.toUtf8()).object();
    // The JSON report counts files, errors and warnings as the text summary does.
    QCOMPARE(report.value(QStringLiteral("files")).toInt(), 9);
    QCOMPARE(report.value(QStringLiteral("errors")).toInt(), 4);
    QCOMPARE(report.value(QStringLiteral("warnings")).toInt(), 15);
    const QJsonArray findings = report.value(QStringLiteral("findings")).toArray();
    // The JSON lists findings only, so it holds one fewer item than the text lines, which end with
    // the summary.
    QCOMPARE(findings.size(), kCraftedFindings.size() - 1);
    // Index 10 is SHORT.ARM's error: after six findings for BAD.ARM, two for CALL.SPL, one for
    // LONG.ITM and one for RUINS.SIT.
    const QJsonObject stop = findings.at(10).toObject();
    QCOMPARE(stop.value(QStringLiteral("file")).toString(), QStringLiteral("game/SHORT.ARM"));
    QCOMPARE(stop.value(QStringLiteral("offset")).toInt(), 230);
    QCOMPARE(stop.value(QStringLiteral("severity")).toString(), QStringLiteral("error"));
    QCOMPARE(stop.value(QStringLiteral("field")).toString(), QStringLiteral("power"));
}

void RecordToolkitTest::checkExitStatusFollowsTheWorstFinding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("summary");
    // A sample army with nothing for check to find.
    const QByteArray knight = AsBytes(ArmyCodec::Encode(SampleArmy(), "KNIGHT"));
    QTest::newRow("nothing found") << knight << 0 << QStringLiteral("1 file checked: 0 errors, 0 warnings");
    // One byte after the record gives one warning and status 1.
    QTest::newRow("a warning") << knight + "x" << 1 << QStringLiteral("1 file checked: 0 errors, 1 warning");
    // A file cut at 100 bytes gives one error and status 2. The summary puts a singular count
    // without an s.
    QTest::newRow("an error") << knight.left(100) << 2 << QStringLiteral("1 file checked: 1 error, 0 warnings");
}

void RecordToolkitTest::checkExitStatusFollowsTheWorstFinding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, summary);
    ScratchFolder folder;
    WriteAll(folder.filePath(QStringLiteral("KNIGHT.ARM")), bytes);
    const Run run = Records({QStringLiteral("check"), QStringLiteral("KNIGHT.ARM")}, folder.path());
    QCOMPARE(run.status, status);
    QVERIFY2(run.out.endsWith(summary + QLatin1Char('\n')), qPrintable(run.out));
}

void RecordToolkitTest::checkGoesOnPastEntriesItCannotRead_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("asNobody");
    QTest::addColumn<QString>("finding");
    QTest::addColumn<int>("files");
    // A missing path given as an argument is not counted, so only KNIGHT.ARM makes up the one file
    // checked.
    QTest::newRow("missing path") << QStringLiteral("none.ARM") << false
                                  << QStringLiteral("game/none.ARM:0: error: no such file or folder") << 1;
    // A broken link is counted as a file, alongside KNIGHT.ARM.
    QTest::newRow("broken link") << QStringLiteral("GONE.ARM") << false
                                 << QStringLiteral("game/GONE.ARM:0: error: cannot read the file: No such file or "
                                                   "directory")
                                 << 2;
    QTest::newRow("pipe") << QStringLiteral("PIPE.ARM") << false
                          << QStringLiteral("game/PIPE.ARM:0: error: not a regular file") << 2;
    QTest::newRow("file without permission") << QStringLiteral("LOCKED.ARM") << true
                                             << QStringLiteral("game/LOCKED.ARM:0: error: cannot read the file: "
                                                               "Permission denied")
                                             << 2;
    // An unreadable folder is not counted, and INNER.ARM inside it is never reached.
    QTest::newRow("folder without permission")
        << QStringLiteral("locked") << true << QStringLiteral("game/locked:0: error: cannot read the folder") << 1;
}

void RecordToolkitTest::checkGoesOnPastEntriesItCannotRead()
{
    QFETCH(QString, entry);
    QFETCH(bool, asNobody);
    QFETCH(QString, finding);
    QFETCH(int, files);
    if (asNobody && !CanDropPrivileges())
        QSKIP("running as root without the right to become nobody, so every entry is readable");
    ScratchFolder folder;
    QDir game(folder.filePath(QStringLiteral("game")));
    QVERIFY(game.mkpath(QStringLiteral(".")));
    WriteAll(game.filePath(QStringLiteral("KNIGHT.ARM")), AsBytes(ArmyCodec::Encode(SampleArmy(), "KNIGHT")));
    const QString entryPath = game.filePath(entry);
    QStringList arguments{QStringLiteral("check"), QStringLiteral("game")};
    // The missing path has to be given by name, since walking the folder would never find it.
    if (entry == QLatin1String("none.ARM")) {
        arguments =
            QStringList{QStringLiteral("check"), QStringLiteral("game/none.ARM"), QStringLiteral("game/KNIGHT.ARM")};
    } else if (entry == QLatin1String("GONE.ARM")) {
        // The link's target gone-target is never created.
        QVERIFY(QFile::link(game.filePath(QStringLiteral("gone-target")), entryPath));
    } else if (entry == QLatin1String("PIPE.ARM")) {
        // Opening a pipe for reading waits for a writer that never comes.
        QCOMPARE(mkfifo(QFile::encodeName(entryPath).constData(), 0644), 0);
        // show must also refuse the pipe instead of waiting on it.
        const Run shown = Records({QStringLiteral("show"), QStringLiteral("game/PIPE.ARM")}, folder.path());
        QCOMPARE(shown.err, QStringLiteral("vellgard-records: game/PIPE.ARM: not a regular file\n"));
    } else if (entry == QLatin1String("LOCKED.ARM")) {
        WriteAll(entryPath, AsBytes(ArmyCodec::Encode(SampleArmy(), "LOCKED")));
        // Mode 0, so nobody but root could read the file.
        QVERIFY(QFile::setPermissions(entryPath, {}));
    } else {
        // A folder holding a valid record, which then loses every permission bit.
        QVERIFY(game.mkpath(entry));
        WriteAll(QDir(entryPath).filePath(QStringLiteral("INNER.ARM")),
                 AsBytes(ArmyCodec::Encode(SampleArmy(), "INNER")));
        QVERIFY(QFile::setPermissions(entryPath, {}));
    }
    // Whoever runs the tool may enter the temporary folder and read the rest.
    const auto everyoneReads = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                               QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    // The folder above game must be enterable too, or the tool run as nobody could not reach game
    // at all.
    QVERIFY(QFile::setPermissions(folder.path(), everyoneReads));
    QVERIFY(QFile::setPermissions(game.path(), everyoneReads));

    const Run run = Records(arguments, folder.path(), asNobody ? DropPrivileges : std::function<void()>());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList{finding,
                          QStringLiteral("%1 checked: 1 error, 0 warnings")
                              .arg(files == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(files))}));
    QCOMPARE(run.status, 2);
    // Gives the locked entry its permissions back so the scratch folder can be deleted, including
    // INNER.ARM inside the locked folder.
    QFile::setPermissions(entryPath, everyoneReads);
}

void RecordToolkitTest::fileNamesAreEscapedReadAndWeighed_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("findings");
    QTest::addColumn<QString>("printedName");
    // Rows cut to 100 bytes expect this error after their name finding.
    const QString cutShort = QStringLiteral(":153: error: medalChance: the file ends after 100 bytes of the record's "
                                            "252 bytes; the editor's load stops here");
    // "refused" marks names the editor would not save; "gameRefuses" marks names the editor saves
    // but the game cannot use.
    const QString refused = QStringLiteral(":0: warning: the editor refuses this file name: ");
    const QString gameRefuses = QStringLiteral(":0: warning: the game cannot use this file name: ");
    const QString control = gameRefuses + QStringLiteral("it holds a control character");
    // The file's record name matches its path, so only the line break is reported, and it is
    // printed escaped.
    QTest::newRow("line break") << QByteArray("A\nB.ARM") << AsBytes(ArmyCodec::Encode(SampleArmy(), "A\nB")).left(100)
                                << QStringList{control, cutShort} << QStringLiteral("A\\nB.ARM");
    QTest::newRow("escape sequence") << QByteArray("\x1b[1mX.ARM")
                                     << AsBytes(ArmyCodec::Encode(SampleArmy(), "\x1b[1mX")).left(100)
                                     << QStringList{control, cutShort} << QStringLiteral("\\u001b[1mX.ARM");
    // The backslash is printed doubled, and it is reported as a character the game's file system
    // keeps for itself.
    QTest::newRow("backslash") << QByteArray("A\\B.ARM") << AsBytes(ArmyCodec::Encode(SampleArmy(), "B")).left(100)
                               << QStringList{gameRefuses + QStringLiteral("it holds one of < > : \" \\ | ? *, which "
                                                                           "the game's file system keeps for itself"),
                                              cutShort}
                               << QStringLiteral("A\\\\B.ARM");
    // The two raw bytes are no valid UTF-8; the name is printed as \xff\xfe and the file is still
    // read.
    QTest::newRow("not UTF-8") << QByteArray("\xff\xfe.ARM") << AsBytes(ArmyCodec::Encode(SampleArmy(), "\xff\xfe"))
                               << QStringList{refused + QStringLiteral("The filename can only hold characters of the "
                                                                       "Western European (Windows-1252) code page!")}
                               << QStringLiteral("\\xff\\xfe.ARM");
    // The editor stores no more than the field holds, so the file's cut name
    // matches the cut name of its path; the name itself is what is wrong.
    QTest::newRow("army name of 16") << QByteArray("ABCDEFGHIJKLMNOP.ARM")
                                     << AsBytes(ArmyCodec::Encode(SampleArmy(), "ABCDEFGH"))
                                     << QStringList{refused +
                                                    QStringLiteral("The filename length must be up to 8 characters!")}
                                     << QStringLiteral("ABCDEFGHIJKLMNOP.ARM");
    // Eight characters for a hero, one more than the seven allowed; the stored name is cut to
    // seven, so only the name itself is reported.
    QTest::newRow("hero name of 8") << QByteArray("ABCDEFGH.HER") << AsBytes(HeroCodec::Encode(HeroRecord(), "ABCDEFG"))
                                    << QStringList{refused +
                                                   QStringLiteral("The filename length must be up to 7 characters!")}
                                    << QStringLiteral("ABCDEFGH.HER");
    // A default spell record, with no record name given to the encoder.
    QTest::newRow("spell name of 9") << QByteArray("ABCDEFGHI.SPL") << AsBytes(SpellCodec::Encode(SpellRecord()))
                                     << QStringList{refused +
                                                    QStringLiteral("The filename length must be up to 8 characters!")}
                                     << QStringLiteral("ABCDEFGHI.SPL");
    // Names the editor saves but the game's file system cannot hold.
    QTest::newRow("a device's name") << QByteArray("Con.ARM") << AsBytes(ArmyCodec::Encode(SampleArmy(), "Con"))
                                     << QStringList{gameRefuses + QStringLiteral("\"Con\" names a device on the "
                                                                                 "game's file system")}
                                     << QStringLiteral("Con.ARM");
    QTest::newRow("a leading space") << QByteArray(" ORCS.ARM") << AsBytes(ArmyCodec::Encode(SampleArmy(), " ORCS"))
                                     << QStringList{gameRefuses + QStringLiteral("it begins with a space")}
                                     << QStringLiteral(" ORCS.ARM");
    // Only the extension, so the record name is empty.
    QTest::newRow("no record name") << QByteArray(".ARM") << AsBytes(ArmyCodec::Encode(SampleArmy(), ""))
                                    << QStringList{gameRefuses + QStringLiteral("its record name is empty")}
                                    << QStringLiteral(".ARM");
}

// A name is printed with its control characters, backslashes and bytes
// that are no UTF-8 escaped, as texts are; a file is read whatever its name,
// a name the editor would refuse is reported instead of compared, and a
// name the game cannot use is reported.
void RecordToolkitTest::fileNamesAreEscapedReadAndWeighed()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, findings);
    QFETCH(QString, printedName);
    ScratchFolder folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("game")));
    // The name's bytes go to the file system as they are, with no conversion, so names that are no
    // valid UTF-8 can be made.
    QVERIFY(WriteAllAtRawPath(QFile::encodeName(folder.filePath(QStringLiteral("game/"))) + name, bytes));

    const Run checked = Records({QStringLiteral("check"), QStringLiteral("game")}, folder.path());
    QCOMPARE(checked.err, QString());
    QStringList expected;
    for (const QString &finding : findings)
        expected << QStringLiteral("game/") + printedName + finding;
    // Errors are counted by their marker and everything else is a warning; the summary gets an s
    // except where a count is 1.
    const qsizetype errors = findings.filter(QStringLiteral(": error: ")).size();
    const qsizetype warnings = findings.size() - errors;
    expected << QStringLiteral("1 file checked: %1 error%2, %3 warning%4")
                    .arg(errors)
                    .arg(errors == 1 ? QString() : QStringLiteral("s"))
                    .arg(warnings)
                    .arg(warnings == 1 ? QString() : QStringLiteral("s"));
    QCOMPARE(checked.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);

    // Raw arguments carry the name's bytes unchanged, the same way the file was made.
    const Run shown = RecordsWithRawArguments({"show", "game/" + name}, folder.path());
    QCOMPARE(shown.err, QString());
    QCOMPARE(shown.status, 0);
    // Only the start of the output is compared: the listing has to begin with the escaped name.
    QVERIFY2(shown.out.startsWith(QStringLiteral("game/%1: ").arg(printedName)), qPrintable(shown.out));

    // JSON carries the name as it is, escaped as JSON escapes it; a stray
    // byte as a lone surrogate (U+DC80 + the byte - 0x80), as Python's
    // "surrogateescape" carries it.
    const Run json = RecordsWithRawArguments({"check", "--json", "game"}, folder.path());
    const QJsonObject report = QJsonDocument::fromJson(json.out.toUtf8()).object();
    const QString file =
        report.value(QStringLiteral("findings")).toArray().first().toObject().value(QStringLiteral("file")).toString();
    // A valid UTF-8 name comes back as it is.
    if (QUtf8StringView(name).isValidUtf8()) {
        QCOMPARE(file, QStringLiteral("game/") + QString::fromUtf8(name));
    } else {
        QVERIFY2(json.out.contains(QLatin1String("\"game/\\udcff\\udcfe.ARM\"")), qPrintable(json.out));
        QCOMPARE(file, QStringLiteral("game/") + QChar(0xDCFF) + QChar(0xDCFE) + QStringLiteral(".ARM"));
    }
}

void RecordToolkitTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // Help prints usage to standard output; only one of its lines is looked for.
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0
                          << QStringLiteral("  show [--json | --csv] FILE...") << QString();
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0 << QStringLiteral("vellgard-records 1.0")
                             << QString();
    // The message lists every command the tool knows.
    QTest::newRow("no command")
        << QStringList() << 2 << QString()
        << QStringLiteral("no command given: show, check, build, export, import, set, diff, links (see --help)");
    QTest::newRow("unknown command") << QStringList{QStringLiteral("frobnicate")} << 2 << QString()
                                     << QStringLiteral("unknown command \"frobnicate\"");
    QTest::newRow("json and csv") << QStringList{QStringLiteral("show"), QStringLiteral("--json"),
                                                 QStringLiteral("--csv"), QStringLiteral("BLACKKN.ARM")}
                                  << 2 << QString() << QStringLiteral("show takes --json or --csv, not both");
    // A JSON file that is not there, so that nothing lands in the data folder.
    QTest::newRow("output twice") << QStringList{QStringLiteral("build"), QStringLiteral("none.json"),
                                                 QStringLiteral("-o"),    QStringLiteral("A.ARM"),
                                                 QStringLiteral("-o"),    QStringLiteral("B.ARM")}
                                  << 2 << QString() << QStringLiteral("build takes one -o");
    // An input without -o is refused before anything is read.
    QTest::newRow("build without output") << QStringList{QStringLiteral("build"), QStringLiteral("BLACKKN.ARM.json")}
                                          << 2 << QString() << QStringLiteral("build needs one JSON file and -o OUT");
    // CSV needs one kind of file, and the message names both kinds it was given.
    QTest::newRow("csv of two kinds") << QStringList{QStringLiteral("show"), QStringLiteral("--csv"),
                                                     QStringLiteral("BLACKKN.ARM"), QStringLiteral("ORCCALL.SPL")}
                                      << 2 << QString()
                                      << QStringLiteral("--csv takes files of one kind, but these are of the kinds "
                                                        "army, spell");
}

void RecordToolkitTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // Every row runs in the data folder, relying on refusals that happen before anything is
    // written.
    const Run run = Records(arguments, kData);
    QCOMPARE(run.status, status);
    // An empty expected text means the stream must be empty; any other text only has to appear
    // somewhere in it.
    QVERIFY2(out.isEmpty() ? run.out.isEmpty() : run.out.contains(out), qPrintable(run.out));
    QVERIFY2(err.isEmpty() ? run.err.isEmpty() : run.err.contains(err), qPrintable(run.err));
}

// QTEST_GUILESS_MAIN builds only a QCoreApplication, since the tool runs in its own process and no
// window is needed.
QTEST_GUILESS_MAIN(RecordToolkitTest)
#include "test_record_toolkit.moc"
