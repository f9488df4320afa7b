#pragma once

#include "records/field_layout.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

// A field's path as messages, listings and CSV headers spell it:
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

// The value in a listing: texts quoted with their control characters
// escaped, appended as UTF-8.
void AppendListingValue(std::string &out, const vellgard::FieldEntry &entry);
QString ListingText(const vellgard::FieldEntry &entry);
// The value as the text of a table's cell: as in JSON, without quotes;
// nothing for null. AppendCsvValue writes it as a CSV cell, a text with the
// escape a spreadsheet needs (table_cells.h) and quoted when it needs it.
void AppendCellText(std::string &out, const vellgard::FieldEntry &entry);
QString CellText(const vellgard::FieldEntry &entry);
void AppendCsvValue(std::string &out, const vellgard::FieldEntry &entry);
// A CSV cell of UTF-8 text, quoted when it holds a comma, a quote or a line
// break (RFC 4180).
void AppendCsvCell(std::string &out, std::string_view text);
// The same for a text cell, with the escape where a spreadsheet needs it.
void AppendCsvTextCell(std::string &out, std::string_view text);

enum class EscapeQuotes { No, Yes };

// The text with backslashes and control characters escaped as JSON escapes
// them, and the lone surrogates that stand for a file name's stray bytes
// as "\xff"; double quotes too when asked.
QString Escaped(QStringView text, EscapeQuotes quotes);
// One character so escaped, appended as UTF-8.
void AppendEscaped(std::string &out, char16_t character, EscapeQuotes quotes);

// The text in double quotes, escaped.
QString Quoted(QStringView text);

// The bytes of a Windows-1252 text, quoted.
QString QuotedAnsi(std::string_view text);

// The display name of a power code; nothing for a code no power has.
std::optional<QString> PowerDisplayName(int code);
