/*
 * Tests how record files are read and saved. ReadRecordBytes must return at most one record and
 * only from regular files, whether reached directly or through a link. WriteFileSafely must put a
 * new file in place of the old one while keeping links, owner, group and mode, write in place when
 * the folder refuses new files, and refuse with a reason anything that is not a regular file.
 * Helpers in the anonymous namespace make pipes, sockets, devices, folders and looping links,
 * record what stands at a path without following links, and run a check as an unprivileged user,
 * in a forked child when the tests run as root. The editor tests trigger EditorFixture's Open and
 * Save As actions against such paths and read the messages its dialogs collected.
 */
#include "common/record_file.h"
#include "site/site_file.h"
#include "support/editor_fixture.h"
#include "support/pipe_watchdog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <chrono>
#include <cstring>
#include <functional>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// The cap handed to ReadRecordBytes; the "longer" row writes 300 bytes, so a read that ignored the
// cap would show in the comparison.
constexpr std::size_t kRecordSize = 252;
// Used both as the user id and as the group id: the forked child switches to them, and
// GiveToUnprivileged hands paths over to them.
constexpr uid_t kNobody = 65534;
const QByteArray kOldBytes("old record bytes");
// Longer than kOldBytes, so a save that kept the old file's length, or any of its tail, would show
// when the bytes are compared.
const QByteArray kNewBytes("the new record, longer than the old one");

// Runs the check as a user whom permission bits bind: this one, or, for
// root, a child process that became nobody. Empty when root could not
// give up its rights.
std::optional<bool> AsUnprivileged(const std::function<bool()> &check)
{
    // Without root, permission bits already bind this process, so the check runs here with no
    // fork.
    if (::geteuid() != 0)
        return check();
    // Root is not bound by permission bits, so the check runs in a forked child that gives up root
    // before calling it.
    const pid_t child = ::fork();
    // The child answers through its exit status: 0 for a passing check, 1 for a failing one, 2
    // when it could not give up its rights. _exit skips the exit handlers and static destructors
    // the child shares with the test process.
    if (child == 0) {
        // The order matters: supplementary groups and the group id can only be changed while still
        // root, so they go before setuid.
        const bool dropped = ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
        ::_exit(!dropped ? 2 : check() ? 0 : 1);
    }
    int status = 0;
    // A failed fork, a wait that reports another process, a death by signal or status 2 all give
    // no answer, so the callers can skip the test instead of failing it.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return std::nullopt;
    // Only status 0 or 1 is left here, and it maps to the check's true or false.
    return WEXITSTATUS(status) == 0;
}

// Hands a path over to the user AsUnprivileged runs as.
bool GiveToUnprivileged(const QString &path, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    // Only root may change the owner; for any other user the path was made by this process, so it
    // already belongs to the user the check runs as and only the mode is set.
    if (::geteuid() == 0 && ::chown(name.constData(), kNobody, kNobody) != 0)
        return false;
    return ::chmod(name.constData(), mode) == 0;
}

