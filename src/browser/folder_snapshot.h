#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

#include <sys/types.h>

// What a folder's entry is, as far as a change to it matters: a file
// written in place keeps its inode but not its times or size, one saved by
// a rename gets a new inode, a folder made readable changes its mode.
struct EntryState {
    ino_t inode = 0;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool isFolder() const;
    bool operator==(const EntryState &other) const;
};

// A folder's entries by name, links not followed; empty for a folder that
// cannot be read or is gone. Names are kept as PathFromNative gives them.
using FolderSnapshot = QHash<QString, EntryState>;

FolderSnapshot SnapshotOf(const QString &folder);

// The entries of the folder that are folders, found by the types the
// listing gives without a look at each of the other entries.
FolderSnapshot SubfoldersOf(const QString &folder);

// The names whose entries differ between two snapshots of a folder.
struct SnapshotChanges {
    QStringList files;          // added, removed or changed entries that are not folders
    QStringList removedFolders; // gone, or no longer the folder they were
    QStringList addedFolders;   // new, or a folder in the place of another
};

SnapshotChanges ChangesBetween(const FolderSnapshot &before, const FolderSnapshot &after);

// The path of an entry of the folder ("/" has no slash of its own to add).
QString ChildPath(const QString &folder, const QString &name);
// The path as it goes on inside the folder ("a/B.ARM"); nothing when it
// lies elsewhere.
std::optional<QString> PathInside(const QString &folder, const QString &path);
