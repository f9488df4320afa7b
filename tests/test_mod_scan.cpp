#include "mod/mod_scan.h"
#include "support/army_samples.h"
#include "support/byte_buffers.h"
#include "support/hero_samples.h"
#include "support/site_samples.h"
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

const auto kEveryoneReads = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

// A folder with a finding of every sort check reports, links found and
// missing both ways, a special file and a folder that cannot be read.
void MakeModFolder(const QDir &game)
{
    QVERIFY(game.mkpath(QStringLiteral("sub")));
    QVERIFY(game.mkpath(QStringLiteral("locked")));
    WriteAll(game.filePath(QStringLiteral("KNIGHT.ARM")), AsBytes(EncodeArmy(SampleArmy(), "KNIGHT")));
    WriteAll(game.filePath(QStringLiteral("sub/lower.arm")), AsBytes(EncodeArmy(SampleArmy(), "LOWER")));
    WriteAll(game.filePath(QStringLiteral("SHORT.ARM")), AsBytes(EncodeArmy(SampleArmy(), "SHORT")).left(230));
    WriteAll(game.filePath(QStringLiteral("WRONG.ARM")), AsBytes(EncodeArmy(SampleArmy(), "OTHER")));
    QByteArray strong = AsBytes(EncodeArmy(SampleArmy(), "STRONG"));
    strong[154] = char(200);
    WriteAll(game.filePath(QStringLiteral("STRONG.ARM")), strong);

    SpellRecord spell = SampleSpell();
    spell.powerSlots[0].summonArmy = "knight";
    spell.powerSlots[3].summonArmy = "GHOSTS";
    WriteAll(game.filePath(QStringLiteral("CALL.SPL")), AsBytes(EncodeSpell(spell)));

    HeroRecord hero;
    hero.levels[0].power = vellgard::PowerByName::Named("Spell");
    hero.levels[0].powerText = "call";
    hero.levels[3].power = vellgard::PowerByName::Named("Spell");
    hero.levels[3].powerText = "NOSPELL";
    WriteAll(game.filePath(QStringLiteral("SIR.HER")), AsBytes(EncodeHero(hero, "SIR")));

    WriteAll(game.filePath(QStringLiteral("RUINS.SIT")), AsBytes(EncodeSite(SampleSite(), "RUINS")));
    WriteAll(game.filePath(QStringLiteral("RUINS.TXT")), QByteArray(SampleSite().name.c_str()));
    WriteAll(game.filePath(QStringLiteral("TOWER.SIT")), AsBytes(EncodeSite(SampleSite(), "TOWER")));
    // Opening a pipe for reading waits for a writer that never comes.
    QCOMPARE(mkfifo(QFile::encodeName(game.filePath(QStringLiteral("PIPE.ITM"))).constData(), 0644), 0);
    WriteAll(game.filePath(QStringLiteral("locked/INNER.ARM")), AsBytes(EncodeArmy(SampleArmy(), "INNER")));
    QVERIFY(QFile::setPermissions(game.filePath(QStringLiteral("locked")), {}));
}

// check --json's findings by file, in the order it prints them.
QMap<QString, std::vector<Finding>> FindingsByFile(const QJsonArray &findings)
{
    QMap<QString, std::vector<Finding>> byFile;
    for (const QJsonValue &value : findings) {
        const QJsonObject finding = value.toObject();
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
    QMap<QString, std::vector<RecordLink>> byRecord;
    QString record;
    for (const QString &line : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.startsWith(QLatin1String("  "))) {
            record = line;
            continue;
        }
        const qsizetype arrow = line.indexOf(QLatin1String(" -> "));
        if (arrow < 0)
            continue;
        QString target = line.mid(arrow + 4);
        const bool missing = target.endsWith(QLatin1String(" (missing)"));
        if (missing)
            target.chop(10);
        byRecord[record].push_back({line.mid(2, arrow - 2), 0, target, missing});
    }
    return byRecord;
}