// Inode number of what the path leads to, links followed, or 0 when stat fails. Tests compare it
// before and after a save: a new number means the file was replaced, the same number means it was
// written in place.
ino_t InodeOf(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

bool Write(const QString &path, const QByteArray &bytes)
{
    return WriteFileSafely(path, QByteArrayView(bytes)).written();
}

// What stands at a path itself, links not followed: enough to tell whether
// a save touched it.
struct Node {
    mode_t mode = 0;
    ino_t inode = 0;
    // st_rdev holds the device numbers of a device node, so putting a different device node at the
    // path would make two Nodes differ.
    dev_t device = 0;
    // Only a symbolic link has a target here, so a link that now points somewhere else makes two
    // Nodes differ.
    QString linkTarget;

    // The defaulted comparison checks all four fields.
    bool operator==(const Node &) const = default;
};

Node NodeAt(const QString &path)
{
    struct stat status {};
    // lstat describes a link itself, not what it leads to. A path with nothing at it gives an
    // all-zero Node, which equals the Node of any other missing path.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {status.st_mode, status.st_ino, status.st_rdev, QFile::symLinkTarget(path)};
}

bool MakeSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path needs room for the terminating zero that the zero-initialised address supplies, so
    // a name that would fill it completely is refused.
    if (std::size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Binding creates the socket file at the path. The file stays after the descriptor is closed,
    // and that file is all the tests need.
    const bool bound = socket >= 0 && ::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    if (socket >= 0)
        ::close(socket);
    return bound;
}

// Puts a thing of the kind at the path; false when this user cannot make it.
bool MakeNode(const QString &kind, const QString &path)
{
    // Each kind named here matches a row in onlyRegularFilesAreReplaced_data, apart from "link
    // back", which only the looping-link row uses.
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("named pipe"))
        return ::mkfifo(name.constData(), 0666) == 0;
    if (kind == QLatin1String("socket"))
        return MakeSocket(path);
    // The numbers of the null device, so that a write that got through
    // would do no harm; the node is the test's own.
    if (kind == QLatin1String("device"))
        return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path);
    // Placed at THING while UNIT.ARM links to THING, so the two links lead to each other and
    // following them never ends.
    if (kind == QLatin1String("link back"))
        return QFile::link(QStringLiteral("UNIT.ARM"), path);
    // Any other kind makes nothing and reports failure.
    return false;
}

} // namespace

// Each private slot is one test run by QTest. A slot ending in _data fills the rows that the slot
// of the same name without the suffix reads with QFETCH.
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
    void onlyRegularFilesAreReplaced_data();
    void onlyRegularFilesAreReplaced();
    void saveAsOntoNoFileSaysWhyAndLeavesIt();
    void aLinkStaysALinkToTheReplacedFile_data();
    void aLinkStaysALinkToTheReplacedFile();
    void replacedFileKeepsOwnerGroupAndMode_data();
    void replacedFileKeepsOwnerGroupAndMode();
    void hardLinkedFileIsReplacedUnderItsOwnNameOnly();
};

void RecordFileTest::readsAtMostOneRecordOfARegularFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray longer(300, 'x');
    // An empty file still gives a result: it is present and empty, not absent, because only a
    // refusal makes it absent.
    QTest::newRow("empty") << QByteArray() << false << QByteArray();
    QTest::newRow("shorter") << QByteArray("abc") << false << QByteArray("abc");
    // 300 bytes read with a cap of 252 give only the first 252.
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
    // The link is made in every row, so only throughLink decides which of the two paths is read.
    QVERIFY(QFile::link(file, link));
    const auto bytes = ReadRecordBytes(throughLink ? link : file, kRecordSize);
    // Every row here expects a result; an absent one would mean the read was refused.
    QVERIFY(bytes);
    // The record's bytes are copied into a QByteArray so that QCOMPARE can print both sides if
    // they differ.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(bytes->data()), qsizetype(bytes->size())), expected);
}

void RecordFileTest::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    // /dev/null and /dev/zero are character devices. One reads as empty and the other never ends,
    // so the read has to refuse them by their kind and not by what they yield.
    for (const char *kind : {"named pipe", "/dev/null", "/dev/zero", "folder", "missing file"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void RecordFileTest::onlyRegularFilesAreRead()
{
    QFETCH(QString, kind);
    QTemporaryDir folder;
    // The "missing file" row keeps this name but never creates anything at it.
    QString path = folder.filePath(QStringLiteral("PIPE.ARM"));
    if (kind == QLatin1String("named pipe"))
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    else if (kind == QLatin1String("folder"))
        path = folder.path();
    else if (kind.startsWith(QLatin1Char('/')))
        path = kind;
    // Guards against a read that blocks on the pipe. dismiss() being true means the two seconds
    // ran out first, which is what the failure message reports.
    PipeWatchdog watchdog(path, 2s);
    const auto bytes = ReadRecordBytes(path, kRecordSize);
    QVERIFY2(!watchdog.dismiss(), "reading did not return");
    // Every kind in this table must be refused.
    QVERIFY(!bytes);
}

void RecordFileTest::openingADeviceSaysItCannotOpenTheFile()
{
    EditorFixture editor;
    // A name with the kind's extension, which the open dialog would add.
    const QString device = editor.pathOf(QStringLiteral("DEVICE.ARM"));
    // A name that looks like a record file but leads to /dev/null, so the refusal has to come from
    // what the name leads to, not from the name itself.
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), device));
    editor.dialogs.fileAnswers = {device};
    editor.trigger("Open1");
    // Exactly one message, and it names the path that was chosen.
    QCOMPARE(editor.dialogs.messages, QStringList{"Cannot open file " + device});
    // The refusal is shown as a plain message, not as an error report.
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
    // A different inode shows that a new file was put in place of the old one, not that the old
    // one was rewritten.
    QVERIFY(InodeOf(path) != before);
    // Only the record's own file is listed, so no temporary file was left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"UNIT.ARM"});
}

