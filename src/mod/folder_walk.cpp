/*
 * Lists folders with POSIX directory calls and walks them depth first, handing record files and
 * folders that cannot be read to a callback. Walker::Walk sorts each folder's entries by their
 * names' bytes, types each one with KindOfEntry without following links to folders, and recurses
 * into folders it may list. WalkFolder trims the starting path and begins the walk. FolderFiles
 * keeps each folder's names that are not folders under a case-folded key, so that lookups ignore
 * case. The remaining helpers type a path, find where a link leads and split a path.
 */
#include "mod/folder_walk.h"

#include "common/native_path.h"
#include "formats/record_formats.h"

#include <QByteArray>

#include <algorithm>
#include <memory>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

EntryType TypeOfMode(mode_t mode)
{
    if (S_ISDIR(mode))
        return EntryType::Folder;
    return S_ISREG(mode) ? EntryType::File : EntryType::SpecialFile;
}

bool CanReadFolder(const QByteArray &folder)
{
    // Listing a folder needs read permission and opening its entries needs search permission, so
    // both are asked for.
    return access(folder.constData(), R_OK | X_OK) == 0;
}

struct FolderEntry {
    std::string name;
    unsigned char type; // DT_REG, DT_DIR, ...
};

struct CloseFolder {
    void operator()(DIR *folder) const { closedir(folder); }
};

// The folder's entries in the order the system lists them; nothing when it
// cannot be read.
std::vector<FolderEntry> EntriesOf(const QByteArray &folder)
{
    std::vector<FolderEntry> entries;
    // The deleter closes the listing on every way out of the function.
    const std::unique_ptr<DIR, CloseFolder> listing(opendir(folder.constData()));
    if (!listing)
        return entries;
    while (const dirent *entry = readdir(listing.get())) {
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..")
            entries.push_back({std::string(name), entry->d_type});
    }
    return entries;
}

// A name folded for a comparison that ignores case: ASCII names, nearly all,
// byte by byte; others as Unicode folds them.
QByteArray Folded(QStringView name)
{
    // Only A to Z are lowered on the ASCII path, so "README.TXT" becomes "readme.txt"; a name with
    // any other character is case-folded by Qt and kept as UTF-8 bytes.
    if (std::all_of(name.begin(), name.end(), [](QChar character) { return character.unicode() < 0x80; })) {
        QByteArray folded(name.size(), Qt::Uninitialized);
        std::transform(name.begin(), name.end(), folded.begin(), [](QChar character) {
            const char byte = static_cast<char>(character.unicode());
            return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
        });
        return folded;
    }
    return name.toString().toCaseFolded().toUtf8();
}

struct EntryKind {
    EntryType type;
    bool isLink;
};

// What the entry is without following a link to a folder: links to files
// and entries the listing does not type are looked up.
EntryKind KindOfEntry(const QByteArray &folder, const FolderEntry &entry)
{
    switch (entry.type) {
    case DT_REG: return {EntryType::File, false};
    case DT_DIR: return {EntryType::Folder, false};
    case DT_LNK:
    // Links and entries the listing leaves untyped fall through to lstat.
    case DT_UNKNOWN: break;
    default: return {EntryType::SpecialFile, false};
    }
    const QByteArray path = folder + '/' + QByteArray::fromStdString(entry.name);
    struct stat status {};
    if (lstat(path.constData(), &status) != 0)
        return {EntryType::File, false}; // gone since the listing: reading it says so
    if (!S_ISLNK(status.st_mode))
        return {TypeOfMode(status.st_mode), false};
    // stat follows the link to its target.
    if (stat(path.constData(), &status) != 0)
        return {EntryType::File, true}; // a broken link
    const EntryType target = TypeOfMode(status.st_mode);
    // A link to a folder becomes Missing, so the walk skips it and never goes round in circles.
    return {target == EntryType::Folder ? EntryType::Missing : target, true};
}

struct Walker {
    const std::function<void(const PathEntry &)> &visit;
    const std::atomic<bool> *stop;

