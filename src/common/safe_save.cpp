#include "common/safe_save.h"

#include "common/native_path.h"

#include <QDir>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <map>
#include <tuple>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many as the kernel follows in one path.
constexpr int kMostLinksFollowed = 40;
constexpr int kTemporaryNameTries = 100;
// The longest file name the common file systems take.
constexpr qsizetype kLongestName = 255;

// A file a save writes beside its place is named NAME.vellgard-save-PID-KEY:
// a later save can tell one whose process is gone, which a kill left
// behind, and removes it.
const QByteArray kTemporaryMark = QByteArrayLiteral(".vellgard-save-");

struct FolderAndName {
    QByteArray folder;
    QByteArray name;
};

// A path ending in a slash names the folder itself.
FolderAndName SplitPath(QByteArray path)
{
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return {QByteArrayLiteral("."), path};
    return {slash == 0 ? QByteArrayLiteral("/") : path.left(slash), path.mid(slash + 1)};
}

QByteArray InFolder(const QByteArray &folder, const QByteArray &name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QString ShownPath(const QByteArray &path)
{
    return QDir::cleanPath(PathFromNative(path));
}

QString KindOfNonFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISREG(mode))
        return QStringLiteral("a file");
    if (S_ISLNK(mode))
        return QStringLiteral("a link");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("no regular file");
}

std::optional<QByteArray> LinkTarget(int folder, const QByteArray &name)
{
    QByteArray target(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t size = ::readlinkat(folder, name.constData(), target.data(), std::size_t(target.size()));
        if (size < 0)
            return std::nullopt;
        if (size < target.size())
            return target.left(size);
        target.resize(target.size() * 2);
    }
}

bool WriteAll(int descriptor, QByteArrayView bytes, off_t at)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t chunk = ::pwrite(descriptor, bytes.data() + done, std::size_t(bytes.size() - done), at + done);
        if (chunk < 0 && errno == EINTR)
            continue;
        if (chunk == 0)
            errno = EIO;
        if (chunk <= 0)
            return false;
        done += chunk;
    }
    return true;
}

// A file system that keeps nothing to sync says so with EINVAL; the bytes
// are as safe as it makes them.
bool SyncToDisk(int descriptor)
{
    return ::fsync(descriptor) == 0 || errno == EINVAL;
}

// What the old file had is kept where this user may set it: root may give
// the new file to anyone, other users only to a group of their own, and
// what cannot be kept stays the saving user's. The permission bits come
// last, as a change of owner clears some.
struct OwnerAndMode {
    uid_t owner;
    gid_t group;
    mode_t mode;
};

void KeepOwnerAndMode(int descriptor, const OwnerAndMode &old)
{
    if (::fchown(descriptor, old.owner, old.group) != 0)
        std::ignore = ::fchown(descriptor, uid_t(-1), old.group);
    std::ignore = ::fchmod(descriptor, old.mode & 0777);
}

// The flag that keeps everyone, root too, from replacing the file or
// changing the folder's entries: "immutable" or "append-only"; empty for
// none, or where the file system keeps no such flags.
QString LockOf(int descriptor)
{
    int flags = 0;
    if (::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) != 0)
        return {};
    if (flags & FS_IMMUTABLE_FL)
        return QStringLiteral("immutable");
    if (flags & FS_APPEND_FL)
        return QStringLiteral("append-only");
    return {};
}

