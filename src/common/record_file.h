#pragma once

#include "common/safe_save.h"
#include "records/field_io.h"

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <span>

// One kind of record file as its file dialogs offer it.
struct RecordFileType {
    QString filter;    // "description|pattern"
    QString extension; // the default extension without the dot; empty for none
    int nameLimit;     // the most characters a record name may have
};

// At most recordSize bytes from the start of the file, so that a huge file
// picked by mistake costs nothing; empty when the file cannot be opened.
std::optional<vellgard::ByteBuffer> ReadRecordBytes(const QString &path, std::size_t recordSize);

// A record file through its kind's decoder; empty when it cannot be opened.
template <typename Record>
std::optional<vellgard::RecordLoad<Record>>
ReadRecordFile(const QString &path, std::size_t recordSize,
               vellgard::RecordLoad<Record> (*decode)(std::span<const std::uint8_t>))
{
    const auto bytes = ReadRecordBytes(path, recordSize);
    if (!bytes)
        return std::nullopt;
    return decode(*bytes);
}

// The bytes as a view, for the safe save.
QByteArrayView BytesOf(std::span<const std::uint8_t> bytes);
WriteResult WriteRecordBytes(const QString &path, std::span<const std::uint8_t> bytes);

// The record name a file at the path carries.
vellgard::ByteText RecordNameOfPath(const QString &path);
