#pragma once

#include "records/field_layout.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// A field's path as messages, listings and CSV headers spell it:
// "strength", "moveBonuses[0]", "levels[2].xp".
QString PathText(const vellgard::FieldPath &path);

// Whether the entry is a field of the record, as JSON holds it (the record
// name and reserved bytes are not).
bool IsRecordField(const vellgard::FieldEntry &entry);

// The value as a person reads it: texts in Unicode, list fields by their item
// texts, powers by their display names, flags as true or false. A value
// nothing on the page can show stays as it is: a power code no power has as
// the number, a list index beyond its list as null.
QJsonValue ReadableValue(const vellgard::FieldEntry &entry);

// The record fields of the log as JSON: arrays for entries of an array,
// objects for entries with members.
QJsonObject FieldsObject(const vellgard::FieldLog &fields);

// The value in a listing: texts quoted with their control characters escaped.
QString ListingText(const vellgard::FieldEntry &entry);

enum class EscapeQuotes { No, Yes };

// The text with backslashes and control characters escaped as JSON escapes
// them, and the lone surrogates that stand for a file name's stray bytes
// as "\xff"; double quotes too when asked.
QString Escaped(QStringView text, EscapeQuotes quotes);

// The text in double quotes, escaped.
QString Quoted(QStringView text);

// The bytes of a Windows-1252 text, quoted.
QString QuotedAnsi(std::string_view text);

// The display name of a power code; nothing for a code no power has.
std::optional<QString> PowerDisplayName(int code);
