#pragma once

#include "mod/folder_walk.h"
#include "records/field_io.h"

#include <QString>

#include <span>

// The start of a file, read in one go: at most the record's size, so that a
// huge file costs nothing, and the size of the whole file. Only a regular
// file is read: a pipe, socket or device may wait for ever.
class FileHead {
public:
    // False, with the reason in error(), when the file cannot be read. From
    // an offset, the bytes start there.
    bool Read(const QString &path, std::size_t limit, qint64 from = 0);

    std::span<const std::uint8_t> bytes() const { return {buffer.data(), length}; }
    qint64 fileSize() const { return size; }
    const QString &error() const { return reason; }

private:
    bool Fail(int descriptor);

    vellgard::ByteBuffer buffer;
    std::size_t length = 0;
    qint64 size = 0;
    QString reason;
};

// Reads the start of a record file the walk visited into the head. Why it
// cannot be read ("cannot read the folder", "not a regular file", "cannot
// read the file: ..."); empty when it was read.
QString ReadWalkedRecord(const PathEntry &entry, FileHead &head);
