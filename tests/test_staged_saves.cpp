/*
 * Checks that the records tool's import and set commands stage every file of a run beside its
 * place before putting any of them in place. Helpers build a mod folder from the test data, export
 * it, edit its tables into copies named by cost, and form the import arguments. Each test then
 * runs the tool in a ScratchFolder and compares the folder's entries with what one complete run,
 * or none, would leave. Failures are forced from outside the tool: file flags set by ioctl, a
 * preloaded failing rename, a file-size limit under a dropped user, and SIGKILL at random moments.
 * A test skips when its failure cannot be set up.
 */
#include "support/toolkit_runs.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QtTest>

#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// The fixture folder the build names; every mod made here copies its records from it.
const QString kData = QStringLiteral(TOOLKIT_DATA);

// What a save writes beside a file's place is named so.
const QByteArray kTemporaryMark = QByteArrayLiteral(".vellgard-save-");

// A mod of many armies (U000.ARM ...) and sites with their name files, all
// made from the test data.
void MakeMod(const QDir &game, int armies, int sites)
{
    // A failing QVERIFY here returns from this helper only; the failure is still recorded against
    // the calling test.
    QVERIFY(game.mkpath(QStringLiteral(".")));
    const QByteArray army = ReadAll(QDir(kData).filePath(QStringLiteral("BLACKKN.ARM")));
    // The number is padded to three digits, so 7 gives U007.ARM and names sort as their numbers do
    // up to 999.
    for (int i = 0; i < armies; ++i)
        WriteAll(game.filePath(QStringLiteral("U%1.ARM").arg(i, 3, 10, QLatin1Char('0'))), army);
    const QByteArray site = ReadAll(QDir(kData).filePath(QStringLiteral("TOWER.SIT")));
    for (int i = 0; i < sites; ++i) {
        // Sites are not padded (S0.SIT, S1.SIT), and each gets a name file of the same stem.
        WriteAll(game.filePath(QStringLiteral("S%1.SIT").arg(i)), site);
        WriteAll(game.filePath(QStringLiteral("S%1.TXT").arg(i)), "Dark Tow\xEAr");
    }
}

// Exports the folder's tables into the test's folder and changes every
// army's cost and every site's name in them; the tables' paths.
QStringList EditedTables(const QString &folder, const QString &game, const QByteArray &cost, const QByteArray &name)
{
    // Export runs in the test's folder, so the game path and "tables" are relative to it; qFatal
    // stands in for QVERIFY, which cannot return a list.
    const Run exported =
        Records({QStringLiteral("export"), game, QStringLiteral("-o"), QStringLiteral("tables")}, folder);
    if (exported.status != 0)
        qFatal("export failed: %s", qPrintable(exported.err));
    QStringList tables;
    for (const QString &table : QDir(QDir(folder).filePath(QStringLiteral("tables"))).entryList(QDir::Files)) {
        const QString path = QStringLiteral("tables/") + table;
        QByteArray text = ReadAll(QDir(folder).filePath(path));
        // Both replacements are tried on every table; a table without the searched text is copied
        // as exported.
        text.replace(",255,9999,9990,", ",255," + cost + ",9990,").replace("Dark Tow\xC3\xAAr", name);
        // Cost "100" and table "armies.csv" give "100-armies.csv", the name the refusal messages
        // of the first test carry.
        const QString edited = QStringLiteral("%1-%2").arg(QString::fromLatin1(cost), table);
        WriteAll(QDir(folder).filePath(edited), text);
        tables << edited;
    }
    // Only the edited copies stay, so a second call with another cost exports into "tables" afresh
    // and its copies sit beside the first call's.
    QDir(QDir(folder).filePath(QStringLiteral("tables"))).removeRecursively();
    return tables;
}

QStringList Import(const QStringList &tables, const QString &game)
{
    // Arguments in the order import, tables, --into and the target folder.
    return QStringList{QStringLiteral("import")} + tables + QStringList{QStringLiteral("--into"), game};
}

