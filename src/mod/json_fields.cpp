/*
 * Reads a record's fields from a JSON object, checking each value against its field's type, range
 * and width, and collecting one message per refusal instead of stopping at the first. Each typed
 * entry point asks ValueAt for the value at a path, validates it and writes its target only on
 * success, so an absent or refused field keeps its value. ValueAt resolves a path's name, array
 * index and member, and reports a value of the wrong kind on the way there once per name.
 * UnknownFields checks the other direction: keys, entries and members the layout has no field for.
 */
#include "mod/json_fields.h"

#include "common/ansi_text.h"
#include "mod/field_values.h"
#include "records/powers.h"

#include <QJsonArray>

#include <cmath>

using namespace vellgard;

namespace {

QString ItemsText(ChoiceList items)
{
    QStringList texts;
    for (const std::string_view item : items)
        texts << QString::fromLatin1(item);
    return texts.join(QStringLiteral(", "));
}

QString RangeText(NumberRange range)
{
    return QStringLiteral("%1..%2").arg(range.minimum).arg(range.maximum);
}

// What a text's length owes to its line breaks: a table hands them over as
// LF, one character, and the record stores each as CR LF.
QString LineBreakNote(std::string_view text)
{
    qsizetype breaks = 0;
    // Counts CR LF pairs, stepping past each one: "a\r\nb\r\nc" has 2.
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2))
        ++breaks;
    if (breaks == 0)
        return {};
    if (breaks == 1)
        return QStringLiteral(" (its line break is stored as two characters, CR LF)");
    return QStringLiteral(" (each of its %1 line breaks is stored as two characters, CR LF)").arg(breaks);
}

} // namespace

JsonFieldReader::JsonFieldReader(const QJsonObject &fields, QStringList &refusals) : fields(fields), refusals(refusals)
{
}

void JsonFieldReader::Refuse(const FieldPath &path, const QString &why)
{
    refusals << PathText(path) + QStringLiteral(": ") + why;
}

std::optional<QJsonValue> JsonFieldReader::ValueAt(const FieldPath &path)
{
    const QString name = QString::fromLatin1(path.name);
    const QJsonValue value = fields.value(name);
    // An absent field gives nothing and no refusal, so the target keeps its value.
    if (value.isUndefined())
        return std::nullopt;
    if (path.index == FieldPath::kWhole)
        return value;
    if (!value.isArray()) {
        // Many paths index the same array, so refusedArrays keeps its message to one per name.
        if (!refusedArrays.contains(name))
            refusals << name + QStringLiteral(": expected an array");
        refusedArrays.insert(name);
        return std::nullopt;
    }
    const QJsonArray entries = value.toArray();
    // An index past the array's end counts as absent, with no refusal.
    if (path.index >= entries.size())
        return std::nullopt;
    const QJsonValue entry = entries.at(path.index);
    if (path.member.empty())
        return entry;
    // The entry's own path, such as "levels[2]", keys its refusal, so each entry that is no object
    // is reported once.
    const QString entryName = PathText({path.name, path.index});
    if (!entry.isObject()) {
        if (!refusedArrays.contains(entryName))
            refusals << entryName + QStringLiteral(": expected an object");
        refusedArrays.insert(entryName);
        return std::nullopt;
    }
    const QJsonValue member = entry.toObject().value(QString::fromLatin1(path.member));
    if (member.isUndefined())
        return std::nullopt;
    return member;
}

std::optional<ByteText> JsonFieldReader::TextAt(const FieldPath &path, int limit)
{
    const auto value = ValueAt(path);
    if (!value)
        return std::nullopt;
    if (!value->isString()) {
        Refuse(path, QStringLiteral("expected a text"));
        return std::nullopt;
    }
    // Fails when a character has no Windows-1252 byte.
    auto bytes = ToAnsiExactly(value->toString());
    if (!bytes) {
        Refuse(path, QStringLiteral("holds a character the Windows-1252 code page cannot store"));
        return std::nullopt;
    }
    // A stored text ends at its first zero byte; the editor would drop the rest.
    if (bytes->find('\0') != ByteText::npos) {
        Refuse(path, QStringLiteral("holds a zero character, which ends a stored text"));
        return std::nullopt;
    }
    // The limit counts stored bytes, so each line break in the JSON counts twice here.
    if (static_cast<int>(bytes->size()) > limit) {
        Refuse(path, QStringLiteral("%1 characters, at most %2").arg(bytes->size()).arg(limit) + LineBreakNote(*bytes));
        return std::nullopt;
    }
    return bytes;
}

std::optional<int> JsonFieldReader::NumberAt(const FieldPath &path, NumberRange range, int storedMaximum,
                                             ByteStorage storage)
{
    const auto value = ValueAt(path);
    if (!value)
        return std::nullopt;
    const double number = value->toDouble(std::nan(""));
    if (!value->isDouble() || std::trunc(number) != number) {
        Refuse(path, QStringLiteral("expected a whole number"));
        return std::nullopt;
    }
    // The range check runs on the double, so only a number inside the range is cast to int.
    if (number < range.minimum || number > range.maximum) {
        Refuse(path, QStringLiteral("%1 is outside %2").arg(number).arg(RangeText(range)));
        return std::nullopt;
    }
    const int whole = static_cast<int>(number);
    // The stored form must fit the field's bytes: with scale 2 and bias 1, 200 stores as 401, over
    // 255, and is refused.
    const int stored = whole * storage.scale + storage.bias;
    if (stored < 0 || stored > storedMaximum) {
        Refuse(path, QStringLiteral("%1 does not fit its field").arg(whole));
        return std::nullopt;
    }
    // The value itself is returned, not its stored form.
    return whole;
}