void RecordFileTest::fileInAFolderClosedToNewFilesIsWrittenInPlace_data()
{
    QTest::addColumn<QString>("file"); // UNIT.TXT: the name file of a site saved as UNIT.SIT
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<QByteArray>("newBytes");
    QTest::addColumn<bool>("written");
    QTest::newRow("writable file, more bytes") << "UNIT.ARM" << 0644 << kNewBytes << true;
    // The file is cut to the new length, or the old bytes would go on.
    QTest::newRow("writable file, fewer bytes") << "UNIT.ARM" << 0644 << QByteArray("short") << true;
    // Writing in place needs write permission on the file itself, so a 0444 file must keep its old
    // bytes and the save must report failure.
    QTest::newRow("read-only file") << "UNIT.ARM" << 0444 << kNewBytes << false;
    // Saving the site UNIT.SIT writes its name file UNIT.TXT as well. "Keep" is shorter than
    // kOldBytes, so the name file has to be cut to its new length too.
    QTest::newRow("a site's name shortened") << "UNIT.TXT" << 0644 << QByteArray("Keep") << true;
}

void RecordFileTest::fileInAFolderClosedToNewFilesIsWrittenInPlace()
{
    QFETCH(QString, file);
    QFETCH(int, fileMode);
    QFETCH(QByteArray, newBytes);
    QFETCH(bool, written);
    QTemporaryDir base;
    // The folder whose mode is later set to 0555, so that no new file can be made in it.
    const QString folder = base.filePath(QStringLiteral("closed"));
    const QString path = folder + QLatin1Char('/') + file;
    const QString site = folder + QStringLiteral("/UNIT.SIT");
    const bool isSite = file.endsWith(QLatin1String(".TXT"));
    QVERIFY(QDir(base.path()).mkdir(QStringLiteral("closed")));
    WriteBytes(path, kOldBytes);
    // The site file is made by this process and then handed to the writer, just like the name
    // file.
    if (isSite) {
        SiteRecord old;
        old.name = kOldBytes.toStdString();
        QVERIFY(WriteSiteFile(site, old).written());
        QVERIFY(GiveToUnprivileged(site, 0644));
    }
    // A temporary folder is open to its owner alone, but the writer may be
    // another user; removing it needs the closed folder open again.
    QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
    // Runs on every exit from the test, including a failed QVERIFY or a QSKIP, so that
    // QTemporaryDir can still delete what is inside the folder.
    const auto reopen = qScopeGuard([&] { ::chmod(QFile::encodeName(folder).constData(), 0755); });
    QVERIFY(GiveToUnprivileged(path, mode_t(fileMode)));
    // 0555 lets the writer list and enter the folder but not create or rename entries in it, which
    // rules out putting a new file in place of the old one.
    QVERIFY(GiveToUnprivileged(folder, 0555));
    // Taken before the save to compare with afterwards: a file written in place keeps its inode.
    const ino_t before = InodeOf(path);
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    // Probes whether permission bits bind the writer at all. If the probe can create a file, the
    // folder is not closed to this user and the test cannot show anything, so it skips.
    const auto createdNewFile =
        AsUnprivileged([&] { return QFile(folder + QStringLiteral("/NEW")).open(QIODevice::WriteOnly); });
    if (!createdNewFile)
        QSKIP("root could not become the user nobody to be bound by permission bits");
    if (*createdNewFile)
        QSKIP("permission bits do not keep this user from creating files");
    // The save runs as the same unprivileged user as the probe, and its answer must match the
    // row's expected outcome.
    QCOMPARE(AsUnprivileged([&] {
                 if (!isSite)
                     return Write(path, newBytes);
                 SiteRecord shortened;
                 shortened.name = newBytes.toStdString();
                 return WriteSiteFile(site, shortened).written();
             }),
             std::optional<bool>(written));
    // A failed save must leave the old bytes whole, and a successful one must leave exactly the
    // new bytes, cut to length when they are fewer.
    QCOMPARE(FileBytes(path), written ? newBytes : kOldBytes);
    // The same inode in every row: the file was written in place and never replaced.
    QCOMPARE(InodeOf(path), before);
    // No temporary or extra entry was left in the closed folder, hidden ones included.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), entries);
}