// Sets the file's flags through the file system's own call, as chattr does;
// the system's reason when it cannot.
QString SetFlags(const QString &path, int flags)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int held = 0;
    // The calls short-circuit: the set runs only after the open and the get succeed. The immutable
    // and append-only bits are cleared before the given flags are added, so 0 clears both and
    // other flags are kept; held append-only with flags FS_IMMUTABLE_FL leaves immutable alone.
    const bool set =
        descriptor >= 0 && ::ioctl(descriptor, FS_IOC_GETFLAGS, &held) == 0 &&
        ::ioctl(descriptor, FS_IOC_SETFLAGS, &(held = (held & ~(FS_IMMUTABLE_FL | FS_APPEND_FL)) | flags)) == 0;
    // errno is read before close, which could overwrite it.
    const QString reason = set ? QString() : qt_error_string(errno);
    if (descriptor >= 0)
        ::close(descriptor);
    return reason;
}

// Waits by spinning, as a sleep oversleeps: see the killed-save test.
void WaitFor(std::chrono::nanoseconds time)
{
    // A steady clock is used so changes of the wall clock cannot move the end; yielding lets the
    // forked child run on a shared core.
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end)
        std::this_thread::yield();
}

// Where a kill of an import landed, as the files it left show it.
enum Landing : int { kBefore, kDuring, kAfter };

} // namespace

// import and set write every file of a run beside its place first and put
// them in place only once all are complete; what keeps a file from being
// written is found before anything is.
class StagedSavesTest : public QObject {
    Q_OBJECT
private slots:
    void aFileNoOneMayChangeIsFoundFirst_data();
    void aFileNoOneMayChangeIsFoundFirst();
    void aFailedRenameNamesWhatEachFileHolds_data();
    void aFailedRenameNamesWhatEachFileHolds();
    void aFailedWriteInPlaceMayLeaveThatFilePartWritten();
    void killedImportsEndAsOneRunWould();
};

void StagedSavesTest::aFileNoOneMayChangeIsFoundFirst_data()
{
    // Whether the run is set over every army or import of the tables.
    QTest::addColumn<bool>("set");
    QTest::addColumn<QString>("flagged"); // in the game folder
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("err");
    // The armies' rows take two lines each from line 2; the new row is last.
    QTest::newRow("import, an immutable record")
        << false << QStringLiteral("U300.ARM") << int(FS_IMMUTABLE_FL)
        << QStringLiteral("100-armies.csv:602: error: file: game/U300.ARM: cannot write the file: Is marked "
                          "immutable\n");
    QTest::newRow("import, an append-only record")
        << false << QStringLiteral("U300.ARM") << int(FS_APPEND_FL)
        << QStringLiteral("100-armies.csv:602: error: file: game/U300.ARM: cannot write the file: Is marked "
                          "append-only\n");
    QTest::newRow("import, a new record in an immutable folder")
        << false << QStringLiteral("new") << int(FS_IMMUTABLE_FL)
        << QStringLiteral("100-armies.csv:1202: error: file: game/new/X.ARM: cannot write the file: Its folder "
                          "game/new is marked immutable\n");
    // set reports with the program's name, not a table line.
    QTest::newRow("set, an immutable record")
        << true << QStringLiteral("U300.ARM") << int(FS_IMMUTABLE_FL)
        << QStringLiteral("vellgard-records: game/U300.ARM: cannot write the file: Is marked immutable\n");
}

// Among 600 records one that nobody, root included, may change: the run is
// refused before any file is written.
void StagedSavesTest::aFileNoOneMayChangeIsFoundFirst()
{
    QFETCH(bool, set);
    QFETCH(QString, flagged);
    QFETCH(int, flags);
    QFETCH(QString, err);
    ScratchFolder folder;
    const QDir game(folder.filePath(QStringLiteral("game")));
    // 600 armies and no sites; the empty folder new receives the appended record.
    MakeMod(game, 600, 0);
    QVERIFY(game.mkdir(QStringLiteral("new")));
    QStringList tables = EditedTables(folder.path(), QStringLiteral("game"), "100", {});
    QByteArray armies = ReadAll(folder.filePath(tables.first()));
    // The added row copies the last army's row: the +2 skips the CR LF before U599.ARM, the copy
    // runs to the table's end, and its file becomes new/X.
    WriteAll(folder.filePath(tables.first()),
             armies + armies.mid(armies.lastIndexOf("\r\nU599.ARM") + 2).replace("U599", "new/X"));
    // Setting these flags needs the CAP_LINUX_IMMUTABLE capability and a file system that keeps
    // them.
    if (const QString reason = SetFlags(game.filePath(flagged), flags); !reason.isEmpty())
        QSKIP(qPrintable(QStringLiteral("this user or file system cannot set the flag: ") + reason));
    // The guard clears the flag on any exit, a failed QCOMPARE included; declared after the
    // folder, it runs before the folder is removed, which a flagged file would prevent.
    const auto unflag = qScopeGuard([&] { SetFlags(game.filePath(flagged), 0); });
    // The entries are taken after flagging, so the comparison proves nothing, not even a staged
    // file, was left.
    const QMap<QByteArray, QByteArray> before = EntriesUnder(QFile::encodeName(game.path()));

    QStringList arguments = Import(tables, QStringLiteral("game"));
    // set names all 600 records and one assignment, so the flagged U300.ARM is among them.
    if (set) {
        arguments = {QStringLiteral("set")};
        for (int i = 0; i < 600; ++i)
            arguments << QStringLiteral("game/U%1.ARM").arg(i, 3, 10, QLatin1Char('0'));
        arguments << QStringLiteral("cost=100");
    }
    const Run run = Records(arguments, folder.path());
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, QStringLiteral("1 refused: nothing written\n"));
    QCOMPARE(run.status, 2);
    QVERIFY(EntriesUnder(QFile::encodeName(game.path())) == before);
}

