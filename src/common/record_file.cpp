#include "common/record_file.h"

#include "common/ansi_text.h"
#include "common/native_path.h"
#include "records/record_name.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A named pipe or a device would stall the window in the open or the read,
// so only regular files are opened. The descriptor is checked again, as
// something else may have taken the path's place after the first look;
// opening without blocking keeps that from stalling too.
int OpenRegularFile(const QString &path)
{
    const QByteArray native = NativePath(path);
    struct stat status {};
    if (::stat(native.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    const int descriptor = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor >= 0 && (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// Up to bytes.size() bytes; the count read, or -1 on an error.
qint64 ReadUpTo(int descriptor, vellgard::ByteBuffer &bytes)
{
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t chunk = ::read(descriptor, bytes.data() + got, bytes.size() - got);
        if (chunk < 0 && errno == EINTR)
            continue;
        if (chunk < 0)
            return -1;
        if (chunk == 0)
            break;
        got += static_cast<std::size_t>(chunk);
    }
    return static_cast<qint64>(got);
}

} // namespace

std::optional<vellgard::ByteBuffer> ReadRecordBytes(const QString &path, std::size_t recordSize)
{
    const int descriptor = OpenRegularFile(path);
    if (descriptor < 0)
        return std::nullopt;
    vellgard::ByteBuffer bytes(recordSize);
    const qint64 got = ReadUpTo(descriptor, bytes);
    ::close(descriptor);
    if (got < 0)
        return std::nullopt;
    bytes.resize(static_cast<std::size_t>(got));
    return bytes;
}

QByteArrayView BytesOf(std::span<const std::uint8_t> bytes)
{
    return QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

WriteResult WriteRecordBytes(const QString &path, std::span<const std::uint8_t> bytes)
{
    return WriteFileSafely(path, BytesOf(bytes));
}

vellgard::ByteText RecordNameOfPath(const QString &path)
{
    return vellgard::RecordNameOf(ToAnsi(path));
}
