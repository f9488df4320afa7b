#include "common/record_file.h"
#include "support/byte_buffers.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

using vellgard::ByteBuffer;

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}


// Runs the work in a child process and gives its exit status, or -1 when
// it did not exit by itself.
template <typename Work>
int ExitStatusOf(Work work)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(work());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// A save that fails or is cut off never damages the file it replaces.
class SaveFaultsTest : public QObject {
    Q_OBJECT
private slots:
    void writeFailingPartWayKeepsTheOldFile_data();
    void writeFailingPartWayKeepsTheOldFile();
    void killedSavesLeaveOldOrNewBytesOnly();
};

void SaveFaultsTest::writeFailingPartWayKeepsTheOldFile_data()
{
    QTest::addColumn<int>("sizeLimit");
    QTest::newRow("nothing may be written") << 0;
    QTest::newRow("half the record") << 126;
    QTest::newRow("one byte short") << 251;
}

void SaveFaultsTest::writeFailingPartWayKeepsTheOldFile()
{
    QFETCH(int, sizeLimit);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("KNIGHT.ARM"));
    const QByteArray old(252, 'o');
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    file.close();

    // A file-size limit stops writes even for root; without SIGXFSZ ignored
    // the signal would end the child instead of failing the write.
    const int status = ExitStatusOf([&] {
        const rlimit limit{static_cast<rlim_t>(sizeLimit), static_cast<rlim_t>(sizeLimit)};
        setrlimit(RLIMIT_FSIZE, &limit);
        signal(SIGXFSZ, SIG_IGN);
        const WriteResult result = WriteRecordBytes(path, ByteBuffer(252, 'n'));
        return result.written() ? 1 : result.failedPath == path && result.reason == qt_error_string(EFBIG) ? 0 : 2;
    });
    QCOMPARE(status, 0); // the failure is reported with the system's reason
    QCOMPARE(ReadAll(path), old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"KNIGHT.ARM"});
}

void SaveFaultsTest::killedSavesLeaveOldOrNewBytesOnly()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("KNIGHT.ARM"));
    const ByteBuffer first(252, 'a');
    const ByteBuffer second(252, 'b');
    QVERIFY(WriteRecordBytes(path, first).written());
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("seed %u", seed);
    QRandomGenerator random(seed);
    for (int round = 0; round < 200; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            for (int save = 0;; ++save)
                WriteRecordBytes(path, save % 2 ? first : second);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(3000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const QByteArray found = ReadAll(path);
        QVERIFY2(found == AsBytes(first) || found == AsBytes(second),
                 qPrintable(QStringLiteral("round %1 left %2 bytes").arg(round).arg(found.size())));
    }
}

QTEST_GUILESS_MAIN(SaveFaultsTest)
#include "test_save_faults.moc"