QString LockOfEntry(int folder, const QByteArray &name)
{
    // Without blocking on what may have taken the file's place since.
    const int readable = ::openat(folder, name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    const QString lock = readable < 0 ? QString() : LockOf(readable);
    if (readable >= 0)
        ::close(readable);
    return lock;
}

QByteArray TemporaryName(const QByteArray &name)
{
    // From the system's source: a generator of this process would give a
    // forked child the same names as its parent and siblings.
    const QByteArray suffix = kTemporaryMark + QByteArray::number(::getpid()) + '-' +
                              QByteArray::number(QRandomGenerator::system()->generate(), 36);
    return name.left(kLongestName - suffix.size()) + suffix;
}

// Whether the name is one TemporaryName gave in a process that is gone.
bool IsLeftByAGoneSave(const QByteArray &name)
{
    const qsizetype mark = name.lastIndexOf(kTemporaryMark);
    if (mark < 0)
        return false;
    const QByteArray writer = name.mid(mark + kTemporaryMark.size());
    const qsizetype dash = writer.indexOf('-');
    if (dash <= 0 || dash + 1 == writer.size())
        return false;
    bool isNumber = false;
    const qlonglong process = writer.left(dash).toLongLong(&isNumber);
    return isNumber && process > 0 && writer.left(dash) == QByteArray::number(process) &&
           ::kill(pid_t(process), 0) != 0 && errno == ESRCH;
}

} // namespace

QByteArray KeyOf(const FileIdentity &identity)
{
    return QByteArray::number(quint64(identity.device)) + ':' + QByteArray::number(quint64(identity.inode));
}

// The folders a save writes in, each opened once and shared by its files,
// so that a save of thousands of files holds a descriptor per folder.
class SaveFolders {
public:
    SaveFolders() = default;
    SaveFolders(const SaveFolders &) = delete;
    SaveFolders &operator=(const SaveFolders &) = delete;
    ~SaveFolders();

    // The folder at the path (O_PATH); -1, with errno set, when it cannot
    // be opened.
    int open(const QByteArray &path);
    FileIdentity identityOf(int folder) { return at(folder).identity; }
    // The path the folder was first opened by.
    const QByteArray &pathOf(int folder) { return at(folder).path; }
    QByteArray realPathOf(int folder);
    // "immutable", "append-only" or empty, as LockOf.
    QString lockOf(int folder);
    // Removes what saves whose process is gone left in the folder, the
    // first time it is written in.
    void sweep(int folder);

    // A folder the save made, in the order made.
    void madeFolder(const QByteArray &path) { made.push_back(path); }
    // Removes the folders made, the last first, where they are empty.
    void removeMadeFolders();

private:
    struct Folder {
        int descriptor;
        FileIdentity identity;
        QByteArray path; // as first opened
        std::optional<QByteArray> realPath;
        std::optional<QString> lock;
        bool swept = false;
    };

    Folder &at(int descriptor) { return folders[byDescriptor.value(descriptor)]; }

    std::vector<Folder> folders;
    QHash<QByteArray, int> byPath;
    QHash<QByteArray, int> byIdentity;
    QHash<int, std::size_t> byDescriptor;
    std::vector<QByteArray> made;
};

SaveFolders::~SaveFolders()
{
    for (const Folder &folder : folders)
        ::close(folder.descriptor);
}

int SaveFolders::open(const QByteArray &path)
{
    if (const auto known = byPath.constFind(path); known != byPath.constEnd())
        return *known;
    const int descriptor = ::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return -1;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        const int error = errno;
        ::close(descriptor);
        errno = error;
        return -1;
    }
    const FileIdentity identity{status.st_dev, status.st_ino};
    if (const auto same = byIdentity.constFind(KeyOf(identity)); same != byIdentity.constEnd()) {
        ::close(descriptor);
        byPath.insert(path, *same);
        return *same;
    }
    byDescriptor.insert(descriptor, folders.size());
    folders.push_back({descriptor, identity, path, std::nullopt, std::nullopt});
    byIdentity.insert(KeyOf(identity), descriptor);
    byPath.insert(path, descriptor);
    return descriptor;
}

QByteArray SaveFolders::realPathOf(int folder)
{
    Folder &found = at(folder);
    if (!found.realPath)
        found.realPath = RealPath(found.path);
    return *found.realPath;
}

QString SaveFolders::lockOf(int folder)
{
    Folder &found = at(folder);
    if (!found.lock)
        found.lock = LockOfEntry(folder, ".");
    return *found.lock;
}

