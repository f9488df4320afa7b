#pragma once

#include "records/field_layout.h"

class RecordKind;
struct LoadedRecord;

#include <QString>

#include <optional>

#include <span>

// The text of the bytes up to the first zero byte.
std::string_view TextUpToZero(std::span<const std::uint8_t> bytes);
// The bytes as one little-endian number.
int LittleEndianNumber(std::span<const std::uint8_t> bytes);

// The text a field's bytes hold up to its first zero byte, as far as the
// bytes reach.
std::string_view StoredText(const vellgard::FieldEntry &field, std::span<const std::uint8_t> bytes);

// The field that holds the byte at the offset; null past the layout.
const vellgard::FieldEntry *FieldAt(const vellgard::FieldLog &layout, std::size_t offset);

// The field with that name; the layout must have it.
const vellgard::FieldEntry *FieldNamed(const vellgard::FieldLog &layout, std::string_view name);

// The record the bytes load as, its record name fields holding the names
// the bytes hold (the editor never reads them back).
LoadedRecord LoadAsHeld(const RecordKind &kind, std::span<const std::uint8_t> bytes);

// The count and its noun: "1 byte", "2 bytes".
QString Counted(qint64 count, const char *one, const char *many);

// A file's length against its record's, as check reports it: where, the
// field there (empty for none), whether the editor's load stops there, and
// what the length comes to. Nothing when the file has the record's length.
struct LengthFinding {
    std::size_t offset;
    QString field;
    bool stopsTheLoad;
    QString message;
};
std::optional<LengthFinding> LengthFindingOf(const RecordKind &kind, qint64 fileSize,
                                             std::optional<std::size_t> stoppedAt);

// The record name a file holds, its first record name field; nothing when
// the kind stores none.
std::optional<QString> StoredRecordName(const vellgard::FieldLog &layout, std::span<const std::uint8_t> bytes);
