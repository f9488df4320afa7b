/*
 * Compares the engine's folder scan with what the records toolkit prints for the same folder, and
 * checks two further things about the scan. A crafted folder gains a named pipe and a subfolder
 * nobody can read. The toolkit's check --json and links commands run over it without privileges,
 * and their output is parsed into findings by file and outgoing links by record. DifferencesFrom
 * then walks the scan's rows in a forked child that has also dropped privileges, taking each row's
 * entries out of both maps so that leftovers show paths only the toolkit saw. Other tests rescan
 * one rewritten file against its row in the folder, and stop a walk early through a shared atomic
 * flag.
 */
#include "mod/mod_scan.h"
#include "support/army_samples.h"
#include "support/byte_buffers.h"
#include "support/crafted_folder.h"
#include "support/spell_samples.h"
#include "support/toolkit_runs.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

// The engine's scan of a folder against what vellgard-records check --json
// and links print for it: the mod browser shows the scan's rows, so its
// findings and links are the toolkit's.

namespace {

// Owner may read, write and list; group and others may read and list. Runs that have dropped
// privileges can then walk into the folders, and the locked folder can be reopened so the
// temporary folder can be removed.
const auto kEveryoneReads = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

// The crafted folder, with a special file and a folder that cannot be read
// besides: a finding of every sort check reports, links found and missing.
void MakeModFolder(const QDir &game)
{
    MakeCraftedFolder(game);
    // Opening a pipe for reading waits for a writer that never comes.
    QCOMPARE(mkfifo(QFile::encodeName(game.filePath(QStringLiteral("PIPE.ITM"))).constData(), 0644), 0);
    // INNER.ARM is written before the folder is locked, so a record sits where the scan cannot
    // list it.
    QVERIFY(game.mkpath(QStringLiteral("locked")));
    WriteAll(game.filePath(QStringLiteral("locked/INNER.ARM")), AsBytes(ArmyCodec::Encode(SampleArmy(), "INNER")));
    // An empty permission set takes every right away, even the owner's; each test reopens the
    // folder with kEveryoneReads at its end.
    QVERIFY(QFile::setPermissions(game.filePath(QStringLiteral("locked")), {}));
}

// check --json's findings by file, in the order it prints them.
QMap<QString, std::vector<Finding>> FindingsByFile(const QJsonArray &findings)
{
    // QMap keys each file once, and push_back keeps that file's findings in the order check
    // printed them.
    QMap<QString, std::vector<Finding>> byFile;
    for (const QJsonValue &value : findings) {
        const QJsonObject finding = value.toObject();
        // The brace list fills offset, severity, field and message in that order. Any severity
        // other than "error" becomes a warning.
        byFile[finding.value(QStringLiteral("file")).toString()].push_back(
            {static_cast<std::size_t>(finding.value(QStringLiteral("offset")).toInt()),
             finding.value(QStringLiteral("severity")).toString() == QLatin1String("error") ? Severity::Error
                                                                                            : Severity::Warning,
             finding.value(QStringLiteral("field")).toString(), finding.value(QStringLiteral("message")).toString()});
    }
    return byFile;
}

// The outgoing lines of links' listing by record: "  field -> target", with
// " (missing)" after a missing target.
QMap<QString, std::vector<RecordLink>> OutgoingLinks(const QString &listing)
{
    // A line without two leading spaces names a record, and the indented lines after it are that
    // record's links.
    QMap<QString, std::vector<RecordLink>> byRecord;
    QString record;
    for (const QString &line : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.startsWith(QLatin1String("  "))) {
            // The whole header line becomes the key, so it must match ScannedRecord::path exactly
            // for DifferencesFrom's take to find it.
            record = line;
            continue;
        }
        // Indented lines without " -> " are not links and are skipped.
        const qsizetype arrow = line.indexOf(QLatin1String(" -> "));
        if (arrow < 0)
            continue;
        // The 4 skips " -> " itself.
        QString target = line.mid(arrow + 4);
        const bool missing = target.endsWith(QLatin1String(" (missing)"));
        // Ten is the length of " (missing)". For example, "  powerSlots[0].summonArmy ->
        // /g/KNIGHT.ARM (missing)" gives the field "powerSlots[0].summonArmy", the target
        // "/g/KNIGHT.ARM" and missing set to true.
        if (missing)
            target.chop(10);
        // mid(2, arrow - 2) drops the two spaces of indentation. Links are later compared through
        // Described, which prints only field, target and missing.
        byRecord[record].push_back({line.mid(2, arrow - 2), 0, target, missing});
    }
    return byRecord;
}

// Turns findings into "offset: severity: field: message" lines, so both sides of a difference can
// be read in the failure text.
QString Described(const std::vector<Finding> &findings)
{
    QStringList lines;
    for (const Finding &finding : findings)
        lines << QStringLiteral("%1: %2: %3: %4")
                     .arg(finding.offset)
                     .arg(SeverityText(finding.severity), finding.field, finding.message);
    return lines.join(QLatin1Char('\n'));
}