void StagedSavesTest::aFailedRenameNamesWhatEachFileHolds_data()
{
    QTest::addColumn<int>("failingRename");
    QTest::addColumn<QStringList>("placed"); // the files that hold their new bytes
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // Templates of the two stderr lines, filled with a record's name.
    const QString failed = QStringLiteral("vellgard-records: game/%1: cannot write the file: Input/output error\n");
    const QString kept = QStringLiteral("vellgard-records: game/%1: not written, it keeps its old record\n");
    // The files go in place record by record, a site's name file before it.
    QTest::newRow("the first") << 1 << QStringList() << QStringLiteral("0 written, 4 not written, 0 unchanged\n")
                               << failed.arg(QStringLiteral("U000.ARM")) + kept.arg(QStringLiteral("U000.ARM")) +
                                      kept.arg(QStringLiteral("U001.ARM")) + kept.arg(QStringLiteral("U002.ARM")) +
                                      kept.arg(QStringLiteral("S0.SIT"));
    // Renames 1 and 2 place U000.ARM and U001.ARM; the third fails on U002.ARM, which with S0.SIT
    // keeps its old bytes.
    QTest::newRow("the third") << 3 << QStringList{QStringLiteral("U000.ARM"), QStringLiteral("U001.ARM")}
                               << QStringLiteral("game/U000.ARM: cost\ngame/U001.ARM: cost\n"
                                                 "2 written, 2 not written, 0 unchanged\n")
                               << failed.arg(QStringLiteral("U002.ARM")) + kept.arg(QStringLiteral("U002.ARM")) +
                                      kept.arg(QStringLiteral("S0.SIT"));
    // Renames 1 to 3 place the armies and rename 4 places S0.TXT; rename 5 fails on S0.SIT, so the
    // message names the name file already written.
    QTest::newRow("between a site and its name file")
        << 5
        << QStringList{QStringLiteral("U000.ARM"), QStringLiteral("U001.ARM"), QStringLiteral("U002.ARM"),
                       QStringLiteral("S0.TXT")}
        << QStringLiteral("game/U000.ARM: cost\ngame/U001.ARM: cost\ngame/U002.ARM: cost\n"
                          "3 written, 1 not written, 0 unchanged\n")
        << failed.arg(QStringLiteral("S0.SIT")) +
               QStringLiteral("vellgard-records: game/S0.SIT: not written, it keeps its old record (written: "
                              "game/S0.TXT)\n");
}

