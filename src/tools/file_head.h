#pragma once

#include "records/field_io.h"

#include <QFileInfo>
#include <QString>

#include <span>

// A pipe, socket or device: opening or reading it may wait for ever, so it is
// never read. A broken link is none of these; reading it fails at once.
bool IsSpecialFile(const QFileInfo &entry);

// The start of a file, read in one go: at most the record's size, so that a
// huge file costs nothing, and the size of the whole file.
class FileHead {
public:
    // False, with the reason in error(), when the file cannot be read.
    bool Read(const QString &path, std::size_t limit);

    std::span<const std::uint8_t> bytes() const { return {buffer.data(), length}; }
    qint64 fileSize() const { return size; }
    const QString &error() const { return reason; }

private:
    vellgard::ByteBuffer buffer;
    std::size_t length = 0;
    qint64 size = 0;
    QString reason;
};
