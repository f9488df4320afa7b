/*
 * Turns a record's field entries into the forms that people and tools read: JSON values, listing
 * text, table cells and CSV cells. ShownValueOf sorts an entry once into text, item, number, flag
 * or null. ReadableValue, AppendListingValue and AppendCellText then each write that sorted value
 * in their own format. Escaped and AppendEscaped do the JSON-style escaping that Quoted and
 * listings use, and PlaceValue builds the nested JSON that a path names. No state is kept between
 * calls.
 */
#include "tools/field_values.h"

#include "common/ansi_text.h"
#include "records/powers.h"
#include "tools/native_path.h"
#include "tools/table_cells.h"
#include "tools/text_out.h"

#include <QJsonArray>

using namespace vellgard;

QString PathText(const FieldPath &path)
{
    return QString::fromStdString(FieldPathText(path));
}

bool IsRecordField(const FieldEntry &entry)
{
    return entry.shape != FieldShape::Reserved && entry.shape != FieldShape::RecordName;
}

namespace {

ShownValue ItemValue(const FieldEntry &entry)
{
    // An index outside the items gives Null instead of reading out of range: number 5 with three
    // items reads as null.
    if (entry.number < 0 || entry.number >= static_cast<int>(entry.items.size()))
        return {ShownValue::Type::Null, {}};
    return {ShownValue::Type::Item, entry.items[static_cast<std::size_t>(entry.number)]};
}

// "None" for 0; empty for a code no power has.
std::string_view PowerNameText(int code)
{
    // A code counts as a power's only when ShownPowerCode maps it to itself; any other result
    // gives the empty name.
    return ShownPowerCode(code) == code ? PowerDisplayNameOf(code) : std::string_view();
}

} // namespace

std::optional<QString> PowerDisplayName(int code)
{
    const std::string_view name = PowerNameText(code);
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
    // Byte and Word fields carry their value in number, with text left empty.
    case FieldShape::Word: return {ShownValue::Type::Number, {}, entry.number};
    case FieldShape::ListText:
    case FieldShape::ListIndex:
    case FieldShape::Gender: return ItemValue(entry);
    case FieldShape::Power:
        // A known power shows as its name. An unknown code falls back to the raw number, which
        // AppendListingValue later marks.
        if (const std::string_view name = PowerNameText(entry.number); !name.empty())
            return {ShownValue::Type::Item, name};
        return {ShownValue::Type::Number, {}, entry.number};
    // Any nonzero number counts as set, so 2 gives the flag value 1.
    case FieldShape::Flag: return {ShownValue::Type::Flag, {}, entry.number != 0 ? 1 : 0};
    case FieldShape::Reserved: break;
    }
    return {ShownValue::Type::Null, {}};
}

QJsonValue ReadableValue(const FieldEntry &entry)
{
    const ShownValue value = ShownValueOf(entry);
    switch (value.type) {
    // Record text is Windows-1252 and goes through FromAnsi. Item text is ASCII, so Latin-1 reads
    // it unchanged.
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
    // kWhole means the field is no array entry, so it is stored directly under its name.
    if (path.index == FieldPath::kWhole) {
        fields.insert(name, value);
        return;
    }
    // The array is copied out, grown and written back, because QJsonObject holds its values by
    // value. A name with no array yet starts empty.
    QJsonArray entries = fields.value(name).toArray();
    // Gaps are padded up to the index. For levels[2].xp with no levels yet, three empty objects
    // are appended, then entry 2 gets xp.
    while (entries.size() <= path.index)
        entries.append(path.member.empty() ? QJsonValue() : QJsonValue(QJsonObject()));
    if (path.member.empty()) {
        entries[path.index] = value;
    } else {
        // Members already in the entry object are kept; only this member is set or replaced.
        QJsonObject entry = entries[path.index].toObject();
        entry.insert(QString::fromLatin1(path.member), value);
        entries[path.index] = entry;
    }
    fields.insert(name, entries);
}

void AppendEscaped(std::string &out, char16_t character, EscapeQuotes quotes)
{
    switch (character) {
    case '"': out += quotes == EscapeQuotes::Yes ? "\\\"" : "\""; return;
    case '\\': out += "\\\\"; return;
    case '\r': out += "\\r"; return;
    case '\n': out += "\\n"; return;
    case '\t': out += "\\t"; return;
    default: break;
    }
    if (character < 0x20 || (character >= 0x7F && character < 0xA0)) {
        static constexpr char kHex[] = "0123456789abcdef";
        out += "\\u00";
        out += kHex[character >> 4];
        out += kHex[character & 0xF];
    } else {
        AppendUtf8(out, character);
    }
}

QString Escaped(QStringView text, EscapeQuotes quotes)
{
    std::string escaped;
    // The reservation is only a lower bound, because escapes and multi-byte UTF-8 make the text
    // longer.
    escaped.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text.at(at);
        // The stray-byte check comes first, so the surrogate standing for a byte is written as its
        // value: 0xff gives "\xff".
        if (const int stray = StrayByteAt(text, at); stray >= 0) {
            escaped += "\\x";
            escaped += "0123456789abcdef"[stray >> 4];
            escaped += "0123456789abcdef"[stray & 0xF];
        } else if (character.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
            AppendUtf8(escaped, QChar::surrogateToUcs4(character, text.at(++at)));
        } else {
            AppendEscaped(escaped, character.unicode(), quotes);
        }
    }
    return QString::fromStdString(escaped);
}

