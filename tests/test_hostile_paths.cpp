/*
 * Qt Test suite that, for every record kind, triggers Open on a path that is a folder, a named
 * pipe, a link to /dev/null or /dev/zero, a link to itself or a 4 GiB sparse file. It checks the
 * open returns within 2 seconds without hanging on the pipe and reports no error. Every target
 * except the sparse file must give one "Cannot open file" message. The caption shows the path in
 * every case.
 */
#include "support/editor_fixture.h"
#include "support/pipe_watchdog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes the hostile thing at the path; false when this machine cannot.
bool MakeHostile(const QString &what, const QString &path)
{
    const QByteArray local = QFile::encodeName(path);
    if (what == QLatin1String("folder"))
        return QDir().mkdir(path);
    if (what == QLatin1String("named pipe"))
        return mkfifo(local.constData(), 0600) == 0;
    if (what == QLatin1String("link loop"))
        return symlink(local.constData(), local.constData()) == 0;
    if (what == QLatin1String("4 GiB sparse file")) {
        QFile file(path);
        // resize extends the file without writing data, so 4 GiB costs little disk where the file
        // system keeps sparse files.
        return file.open(QIODevice::WriteOnly) && file.resize(qint64(4) << 30);
    }
    // Any other value reaches this point; the rows use it only for "zero device" and "null
    // device".
    const QString device =
        what == QLatin1String("zero device") ? QStringLiteral("/dev/zero") : QStringLiteral("/dev/null");
    return symlink(QFile::encodeName(device).constData(), local.constData()) == 0;
}

} // namespace

// Whatever the user picks in an open dialog, the window answers at once:
// it loads at most one record's bytes or says it cannot open the file.
class HostilePathsTest : public QObject {
    Q_OBJECT
private slots:
    void openNeverFreezes_data();
    void openNeverFreezes();
};

void HostilePathsTest::openNeverFreezes_data()
{
    QTest::addColumn<std::size_t>("kind");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("opens");
    const std::pair<const char *, bool> hostiles[] = {
        {"folder", false},      {"named pipe", false}, {"null device", false},
        {"zero device", false}, {"link loop", false},  {"4 GiB sparse file", true},
    };
    for (std::size_t kind = 0; kind < kRecordKindCount; ++kind) {
        const QString extension = ExtensionOfKind(kind);
        for (const auto &[what, opens] : hostiles)
            QTest::addRow("%s %s", qPrintable(extension), what)
                << kind << extension << QString::fromLatin1(what) << opens;
    }
}

void HostilePathsTest::openNeverFreezes()
{
    QFETCH(std::size_t, kind);
    QFETCH(QString, extension);
    QFETCH(QString, what);
    QFETCH(bool, opens);
    EditorFixture editor;
    editor.showPage(kind);
    const QString path = editor.pathOf(QStringLiteral("HOSTILE.") + extension);
    // Skips the row instead of failing when the thing cannot be made here, for example where
    // symlinks are not permitted.
    if (!MakeHostile(what, path))
        QSKIP("this machine cannot make it");
    editor.dialogs.fileAnswers = {path};
    QElapsedTimer clock;
    clock.start();
    // Watches the path for 5 seconds; a true result from dismiss fails the test as a hang on the
    // pipe.
    PipeWatchdog watchdog(path, std::chrono::seconds(5));
    editor.trigger("Open1");
    QVERIFY2(!watchdog.dismiss(), "the open hung on the pipe");
    // The whole open, the dialog answer included, must finish within 2000 ms.
    QVERIFY2(clock.elapsed() < 2000, "the open took seconds");
    QCOMPARE(editor.dialogs.messages, opens ? QStringList() : QStringList{QStringLiteral("Cannot open file ") + path});
    QCOMPARE(editor.dialogs.errorReports, QStringList());
    QCOMPARE(editor.window->windowTitle(), QStringLiteral("Vellgard Army/Hero Editor - ") + path);
}

QTEST_MAIN(HostilePathsTest)
#include "test_hostile_paths.moc"