void RecordFileTest::onlyRegularFilesAreReplaced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QString>("reason"); // %1: the thing a link leads to
    for (const char *kind : {"named pipe", "socket", "device", "folder"}) {
        const QString name = QString::fromLatin1(kind);
        // A path that is the thing itself gets a reason naming its kind, for example "Is a socket,
        // not a file".
        QTest::newRow(kind) << name << false << QStringLiteral("Is a %1, not a file").arg(name);
        // Through a link, the reason names the link's target, whose full path replaces %1 when the
        // test runs, for example "Links to <folder>/THING, a socket, not a file".
        QTest::newRow(qPrintable(name + " through a link"))
            << name << true << QStringLiteral("Links to %1, a ") + name + QStringLiteral(", not a file");
    }
    // The empty kind makes MakeNode get skipped, so THING never exists and the link dangles.
    QTest::newRow("link to nothing") << "" << true << "Links to %1, which does not exist";
    // With MakeNode's "link back", THING leads to UNIT.ARM and UNIT.ARM leads back to THING. This
    // reason has no %1 and is compared as it stands.
    QTest::newRow("links in a circle") << "link back" << true << "Too many levels of symbolic links";
}

// Anything but a regular file or nothing at all stays as it is, refused
// with the reason; nothing is left beside it.
void RecordFileTest::onlyRegularFilesAreReplaced()
{
    QFETCH(QString, kind);
    QFETCH(bool, throughLink);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString thing = folder.filePath(QStringLiteral("THING"));
    // With a link, the save is aimed at UNIT.ARM, which leads to THING; without one it is aimed at
    // THING directly.
    const QString path = throughLink ? folder.filePath(QStringLiteral("UNIT.ARM")) : thing;
    // Making a device node, for one, may be refused to an ordinary user. That case skips with
    // errno's text instead of failing.
    if (!kind.isEmpty() && !MakeNode(kind, thing))
        QSKIP(qPrintable(QStringLiteral("this user cannot make a %1: %2").arg(kind, qt_error_string(errno))));
    if (throughLink)
        QVERIFY(QFile::link(QStringLiteral("THING"), path));
    // QDir::System adds pipes, sockets and device files to the listing, so a leftover of any kind
    // would show up.
    const QStringList entries = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    const Node thingBefore = NodeAt(thing);
    const Node pathBefore = NodeAt(path);

    const WriteResult result = WriteFileSafely(path, QByteArrayView(kNewBytes));
    // The failed path is the one the save was given, even when it is only a link to the thing
    // refused.
    QCOMPARE(result.failedPath, path);
    // Reasons that hold %1 get the full path of THING, the link's target.
    QCOMPARE(result.reason, reason.contains(QLatin1String("%1")) ? reason.arg(thing) : reason);
    // NodeAt does not follow links, so these two checks show that neither the thing nor the link
    // was touched.
    QVERIFY(NodeAt(thing) == thingBefore);
    QVERIFY(NodeAt(path) == pathBefore);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), entries);
}

