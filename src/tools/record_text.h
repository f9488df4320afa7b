#pragma once

#include "records/field_layout.h"

#include <QString>

#include <string>

class JsonWriter;
class RecordKind;

// A record's fields as the toolkit prints them: a listing, a JSON object, a
// CSV row. Every record of a kind logs its fields as the kind's layout does,
// so names, widths and orders are worked out once for each kind.

// The value in a listing: texts quoted with their control characters
// escaped, appended as UTF-8.
void AppendListingValue(std::string &out, const vellgard::FieldEntry &entry);
QString ListingText(const vellgard::FieldEntry &entry);

// The listing's lines: "offset  name  value", names padded to the widest.
void AppendListing(std::string &out, const RecordKind &kind, const vellgard::FieldLog &fields);

// The record's fields as one JSON object: arrays for entries of an array,
// objects for entries with members, keys in QJsonObject's order (sorted).
void WriteJsonFields(JsonWriter &json, const RecordKind &kind, const vellgard::FieldLog &fields);

// The names of the record's fields as CSV header cells, each after a comma,
// and their values as the cells of a row.
void AppendCsvHeader(std::string &out, const RecordKind &kind);
void AppendCsvFields(std::string &out, const vellgard::FieldLog &fields);
