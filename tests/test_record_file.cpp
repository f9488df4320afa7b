#include "common/record_file.h"
#include "support/editor_fixture.h"
#include "support/pipe_watchdog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <chrono>
#include <functional>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

constexpr std::size_t kRecordSize = 252;
constexpr uid_t kNobody = 65534;
const QByteArray kOldBytes("old record bytes");
const QByteArray kNewBytes("the new record, longer than the old one");

// Runs the check as a user whom permission bits bind: this one, or, for
// root, a child process that became nobody. Empty when root could not
// give up its rights.
std::optional<bool> AsUnprivileged(const std::function<bool()> &check)
{
    if (::geteuid() != 0)
        return check();
    const pid_t child = ::fork();
    if (child == 0) {
        const bool dropped = ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
        ::_exit(!dropped ? 2 : check() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

// Hands a path over to the user AsUnprivileged runs as.
bool GiveToUnprivileged(const QString &path, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    if (::geteuid() == 0 && ::chown(name.constData(), kNobody, kNobody) != 0)
        return false;
    return ::chmod(name.constData(), mode) == 0;
}

ino_t InodeOf(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

bool Write(const QString &path, const QByteArray &bytes)
{
    return WriteFileSafely(path, QByteArrayView(bytes));
}

} // namespace

class RecordFileTest : public QObject {
    Q_OBJECT
private slots:
    void readsAtMostOneRecordOfARegularFile_data();
    void readsAtMostOneRecordOfARegularFile();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void openingADeviceSaysItCannotOpenTheFile();
    void writingReplacesTheFileThroughANewOne();
    void fileInAFolderClosedToNewFilesIsWrittenInPlace_data();
    void fileInAFolderClosedToNewFilesIsWrittenInPlace();
};

void RecordFileTest::readsAtMostOneRecordOfARegularFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray longer(300, 'x');
    QTest::newRow("empty") << QByteArray() << false << QByteArray();
    QTest::newRow("shorter") << QByteArray("abc") << false << QByteArray("abc");
    QTest::newRow("longer") << longer << false << longer.left(kRecordSize);
    QTest::newRow("through a link") << QByteArray("abc") << true << QByteArray("abc");
}

void RecordFileTest::readsAtMostOneRecordOfARegularFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, throughLink);
    QFETCH(QByteArray, expected);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("UNIT.ARM"));
    const QString link = folder.filePath(QStringLiteral("LINK.ARM"));
    WriteBytes(file, contents);
    QVERIFY(QFile::link(file, link));
    const auto bytes = ReadRecordBytes(throughLink ? link : file, kRecordSize);
    QVERIFY(bytes);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(bytes->data()), qsizetype(bytes->size())), expected);
}

void RecordFileTest::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"named pipe", "/dev/null", "/dev/zero", "folder", "missing file"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void RecordFileTest::onlyRegularFilesAreRead()
{
    QFETCH(QString, kind);
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("PIPE.ARM"));
    if (kind == QLatin1String("named pipe"))
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    else if (kind == QLatin1String("folder"))
        path = folder.path();
    else if (kind.startsWith(QLatin1Char('/')))
        path = kind;
    PipeWatchdog watchdog(path, 2s);
    const auto bytes = ReadRecordBytes(path, kRecordSize);
    QVERIFY2(!watchdog.dismiss(), "reading did not return");
    QVERIFY(!bytes);
}

void RecordFileTest::openingADeviceSaysItCannotOpenTheFile()
{
    EditorFixture editor;
    // A name with the kind's extension, which the open dialog would add.
    const QString device = editor.pathOf(QStringLiteral("DEVICE.ARM"));
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), device));
    editor.dialogs.fileAnswers = {device};
    editor.trigger("Open1");
    QCOMPARE(editor.dialogs.messages, QStringList{"Cannot open file " + device});
    QVERIFY(editor.dialogs.errorReports.isEmpty());
}

void RecordFileTest::writingReplacesTheFileThroughANewOne()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("UNIT.ARM"));
    WriteBytes(path, kOldBytes);
    const ino_t before = InodeOf(path);
    QVERIFY(Write(path, kNewBytes));
    QCOMPARE(FileBytes(path), kNewBytes);
    QVERIFY(InodeOf(path) != before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"UNIT.ARM"});
}

void RecordFileTest::fileInAFolderClosedToNewFilesIsWrittenInPlace_data()
{
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<bool>("written");
    QTest::newRow("writable file") << 0644 << true;
    QTest::newRow("read-only file") << 0444 << false;
}

void RecordFileTest::fileInAFolderClosedToNewFilesIsWrittenInPlace()
{
    QFETCH(int, fileMode);
    QFETCH(bool, written);
    QTemporaryDir base;
    const QString folder = base.filePath(QStringLiteral("closed"));
    const QString path = folder + QStringLiteral("/UNIT.ARM");
    QVERIFY(QDir(base.path()).mkdir(QStringLiteral("closed")));
    WriteBytes(path, kOldBytes);
    // A temporary folder is open to its owner alone, but the writer may be
    // another user; removing it needs the closed folder open again.
    QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
    const auto reopen = qScopeGuard([&] { ::chmod(QFile::encodeName(folder).constData(), 0755); });
    QVERIFY(GiveToUnprivileged(path, mode_t(fileMode)));
    QVERIFY(GiveToUnprivileged(folder, 0555));
    const ino_t before = InodeOf(path);

    const auto createdNewFile = AsUnprivileged([&] { return QFile(folder + QStringLiteral("/NEW")).open(QIODevice::WriteOnly); });
    if (!createdNewFile)
        QSKIP("root could not become the user nobody to be bound by permission bits");
    if (*createdNewFile)
        QSKIP("permission bits do not keep this user from creating files");
    QCOMPARE(AsUnprivileged([&] { return Write(path, kNewBytes); }), std::optional<bool>(written));
    QCOMPARE(FileBytes(path), written ? kNewBytes : kOldBytes);
    QCOMPARE(InodeOf(path), before);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"UNIT.ARM"});
}

QTEST_MAIN(RecordFileTest)
#include "test_record_file.moc"
