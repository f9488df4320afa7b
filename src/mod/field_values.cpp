/*
 * Turns loaded field entries into values people read, as JSON values and as table cell text, and
 * offers small byte helpers for fields. ShownValueOf picks one ShownValue for each shape;
 * ReadableValue and AppendCellText both render that same value, so JSON and tables agree on how
 * every field reads. PlaceValue builds the nested JSON a field path names. The remaining functions
 * slice and decode a field's bytes and look fields up in a layout.
 */
#include "mod/field_values.h"

#include "common/ansi_text.h"
#include "mod/utf8_text.h"
#include "records/powers.h"

#include <QJsonArray>

#include <algorithm>

using namespace vellgard;

QString PathText(const FieldPath &path)
{
    return QString::fromStdString(FieldPathText(path));
}

bool IsRecordField(const FieldEntry &entry)
{
    // Reserved bytes and the record name are left out of what the JSON holds.
    return entry.shape != FieldShape::Reserved && entry.shape != FieldShape::RecordName;
}

namespace {

ShownValue ItemValue(const FieldEntry &entry)
{
    // An index outside the list gives Null rather than reading past the list.
    if (entry.number < 0 || entry.number >= static_cast<int>(entry.items.size()))
        return {ShownValue::Type::Null, {}};
    return {ShownValue::Type::Item, entry.items[static_cast<std::size_t>(entry.number)]};
}

// "None" for 0; empty for a code no power has.
std::string_view PowerNameText(int code)
{
    // A code counts as a power's only when ShownPowerCode hands it back unchanged; any other code
    // gives an empty name.
    return ShownPowerCode(code) == code ? PowerDisplayNameOf(code) : std::string_view();
}

} // namespace

std::optional<QString> PowerDisplayName(int code)
{
    const std::string_view name = PowerNameText(code);
    // An empty name means no power has the code; code 0 still has a name, "None", so it gives a
    // value.
    if (name.empty())
        return std::nullopt;
    return QString::fromLatin1(name);
}

ShownValue ShownValueOf(const FieldEntry &entry)
{
    switch (entry.shape) {
    case FieldShape::Text:
    case FieldShape::RecordName:
    case FieldShape::Link: return {ShownValue::Type::Text, entry.text};
    case FieldShape::Byte:
    case FieldShape::Word: return {ShownValue::Type::Number, {}, entry.number};
    case FieldShape::ListText:
    case FieldShape::ListIndex:
    case FieldShape::Gender: return ItemValue(entry);
    case FieldShape::Power:
        // A known power shows by its name; an unknown code stays as the raw number, so it is still
        // visible.
        if (const std::string_view name = PowerNameText(entry.number); !name.empty())
            return {ShownValue::Type::Item, name};
        return {ShownValue::Type::Number, {}, entry.number};
    // Any nonzero byte reads as set, so the flag is kept to 0 or 1.
    case FieldShape::Flag: return {ShownValue::Type::Flag, {}, entry.number != 0 ? 1 : 0};
    case FieldShape::Reserved: break;
    }
    return {ShownValue::Type::Null, {}};
}

QJsonValue ReadableValue(const FieldEntry &entry)
{
    const ShownValue value = ShownValueOf(entry);
    switch (value.type) {
    // Text values are Windows-1252 bytes and go through FromAnsi; item texts are ASCII, so a
    // Latin-1 conversion reads them as they are.
    case ShownValue::Type::Text: return FromAnsi(value.text);
    case ShownValue::Type::Item: return QString::fromLatin1(value.text);
    case ShownValue::Type::Number: return value.number;
    case ShownValue::Type::Flag: return value.number != 0;
    case ShownValue::Type::Null: break;
    }
    return QJsonValue::Null;
}

