#pragma once

#include "records/field_layout.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <span>
#include <string>
#include <string_view>

// A field's path as messages, listings and table headers spell it:
// "strength", "moveBonuses[0]", "levels[2].xp".
QString PathText(const vellgard::FieldPath &path);

// Whether the entry is a field of the record, as JSON holds it (the record
// name and reserved bytes are not).
bool IsRecordField(const vellgard::FieldEntry &entry);

// A field's value before it becomes text of any format: a record's text, an
// item's text (a list item, a power's display name), a number, a flag, or
// nothing (an index beyond its list).
struct ShownValue {
    enum class Type { Text, Item, Number, Flag, Null };

    Type type;
    std::string_view text; // Text: Windows-1252 bytes; Item: ASCII
    int number = 0;        // Number; Flag: 0 or 1
};

// The value as a person reads it: texts in Unicode, list fields by their item
// texts, powers by their display names, flags as true or false. A value
// nothing on the page can show stays as it is: a power code no power has as
// the number, a list index beyond its list as null.
ShownValue ShownValueOf(const vellgard::FieldEntry &entry);
QJsonValue ReadableValue(const vellgard::FieldEntry &entry);

// Puts the value at the path of the JSON fields, making the arrays and
// objects on the way; a gap in an array holds null, or an empty object.
void PlaceValue(QJsonObject &fields, const vellgard::FieldPath &path, const QJsonValue &value);

// The value as the text of a table's cell: as in JSON, without quotes;
// nothing for null.
void AppendCellText(std::string &out, const vellgard::FieldEntry &entry);
QString CellText(const vellgard::FieldEntry &entry);

// The display name of a power code; nothing for a code no power has.
std::optional<QString> PowerDisplayName(int code);

// The text of the bytes up to the first zero byte.
std::string_view TextUpToZero(std::span<const std::uint8_t> bytes);
// The bytes as one little-endian number.
int LittleEndianNumber(std::span<const std::uint8_t> bytes);

// Whether the field stores a text, which ends at a zero byte in a field of
// padding.
bool HoldsText(const vellgard::FieldEntry &field);
// The text a field's bytes hold up to its first zero byte, as far as the
// bytes reach.
std::string_view StoredText(const vellgard::FieldEntry &field, std::span<const std::uint8_t> bytes);

// The field that holds the byte at the offset; null past the layout.
const vellgard::FieldEntry *FieldAt(const vellgard::FieldLog &layout, std::size_t offset);
// The field with that name; null when the layout has none.
const vellgard::FieldEntry *FieldNamed(const vellgard::FieldLog &layout, std::string_view name);

// The record name a file holds, its first record name field; nothing when
// the kind stores none.
std::optional<QString> StoredRecordName(const vellgard::FieldLog &layout, std::span<const std::uint8_t> bytes);