// Turns links into "field -> target" lines, with " (missing)" added after a missing target. This
// text is also what the link comparison checks, so any other member of RecordLink does not take
// part.
QString Described(const std::vector<RecordLink> &links)
{
    QStringList lines;
    for (const RecordLink &link : links)
        lines << QStringLiteral("%1 -> %2%3").arg(link.field, link.target, link.missing ? " (missing)" : "");
    return lines.join(QLatin1Char('\n'));
}

// The toolkit's findings and links for the scan's rows: the rows' own
// findings in check's order, their outgoing links as links prints them.
// Empty when every row agrees; otherwise what differs.
QString DifferencesFrom(const std::vector<ScannedRecord> &rows, const QJsonObject &check, const QString &links)
{
    QStringList differences;
    QMap<QString, std::vector<Finding>> findings = FindingsByFile(check.value(QStringLiteral("findings")).toArray());
    QMap<QString, std::vector<RecordLink>> outgoing = OutgoingLinks(links);
    int files = 0;
    for (const ScannedRecord &row : rows) {
        // Only rows with a kind count as record files, to match check's "files" total.
        files += row.kind ? 1 : 0;
        // take removes the entry, so any keys still left after the loop are paths with no row. A
        // row that check never named gets an empty vector, which matches a row with no findings.
        const std::vector<Finding> printed = findings.take(row.path);
        // The vectors are compared element by element, so the same findings in another order count
        // as a difference.
        if (row.findings != printed)
            differences << QStringLiteral("%1: findings\n%2\nwhere check prints\n%3")
                               .arg(row.path, Described(row.findings), Described(printed));
        const std::vector<RecordLink> listed = outgoing.take(row.path);
        if (Described(row.links) != Described(listed))
            differences << QStringLiteral("%1: links\n%2\nwhere links lists\n%3")
                               .arg(row.path, Described(row.links), Described(listed));
    }
    // Too many or too few record rows shows up here, even when every row's findings and links
    // agree.
    if (files != check.value(QStringLiteral("files")).toInt())
        differences << QStringLiteral("%1 record files where check counts %2")
                           .arg(files)
                           .arg(check.value(QStringLiteral("files")).toInt());
    // These are paths check reported or links listed that the scan never delivered.
    for (const QString &path : findings.keys())
        differences << path + QStringLiteral(": check reports it, the scan gives no row");
    for (const QString &path : outgoing.keys())
        differences << path + QStringLiteral(": links lists it, the scan gives no row");
    return differences.join(QLatin1Char('\n'));
}

// Runs the check in a child that has given up root's right to read every
// folder, as the toolkit's runs do; the child's exit status says whether it
// held, what differs goes to standard error.
int InChildAsNobody(const std::function<QString()> &differences)
{
    // The fork keeps the parent's rights untouched, so the parent can still reopen the locked
    // folder afterwards.
    const pid_t child = fork();
    if (child == 0) {
        // Only the child becomes unprivileged, so the locked folder stays unreadable to the scan
        // just as it is to the toolkit's runs.
        DropPrivileges();
        const QString found = differences();
        if (!found.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(found));
        // _exit skips atexit handlers and static destructors, so the child does not tear down
        // state it shares with the parent's test run.
        _exit(found.isEmpty() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal gives -1, which fails the comparison with 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Collects the rows in the order ScanFolder hands them to the callback.
std::vector<ScannedRecord> ScannedRows(const QString &folder)
{
    std::vector<ScannedRecord> rows;
    ScanFolder(folder, [&rows](ScannedRecord &&row) { rows.push_back(std::move(row)); });
    return rows;
}

// Linear search that returns the first row with that path, or nullptr when there is none.
const ScannedRecord *RowOf(const std::vector<ScannedRecord> &rows, const QString &path)
{
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const ScannedRecord &each) { return each.path == path; });
    return row == rows.end() ? nullptr : &*row;
}

} // namespace

class ModScanTest : public QObject {
    Q_OBJECT
private slots:
    void rowsAreWhatCheckAndLinksPrint();
    void aRecordScannedAgainIsItsRowOfTheFolder_data();
    void aRecordScannedAgainIsItsRowOfTheFolder();
    void stopEndsTheWalk();
};

