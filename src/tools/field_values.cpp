#include "tools/field_values.h"

#include "common/ansi_text.h"
#include "records/powers.h"
#include "tools/native_path.h"

#include <QJsonArray>

#include <algorithm>

using namespace vellgard;

QString PathText(const FieldPath &path)
{
    QString text = QString::fromLatin1(path.name);
    if (path.index != FieldPath::kWhole)
        text += QStringLiteral("[%1]").arg(path.index);
    if (!path.member.empty())
        text += QLatin1Char('.') + QString::fromLatin1(path.member);
    return text;
}

bool IsRecordField(const FieldEntry &entry)
{
    return entry.shape != FieldShape::Reserved && entry.shape != FieldShape::RecordName;
}

std::optional<QString> PowerDisplayName(int code)
{
    if (code == 0)
        return QString::fromLatin1(PowerChoiceList[0]);
    const auto power = std::find_if(PowerTable.begin(), PowerTable.end(),
                                    [&](const PowerEntry &entry) { return entry.code == code; });
    if (power == PowerTable.end())
        return std::nullopt;
    return QString::fromLatin1(power->displayName);
}

namespace {

QJsonValue ItemValue(const FieldEntry &entry)
{
    if (entry.number < 0 || entry.number >= static_cast<int>(entry.items.size()))
        return QJsonValue::Null;
    return QString::fromLatin1(entry.items[static_cast<std::size_t>(entry.number)]);
}

// Puts the value at the path, making the arrays and objects on the way.
void Place(QJsonObject &fields, const FieldPath &path, const QJsonValue &value)
{
    const QString name = QString::fromLatin1(path.name);
    if (path.index == FieldPath::kWhole) {
        fields.insert(name, value);
        return;
    }
    QJsonArray entries = fields.value(name).toArray();
    while (entries.size() <= path.index)
        entries.append(path.member.empty() ? QJsonValue() : QJsonValue(QJsonObject()));
    if (path.member.empty()) {
        entries[path.index] = value;
    } else {
        QJsonObject entry = entries[path.index].toObject();
        entry.insert(QString::fromLatin1(path.member), value);
        entries[path.index] = entry;
    }
    fields.insert(name, entries);
}

} // namespace

QJsonValue ReadableValue(const FieldEntry &entry)
{
    switch (entry.shape) {
    case FieldShape::Text:
    case FieldShape::RecordName:
    case FieldShape::Link:
        return FromAnsi(entry.text);
    case FieldShape::Byte:
    case FieldShape::Word:
        return entry.number;
    case FieldShape::ListText:
    case FieldShape::ListIndex:
    case FieldShape::Gender:
        return ItemValue(entry);
    case FieldShape::Power:
        if (const auto name = PowerDisplayName(entry.number))
            return *name;
        return entry.number;
    case FieldShape::Flag:
        return entry.number != 0;
    case FieldShape::Reserved:
        break;
    }
    return QJsonValue::Null;
}

QJsonObject FieldsObject(const FieldLog &fields)
{
    QJsonObject object;
    for (const FieldEntry &entry : fields) {
        if (IsRecordField(entry))
            Place(object, entry.path, ReadableValue(entry));
    }
    return object;
}

QString Escaped(QStringView text, EscapeQuotes quotes)
{
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text.at(at);
        switch (character.unicode()) {
        case '"':
            escaped += quotes == EscapeQuotes::Yes ? QStringLiteral("\\\"") : QStringLiteral("\"");
            break;
        case '\\': escaped += QStringLiteral("\\\\"); break;
        case '\r': escaped += QStringLiteral("\\r"); break;
        case '\n': escaped += QStringLiteral("\\n"); break;
        case '\t': escaped += QStringLiteral("\\t"); break;
        default:
            if (character.unicode() < 0x20 || (character.unicode() >= 0x7F && character.unicode() < 0xA0))
                escaped += QStringLiteral("\\u%1").arg(character.unicode(), 4, 16, QLatin1Char('0'));
            else if (const int stray = StrayByteAt(text, at); stray >= 0)
                escaped += QStringLiteral("\\x%1").arg(stray, 2, 16, QLatin1Char('0'));
            else
                escaped += character;
        }
    }
    return escaped;
}

QString Quoted(QStringView text)
{
    return QLatin1Char('"') + Escaped(text, EscapeQuotes::Yes) + QLatin1Char('"');
}

QString QuotedAnsi(std::string_view text)
{
    return Quoted(FromAnsi(text));
}

QString ListingText(const FieldEntry &entry)
{
    const QJsonValue value = ReadableValue(entry);
    switch (entry.shape) {
    case FieldShape::Text:
    case FieldShape::RecordName:
    case FieldShape::Link:
        return Quoted(value.toString());
    case FieldShape::ListText:
    case FieldShape::ListIndex:
    case FieldShape::Gender:
        return value.isNull() ? QStringLiteral("(no item: beyond the list)") : value.toString();
    case FieldShape::Power:
        return value.isString() ? value.toString() : QStringLiteral("%1 (no power has this code)").arg(entry.number);
    case FieldShape::Flag:
        return value.toBool() ? QStringLiteral("yes") : QStringLiteral("no");
    default:
        return QString::number(entry.number);
    }
}
