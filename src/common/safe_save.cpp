#include "common/safe_save.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace {

// As many as the kernel follows in one path.
constexpr int kMostLinksFollowed = 40;
constexpr int kTemporaryNameTries = 100;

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

QString ShownPath(const QByteArray &path)
{
    return QDir::cleanPath(QFile::decodeName(path));
}

QString KindOfNonFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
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
void KeepOwnerAndMode(int descriptor, const struct stat &old)
{
    if (::fchown(descriptor, old.st_uid, old.st_gid) != 0)
        std::ignore = ::fchown(descriptor, uid_t(-1), old.st_gid);
    std::ignore = ::fchmod(descriptor, old.st_mode & 0777);
}

} // namespace

// One file of a save: found, then written beside its place, then put in place.
// Everything is done relative to the folder opened while finding it, so that
// the file checked there is the one replaced, whatever happens to the path.
class PendingFile {
public:
    explicit PendingFile(QString path) : path(std::move(path)) {}
    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;
    ~PendingFile();

    // Follows links to the file the bytes go to; refuses anything but a
    // regular file or nothing at all.
    WriteResult find();
    bool sharesPlaceWith(const PendingFile &other) const;
    // The file the bytes are written to until they are complete.
    WriteResult open();
    WriteResult append(QByteArrayView bytes);
    // Every byte on the disk; the file is closed.
    WriteResult finish();
    // Replaces the old file with the finished one.
    WriteResult putInPlace();
    bool writesInPlace() const { return inPlace; }

    const QString path;

private:
    WriteResult failure(const QString &reason) const { return {path, reason}; }
    WriteResult systemFailure() const { return failure(qt_error_string(errno)); }
    WriteResult openInPlace();

    int folder = -1;
    QByteArray name; // of the file in the folder
    std::optional<struct stat> existing;
    QByteArray temporary; // its name in the folder, while it is there
    int descriptor = -1;  // what the bytes go to: the temporary file, or the file itself
    bool inPlace = false; // the bytes go to the file itself
    off_t size = 0;       // how many bytes have gone there
};

PendingFile::~PendingFile()
{
    if (descriptor >= 0)
        ::close(descriptor);
    if (!temporary.isEmpty())
        ::unlinkat(folder, temporary.constData(), 0);
    if (folder >= 0)
        ::close(folder);
}

WriteResult PendingFile::find()
{
    QByteArray current = QFile::encodeName(path);
    for (int links = 0; links <= kMostLinksFollowed; ++links) {
        const auto [folderPath, entry] = SplitPath(current);
        if (folder >= 0)
            ::close(folder);
        folder = ::open(folderPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0)
            return systemFailure();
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
            current = target->startsWith('/') ? *target : folderPath + '/' + *target;
            continue;
        }
        if (!S_ISREG(status.st_mode)) {
            if (links == 0)
                return failure(QStringLiteral("Is %1, not a file").arg(KindOfNonFile(status.st_mode)));
            return failure(
                QStringLiteral("Links to %1, %2, not a file").arg(ShownPath(current), KindOfNonFile(status.st_mode)));
        }
        // A file this user may not change is not replaced either.
        if (::faccessat(folder, entry.constData(), W_OK, AT_EACCESS) != 0)
            return systemFailure();
        name = entry;
        existing = status;
        return {};
    }
    return failure(qt_error_string(ELOOP));
}

bool PendingFile::sharesPlaceWith(const PendingFile &other) const
{
    struct stat mine {
    }, theirs{};
    return name == other.name && ::fstat(folder, &mine) == 0 && ::fstat(other.folder, &theirs) == 0 &&
           mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino;
}

WriteResult PendingFile::open()
{
    // Until it takes the old file's place and modes, nobody else may read it.
    const mode_t mode = existing ? 0600 : 0666;
    for (int tries = 0; tries < kTemporaryNameTries; ++tries) {
        // From the system's source: a generator of this process would give a
        // forked child the same names as its parent and siblings.
        const QByteArray candidate = name + '.' + QByteArray::number(QRandomGenerator::system()->generate(), 36);
        descriptor =
            ::openat(folder, candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (descriptor >= 0) {
            temporary = candidate;
            if (existing)
                KeepOwnerAndMode(descriptor, *existing);
            return {};
        }
        // Where no new file can be made beside it, a file the user may
        // change is written in place rather than not at all.
        if (errno == EACCES && existing)
            return openInPlace();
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
    inPlace = true;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return systemFailure();
    if (!S_ISREG(status.st_mode))
        return failure(QStringLiteral("Is %1, not a file").arg(KindOfNonFile(status.st_mode)));
    return {};
}

// A write can fail at any byte (a full disk, a quota).
WriteResult PendingFile::append(QByteArrayView bytes)
{
    if (!WriteAll(descriptor, bytes, size))
        return systemFailure();
    size += bytes.size();
    return {};
}

// A file written in place is cut to the new length; fsync and close report
// what a delayed write could not do.
WriteResult PendingFile::finish()
{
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
    if (writesInPlace())
        return {};
    if (::renameat(folder, temporary.constData(), folder, name.constData()) != 0)
        return systemFailure();
    temporary.clear();
    return {};
}

namespace {

WriteResult WriteWhole(PendingFile &file, QByteArrayView bytes)
{
    const WriteResult written = file.append(bytes);
    return written.written() ? file.finish() : written;
}

} // namespace

WriteResult WriteFileSafely(const QString &path, QByteArrayView bytes)
{
    const FileContents file{path, bytes};
    return WriteFilesSafely(std::span(&file, 1));
}

WriteResult WriteFilesSafely(std::span<const FileContents> files)
{
    std::deque<PendingFile> pending;
    for (const FileContents &file : files) {
        PendingFile &next = pending.emplace_back(file.path);
        if (WriteResult found = next.find(); !found.written())
            return found;
        for (const PendingFile &earlier : pending) {
            if (&earlier != &next && next.sharesPlaceWith(earlier))
                return {next.path, QStringLiteral("Leads to the same file as %1").arg(earlier.path)};
        }
    }
    // A file written in place changes at once, so it waits until every
    // other file is complete.
    for (std::size_t i = 0; i < files.size(); ++i) {
        WriteResult written = pending[i].open();
        if (written.written() && !pending[i].writesInPlace())
            written = WriteWhole(pending[i], files[i].bytes);
        if (!written.written())
            return written;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        const WriteResult placed =
            pending[i].writesInPlace() ? WriteWhole(pending[i], files[i].bytes) : pending[i].putInPlace();
        if (!placed.written())
            return placed;
    }
    return {};
}

StreamedSave::StreamedSave(const QString &path) : file(std::make_unique<PendingFile>(path))
{
    state = file->find();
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