void ModScanTest::rowsAreWhatCheckAndLinksPrint()
{
    // Root that cannot drop privileges would read the locked folder, so there would be no "cannot
    // read" finding to compare.
    if (!CanDropPrivileges())
        QSKIP("running as root without the right to become nobody, so every folder is readable");
    QTemporaryDir folder;
    const QString game = folder.filePath(QStringLiteral("game"));
    MakeModFolder(QDir(game));
    // Both levels are opened so the unprivileged runs can reach game; locked keeps its empty
    // permissions.
    QVERIFY(QFile::setPermissions(folder.path(), kEveryoneReads));
    QVERIFY(QFile::setPermissions(game, kEveryoneReads));

    const Run check = Records({QStringLiteral("check"), QStringLiteral("--json"), game}, folder.path(), DropPrivileges);
    const Run links = Records({QStringLiteral("links"), game}, folder.path(), DropPrivileges);
    QCOMPARE(check.status, 2);
    QCOMPARE(links.status, 2);
    // Every sort of finding is there to be compared.
    for (const char *expected :
         {"the file ends after 230 bytes", "the file holds the record name \\\"OLDNAME\\\"", "200 is outside 1..9",
          "its control's range", "no army file \\\"DRAGONS.ARM\\\"", "no spell file \\\"GHOSTS.SPL\\\"",
          "no site name file \\\"TOWER.TXT\\\"", "not a regular file", "cannot read the folder"})
        QVERIFY2(check.out.contains(QLatin1String(expected)), expected);
    // This checks that links prints found targets as full paths under game, since OutgoingLinks
    // keeps targets as printed.
    QVERIFY2(links.out.contains(QStringLiteral("  powerSlots[0].summonArmy -> %1/KNIGHT.ARM\n").arg(game)),
             qPrintable(links.out));
    const QJsonObject report = QJsonDocument::fromJson(check.out.toUtf8()).object();

    // The scan runs under the same rights as the toolkit, so the unreadable folder and the pipe
    // fare alike on both sides.
    QCOMPARE(InChildAsNobody([&] { return DifferencesFrom(ScannedRows(game), report, links.out); }), 0);
    // This reopens the folder only after the child has finished, since the scan needed it locked.
    QFile::setPermissions(QDir(game).filePath(QStringLiteral("locked")), kEveryoneReads);
}

void ModScanTest::aRecordScannedAgainIsItsRowOfTheFolder_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    SpellRecord spell = SampleSpell();
    // The spell's first summon now names an army file that does not exist, so its row gains a
    // missing link.
    spell.powerSlots[0].summonArmy = "GONE";
    QTest::newRow("a spell saved with a summon of a missing army")
        << QStringLiteral("CALL.SPL") << AsBytes(SpellCodec::Encode(spell));
    QTest::newRow("a short army made whole")
        << QStringLiteral("SHORT.ARM") << AsBytes(ArmyCodec::Encode(SampleArmy(), "SHORT"));
    // The record name "OLD" does not match the file name NEW.
    QTest::newRow("a new record") << QStringLiteral("NEW.ARM") << AsBytes(ArmyCodec::Encode(SampleArmy(), "OLD"));
}

void ModScanTest::aRecordScannedAgainIsItsRowOfTheFolder()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    const QDir game(folder.filePath(QStringLiteral("game")));
    MakeModFolder(game);
    const QString path = game.filePath(file);
    // The rows are taken before the write, so the test can show that the rescan reflects the new
    // bytes.
    const std::vector<ScannedRecord> before = ScannedRows(game.path());
    WriteAll(path, bytes);

    const ScannedRecord scanned = RecordScanner().Scan(path);
    const std::vector<ScannedRecord> after = ScannedRows(game.path());
    const ScannedRecord *row = RowOf(after, path);
    QVERIFY(row);
    // A single-file Scan must give exactly the row the folder walk gives for that path.
    QVERIFY(scanned == *row);
    // The path either had no row before or its old row differs, so the equality above is not true
    // by default.
    QVERIFY(!RowOf(before, path) || !(*RowOf(before, path) == scanned));
    QCOMPARE(scanned.kind, std::optional<std::size_t>(KindIndexOfPath(path)));
    QVERIFY(scanned.read);
    QFile::setPermissions(game.filePath(QStringLiteral("locked")), kEveryoneReads);
}

void ModScanTest::stopEndsTheWalk()
{
    QTemporaryDir folder;
    const QDir game(folder.filePath(QStringLiteral("game")));
    QVERIFY(game.mkpath(QStringLiteral("inner")));
    // arg(i, 2, 10, '0') pads to two digits, so the names run A00.ARM to A19.ARM.
    for (int i = 0; i < 20; ++i)
        WriteAll(game.filePath(QStringLiteral("inner/A%1.ARM").arg(i, 2, 10, QLatin1Char('0'))),
                 AsBytes(ArmyCodec::Encode(SampleArmy(), "A")));
    const auto rowsUntil = [&](int stopAfter) {
        // When stopAfter is 0 the flag is already set, so no row is delivered.
        std::atomic<bool> stop = stopAfter == 0;
        int rows = 0;
        ScanFolder(
            game.path(),
            [&](ScannedRecord &&) {
                // With -1 the count starts at 1 and never equals it, so the walk runs through all
                // 20 files. With 3 the flag is set inside the third callback, and getting exactly
                // 3 shows the scan checks the flag before each further row.
                if (++rows == stopAfter)
                    stop = true;
            },
            &stop);
        return rows;
    };
    QCOMPARE(rowsUntil(-1), 20);
    QCOMPARE(rowsUntil(3), 3);
    QCOMPARE(rowsUntil(0), 0);
}

QTEST_GUILESS_MAIN(ModScanTest)
#include "test_mod_scan.moc"
