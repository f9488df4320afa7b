#pragma once

#include "records/field_layout.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <QStringList>

#include <optional>

// Walks a kind's layout over a record, setting each field from the JSON
// fields that show --json prints. A field the JSON leaves out keeps the
// record's value; a value of the wrong type, outside its range or beyond
// what its bytes hold is refused as "field: why", and the field is left.
class JsonFieldReader {
public:
    JsonFieldReader(const QJsonObject &fields, QStringList &refusals);

    void Text(vellgard::FieldPath path, vellgard::ByteText &text, int width);
    void Lines(vellgard::FieldPath path, vellgard::ByteText &text, int width) { Text(path, text, width); }
    void WholeText(vellgard::FieldPath path, vellgard::ByteText &text, int width);
    void RecordName(int, std::string_view = {}) {}
    void Byte(vellgard::FieldPath path, int &value, vellgard::NumberRange range, vellgard::ByteStorage storage = {});
    void Word(vellgard::FieldPath path, int &value, vellgard::NumberRange range);
    void ListText(vellgard::FieldPath path, int &selection, vellgard::ChoiceList items, int width,
                  vellgard::NoneStoredAs none);
    void ListIndex(vellgard::FieldPath path, int &selection, vellgard::ChoiceList items);
    void Gender(vellgard::FieldPath path, int &gender);
    void Power(vellgard::FieldPath path, int &code);
    void Power(vellgard::FieldPath path, vellgard::PowerByName &power);
    void Flag(vellgard::FieldPath path, bool &value);
    void Link(vellgard::FieldPath path, vellgard::ByteText &text, int width, vellgard::LinkTarget target);
    void Reserved(int) {}

private:
    std::optional<QJsonValue> ValueAt(const vellgard::FieldPath &path);
    std::optional<vellgard::ByteText> TextAt(const vellgard::FieldPath &path, int limit);
    std::optional<int> NumberAt(const vellgard::FieldPath &path, vellgard::NumberRange range, int storedMaximum,
                                vellgard::ByteStorage storage);
    void SelectItem(const vellgard::FieldPath &path, int &selection, vellgard::ChoiceList items);
    void Refuse(const vellgard::FieldPath &path, const QString &why);

    const QJsonObject &fields;
    QStringList &refusals;
    QSet<QString> refusedArrays;
};

// The fields of the JSON that the layout does not have, as "field: why":
// unknown names and members, and arrays longer than the record's.
QStringList UnknownFields(const QJsonObject &fields, const vellgard::FieldLog &layout);
