/*
 * Adapts Qt devices to libzip's callback sources so that archives can be read from and written to
 * a QIODevice. DeviceSource turns each libzip command into a read, write or seek on its devices.
 * When a device fails, it keeps the device's own errorString next to a libzip error code.
 * ZipReader opens one entry at a time and hands it out in pieces of at most kPieceSize bytes,
 * counting the bytes against a limit. ZipWriter gathers entries from byte arrays or from chains of
 * devices, and only zip_close reads them. So the held arrays, the pieces and their devices must
 * outlive Close. Both classes keep only the first failure in problem.
 */
#include "tools/zip_archive.h"

#include <zip.h>

#include <ctime>

namespace {

// At most 65536 bytes per ZipReader::Read, whatever the entry's size.
constexpr qint64 kPieceSize = 1 << 16;
// 1 January 1980 as a ZIP entry's date: day, month and years since 1980 in
// five, four and seven bits.
constexpr zip_uint16_t kFirstDosDate = (0 << 9) | (1 << 5) | 1;

// libzip's message for the error, decoded from the local 8-bit encoding.
QString LibzipReason(zip_error_t *error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

} // namespace

// Devices as libzip's sources: an archive read from one device, an archive
// written to one, or an entry's bytes read from several one after another.
class DeviceSource {
public:
    // Each use sets which command group Supports announces to libzip: seekable for reading an
    // archive, writable for writing one, readable only for an entry's data.
    enum class Use { ReadArchive, WriteArchive, ReadPieces };

    // The devices are not owned. They must outlive every libzip source made from this object.
    DeviceSource(Use use, std::vector<QIODevice *> devices) : use(use), devices(std::move(devices))
    {
        // Filled by the commands and handed to libzip through ZIP_SOURCE_ERROR; finalized in the
        // destructor.
        zip_error_init(&error);
    }
    ~DeviceSource() { zip_error_fini(&error); }
    // libzip holds this object's address as its callback state, so it must stay in place.
    // ZipWriter keeps its pieces in a std::list, whose elements never move.
    DeviceSource(const DeviceSource &) = delete;
    DeviceSource &operator=(const DeviceSource &) = delete;

    // A source of libzip's calling this one; it leaves this object alive
    // when it frees the source.
    zip_source_t *Make(zip_error_t *failure) { return zip_source_function_create(&DeviceSource::Call, this, failure); }

    // What went wrong with a device, in the system's words.
    const QString &deviceError() const { return deviceProblem; }

private:
    // libzip passes back the pointer given to zip_source_function_create, so the call is forwarded
    // to that object.
    static zip_int64_t Call(void *state, void *data, zip_uint64_t length, zip_source_cmd_t command)
    {
        return static_cast<DeviceSource *>(state)->Run(data, length, command);
    }

    zip_int64_t Run(void *data, zip_uint64_t length, zip_source_cmd_t command);
    zip_int64_t Supports() const;
    zip_int64_t Stat(void *data, zip_uint64_t length);
    zip_int64_t Read(void *data, zip_uint64_t length);
    zip_int64_t Write(const void *data, zip_uint64_t length);
    zip_int64_t Seek(void *data, zip_uint64_t length);
    qint64 Size() const;
    zip_int64_t DeviceFailed(int code, QIODevice &device);