void SaveFolders::sweep(int folder)
{
    Folder &found = at(folder);
    if (std::exchange(found.swept, true))
        return;
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *entries = listing < 0 ? nullptr : ::fdopendir(listing);
    if (!entries) {
        if (listing >= 0)
            ::close(listing);
        return;
    }
    while (const dirent *entry = ::readdir(entries)) {
        struct stat status {};
        if (IsLeftByAGoneSave(QByteArray(entry->d_name)) &&
            ::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode))
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(entries);
}

void SaveFolders::removeMadeFolders()
{
    for (auto folder = made.rbegin(); folder != made.rend(); ++folder)
        ::rmdir(folder->constData());
    made.clear();
}

// One file of a save: found, then written beside its place, then put in place.
// Everything is done relative to the folder opened while finding it, so that
// the file checked there is the one replaced, whatever happens to the path.
class PendingFile {
public:
    PendingFile(SaveFolders &folders, QString path) : path(std::move(path)), folders(folders) {}
    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;
    ~PendingFile() { discard(); }

    // Follows links to the file the bytes go to; refuses anything but a
    // regular file or nothing at all. Where folders may be made, a new
    // file's missing folders are noted, to be made by stage().
    WriteResult find(StagedSave::Folders folderRule);
    // What can be known of the write before it is made: permissions, and
    // the flags that keep even root from changing a file or folder.
    WriteResult check();
    // Where the bytes go: the same for two files only if they go to one place.
    QByteArray placeKey();
    SavePlace place();

    // Makes the folders noted, then writes the bytes beside the file's
    // place; a file written in place keeps them for writeInPlace().
    WriteResult stage(QByteArrayView contents);
    // The file the bytes are written to until they are complete.
    WriteResult open();
    WriteResult append(QByteArrayView more);
    // Every byte on the disk; the file is closed.
    WriteResult finish();
    // Replaces the old file with the finished one.
    WriteResult putInPlace();
    WriteResult writeInPlace();
    // Removes what was written beside the file's place.
    void discard();

    bool writesInPlace() const { return inPlace; }
    bool isPlaced() const { return placed; }

    const QString path;

private:
    WriteResult failure(const QString &reason) const { return {path, reason}; }
    WriteResult systemFailure() const { return failure(qt_error_string(errno)); }
    WriteResult findMissingFolders(const QByteArray &missingFolder);
    WriteResult makeFolders();
    WriteResult openInPlace();

    SaveFolders &folders;
    int folder = -1;                  // the folder's descriptor, which the folders hold
    std::vector<QByteArray> toBeMade; // folders below that one, from the top
    QByteArray name;                  // of the file in the last of them
    struct Existing {
        FileIdentity identity;
        OwnerAndMode ownerAndMode;
    };
    std::optional<Existing> existing; // the file there now
    QByteArray temporary;             // its name in the folder, while it is there
    int descriptor = -1;              // what the bytes go to: the temporary file, or the file itself
    bool inPlace = false;             // the bytes go to the file itself
    off_t size = 0;                   // how many bytes have gone there
    bool placed = false;
    QByteArray inPlaceBytes; // what a file written in place is to hold
};

void PendingFile::discard()
{
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
    if (!temporary.isEmpty())
        ::unlinkat(folder, temporary.constData(), 0);
    temporary.clear();
}

