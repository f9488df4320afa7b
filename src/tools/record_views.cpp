/*
 * Reads a record file's raw bytes beside its kind's layout: zero-ended texts, little-endian
 * numbers, the field at an offset or with a name, and the stored record name. LoadAsHeld loads a
 * record whose name fields hold those stored bytes. LengthFindingOf compares a file's length with
 * its kind's record size and uses FieldAt to name the field where a short load stopped.
 */
#include "tools/record_views.h"

#include "common/ansi_text.h"
#include "tools/field_values.h"
#include "tools/record_kinds.h"

#include <algorithm>

using namespace vellgard;

std::string_view TextUpToZero(std::span<const std::uint8_t> bytes)
{
    // With no zero byte, the whole span is the text.
    const auto end = std::find(bytes.begin(), bytes.end(), 0);
    return {reinterpret_cast<const char *>(bytes.data()), static_cast<std::size_t>(end - bytes.begin())};
}

int LittleEndianNumber(std::span<const std::uint8_t> bytes)
{
    int number = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        number += bytes[i] << (8 * i);
    return number;
}

std::string_view StoredText(const FieldEntry &field, std::span<const std::uint8_t> bytes)
{
    // The field's width is cut to what the bytes hold: a field at 10 of width 8 in 14 bytes reads
    // only bytes 10 to 13, and a field starting at or past the end reads nothing.
    if (field.offset >= bytes.size())
        return {};
    return TextUpToZero(bytes.subspan(
        field.offset, std::min<std::size_t>(static_cast<std::size_t>(field.width), bytes.size() - field.offset)));
}

const FieldEntry *FieldAt(const FieldLog &layout, std::size_t offset)
{
    const auto field = std::find_if(layout.begin(), layout.end(), [&](const FieldEntry &entry) {
        // A field holds the offsets from its own offset up to, but not including, offset plus
        // width; the first such field in layout order wins.
        return offset >= entry.offset && offset < entry.offset + static_cast<std::size_t>(entry.width);
    });
    return field == layout.end() ? nullptr : &*field;
}

const FieldEntry *FieldNamed(const FieldLog &layout, std::string_view name)
{
    // Only the path's name is compared, so for an array this finds its first entry in layout
    // order.
    const auto field =
        std::find_if(layout.begin(), layout.end(), [&](const FieldEntry &entry) { return entry.path.name == name; });
    return field == layout.end() ? nullptr : &*field;
}

std::optional<QString> StoredRecordName(const FieldLog &layout, std::span<const std::uint8_t> bytes)
{
    const auto field = std::find_if(layout.begin(), layout.end(),
                                    [](const FieldEntry &entry) { return entry.shape == FieldShape::RecordName; });
    if (field == layout.end())
        return std::nullopt;
    return FromAnsi(StoredText(*field, bytes));
}

LoadedRecord LoadAsHeld(const RecordKind &kind, std::span<const std::uint8_t> bytes)
{
    LoadedRecord loaded = kind.Load(bytes);
    for (FieldEntry &field : loaded.fields) {
        if (field.shape == FieldShape::RecordName)
            field.text = StoredText(field, bytes);
    }
    return loaded;
}

QString Counted(qint64 count, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

std::optional<LengthFinding> LengthFindingOf(const RecordKind &kind, qint64 fileSize,
                                             std::optional<std::size_t> stoppedAt)
{
    const qint64 recordSize = static_cast<qint64>(kind.fileSize());
    // A stopped load is reported first, at the offset where it stopped and with the field there;
    // the length checks run only when there is none.
    if (stoppedAt) {
        const FieldEntry *field = FieldAt(kind.layout(), *stoppedAt);
        return LengthFinding{*stoppedAt, field ? PathText(field->path) : QString(), true,
                             QStringLiteral("the file ends after %1 of the record's %2 bytes; the editor's load "
                                            "stops here")
                                 .arg(Counted(fileSize, "byte", "bytes"))
                                 .arg(recordSize)};
    }
    if (fileSize < recordSize)
        return LengthFinding{static_cast<std::size_t>(fileSize),
                             {},
                             false,
                             QStringLiteral("the file ends after %1 of the record's %2 bytes; the editor loads it "
                                            "and saves all %2")
                                 .arg(Counted(fileSize, "byte", "bytes"))
                                 .arg(recordSize)};
    // A long file is reported at the record's end, where the extra bytes begin: 104 bytes against
    // a 100-byte record gives offset 100 and "4 bytes after the record's 100".
    if (fileSize > recordSize)
        return LengthFinding{kind.fileSize(),
                             {},
                             false,
                             QStringLiteral("%1 after the record's %2; the editor's save drops them")
                                 .arg(Counted(fileSize - recordSize, "byte", "bytes"))
                                 .arg(recordSize)};
    return std::nullopt;
}