    Use use;
    std::vector<QIODevice *> devices;
    std::size_t current = 0; // the device being read
    zip_error_t error;
    QString deviceProblem;
};

// Commands outside the switch are marked ZIP_ER_OPNOTSUPP with -1. Supports tells libzip which
// commands to expect.
zip_int64_t DeviceSource::Run(void *data, zip_uint64_t length, zip_source_cmd_t command)
{
    switch (command) {
    case ZIP_SOURCE_SUPPORTS: return Supports();
    case ZIP_SOURCE_STAT: return Stat(data, length);
    // This is how a code set by DeviceFailed or zip_error_set reaches libzip.
    case ZIP_SOURCE_ERROR: return zip_error_to_data(&error, data, length);
    case ZIP_SOURCE_FREE: return 0;
    // Reading restarts at the first device, and every device is rewound. Reopening the source
    // therefore yields the same bytes again, and any device that cannot seek fails the open.
    case ZIP_SOURCE_OPEN:
        current = 0;
        for (QIODevice *device : devices) {
            if (!device->seek(0))
                return DeviceFailed(ZIP_ER_SEEK, *device);
        }
        return 0;
    case ZIP_SOURCE_READ: return Read(data, length);
    case ZIP_SOURCE_CLOSE: return 0;
    case ZIP_SOURCE_SEEK: return Seek(data, length);
    // The position of the first device only, which is the one device of a whole archive.
    case ZIP_SOURCE_TELL: return devices.front()->pos();
    // A new archive goes to a new, empty device: nothing is there to keep,
    // to undo or to remove.
    case ZIP_SOURCE_BEGIN_WRITE: return devices.front()->seek(0) ? 0 : DeviceFailed(ZIP_ER_SEEK, *devices.front());
    case ZIP_SOURCE_WRITE: return Write(data, length);
    case ZIP_SOURCE_SEEK_WRITE: return Seek(data, length);
    case ZIP_SOURCE_TELL_WRITE: return devices.front()->pos();
    // Bytes reach the device as each write is made, so there is nothing to move into place.
    case ZIP_SOURCE_COMMIT_WRITE:
    case ZIP_SOURCE_ROLLBACK_WRITE:
    case ZIP_SOURCE_REMOVE: return 0;
    default: break;
    }
    zip_error_set(&error, ZIP_ER_OPNOTSUPP, 0);
    return -1;
}

zip_int64_t DeviceSource::Supports() const
{
    switch (use) {
    case Use::ReadArchive: return ZIP_SOURCE_SUPPORTS_SEEKABLE;
    case Use::WriteArchive: return ZIP_SOURCE_SUPPORTS_WRITABLE;
    case Use::ReadPieces: break;
    }
    return ZIP_SOURCE_SUPPORTS_READABLE;
}

// The devices' sizes added up. For example, pieces of 100 and 250 bytes make an entry of 350
// bytes.
qint64 DeviceSource::Size() const
{
    qint64 size = 0;
    for (const QIODevice *device : devices)
        size += device->size();
    return size;
}

// ZIP_SOURCE_GET_ARGS yields null, with the error set, when libzip's buffer is too small for a
// zip_stat_t.
zip_int64_t DeviceSource::Stat(void *data, zip_uint64_t length)
{
    auto *status = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &error);
    if (!status)
        return -1;
    zip_stat_init(status);
    status->size = static_cast<zip_uint64_t>(Size());
    // ZipWriter overwrites this time on each entry with zip_file_set_dostime.
    status->mtime = std::time(nullptr);
    status->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
    return sizeof(zip_stat_t);
}

// A read of zero bytes ends the current device and moves on to the next. With devices of 3 and 2
// bytes, the reads return 3, then 2 after A gives 0, then 0 once current passes both.
zip_int64_t DeviceSource::Read(void *data, zip_uint64_t length)
{
    while (current < devices.size()) {
        QIODevice &device = *devices[current];
        const qint64 got = device.read(static_cast<char *>(data), static_cast<qint64>(length));
        if (got < 0)
            return DeviceFailed(ZIP_ER_READ, device);
        // A whole archive has one device and is sought within, so its end must not advance
        // current. Otherwise every read after a seek back would return 0 until the next open.
        if (got > 0 || use == Use::ReadArchive)
            return got;
        ++current;
    }
    return 0;
}

zip_int64_t DeviceSource::Write(const void *data, zip_uint64_t length)
{
    QIODevice &device = *devices.front();
    const qint64 written = device.write(static_cast<const char *>(data), static_cast<qint64>(length));
    // A short write counts as a failure, as libzip expects the whole buffer taken.
    if (written != static_cast<qint64>(length))
        return DeviceFailed(ZIP_ER_WRITE, device);
    return written;
}

// zip_source_seek_compute_offset decodes libzip's offset and origin against the device's position
// and size, and sets the error for a position outside it. Both read and write seeks use the first
// device.
zip_int64_t DeviceSource::Seek(void *data, zip_uint64_t length)
{
    QIODevice &device = *devices.front();
    const zip_int64_t at = zip_source_seek_compute_offset(
        static_cast<zip_uint64_t>(device.pos()), static_cast<zip_uint64_t>(device.size()), data, length, &error);
    if (at < 0)
        return -1;
    return device.seek(at) ? 0 : DeviceFailed(ZIP_ER_SEEK, device);
}

