#include "common/record_file.h"
#include "support/editor_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

constexpr std::size_t kRecordSize = 252;
const QByteArray kOldBytes("old record bytes");
const QByteArray kNewBytes("the new record, longer than the old one");

// A reader stuck opening or reading a named pipe goes on once a writer
// comes and goes.
void ReleasePipeReader(const QString &path)
{
    const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0)
        ::close(writer);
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
    auto reading = std::async(std::launch::async, [path] { return ReadRecordBytes(path, kRecordSize); });
    if (reading.wait_for(2s) != std::future_status::ready) {
        ReleasePipeReader(path);
        QFAIL("reading did not return");
    }
    QVERIFY(!reading.get());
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

QTEST_MAIN(RecordFileTest)
#include "test_record_file.moc"
