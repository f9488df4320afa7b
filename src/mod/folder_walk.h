#pragma once

#include <QHash>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>

// What a path names, as the toolkit reads it. Files are taken by their
// names' bytes, whatever the names are.
enum class EntryType {
    File,        // a regular file, or a link that names none (reading it says why)
    SpecialFile, // a pipe, socket or device: opening or reading it may wait for ever
    Folder,
    UnreadableFolder, // a folder whose entries cannot be listed
    Missing,
};

struct PathEntry {
    QString path;
    EntryType type;
    bool isLink = false; // a symbolic link in the folder walked
};

// What a path given on the command line names, links followed.
EntryType TypeOfPath(const QString &path);

// Visits every record file under the folder (by its extension, in any case)
// and every folder below it that cannot be read, depth first, the entries
// of each folder in the order of their names' bytes. Links to folders are
// not followed, so that no walk goes round in circles; links to files are
// visited as the files, marked as links. A walk given a stop flag ends
// early once it is set, between entries.
void WalkFolder(const QString &folder, const std::function<void(const PathEntry &)> &visit,
                const std::atomic<bool> *stop = nullptr);

// The names of a folder's entries that are not folders; empty when it
// cannot be read.
QStringList FileNamesIn(const QString &folder);

// Where the link at the path leads, every link resolved, when that is
// outside the folder; nothing when it stays inside.
std::optional<QString> TargetOutside(const QString &link, const QString &folder);

// The folder part of a path ("." for a bare name) and the name after it.
QString FolderOf(const QString &path);
QString FileNameOf(const QString &path);

// The files of folders by their case-folded names: the game's platform
// finds a file whatever the case of its name. Each folder is listed once.
class FolderFiles {
public:
    // The path of the file in the folder with that name, case ignored.
    std::optional<QString> Find(const QString &folder, const QString &fileName);

private:
    QHash<QString, QHash<QByteArray, QString>> folders;
};