// Returns -1 so that callers can hand it straight back to libzip. A later failure replaces the
// kept message.
zip_int64_t DeviceSource::DeviceFailed(int code, QIODevice &device)
{
    deviceProblem = device.errorString();
    zip_error_set(&error, code, 0);
    return -1;
}

namespace {

// The archive of the source, opened so; nothing, with the reason, when it
// cannot be.
zip_t *OpenArchive(DeviceSource &source, int flags, QString &problem)
{
    zip_error_t error;
    zip_error_init(&error);
    // On success the archive owns the source. On any failure the source is freed here, and the
    // device's own words are preferred over libzip's code.
    zip_source_t *archiveSource = source.Make(&error);
    zip_t *archive = archiveSource ? zip_open_from_source(archiveSource, flags, &error) : nullptr;
    if (!archive) {
        problem = source.deviceError().isEmpty() ? LibzipReason(&error) : source.deviceError();
        zip_source_free(archiveSource);
    }
    zip_error_fini(&error);
    return archive;
}

} // namespace

// The class declares source and problem before archive, so both exist when OpenArchive runs in
// this initializer list.
ZipReader::ZipReader(QIODevice &device)
    : source(std::make_unique<DeviceSource>(DeviceSource::Use::ReadArchive, std::vector<QIODevice *>{&device})),
      archive(OpenArchive(*source, ZIP_RDONLY, problem))
{
}

// The open entry is closed before the archive it reads from. A reader never writes, so the archive
// is discarded.
ZipReader::~ZipReader()
{
    if (entry)
        zip_fclose(entry);
    if (archive)
        zip_discard(archive);
}

// Only the first reason is kept. Later failures, which often follow from it, leave it as it was.
void ZipReader::Fail(const QString &why)
{
    if (problem.isEmpty())
        problem = why;
}

// Names must match byte for byte, with case, since ZIP_FL_NOCASE is not passed. The result is
// false when the archive never opened.
bool ZipReader::Has(const char *name) const
{
    return archive && zip_name_locate(archive, name, ZIP_FL_ENC_RAW) >= 0;
}

// The previous entry and the counters are cleared before any check, so after a failed Open, Read
// returns nothing.
bool ZipReader::Open(const char *name, qint64 limit)
{
    if (entry)
        zip_fclose(entry);
    entry = nullptr;
    entryName = QString::fromLatin1(name);
    entryLimit = limit;
    entryRead = 0;
    zip_stat_t status;
    if (!archive || zip_stat(archive, name, ZIP_FL_ENC_RAW, &status) != 0) {
        Fail(QStringLiteral("the archive holds no %1").arg(entryName));
        return false;
    }
    // The header's size is checked first, when libzip gives one. With a limit of 1000, a stated
    // 1001 bytes is refused before any byte is read, and Read still counts in case the header is
    // wrong.
    if ((status.valid & ZIP_STAT_SIZE) && status.size > static_cast<zip_uint64_t>(limit)) {
        Fail(QStringLiteral("%1 takes %2 bytes, more than the %3 it may").arg(entryName).arg(status.size).arg(limit));
        return false;
    }
    entry = zip_fopen(archive, name, ZIP_FL_ENC_RAW);
    if (!entry)
        Fail(QStringLiteral("cannot read %1: %2").arg(entryName, LibzipReason(zip_get_error(archive))));
    return entry != nullptr;
}

QByteArray ZipReader::Read()
{
    // Any earlier failure, even on another entry, stops all further reading.
    if (!entry || !problem.isEmpty())
        return {};
    // One byte past the limit tells an entry of exactly the limit from a
    // longer one, whatever its header claims.
    const qint64 room = std::min(kPieceSize, entryLimit - entryRead + 1);
    QByteArray piece(room, Qt::Uninitialized);
    // A negative count also covers a wrong CRC found at the entry's end.
    const zip_int64_t got = zip_fread(entry, piece.data(), static_cast<zip_uint64_t>(room));
    if (got < 0) {
        Fail(QStringLiteral("cannot read %1: %2")
                 .arg(entryName, source->deviceError().isEmpty() ? LibzipReason(zip_file_get_error(entry))
                                                                 : source->deviceError()));
        return {};
    }
    // With a limit of 100, the first room is 101. An entry of 101 bytes or more gives 101, which
    // exceeds 100 and fails. An entry of exactly 100 gives 100, then room is 1 and the next read
    // returns 0, the end.
    entryRead += got;
    if (entryRead > entryLimit) {
        Fail(QStringLiteral("%1 holds more than %2 bytes").arg(entryName).arg(entryLimit));
        return {};
    }
    // An empty piece, from zero bytes read, marks the end of the entry.
    piece.truncate(got);
    return piece;
}

