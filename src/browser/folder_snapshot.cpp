/*
 * Takes snapshots of a folder by reading its listing and looking up each entry against the
 * folder's own descriptor, links not followed, and compares two snapshots of the same folder name
 * by name. A folder entry is compared only by inode, mode, owner and group, since its size and
 * times move with what happens inside it; any other entry is compared by every field. ChildPath
 * and PathInside join and split paths under a folder by their text alone, without a look at the
 * disk.
 */
#include "browser/folder_snapshot.h"

#include "common/native_path.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <optional>

namespace {

struct CloseFolder {
    void operator()(DIR *folder) const { closedir(folder); }
};

bool SameTime(const timespec &a, const timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// A folder stays the same folder while it is the same inode its owner may
// read in the same way; what happens inside it is its own snapshot's.
bool SameFolder(const EntryState &a, const EntryState &b)
{
    return a.inode == b.inode && a.mode == b.mode && a.owner == b.owner && a.group == b.group;
}

} // namespace

bool EntryState::isFolder() const
{
    return S_ISDIR(mode);
}

bool EntryState::operator==(const EntryState &other) const
{
    return inode == other.inode && mode == other.mode && owner == other.owner && group == other.group &&
           size == other.size && SameTime(modified, other.modified) && SameTime(changed, other.changed);
}

namespace {

// Calls visit with the folder's descriptor, the name of each of its entries
// and the entry's type as the listing gives it (DT_DIR, DT_REG, ...,
// DT_UNKNOWN where the file system does not tell).
template <typename Visit>
void ListFolder(const QString &folder, Visit visit)
{
    // O_DIRECTORY makes the open fail on anything but a folder, so a path that has become a file
    // gives an empty snapshot, not an error.
    const int descriptor = ::open(NativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    // The listing owns the descriptor from here on.
    const std::unique_ptr<DIR, CloseFolder> listing(fdopendir(descriptor));
    // When fdopendir fails the descriptor is still ours to close; once it succeeds, closedir
    // closes it with the listing.
    if (!listing) {
        ::close(descriptor);
        return;
    }
    while (const dirent *entry = readdir(listing.get())) {
        const std::string_view name(entry->d_name);
        // "." and ".." are skipped: looked up, they would count as subfolders of every folder.
        if (name != "." && name != "..")
            visit(descriptor, entry->d_name, entry->d_type);
    }
}

std::optional<EntryState> StateOf(int folder, const char *name)
{
    struct stat status {};
    // An entry removed between the listing and this lookup just drops out of the snapshot; a link
    // to a folder stays a link and is never walked.
    if (fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return EntryState{status.st_ino,  status.st_mode, status.st_uid, status.st_gid,
                      status.st_size, status.st_mtim, status.st_ctim};
}

} // namespace

FolderSnapshot SnapshotOf(const QString &folder)
{
    FolderSnapshot snapshot;
    ListFolder(folder, [&snapshot](int descriptor, const char *name, unsigned char) {
        if (const auto state = StateOf(descriptor, name))
            snapshot.insert(PathFromNative(name), *state);
    });
    return snapshot;
}

FolderSnapshot SubfoldersOf(const QString &folder)
{
    FolderSnapshot subfolders;
    ListFolder(folder, [&subfolders](int descriptor, const char *name, unsigned char type) {
        // Entries the listing calls files, links and the like are skipped without a lookup;
        // DT_UNKNOWN has to be looked up to tell.
        if (type != DT_DIR && type != DT_UNKNOWN)
            return;
        if (const auto state = StateOf(descriptor, name); state && state->isFolder())
            subfolders.insert(PathFromNative(name), *state);
    });
    return subfolders;
}

SnapshotChanges ChangesBetween(const FolderSnapshot &before, const FolderSnapshot &after)
{
    // Every name of either snapshot, each once: those of before, then those only in after.
    QStringList names = before.keys();
    for (auto now = after.begin(); now != after.end(); ++now) {
        if (!before.contains(now.key()))
            names.append(now.key());
    }
    SnapshotChanges changes;
    for (const QString &name : names) {
        const auto old = before.constFind(name);
        const auto now = after.constFind(name);
        const bool wasFolder = old != before.constEnd() && old->isFolder();
        const bool isFolder = now != after.constEnd() && now->isFolder();
        // A folder replaced by a file named "a" fails both tests, so "a" goes to removedFolders
        // here and to files below.
        if (wasFolder && isFolder ? SameFolder(*old, *now)
                                  : old != before.constEnd() && now != after.constEnd() && *old == *now)
            continue;
        if (wasFolder)
            changes.removedFolders.append(name);
        if (isFolder)
            changes.addedFolders.append(name);
        // A name lands in files when either side of it is not a folder, so a new file, a removed
        // one and a file turned folder all count.
        if ((old != before.constEnd() && !wasFolder) || (now != after.constEnd() && !isFolder))
            changes.files.append(name);
    }
    return changes;
}

QString ChildPath(const QString &folder, const QString &name)
{
    // "/" and "x" give "/x"; "/m" and "x" give "/m/x".
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

std::optional<QString> PathInside(const QString &folder, const QString &path)
{
    // The folder with its slash: for "/m", "/m/a/B.ARM" gives "a/B.ARM", while "/mods/a" and "/m"
    // itself give nothing.
    const QString start = ChildPath(folder, QString());
    if (!path.startsWith(start))
        return std::nullopt;
    return path.mid(start.size());
}
