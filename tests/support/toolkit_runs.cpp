/*
 * Runs the program named by VELLGARD_RECORDS in a child process in four ways: plain arguments,
 * added environment variables, raw byte arguments through sh, or a bash script. Finish collects
 * each run's status and output. The file helpers read and write test files, also under names that
 * are raw bytes, and EntriesUnder snapshots a folder tree for comparison. CanDropPrivileges and
 * DropPrivileges let a run as root meet files it cannot read.
 */
#include "support/toolkit_runs.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <filesystem>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

ScratchFolder::~ScratchFolder()
{
    if (!isValid())
        return;
    std::error_code ignored;
    // Removes by the encoded bytes of the path, so entries whose names are not UTF-8 go too;
    // errors land in the error_code, so the destructor never throws.
    std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(path()).toStdString()), ignored);
}

namespace {

// The account that owns nothing, for runs that must not read what root can.
constexpr uid_t kNobody = 65534;

// Each run may take up to 60 seconds before it counts as hung.
constexpr int kRunLimitMs = 60000;

Run Finish(QProcess &process)
{
    // A run that does not finish reports status -1, no standard output and "did not finish" as its
    // error text.
    if (!process.waitForFinished(kRunLimitMs))
        return {-1, {}, QStringLiteral("did not finish")};
    // A crash also gives -1, which no normal exit code from 0 to 255 can be.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

Run Records(const QStringList &arguments, const QString &folder, const std::function<void()> &modifier)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    // The modifier runs in the child after fork and before exec, e.g. DropPrivileges.
    if (modifier)
        process.setChildProcessModifier(modifier);
    process.start(QStringLiteral(VELLGARD_RECORDS), arguments);
    return Finish(process);
}

Run RecordsWithEnvironment(const QStringList &arguments, const QString &folder, const QStringList &variables)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Each entry splits at its first '='; later ones stay in the value, e.g. "A=b=c" sets A to
    // "b=c", overriding any inherited A.
    for (const QString &variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELLGARD_RECORDS), arguments);
    return Finish(process);
}

Run RecordsWithRawArguments(const QList<QByteArray> &arguments, const QString &folder)
{
    // QProcess passes arguments in UTF-8; a shell's printf passes any byte.
    QString script = QStringLiteral("exec \"$0\"");
    // sh -c takes the script and then its $0, so "$0" in the script names the tool; the empty slot
    // receives the script once built.
    QStringList shellArguments{QStringLiteral("-c"), QString(), QStringLiteral(VELLGARD_RECORDS)};
    for (const QByteArray &argument : arguments) {
        QString octal;
        for (const char byte : argument)
            octal += QStringLiteral("\\%1").arg(static_cast<unsigned char>(byte), 3, 8, QLatin1Char('0'));
        // Each argument is its own quoted command substitution, so spaces and quotes in it stay
        // within one argument.
        script += QStringLiteral(" \"$(printf '%1')\"").arg(octal);
    }
    shellArguments[1] = script;
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("/bin/sh"), shellArguments);
    return Finish(process);
}

Run RecordsInShell(const QString &script, const QString &folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), script, QStringLiteral(VELLGARD_RECORDS)});
    return Finish(process);
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as "<missing>", which tests compare like any contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

bool WriteAllAtRawPath(const QByteArray &path, const QByteArray &bytes)
{
    // Opens by the raw bytes, not through QFile's name encoding, so names that are not UTF-8 can
    // be made; mode 0644 applies on creation, otherwise the file is truncated.
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return false;
    const bool written = ::write(descriptor, bytes.constData(), static_cast<std::size_t>(bytes.size())) == bytes.size();
    // A short write counts as failure; the descriptor is closed either way.
    return ::close(descriptor) == 0 && written;
}

namespace {

void AddEntriesUnder(const QByteArray &folder, const QByteArray &inside, QMap<QByteArray, QByteArray> &entries)
{
    DIR *listing = ::opendir(folder.constData());
    if (!listing)
        return;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        // Skipping these keeps the walk from revisiting the folder or climbing above it.
        if (name == "." || name == "..")
            continue;
        const QByteArray path = folder + '/' + name;
        // Keys are paths relative to the top folder, e.g. file b in subfolder a is keyed "a/b".
        const QByteArray key = inside.isEmpty() ? name : inside + '/' + name;
        struct stat status {};
        // lstat records links as links and never follows them; an entry that vanished mid-walk is
        // skipped.
        if (::lstat(path.constData(), &status) != 0)
            continue;
        if (S_ISDIR(status.st_mode)) {
            entries.insert(key, "<folder>");
            AddEntriesUnder(path, key, entries);
        } else if (S_ISLNK(status.st_mode)) {
            QByteArray target(4096, '\0');
            // readlink gives the length without a terminator, or -1, which the max turns into an
            // empty target.
            target.resize(std::max<ssize_t>(0, ::readlink(path.constData(), target.data(), target.size())));
            entries.insert(key, "-> " + target);
        } else {
            QFile file;
            const int descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
            // The file is opened by its raw name and handed to QFile, which closes the descriptor
            // when done.
            entries.insert(key,
                           descriptor >= 0 && file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)
                               ? file.readAll()
                               : QByteArray("<unreadable>"));
        }
    }
    ::closedir(listing);
}

} // namespace

QMap<QByteArray, QByteArray> EntriesUnder(const QByteArray &folder)
{
    QMap<QByteArray, QByteArray> entries;
    AddEntriesUnder(folder, {}, entries);
    return entries;
}

bool CanDropPrivileges()
{
    // A process that is not root can already meet unreadable files.
    if (geteuid() != 0)
        return true;
    const pid_t child = fork();
    // Only a forked child tries to become nobody, so the test process stays root; _exit skips the
    // parent's exit handlers and buffers.
    if (child == 0)
        _exit(setgid(kNobody) == 0 && setuid(kNobody) == 0 ? 0 : 1);
    int status = 1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void DropPrivileges()
{
    // The group is dropped before the user, since after setuid the process may no longer change
    // its group; on failure the child ends with 126 rather than run the tool as root.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
        _exit(126);
}