QString Described(const std::vector<Finding> &findings)
{
    QStringList lines;
    for (const Finding &finding : findings)
        lines << QStringLiteral("%1: %2: %3: %4")
                     .arg(finding.offset)
                     .arg(SeverityText(finding.severity), finding.field, finding.message);
    return lines.join(QLatin1Char('\n'));
}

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
        files += row.kind ? 1 : 0;
        const std::vector<Finding> printed = findings.take(row.path);
        if (row.findings != printed)
            differences << QStringLiteral("%1: findings\n%2\nwhere check prints\n%3")
                               .arg(row.path, Described(row.findings), Described(printed));
        const std::vector<RecordLink> listed = outgoing.take(row.path);
        if (Described(row.links) != Described(listed))
            differences << QStringLiteral("%1: links\n%2\nwhere links lists\n%3")
                               .arg(row.path, Described(row.links), Described(listed));
    }
    if (files != check.value(QStringLiteral("files")).toInt())
        differences << QStringLiteral("%1 record files where check counts %2")
                           .arg(files)
                           .arg(check.value(QStringLiteral("files")).toInt());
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
    const pid_t child = fork();
    if (child == 0) {
        DropPrivileges();
        const QString found = differences();
        if (!found.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(found));
        _exit(found.isEmpty() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<ScannedRecord> ScannedRows(const QString &folder)
{
    std::vector<ScannedRecord> rows;
    const std::atomic<bool> stop = false;
    ScanFolder(
        folder, [&rows](ScannedRecord &&row) { rows.push_back(std::move(row)); }, stop);
    return rows;
}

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
    if (!CanDropPrivileges())
        QSKIP("running as root without the right to become nobody, so every folder is readable");
    QTemporaryDir folder;
    const QString game = folder.filePath(QStringLiteral("game"));
    MakeModFolder(QDir(game));
    QVERIFY(QFile::setPermissions(folder.path(), kEveryoneReads));
    QVERIFY(QFile::setPermissions(game, kEveryoneReads));

    const Run check = Records({QStringLiteral("check"), QStringLiteral("--json"), game}, folder.path(), DropPrivileges);
    const Run links = Records({QStringLiteral("links"), game}, folder.path(), DropPrivileges);
    QCOMPARE(check.status, 2);
    QCOMPARE(links.status, 2);
    // Every sort of finding is there to be compared.
    for (const char *expected :
         {"the file ends after 230 bytes", "the file holds the record name \\\"OTHER\\\"", "200 is outside 1..9",
          "no army file \\\"GHOSTS.ARM\\\"", "no spell file \\\"NOSPELL.SPL\\\"", "no site name file \\\"TOWER.TXT\\\"",
          "not a regular file", "cannot read the folder"})
        QVERIFY2(check.out.contains(QLatin1String(expected)), expected);
    QVERIFY2(links.out.contains(QStringLiteral("  powerSlots[0].summonArmy -> %1/KNIGHT.ARM\n").arg(game)),
             qPrintable(links.out));
    const QJsonObject report = QJsonDocument::fromJson(check.out.toUtf8()).object();

    QCOMPARE(InChildAsNobody([&] { return DifferencesFrom(ScannedRows(game), report, links.out); }), 0);
    QFile::setPermissions(QDir(game).filePath(QStringLiteral("locked")), kEveryoneReads);
}

void ModScanTest::aRecordScannedAgainIsItsRowOfTheFolder_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    SpellRecord spell = SampleSpell();
    spell.powerSlots[0].summonArmy = "GONE";
    QTest::newRow("a spell saved with a summon of a missing army")
        << QStringLiteral("CALL.SPL") << AsBytes(EncodeSpell(spell));
    QTest::newRow("a short army made whole")
        << QStringLiteral("SHORT.ARM") << AsBytes(EncodeArmy(SampleArmy(), "SHORT"));
    QTest::newRow("a new record") << QStringLiteral("NEW.ARM") << AsBytes(EncodeArmy(SampleArmy(), "OLD"));
}

void ModScanTest::aRecordScannedAgainIsItsRowOfTheFolder()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    const QDir game(folder.filePath(QStringLiteral("game")));
    MakeModFolder(game);
    const QString path = game.filePath(file);
    const std::vector<ScannedRecord> before = ScannedRows(game.path());
    WriteAll(path, bytes);

    const ScannedRecord scanned = ScanRecord(path);
    const std::vector<ScannedRecord> after = ScannedRows(game.path());
    const ScannedRecord *row = RowOf(after, path);
    QVERIFY(row);
    QVERIFY(scanned == *row);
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
    for (int i = 0; i < 20; ++i)
        WriteAll(game.filePath(QStringLiteral("inner/A%1.ARM").arg(i, 2, 10, QLatin1Char('0'))),
                 AsBytes(EncodeArmy(SampleArmy(), "A")));
    const auto rowsUntil = [&](int stopAfter) {
        std::atomic<bool> stop = stopAfter == 0;
        int rows = 0;
        ScanFolder(
            game.path(),
            [&](ScannedRecord &&) {
                if (++rows == stopAfter)
                    stop = true;
            },
            stop);
        return rows;
    };
    QCOMPARE(rowsUntil(-1), 20);
    QCOMPARE(rowsUntil(3), 3);
    QCOMPARE(rowsUntil(0), 0);
}

QTEST_GUILESS_MAIN(ModScanTest)
#include "test_mod_scan.moc"