// Only putting the files in place can leave some new and some old; then
// the run names each record that keeps its old bytes, and leaves nothing
// beside them.
void StagedSavesTest::aFailedRenameNamesWhatEachFileHolds()
{
    QFETCH(int, failingRename);
    QFETCH(QStringList, placed);
    QFETCH(QString, out);
    QFETCH(QString, err);
    ScratchFolder folder;
    // Two identical mods: game receives the failing run, done a clean one.
    MakeMod(QDir(folder.filePath(QStringLiteral("game"))), 3, 1);
    MakeMod(QDir(folder.filePath(QStringLiteral("done"))), 3, 1);
    const QStringList tables = EditedTables(folder.path(), QStringLiteral("game"), "100", "Keep");
    // The same tables imported cleanly into done give the new bytes each placed file must hold.
    QCOMPARE(Records(Import(tables, QStringLiteral("done")), folder.path()).status, 0);
    const QMap<QByteArray, QByteArray> old = EntriesUnder(QFile::encodeName(folder.filePath(QStringLiteral("game"))));
    const QMap<QByteArray, QByteArray> done = EntriesUnder(QFile::encodeName(folder.filePath(QStringLiteral("done"))));

    // A sanitizer's runtime would want to be loaded before the failing call.
    const Run run = RecordsWithEnvironment(
        Import(tables, QStringLiteral("game")), folder.path(),
        {QStringLiteral("LD_PRELOAD=" FAILING_RENAME),
         QStringLiteral("VELLGARD_TEST_FAILING_RENAME=%1").arg(failingRename),
         QStringLiteral("ASAN_OPTIONS=%1:verify_asan_link_order=0").arg(qEnvironmentVariable("ASAN_OPTIONS"))});
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, out);
    QCOMPARE(run.status, 2);
    // Expected is the old folder except the placed files; comparing every entry also proves no
    // staged file is left beside them.
    QMap<QByteArray, QByteArray> expected = old;
    for (const QString &file : placed)
        expected[file.toLatin1()] = done.value(file.toLatin1());
    QCOMPARE(EntriesUnder(QFile::encodeName(folder.filePath(QStringLiteral("game")))), expected);
}