void RecordFileTest::saveAsOntoNoFileSaysWhyAndLeavesIt()
{
    EditorFixture editor;
    const QString pipe = editor.pathOf(QStringLiteral("PIPE"));
    const QString path = editor.pathOf(QStringLiteral("KNIGHT.ARM"));
    // The pipe lives in the fixture's folder and the chosen name only links to it.
    QVERIFY(MakeNode(QStringLiteral("named pipe"), pipe));
    QVERIFY(QFile::link(pipe, path));
    editor.dialogs.fileAnswers = {path};
    editor.trigger("SaveAs1");
    // The heading names the path that was picked, which is the link.
    QCOMPARE(editor.dialogs.messages, QStringList{"Cannot write file " + path});
    // The informative text gives the reason, with the pipe's full path as the link's target.
    QCOMPARE(editor.dialogs.informativeTexts, QStringList{"Links to " + pipe + ", a named pipe, not a file"});
    // The title holds no file name, so the failed save did not make the link the window's file.
    QCOMPARE(editor.window->windowTitle(), QStringLiteral("Vellgard Army/Hero Editor v.1.0"));
    QVERIFY(QFileInfo(path).isSymLink());
    // The link still exists and the pipe is still a pipe.
    QVERIFY(S_ISFIFO(NodeAt(pipe).mode));
}

void RecordFileTest::aLinkStaysALinkToTheReplacedFile_data()
{
    QTest::addColumn<QString>("linkTarget"); // as the link holds it
    QTest::addColumn<QString>("file");       // the file it leads to, in the test's folder
    QTest::newRow("relative") << "UNIT.ARM"
                              << "UNIT.ARM";
    QTest::newRow("into another folder") << "units/UNIT.ARM"
                                         << "units/UNIT.ARM";
    // %1 is replaced with the temporary folder's path, which makes the link absolute.
    QTest::newRow("absolute") << "%1/units/UNIT.ARM"
                              << "units/UNIT.ARM";
    // LINK.ARM leads to MIDDLE.ARM, which leads on to units/UNIT.ARM, so the save has to follow
    // both links to find the file.
    QTest::newRow("through another link") << "MIDDLE.ARM"
                                          << "units/UNIT.ARM";
}

