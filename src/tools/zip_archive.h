#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <list>
#include <memory>
#include <vector>

struct zip;
struct zip_file;
struct zip_source;
class DeviceSource;

// A ZIP archive read through libzip from a seekable device, one entry at a
// time, in pieces: an entry of any size takes the memory of one piece.
class ZipReader {
public:
    // Opens the archive; error() says why when it cannot be opened.
    explicit ZipReader(QIODevice &device);
    ~ZipReader();
    ZipReader(const ZipReader &) = delete;
    ZipReader &operator=(const ZipReader &) = delete;

    bool isOpen() const { return archive != nullptr; }
    bool Has(const char *name) const;

    // Starts reading the entry, which may hold at most limit bytes once
    // uncompressed; false, with the reason in error(), when it cannot.
    bool Open(const char *name, qint64 limit);
    // The entry's next bytes; empty at its end, or on an error (error()
    // then says which), such as more bytes than the limit or a wrong CRC.
    QByteArray Read();

    const QString &error() const { return problem; }

private:
    void Fail(const QString &why);

    std::unique_ptr<DeviceSource> source;
    QString problem; // before the archive, whose opening may set it
    zip *archive = nullptr;
    zip_file *entry = nullptr;
    QString entryName;
    qint64 entryLimit = 0;
    qint64 entryRead = 0;
};

// A new ZIP archive written through libzip to a seekable device, its
// entries in the order they were added. Nothing is written before Close().
class ZipWriter {
public:
    enum class Storage { Stored, Compressed };

    explicit ZipWriter(QIODevice &device);
    ~ZipWriter();
    ZipWriter(const ZipWriter &) = delete;
    ZipWriter &operator=(const ZipWriter &) = delete;

    // An entry holding the bytes.
    bool Add(const char *name, const QByteArray &bytes, Storage storage);
    // A compressed entry holding the devices' bytes one after the other, as
    // they stand when the archive is closed; the devices must live till then.
    bool Add(const char *name, std::vector<QIODevice *> pieces);
    // Writes the archive; false, with the reason in error(), when it cannot.
    bool Close();

    const QString &error() const { return problem; }

private:
    bool AddSource(const char *name, zip_source *source, Storage storage);
    void Fail(const QString &why);

    std::unique_ptr<DeviceSource> target;
    std::list<DeviceSource> pieces; // the sources of entries made of devices
    QString problem;                // before the archive, whose opening may set it
    zip *archive = nullptr;
    std::list<QByteArray> held; // the bytes of entries, until they are written
};