// In a folder closed to new files, records are written in place, after all
// others; one that fails midway is said to be part written, and those after
// it to keep their old records.
void StagedSavesTest::aFailedWriteInPlaceMayLeaveThatFilePartWritten()
{
    if (!CanDropPrivileges())
        QSKIP("running as root without the right to become nobody, so every folder takes new files");
    ScratchFolder folder;
    const QString game = folder.filePath(QStringLiteral("game"));
    MakeMod(QDir(game), 2, 0);
    const QStringList tables = EditedTables(folder.path(), QStringLiteral("game"), "100", {});
    // U001.ARM must keep these bytes, since the run stops at U000.ARM.
    const QByteArray old = ReadAll(game + QStringLiteral("/U001.ARM"));
    // The records are writable by others so the dropped user can write them in place.
    for (const QString &file : {QStringLiteral("U000.ARM"), QStringLiteral("U001.ARM")})
        QVERIFY(QFile::setPermissions(game + QLatin1Char('/') + file,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
    // Without write permission on game no file can be created there, so saves cannot be staged and
    // must write in place.
    QVERIFY(QFile::setPermissions(game, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                     QFile::ReadOther | QFile::ExeOther));
    // Owner write is given back so ScratchFolder can remove the folder's entries.
    const auto reopen =
        qScopeGuard([&] { QFile::setPermissions(game, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });

    // A file-size limit stops the write after 100 bytes, for root too.
    const Run run = Records(Import(tables, QStringLiteral("game")), folder.path(), [] {
        // Soft and hard limit 100 bytes; the army record, edited at offset 226, is longer.
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, SIG_IGN);
        DropPrivileges();
    });
    QCOMPARE(run.err, QStringLiteral("vellgard-records: game/U000.ARM: cannot write the file: File too large\n"
                                     "vellgard-records: game/U000.ARM: not written, it was written in place and may "
                                     "be part written\n"
                                     "vellgard-records: game/U001.ARM: not written, it keeps its old record\n"));
    QCOMPARE(run.out, QStringLiteral("0 written, 2 not written, 0 unchanged\n"));
    QCOMPARE(run.status, 2);
    // The record after the failed one is not touched.
    QCOMPARE(ReadAll(game + QStringLiteral("/U001.ARM")), old);
}

// An import killed at any moment, and run again, leaves the files one run
// would: each holds its old or its new bytes, and the second run completes
// the first and removes what it left beside the files.
void StagedSavesTest::killedImportsEndAsOneRunWould()
{
    ScratchFolder folder;
    const QString game = folder.filePath(QStringLiteral("game"));
    // 40 armies and 2 sites, each with a name file: the 44 files the two versions differ in.
    MakeMod(QDir(game), 40, 2);
    const QStringList versions[] = {EditedTables(folder.path(), QStringLiteral("game"), "100", "Keep"),
                                    EditedTables(folder.path(), QStringLiteral("game"), "200", "Mill")};
    QMap<QByteArray, QByteArray> states[2];
    // Each version is imported in turn to record the folder it leaves; the folder ends holding
    // version 1.
    for (int version : {0, 1}) {
        QCOMPARE(Records(Import(versions[version], QStringLiteral("game")), folder.path()).status, 0);
        states[version] = EntriesUnder(QFile::encodeName(game));
    }
    QList<QByteArray> differing;
    for (auto entry = states[0].cbegin(); entry != states[0].cend(); ++entry) {
        if (states[1].value(entry.key()) != entry.value())
            differing << entry.key();
    }
    // 40 armies + 2 sites + 2 name files = 44.
    QCOMPARE(differing.size(), 44);

    // The seed is logged so a failing run of delays can be replayed.
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("seed %u", seed);
    QRandomGenerator random(seed);
    const QByteArray tool = QByteArrayLiteral(VELLGARD_RECORDS);
    const QByteArray workingFolder = QFile::encodeName(folder.path());
    std::chrono::nanoseconds delay = 20ms;
    int landed[3] = {};
    int leftBeside = 0;
    int version = 0;
    // At least 40 rounds, and up to 400 until enough kills landed among the renames and left
    // staged files.
    for (int round = 0; round < 40 || ((landed[kDuring] < 5 || leftBeside < 3) && round < 400); ++round) {
        // Versions alternate, so each import changes all 44 files; the first round imports version
        // 0 over the folder holding version 1.
        version = 1 - version;
        // The argument bytes are built before fork, so the child only opens, duplicates, changes
        // folder, executes and exits.
        std::vector<QByteArray> words{tool};
        for (const QString &argument : Import(versions[version], QStringLiteral("game")))
            words.push_back(QFile::encodeName(argument));
        std::vector<char *> argv;
        for (QByteArray &word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            // The child's output goes nowhere; exit status 127 marks a failed setup or exec.
            const int nowhere = ::open("/dev/null", O_WRONLY);
            if (::chdir(workingFolder.constData()) != 0 || nowhere < 0 || ::dup2(nowhere, 1) < 0 ||
                ::dup2(nowhere, 2) < 0)
                ::_exit(127);
            ::execv(argv.front(), argv.data());
            ::_exit(127);
        }
        QVERIFY(child > 0);
        // The kill lands between half and one and a half delays: 20 ms gives 10 to 30 ms.
        WaitFor(delay / 2 + std::chrono::nanoseconds(random.bounded(qint64(delay.count()))));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        const QMap<QByteArray, QByteArray> found = EntriesUnder(QFile::encodeName(game));
        int placed = 0;
        for (const QByteArray &file : differing) {
            QVERIFY2(
                found.value(file) == states[0].value(file) || found.value(file) == states[1].value(file),
                qPrintable(QStringLiteral("round %1 left %2 part written").arg(round).arg(QString::fromLatin1(file))));
            // Counts the files that already hold the bytes of the version being imported.
            placed += found.value(file) == states[version].value(file) ? 1 : 0;
        }
        const Landing landing = placed == 0 ? kBefore : placed == differing.size() ? kAfter : kDuring;
        ++landed[landing];
        // A round counts once however many staged files it left.
        leftBeside += std::any_of(found.keyBegin(), found.keyEnd(),
                                  [](const QByteArray &name) { return name.contains(kTemporaryMark); });

        // The same import run again must complete the killed one and remove what it left.
        const Run again = Records(Import(versions[version], QStringLiteral("game")), folder.path());
        QCOMPARE(again.err, QString());
        QCOMPARE(again.status, 0);
        QVERIFY2(EntriesUnder(QFile::encodeName(game)) == states[version],
                 qPrintable(QStringLiteral("round %1: the run again left other files than one run").arg(round)));
        // Too late shortens the delay by a third; too early lengthens it by a quarter plus 100 us,
        // up to 2 s: 20 ms gives 25.1 ms.
        if (landing == kAfter)
            delay = delay * 2 / 3;
        else if (landing == kBefore)
            delay = std::min<std::chrono::nanoseconds>(delay * 5 / 4 + 100us, 2s);
    }
    qInfo("kills before the renames %d, during them %d, after them %d; %d left files beside their places",
          landed[kBefore], landed[kDuring], landed[kAfter], leftBeside);
    QVERIFY2(landed[kBefore] > 0 && landed[kAfter] > 0, "the kills did not land on both sides of the renames");
    QVERIFY2(landed[kDuring] >= 5, "too few kills landed among the renames to prove anything");
    QVERIFY2(leftBeside >= 3, "too few kills left files beside their places to prove they are removed");
}

QTEST_GUILESS_MAIN(StagedSavesTest)
#include "test_staged_saves.moc"