void PlaceValue(QJsonObject &fields, const FieldPath &path, const QJsonValue &value)
{
    const QString name = QString::fromLatin1(path.name);
    // A whole field goes straight into the object; indexed paths build an array below.
    if (path.index == FieldPath::kWhole) {
        fields.insert(name, value);
        return;
    }
    // QJsonObject hands back copies, so the array is edited here and put back at the end; without
    // that insert the change would be lost. A missing name gives an empty array to start from.
    QJsonArray entries = fields.value(name).toArray();
    // Pads the array up to the index: placing index 2 into an empty array appends 3 entries, null
    // ones for plain entries or empty objects for entries with members.
    while (entries.size() <= path.index)
        entries.append(path.member.empty() ? QJsonValue() : QJsonValue(QJsonObject()));
    if (path.member.empty()) {
        entries[path.index] = value;
    } else {
        // The entry object is a copy too, so it is written back after the member is inserted.
        QJsonObject entry = entries[path.index].toObject();
        entry.insert(QString::fromLatin1(path.member), value);
        entries[path.index] = entry;
    }
    fields.insert(name, entries);
}

void AppendCellText(std::string &out, const FieldEntry &entry)
{
    const ShownValue value = ShownValueOf(entry);
    switch (value.type) {
    // Texts are written as their Windows-1252 bytes converted by AppendAnsi, flags as true or
    // false, and a Null value adds nothing to the cell.
    case ShownValue::Type::Text: AppendAnsi(out, value.text); break;
    case ShownValue::Type::Item: out += value.text; break;
    case ShownValue::Type::Number: AppendNumber(out, value.number); break;
    case ShownValue::Type::Flag: out += value.number != 0 ? "true" : "false"; break;
    case ShownValue::Type::Null: break;
    }
}

QString CellText(const FieldEntry &entry)
{
    std::string text;
    AppendCellText(text, entry);
    return QString::fromStdString(text);
}

std::string_view TextUpToZero(std::span<const std::uint8_t> bytes)
{
    // With no zero byte, the text is the whole span.
    const auto end = std::find(bytes.begin(), bytes.end(), 0);
    return {reinterpret_cast<const char *>(bytes.data()), static_cast<std::size_t>(end - bytes.begin())};
}

int LittleEndianNumber(std::span<const std::uint8_t> bytes)
{
    int number = 0;
    // Byte i is shifted by 8 times i: {0x34, 0x12} gives 0x1234, 4660. An empty span gives 0.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        number += bytes[i] << (8 * i);
    return number;
}

bool HoldsText(const FieldEntry &field)
{
    return field.shape == FieldShape::Text || field.shape == FieldShape::RecordName ||
           field.shape == FieldShape::Link || field.shape == FieldShape::ListText;
}

std::string_view StoredText(const FieldEntry &field, std::span<const std::uint8_t> bytes)
{
    // A field that starts past the bytes gives an empty text; one that runs past them is clipped
    // to what is there.
    if (field.offset >= bytes.size())
        return {};
    return TextUpToZero(bytes.subspan(
        field.offset, std::min<std::size_t>(static_cast<std::size_t>(field.width), bytes.size() - field.offset)));
}

const FieldEntry *FieldAt(const FieldLog &layout, std::size_t offset)
{
    const auto field = std::find_if(layout.begin(), layout.end(), [&](const FieldEntry &entry) {
        // The first field whose byte range contains the offset; one past the last byte of every
        // field gives null.
        return offset >= entry.offset && offset < entry.offset + static_cast<std::size_t>(entry.width);
    });
    return field == layout.end() ? nullptr : &*field;
}

const FieldEntry *FieldNamed(const FieldLog &layout, std::string_view name)
{
    const auto field =
        std::find_if(layout.begin(), layout.end(), [&](const FieldEntry &entry) { return entry.path.name == name; });
    return field == layout.end() ? nullptr : &*field;
}

std::optional<QString> StoredRecordName(const FieldLog &layout, std::span<const std::uint8_t> bytes)
{
    // Only the first record name field is read, as the layout lists them.
    const auto field = std::find_if(layout.begin(), layout.end(),
                                    [](const FieldEntry &entry) { return entry.shape == FieldShape::RecordName; });
    if (field == layout.end())
        return std::nullopt;
    return FromAnsi(StoredText(*field, bytes));
}
