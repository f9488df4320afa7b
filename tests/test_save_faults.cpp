#include "common/record_file.h"
#include "support/byte_buffers.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace std::chrono_literals;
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

// Where a kill landed, as the killed child saving a record reports it.
enum Landing : int { kBefore, kDuring, kAfter };

// Waits by spinning, as a sleep oversleeps the microseconds a save can
// take; yielding lets a child on the same core run meanwhile.
void WaitFor(std::chrono::nanoseconds time)
{
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end)
        std::this_thread::yield();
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
    const QByteArray versions[] = {QByteArray(252, 'a'), QByteArray(252, 'b')};
    QByteArray current = versions[0];
    QVERIFY(WriteRecordBytes(path, AsBuffer(current)).written());
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("seed %u", seed);
    QRandomGenerator random(seed);
    auto *stage = static_cast<std::atomic<int> *>(
        mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    QVERIFY(stage != MAP_FAILED);
    const auto unmap = qScopeGuard([stage] { munmap(stage, sizeof(std::atomic<int>)); });

    // How long a child takes to start and save varies with the machine and
    // its load: a kill that came after the save shortens the delay, one
    // that came before it lengthens it, so that the kills keep landing
    // inside saves on a fast machine and a slow one alike.
    std::chrono::nanoseconds delay = 1ms;
    int landed[3] = {};
    int cutBeforeReplacing = 0;
    for (int round = 0; round < 200 || (cutBeforeReplacing < 20 && round < 1000); ++round) {
        const QByteArray next = current == versions[0] ? versions[1] : versions[0];
        stage->store(kBefore);
        const pid_t child = fork();
        if (child == 0) {
            stage->store(kDuring);
            WriteRecordBytes(path, AsBuffer(next));
            stage->store(kAfter);
            _exit(0);
        }
        QVERIFY(child > 0);
        WaitFor(delay / 2 + std::chrono::nanoseconds(random.bounded(qint64(delay.count()))));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const QByteArray found = ReadAll(path);
        QVERIFY2(found == current || found == next,
                 qPrintable(QStringLiteral("round %1 left %2 bytes").arg(round).arg(found.size())));
        const int landing = stage->load();
        ++landed[landing];
        if (landing == kBefore)
            QCOMPARE(found, current);
        else if (landing == kAfter)
            QCOMPARE(found, next);
        else if (found == current)
            ++cutBeforeReplacing;
        if (landing == kAfter)
            delay = delay * 2 / 3;
        else if (landing == kBefore)
            delay = std::min<std::chrono::nanoseconds>(delay * 3 / 2 + 1us, 50ms);
        current = found;
    }
    qInfo("kills before the save %d, during it %d (%d before the file was replaced), after it %d", landed[kBefore],
          landed[kDuring], cutBeforeReplacing, landed[kAfter]);
    QVERIFY2(cutBeforeReplacing >= 20, "too few kills landed inside a save to prove anything");
}

QTEST_GUILESS_MAIN(SaveFaultsTest)
#include "test_save_faults.moc"