WriteResult PendingFile::find(StagedSave::Folders folderRule)
{
    QByteArray current = NativePath(path);
    for (int links = 0; links <= kMostLinksFollowed; ++links) {
        const auto [entryFolder, entry] = SplitPath(current);
        folder = folders.open(entryFolder);
        if (folder < 0) {
            if (links == 0 && folderRule == StagedSave::Folders::AreMade && (errno == ENOENT || errno == ENOTDIR)) {
                name = entry;
                return findMissingFolders(entryFolder);
            }
            return systemFailure();
        }
        struct stat status {};
        if (::fstatat(folder, entry.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                return systemFailure();
            if (links > 0)
                return failure(QStringLiteral("Links to %1, which does not exist").arg(ShownPath(current)));
            name = entry;
            return {};
        }
        if (S_ISLNK(status.st_mode)) {
            const auto target = LinkTarget(folder, entry);
            if (!target)
                return systemFailure();
            current = target->startsWith('/') ? *target : entryFolder + '/' + *target;
            continue;
        }
        if (!S_ISREG(status.st_mode)) {
            if (links == 0)
                return failure(QStringLiteral("Is %1, not a file").arg(KindOfNonFile(status.st_mode)));
            return failure(
                QStringLiteral("Links to %1, %2, not a file").arg(ShownPath(current), KindOfNonFile(status.st_mode)));
        }
        // A file this user may not change is not replaced either.
        if (::faccessat(folder, entry.constData(), W_OK, AT_EACCESS) != 0) {
            const int error = errno;
            const QString lock = error == EPERM ? LockOfEntry(folder, entry) : QString();
            return failure(lock.isEmpty() ? qt_error_string(error) : QStringLiteral("Is marked %1").arg(lock));
        }
        name = entry;
        existing = {{status.st_dev, status.st_ino}, {status.st_uid, status.st_gid, status.st_mode}};
        return {};
    }
    return failure(qt_error_string(ELOOP));
}

// The nearest folder above that is there, and the names of those to make
// below it; the first of them may not be there as anything but a folder.
WriteResult PendingFile::findMissingFolders(const QByteArray &missingFolder)
{
    QByteArray nearest = missingFolder;
    do {
        const auto [above, missing] = SplitPath(nearest);
        if (above == nearest || missing.isEmpty())
            return failure(qt_error_string(ENOENT));
        toBeMade.insert(toBeMade.begin(), missing);
        nearest = above;
        folder = folders.open(nearest);
        if (folder < 0 && errno != ENOENT && errno != ENOTDIR)
            return systemFailure();
    } while (folder < 0);
    struct stat status {};
    if (::fstatat(folder, toBeMade.front().constData(), &status, AT_SYMLINK_NOFOLLOW) == 0)
        return failure(QStringLiteral("%1 is %2, not a folder")
                           .arg(ShownPath(InFolder(nearest, toBeMade.front())), KindOfNonFile(status.st_mode)));
    return errno == ENOENT ? WriteResult{} : systemFailure();
}

WriteResult PendingFile::check()
{
    // An immutable file is refused by find(); an append-only one may be
    // written to, but neither replaced nor cut.
    if (const QString lock = existing ? LockOfEntry(folder, name) : QString(); !lock.isEmpty())
        return failure(QStringLiteral("Is marked %1").arg(lock));
    if (const QString lock = folders.lockOf(folder); !lock.isEmpty())
        return failure(QStringLiteral("Its folder %1 is marked %2").arg(ShownPath(folders.pathOf(folder)), lock));
    // Where no new file can be made, an existing one is written in place.
    if (::faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) != 0 && !(errno == EACCES && existing && toBeMade.empty()))
        return systemFailure();
    return {};
}

QByteArray PendingFile::placeKey()
{
    QByteArray key = KeyOf(folders.identityOf(folder));
    for (const QByteArray &below : toBeMade)
        key += '/' + below;
    return key + '/' + name;
}

SavePlace PendingFile::place()
{
    QByteArray resolved = folders.realPathOf(folder);
    for (const QByteArray &below : toBeMade)
        resolved = InFolder(resolved, below);
    return {{}, InFolder(resolved, name), existing ? std::optional(existing->identity) : std::nullopt};
}

WriteResult PendingFile::makeFolders()
{
    for (const QByteArray &below : toBeMade) {
        const QByteArray next = InFolder(folders.pathOf(folder), below);
        if (::mkdirat(folder, below.constData(), 0777) == 0)
            folders.madeFolder(next);
        else if (errno != EEXIST)
            return systemFailure();
        folder = folders.open(next);
        if (folder < 0)
            return systemFailure();
    }
    toBeMade.clear();
    return {};
}