void RecordFileTest::aLinkStaysALinkToTheReplacedFile()
{
    QFETCH(QString, linkTarget);
    QFETCH(QString, file);
    QTemporaryDir folder;
    // Made in every row, though only some rows' links lead into it.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("units")));
    const QString filePath = folder.filePath(file);
    const QString link = folder.filePath(QStringLiteral("LINK.ARM"));
    WriteBytes(filePath, kOldBytes);
    QVERIFY(::symlink(QFile::encodeName(linkTarget.arg(folder.path())).constData(),
                      QFile::encodeName(link).constData()) == 0);
    // Made in every row, but only the "through another link" row's link leads to it.
    QVERIFY(QFile::link(QStringLiteral("units/UNIT.ARM"), folder.filePath(QStringLiteral("MIDDLE.ARM"))));
    const Node linkBefore = NodeAt(link);
    const ino_t fileBefore = InodeOf(filePath);

    QVERIFY(Write(link, kNewBytes));
    // The link itself is unchanged, including the target text it holds, so the save went through
    // it rather than replacing it.
    QVERIFY(NodeAt(link) == linkBefore);
    QCOMPARE(FileBytes(filePath), kNewBytes);
    QVERIFY(InodeOf(filePath) != fileBefore); // replaced, not written over
    // Lists the folder where the real file sits, which is where a new file would be made.
    const QStringList files =
        QDir(QFileInfo(filePath).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // Nothing whose name contains "UNIT.ARM." is left, so no temporary file named after the file
    // remains; on failure the listing is printed.
    QVERIFY2(files.filter(QStringLiteral("UNIT.ARM.")).isEmpty(), qPrintable(files.join(' ')));
}

void RecordFileTest::replacedFileKeepsOwnerGroupAndMode_data()
{
    QTest::addColumn<bool>("asRoot");
    QTest::addColumn<uid_t>("owner");
    QTest::addColumn<gid_t>("group");
    QTest::addColumn<int>("mode");
    QTest::addColumn<uid_t>("ownerAfter");
    QTest::addColumn<gid_t>("groupAfter");
    // root saving a user's record gives it back to the user.
    QTest::newRow("root saves a user's file") << true << kNobody << gid_t(kNobody) << 0600 << kNobody << gid_t(kNobody);
    // Group 0 with owner kNobody: root keeps both the owner and a group the owner need not belong
    // to.
    QTest::newRow("root saves a shared file") << true << kNobody << gid_t(0) << 0664 << kNobody << gid_t(0);
    // A user may keep a group of their own, never another owner.
    QTest::newRow("a user saves root's open file")
        << false << uid_t(0) << gid_t(kNobody) << 0666 << kNobody << gid_t(kNobody);
    QTest::newRow("a user saves their own file")
        << false << kNobody << gid_t(kNobody) << 0640 << kNobody << gid_t(kNobody);
}

void RecordFileTest::replacedFileKeepsOwnerGroupAndMode()
{
    QFETCH(bool, asRoot);
    QFETCH(uid_t, owner);
    QFETCH(gid_t, group);
    QFETCH(int, mode);
    QFETCH(uid_t, ownerAfter);
    QFETCH(gid_t, groupAfter);
    // Every row needs chown to set up its owner and group, and only root may do that.
    if (::geteuid() != 0)
        QSKIP("only root can give files to others");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("UNIT.ARM"));
    const QByteArray name = QFile::encodeName(path);
    WriteBytes(path, kOldBytes);
    // Sets up the row's owner, group and mode before the save.
    QVERIFY(::chown(name.constData(), owner, group) == 0 && ::chmod(name.constData(), mode_t(mode)) == 0);
    // The folder open to the user, who saves in a child of its own.
    QVERIFY(::chmod(QFile::encodeName(folder.path()).constData(), 0777) == 0);
    const ino_t before = InodeOf(path);
    const auto saved =
        asRoot ? std::optional<bool>(Write(path, kNewBytes)) : AsUnprivileged([&] { return Write(path, kNewBytes); });
    QCOMPARE(saved, std::optional<bool>(true));

    struct stat status {};
    QVERIFY(::stat(name.constData(), &status) == 0);
    // A new inode: the file was replaced even though owner, group and mode carry over.
    QVERIFY(status.st_ino != before);
    QCOMPARE(FileBytes(path), kNewBytes);
    QCOMPARE(status.st_uid, ownerAfter);
    QCOMPARE(status.st_gid, groupAfter);
    // Masking with 07777 keeps the permission bits together with setuid, setgid and sticky, and
    // drops the file type bits.
    QCOMPARE(status.st_mode & 07777, mode_t(mode));
}

// Save As writes the file of the name chosen: other names of the same file
// keep the old bytes, as they do after any other save in place of a file.
void RecordFileTest::hardLinkedFileIsReplacedUnderItsOwnNameOnly()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("UNIT.ARM"));
    const QString otherName = folder.filePath(QStringLiteral("BACKUP.ARM"));
    WriteBytes(path, kOldBytes);
    // A second name for the same inode.
    QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(otherName).constData()) == 0);
    QVERIFY(Write(path, kNewBytes));
    QCOMPARE(FileBytes(path), kNewBytes);
    // The save put a new inode at UNIT.ARM, so BACKUP.ARM still names the old one with the old
    // bytes.
    QCOMPARE(FileBytes(otherName), kOldBytes);
}

QTEST_MAIN(RecordFileTest)
#include "test_record_file.moc"
