/*
 * Reads the start of a file into a buffer with POSIX calls, after checking through the opened
 * descriptor that it names a regular file. Read records the whole file's size from fstat, seeks
 * when given an offset, and then fills up to the limit, stopping early at the end of the file.
 * Fail keeps the system's reason for a failed call and closes the descriptor. ReadWalkedRecord
 * turns walk entries that cannot be read into reasons before it reads a record's size worth.
 */
#include "mod/file_head.h"

#include "common/native_path.h"
#include "mod/record_kind.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool FileHead::Fail(int descriptor)
{
    // errno is read before close, which could overwrite it.
    reason = qt_error_string(errno);
    if (descriptor >= 0)
        ::close(descriptor);
    return false;
}

bool FileHead::Read(const QString &path, std::size_t limit, qint64 from)
{
    // Reset first so that after a failure bytes() is empty.
    length = 0;
    // Opening without blocking keeps a pipe that took the file's place from
    // stalling the open; the descriptor shows what was opened.
    const int descriptor = ::open(NativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return Fail(descriptor);
    struct stat status {};
    // fstat on the descriptor checks the very file that was opened, not whatever the path names by
    // now.
    if (::fstat(descriptor, &status) != 0)
        return Fail(descriptor);
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        reason = QStringLiteral("not a regular file");
        return false;
    }
    size = status.st_size;
    if (from > 0 && ::lseek(descriptor, from, SEEK_SET) < 0)
        return Fail(descriptor);
    buffer.resize(limit);
    // A read may return fewer bytes than asked, so it repeats; an interrupted call is retried, and
    // 0 means the file ended, leaving length below the limit for a short file.
    while (length < limit) {
        const ssize_t got = ::read(descriptor, buffer.data() + length, limit - length);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Fail(descriptor);
        if (got == 0)
            break;
        length += static_cast<std::size_t>(got);
    }
    ::close(descriptor);
    return true;
}

QString ReadWalkedRecord(const PathEntry &entry, FileHead &head)
{
    if (entry.type == EntryType::UnreadableFolder)
        return QStringLiteral("cannot read the folder");
    if (entry.type == EntryType::SpecialFile)
        return QStringLiteral("not a regular file");
    // The limit is the fileSize of the kind the path's extension names.
    if (!head.Read(entry.path, KindOfPath(entry.path)->fileSize()))
        return QStringLiteral("cannot read the file: ") + head.error();
    return {};
}