QString Quoted(QStringView text)
{
    return QLatin1Char('"') + Escaped(text, EscapeQuotes::Yes) + QLatin1Char('"');
}

QString QuotedAnsi(std::string_view text)
{
    return Quoted(FromAnsi(text));
}

void AppendListingValue(std::string &out, const FieldEntry &entry)
{
    const ShownValue value = ShownValueOf(entry);
    switch (value.type) {
    case ShownValue::Type::Text:
        out += '"';
        // Each Windows-1252 byte is mapped to its character and escaped, so control bytes in
        // record text show as escapes.
        for (const char byte : value.text)
            AppendEscaped(out, CharacterOfByte(static_cast<unsigned char>(byte)), EscapeQuotes::Yes);
        out += '"';
        return;
    case ShownValue::Type::Flag: out += value.number != 0 ? "yes" : "no"; return;
    // A listing spells out null, where a table cell leaves it blank.
    case ShownValue::Type::Null: out += "(no item: beyond the list)"; return;
    case ShownValue::Type::Item:
    case ShownValue::Type::Number: break;
    }
    // Items and numbers are written as a table cell writes them. A Number with the Power shape can
    // only be an unknown code, since known codes became Items.
    AppendCellText(out, entry);
    if (value.type == ShownValue::Type::Number && entry.shape == FieldShape::Power)
        out += " (no power has this code)";
}

QString ListingText(const FieldEntry &entry)
{
    std::string text;
    AppendListingValue(text, entry);
    return QString::fromStdString(text);
}

void AppendCsvCell(std::string &out, std::string_view text)
{
    // Only a comma, a double quote, CR or LF forces quoting; any other text goes in as it is.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char character : text) {
        // An inner quote is doubled, so a"b becomes "a""b".
        if (character == '"')
            out += '"';
        out += character;
    }
    out += '"';
}

void AppendCellText(std::string &out, const FieldEntry &entry)
{
    const ShownValue value = ShownValueOf(entry);
    switch (value.type) {
    case ShownValue::Type::Text: AppendAnsi(out, value.text); break;
    case ShownValue::Type::Item: out += value.text; break;
    case ShownValue::Type::Number: AppendNumber(out, value.number); break;
    // Flags read true and false here, but yes and no in listings.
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

void AppendCsvTextCell(std::string &out, std::string_view text)
{
    std::string cell;
    // The spreadsheet escape is applied first, and the CSV quoting then wraps the escaped text.
    AppendTextCell(cell, text);
    AppendCsvCell(out, cell);
}

void AppendCsvValue(std::string &out, const FieldEntry &entry)
{
    std::string text;
    AppendCellText(text, entry);
    // IsTextColumn decides whether the spreadsheet escape applies; other cells get only the CSV
    // quoting.
    if (IsTextColumn(entry))
        AppendCsvTextCell(out, text);
    else
        AppendCsvCell(out, text);
}