void JsonFieldReader::SelectItem(const FieldPath &path, int &selection, ChoiceList items)
{
    const auto value = ValueAt(path);
    if (!value)
        return;
    // A value that is no string, or a text naming no item, is refused with the list of items it
    // may name.
    if (!value->isString() || !SelectByText(items, ToAnsi(value->toString()), selection))
        Refuse(path, QStringLiteral("expected one of %1").arg(ItemsText(items)));
}

void JsonFieldReader::Text(FieldPath path, ByteText &text, int width)
{
    // One byte of the width is left for the zero byte that ends the text: a width of 16 allows 15
    // bytes, where WholeText allows 16.
    if (auto value = TextAt(path, width - 1))
        text = std::move(*value);
}

void JsonFieldReader::WholeText(FieldPath path, ByteText &text, int width)
{
    if (auto value = TextAt(path, width))
        text = std::move(*value);
}

void JsonFieldReader::Gender(FieldPath path, int &gender)
{
    SelectItem(path, gender, GenderList);
}

void JsonFieldReader::Power(FieldPath path, PowerByName &power)
{
    // -1 marks no value; the inner Power sets code only for an accepted name, so power is written
    // only then.
    int code = -1;
    Power(path, code);
    if (code >= 0)
        power = {static_cast<PowerCode>(code), false};
}

void JsonFieldReader::Byte(FieldPath path, int &value, NumberRange range, ByteStorage storage)
{
    // 255 is the most a byte holds, and 65535 the most a word holds.
    if (const auto number = NumberAt(path, range, 255, storage))
        value = *number;
}

void JsonFieldReader::Word(FieldPath path, int &value, NumberRange range)
{
    if (const auto number = NumberAt(path, range, 65535, {}))
        value = *number;
}

void JsonFieldReader::ListText(FieldPath path, int &selection, ChoiceList items, int, NoneStoredAs)
{
    SelectItem(path, selection, items);
}

void JsonFieldReader::ListIndex(FieldPath path, int &selection, ChoiceList items)
{
    SelectItem(path, selection, items);
}

void JsonFieldReader::Power(FieldPath path, int &code)
{
    const auto value = ValueAt(path);
    if (!value)
        return;
    const ByteText name = ToAnsi(value->toString());
    const PowerCode found = PowerCodeOf(name);
    // PowerCodeOf's 0 is accepted only when the text reads "none" in any case; any other name
    // giving 0 is refused, as is a value that is not a string.
    if (value->isString() && (found != 0 || EqualIgnoringCase(name, "none")))
        code = found;
    else
        Refuse(path, QStringLiteral("expected a power name such as \"None\" or \"Summon Army\""));
}

void JsonFieldReader::Flag(FieldPath path, bool &value)
{
    const auto flag = ValueAt(path);
    if (!flag)
        return;
    if (flag->isBool())
        value = flag->toBool();
    else
        Refuse(path, QStringLiteral("expected true or false"));
}

// A link is held to what its field holds, not to the linked kind's name
// limit: the editor reads and saves a longer name a file holds unchanged,
// and what it would cut on reading is refused with the record.
void JsonFieldReader::Link(FieldPath path, ByteText &text, int width, LinkTarget)
{
    // As with Text, one byte of the width is kept for the ending zero.
    if (auto value = TextAt(path, width - 1))
        text = std::move(*value);
}

QStringList UnknownFields(const QJsonObject &fields, const FieldLog &layout)
{
    QStringList unknown;
    for (auto field = fields.begin(); field != fields.end(); ++field) {
        int entries = 0;
        QSet<QString> members;
        bool known = false;
        for (const FieldEntry &entry : layout) {
            // Only fields of the record with this key count; the record name and reserved bytes do
            // not.
            if (!IsRecordField(entry) || QString::fromLatin1(entry.path.name) != field.key())
                continue;
            known = true;
            // entries ends one past the highest index the layout names for this key; the length
            // check below runs only when that is above zero.
            entries = std::max(entries, entry.path.index + 1);
            if (!entry.path.member.empty())
                members.insert(QString::fromLatin1(entry.path.member));
        }
        if (!known) {
            unknown << field.key() + QStringLiteral(": no such field");
            continue;
        }
        // toArray gives an empty array for a value that is not one, so a plain field passes both
        // checks.
        const QJsonArray array = field.value().toArray();
        if (entries > 0 && array.size() > entries)
            unknown << field.key() + QStringLiteral(": %1 entries, at most %2").arg(array.size()).arg(entries);
        // Members are checked only where the layout names some; an entry that is no object gives
        // an empty object here, and ValueAt refuses it instead.
        for (int i = 0; i < array.size() && !members.isEmpty(); ++i) {
            const QJsonObject entry = array.at(i).toObject();
            for (auto member = entry.begin(); member != entry.end(); ++member) {
                if (!members.contains(member.key()))
                    unknown << QStringLiteral("%1[%2].%3: no such field").arg(field.key()).arg(i).arg(member.key());
            }
        }
    }
    return unknown;
}
