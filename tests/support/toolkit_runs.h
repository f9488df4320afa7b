#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

// Runs of vellgard-records as its users run it, and the files they leave.

// A temporary folder that goes with everything in it, whatever the names:
// QTemporaryDir leaves behind an entry whose name is not UTF-8.
class ScratchFolder : public QTemporaryDir {
public:
    ScratchFolder() = default;
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;
    ~ScratchFolder();
};

struct Run {
    int status;
    QString out;
    QString err;
};

// Runs vellgard-records in the folder; the modifier runs in the child
// before the tool starts.
Run Records(const QStringList &arguments, const QString &folder, const std::function<void()> &modifier = {});

// Runs vellgard-records in the folder with the variables ("NAME=VALUE")
// added to its environment.
Run RecordsWithEnvironment(const QStringList &arguments, const QString &folder, const QStringList &variables);

// Runs vellgard-records with arguments given as raw bytes, as a shell passes
// a file name that is not UTF-8.
Run RecordsWithRawArguments(const QList<QByteArray> &arguments, const QString &folder);

// Runs the shell script with bash in the folder; "$0" in it names
// vellgard-records. For tables given through pipes and redirections.
Run RecordsInShell(const QString &script, const QString &folder);

// The file's bytes, or "<missing>".
QByteArray ReadAll(const QString &path);
// Writes the bytes; a failure fails the calling test.
void WriteAll(const QString &path, const QByteArray &bytes);
// Writes a file whose name is given as the system's raw bytes; false on failure.
bool WriteAllAtRawPath(const QByteArray &path, const QByteArray &bytes);

// Every entry under the folder, walked by the raw bytes of its names: each
// file's path inside the folder with its bytes, each folder's path with
// "<folder>", each link's with "-> " and where it leads.
QMap<QByteArray, QByteArray> EntriesUnder(const QByteArray &folder);

// Whether a child can give up root's right to read every file: only then can
// a run as root meet a file it cannot read.
bool CanDropPrivileges();
// In a child: become the account that owns nothing, when running as root.
void DropPrivileges();