WriteResult PendingFile::stage(QByteArrayView contents)
{
    if (WriteResult made = makeFolders(); !made.written())
        return made;
    WriteResult written = open();
    if (written.written() && writesInPlace())
        inPlaceBytes = contents.toByteArray();
    if (!written.written() || writesInPlace())
        return written;
    written = append(contents);
    return written.written() ? finish() : written;
}

WriteResult PendingFile::open()
{
    folders.sweep(folder);
    // Until it takes the old file's place and modes, nobody else may read it.
    const mode_t mode = existing ? 0600 : 0666;
    for (int tries = 0; tries < kTemporaryNameTries; ++tries) {
        const QByteArray candidate = TemporaryName(name);
        descriptor =
            ::openat(folder, candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (descriptor >= 0) {
            temporary = candidate;
            if (existing)
                KeepOwnerAndMode(descriptor, existing->ownerAndMode);
            return {};
        }
        // Where no new file can be made beside it, a file the user may
        // change is written in place rather than not at all.
        if (errno == EACCES && existing) {
            inPlace = true;
            return {};
        }
        if (errno != EEXIST)
            return systemFailure();
    }
    return systemFailure();
}

WriteResult PendingFile::openInPlace()
{
    // Not through a link, and without waiting on a pipe: whatever took the
    // file's place since it was found is refused, not written.
    descriptor = ::openat(folder, name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return systemFailure();
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return systemFailure();
    if (!S_ISREG(status.st_mode))
        return failure(QStringLiteral("Is %1, not a file").arg(KindOfNonFile(status.st_mode)));
    return {};
}

// A write can fail at any byte (a full disk, a quota).
WriteResult PendingFile::append(QByteArrayView more)
{
    if (descriptor < 0) {
        if (WriteResult opened = openInPlace(); !opened.written())
            return opened;
    }
    if (!WriteAll(descriptor, more, size))
        return systemFailure();
    size += more.size();
    return {};
}

// A file written in place is cut to the new length; fsync and close report
// what a delayed write could not do.
WriteResult PendingFile::finish()
{
    if (descriptor < 0) {
        if (WriteResult opened = openInPlace(); !opened.written())
            return opened;
    }
    const bool cut = !writesInPlace() || ::ftruncate(descriptor, size) == 0;
    const bool written = cut && SyncToDisk(descriptor);
    const WriteResult result = written ? WriteResult{} : systemFailure();
    const bool closed = ::close(descriptor) == 0;
    descriptor = -1;
    if (!closed && written)
        return systemFailure();
    return result;
}

WriteResult PendingFile::putInPlace()
{
    if (!writesInPlace() && ::renameat(folder, temporary.constData(), folder, name.constData()) != 0)
        return systemFailure();
    temporary.clear();
    placed = true;
    return {};
}

WriteResult PendingFile::writeInPlace()
{
    WriteResult written = append(inPlaceBytes);
    if (written.written())
        written = finish();
    placed = written.written();
    return written;
}

WriteResult WriteFileSafely(const QString &path, QByteArrayView bytes)
{
    const FileContents file{path, bytes};
    return WriteFilesSafely(std::span(&file, 1));
}

WriteResult WriteFilesSafely(std::span<const FileContents> files)
{
    StagedSave save;
    const WriteResult staged = save.add(files);
    return staged.written() ? save.commit() : staged;
}

StagedSave::StagedSave(Folders folders, Writing writing)
    : folders(std::make_unique<SaveFolders>()), folderRule(folders), writing(writing)
{
}

StagedSave::~StagedSave()
{
    if (!committed)
        giveUp();
}

void StagedSave::giveUp()
{
    for (const auto &file : files)
        file->discard();
    folders->removeMadeFolders();
    writing = Writing::Never;
}

SavePlace StagedSave::placeOf(const QString &path)
{
    PendingFile probe(*folders, path);
    if (WriteResult found = probe.find(folderRule); !found.written())
        return {found, {}, std::nullopt};
    return probe.place();
}

WriteResult StagedSave::add(std::span<const FileContents> record)
{
    std::vector<std::unique_ptr<PendingFile>> added;
    std::vector<QByteArray> addedPlaces;
    for (const FileContents &file : record) {
        auto pending = std::make_unique<PendingFile>(*folders, file.path);
        WriteResult found = pending->find(folderRule);
        if (found.written())
            found = pending->check();
        if (!found.written())
            return found;
        const QByteArray place = pending->placeKey();
        const auto sameInRecord = std::find(addedPlaces.begin(), addedPlaces.end(), place);
        const PendingFile *earlier = places.contains(place) ? files[places.value(place)].get()
                                     : sameInRecord != addedPlaces.end()
                                         ? added[sameInRecord - addedPlaces.begin()].get()
                                         : nullptr;
        if (earlier)
            return {file.path, QStringLiteral("Leads to the same file as %1").arg(earlier->path)};
        addedPlaces.push_back(place);
        added.push_back(std::move(pending));
    }
    for (std::size_t file = 0; writing == Writing::Staged && file < added.size(); ++file) {
        if (WriteResult staged = added[file]->stage(record[file].bytes); !staged.written()) {
            added.clear();
            giveUp();
            return staged;
        }
    }
    recordStarts.push_back(files.size());
    for (std::size_t file = 0; file < added.size(); ++file) {
        places.insert(addedPlaces[file], files.size());
        files.push_back(std::move(added[file]));
    }
    return {};
}

WriteResult StagedSave::commit()
{
    committed = true;
    // A record's first file changes last, so that a record cut off midway
    // shows as not saved where its first file is compared. A file written
    // in place changes at once, so it waits until every other file is in
    // place.
    std::vector<PendingFile *> order;
    for (std::size_t record = 0; record < recordStarts.size(); ++record) {
        const std::size_t end = record + 1 < recordStarts.size() ? recordStarts[record + 1] : files.size();
        for (std::size_t file = end; file-- > recordStarts[record];)
            order.push_back(files[file].get());
    }
    std::stable_partition(order.begin(), order.end(), [](const PendingFile *file) { return !file->writesInPlace(); });
    for (PendingFile *file : order) {
        const WriteResult placed = file->writesInPlace() ? file->writeInPlace() : file->putInPlace();
        if (!placed.written())
            return placed;
    }
    return {};
}

const QString &StagedSave::pathOf(std::size_t file) const
{
    return files[file]->path;
}

bool StagedSave::isPlaced(std::size_t file) const
{
    return files[file]->isPlaced();
}

bool StagedSave::writesInPlace(std::size_t file) const
{
    return files[file]->writesInPlace();
}

StreamedSave::StreamedSave(const QString &path)
    : folders(std::make_unique<SaveFolders>()), file(std::make_unique<PendingFile>(*folders, path))
{
    state = file->find(StagedSave::Folders::MustExist);
    if (state.written())
        state = file->open();
}

StreamedSave::~StreamedSave() = default;

bool StreamedSave::append(QByteArrayView bytes)
{
    if (state.written())
        state = file->append(bytes);
    return state.written();
}

WriteResult StreamedSave::commit()
{
    if (state.written())
        state = file->finish();
    if (state.written())
        state = file->putInPlace();
    return state;
}

bool MakeFolders(const QString &path)
{
    const QByteArray native = NativePath(path);
    for (qsizetype slash = native.indexOf('/', 1); slash > 0; slash = native.indexOf('/', slash + 1)) {
        if (::mkdir(native.left(slash).constData(), 0777) != 0 && errno != EEXIST)
            return false;
    }
    if (::mkdir(native.constData(), 0777) == 0)
        return true;
    struct stat status {};
    if (errno != EEXIST || ::stat(native.constData(), &status) != 0)
        return false;
    errno = ENOTDIR;
    return S_ISDIR(status.st_mode);
}

std::optional<FileIdentity> IdentityOf(const QString &path)
{
    struct stat status {};
    if (::stat(NativePath(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}