    bool stopped() const { return stop && stop->load(std::memory_order_relaxed); }
    void Walk(const QByteArray &folder, const QString &folderPath) const;
};

void Walker::Walk(const QByteArray &folder, const QString &folderPath) const
{
    std::vector<FolderEntry> entries = EntriesOf(folder);
    // std::string compares bytes, which gives the byte order of names the walk promises.
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry &a, const FolderEntry &b) { return a.name < b.name; });
    for (const FolderEntry &entry : entries) {
        // The stop flag is checked before each entry, so a walk ends between entries, never within
        // one.
        if (stopped())
            return;
        const QByteArray native = folder + '/' + QByteArray::fromStdString(entry.name);
        const QString path = folderPath + QLatin1Char('/') + PathFromNative(entry.name);
        const EntryKind kind = KindOfEntry(folder, entry);
        if (kind.type == EntryType::Folder) {
            if (CanReadFolder(native))
                Walk(native, path);
            else
                visit({path, EntryType::UnreadableFolder});
        } else if (kind.type != EntryType::Missing && KindIndexOfPath(path)) {
            visit({path, kind.type, kind.isLink});
        }
    }
}

} // namespace

EntryType TypeOfPath(const QString &path)
{
    const QByteArray native = NativePath(path);
    struct stat status {};
    if (stat(native.constData(), &status) == 0) {
        const EntryType type = TypeOfMode(status.st_mode);
        // A folder that exists but cannot be listed is reported as unreadable.
        return type == EntryType::Folder && !CanReadFolder(native) ? EntryType::UnreadableFolder : type;
    }
    // A broken link is a file that cannot be read.
    return lstat(native.constData(), &status) == 0 ? EntryType::File : EntryType::Missing;
}

void WalkFolder(const QString &folder, const std::function<void(const PathEntry &)> &visit,
                const std::atomic<bool> *stop)
{
    QString path = folder;
    // Trailing slashes are dropped, but "/" itself is kept.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const QByteArray native = NativePath(path);
    if (!CanReadFolder(native)) {
        // The reason is reported under the folder as given, before any trimming.
        visit({folder, EntryType::UnreadableFolder});
        return;
    }
    // The root passes an empty prefix so that its entries read "/name" and not "//name".
    Walker{visit, stop}.Walk(native, path == QLatin1String("/") ? QString() : path);
}

QStringList FileNamesIn(const QString &folder)
{
    QStringList names;
    // An empty folder means the current one.
    const QByteArray native = NativePath(folder.isEmpty() ? QStringLiteral(".") : folder);
    for (const FolderEntry &entry : EntriesOf(native)) {
        // Only entries typed as folders are left out; a link to a folder or an untyped entry is
        // kept as a name.
        if (entry.type != DT_DIR)
            names << PathFromNative(entry.name);
    }
    return names;
}

std::optional<QString> FolderFiles::Find(const QString &folder, const QString &fileName)
{
    auto names = folders.find(folder);
    // The first lookup in a folder lists it; later lookups use that listing, so files added since
    // are not found.
    if (names == folders.end()) {
        QHash<QByteArray, QString> folded;
        for (const QString &name : FileNamesIn(folder))
            folded.insert(Folded(name), name);
        names = folders.insert(folder, folded);
    }
    const auto name = names->constFind(Folded(fileName));
    if (name == names->constEnd())
        return std::nullopt;
    // The found name keeps its own case, joined to the folder as given.
    return folder + QLatin1Char('/') + *name;
}

std::optional<QString> TargetOutside(const QString &link, const QString &folder)
{
    const QByteArray target = RealPath(NativePath(link));
    const QByteArray inside = RealPath(NativePath(folder));
    // An empty resolved target gives nothing, as does a target inside the folder.
    if (target.isEmpty() || LiesInside(target, inside))
        return std::nullopt;
    return PathFromNative(target);
}

QString FolderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // "a" gives ".", "/a" gives "/", and "x/y/a" gives "x/y".
    return slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString FileNameOf(const QString &path)
{
    // Without a slash, lastIndexOf gives -1, so the whole path is the name.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}