// ZIP_CREATE with ZIP_TRUNCATE starts an empty archive whatever the device already holds.
ZipWriter::ZipWriter(QIODevice &device)
    : target(std::make_unique<DeviceSource>(DeviceSource::Use::WriteArchive, std::vector<QIODevice *>{&device})),
      archive(OpenArchive(*target, ZIP_CREATE | ZIP_TRUNCATE, problem))
{
}

// Reached with an archive only when Close never ran or failed, so nothing is written to the
// device.
ZipWriter::~ZipWriter()
{
    if (archive)
        zip_discard(archive);
}

void ZipWriter::Fail(const QString &why)
{
    if (problem.isEmpty())
        problem = why;
}

// A null source means creating it failed, and the reason was left in the archive's error. A source
// that zip_file_add refuses still belongs here and is freed. Once added, it belongs to the
// archive.
bool ZipWriter::AddSource(const char *name, zip_source_t *source, Storage storage)
{
    if (!source) {
        Fail(QStringLiteral("cannot add %1: %2").arg(QLatin1String(name), LibzipReason(zip_get_error(archive))));
        return false;
    }
    const zip_int64_t index = zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        Fail(QStringLiteral("cannot add %1: %2").arg(QLatin1String(name), LibzipReason(zip_get_error(archive))));
        return false;
    }
    const auto entry = static_cast<zip_uint64_t>(index);
    // The fastest deflate: a table's XML shrinks to a tenth at any level,
    // and export is held to a few times the time it takes to read the records.
    // Every entry bears one time, the first a ZIP archive can give, so that
    // the same entries make the same bytes: export compares a new workbook
    // with the one it would replace.
    const bool set = (storage == Storage::Stored ? zip_set_file_compression(archive, entry, ZIP_CM_STORE, 0) == 0
                                                 : zip_set_file_compression(archive, entry, ZIP_CM_DEFLATE, 1) == 0) &&
                     zip_file_set_dostime(archive, entry, 0, kFirstDosDate, 0) == 0;
    // The entry stays in the archive, but the recorded problem makes Close refuse to write it.
    if (!set)
        Fail(QStringLiteral("cannot add %1: %2").arg(QLatin1String(name), LibzipReason(zip_get_error(archive))));
    return set;
}

bool ZipWriter::Add(const char *name, const QByteArray &bytes, Storage storage)
{
    if (!archive)
        return false;
    // held is a std::list, so the bytes keep their address until zip_close reads them.
    // zip_source_buffer is told not to free them.
    const QByteArray &kept = held.emplace_back(bytes);
    return AddSource(name, zip_source_buffer(archive, kept.constData(), static_cast<zip_uint64_t>(kept.size()), 0),
                     storage);
}

bool ZipWriter::Add(const char *name, std::vector<QIODevice *> devices)
{
    if (!archive)
        return false;
    // The source lives in pieces for the writer's lifetime, since the source libzip frees leaves
    // it alive. Entries made of devices are always compressed.
    DeviceSource &source = pieces.emplace_back(DeviceSource::Use::ReadPieces, std::move(devices));
    return AddSource(name, source.Make(zip_get_error(archive)), Storage::Compressed);
}

bool ZipWriter::Close()
{
    // Any problem recorded by an Add makes Close refuse, so a partial archive is never written.
    if (!archive || !problem.isEmpty())
        return false;
    if (zip_close(archive) != 0) {
        // The target device's message comes first, then the first piece that recorded one, and
        // libzip's code last.
        QString reason = target->deviceError();
        for (const DeviceSource &source : pieces) {
            if (reason.isEmpty())
                reason = source.deviceError();
        }
        Fail(reason.isEmpty() ? LibzipReason(zip_get_error(archive)) : reason);
        return false;
    }
    // zip_close has freed the archive, and the destructor must not discard it again.
    archive = nullptr;
    return true;
}
