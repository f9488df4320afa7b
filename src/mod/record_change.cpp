#include "mod/record_change.h"

#include "common/ansi_text.h"
#include "common/record_name_rule.h"
#include "mod/field_values.h"
#include "mod/folder_walk.h"
#include "mod/json_fields.h"
#include "mod/record_check.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

using namespace vellgard;

namespace {

// Far more than any record; a file this long is no record the editor wrote.
constexpr qint64 kLargestRecordFile = 1 << 20;

// Line breaks as the editor's memo holds them: CR LF.
QString WithCrLf(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// The value the cell gives the field, as JSON gives it to build; nothing
// when it is the value the field holds, however written.
std::optional<QJsonValue> ChangedValue(const FieldEntry &held, const QString &cell)
{
    const ShownValue value = ShownValueOf(held);
    const auto sameItem = [&] {
        return value.type == ShownValue::Type::Item &&
               cell.compare(QLatin1String(value.text.data(), static_cast<qsizetype>(value.text.size())),
                            Qt::CaseInsensitive) == 0;
    };
    switch (held.shape) {
    case FieldShape::Byte:
    case FieldShape::Word: {
        bool isNumber = false;
        const double number = cell.trimmed().toDouble(&isNumber);
        if (!isNumber)
            return QJsonValue(cell);
        if (number == held.number)
            return std::nullopt;
        return QJsonValue(number);
    }
    case FieldShape::ListText:
    case FieldShape::ListIndex:
    case FieldShape::Gender:
    case FieldShape::Power:
        if (sameItem())
            return std::nullopt;
        return QJsonValue(cell);
    case FieldShape::Flag: {
        const QString flag = cell.trimmed().toLower();
        if (flag != QLatin1String("true") && flag != QLatin1String("false"))
            return QJsonValue(cell);
        const bool isSet = flag == QLatin1String("true");
        if (isSet == (value.number != 0))
            return std::nullopt;
        return QJsonValue(isSet);
    }
    default: {
        // A spreadsheet hands a description's CR LF back as LF; a lone LF
        // the record holds comes back as it is.
        const QString text = WithCrLf(cell);
        if (text == FromAnsi(held.text) || cell == FromAnsi(held.text))
            return std::nullopt;
        return QJsonValue(text);
    }
    }
}

// The changed value goes in its place; in an array of values the others keep
// what they hold, since an entry the JSON leaves out must be absent, not null.
void PlaceChange(QJsonObject &changes, const FieldLog &held, const FieldEntry &field, const QJsonValue &value)
{
    const QString name = QString::fromLatin1(field.path.name);
    if (field.path.index != FieldPath::kWhole && field.path.member.empty() && !changes.contains(name)) {
        for (const FieldEntry &entry : held) {
            if (entry.path.name == field.path.name)
                PlaceValue(changes, entry.path, ReadableValue(entry));
        }
    }
    PlaceValue(changes, field.path, value);
}

// Whether both hold the field, with the same bytes.
bool SameBytes(std::span<const std::uint8_t> held, std::span<const std::uint8_t> written, const FieldEntry &field)
{
    const std::size_t end = field.offset + static_cast<std::size_t>(field.width);
    return held.size() >= end && written.size() >= end &&
           std::equal(held.begin() + static_cast<std::ptrdiff_t>(field.offset),
                      held.begin() + static_cast<std::ptrdiff_t>(end),
                      written.begin() + static_cast<std::ptrdiff_t>(field.offset));
}

// What the editor's open and save of the record's bytes would change, and
// link texts kept where the game ignores them.
QStringList Refusals(const RecordKind &kind, const ByteBuffer &bytes, const FieldLog &fields,
                     std::string_view recordName)
{
    QStringList refusals;
    for (const FieldChange &change : SaveChanges(bytes, kind.ReplaySave(bytes, recordName)))
        refusals << change.field + QStringLiteral(": ") + change.message;
    for (const FieldEntry &field : fields) {
        if (const QString leftover = LeftoverLink(field); !leftover.isEmpty())
            refusals << PathText(field.path) + QStringLiteral(": ") + leftover;
    }
    return refusals;
}

// The held bytes with the fields whose encoding changed written anew, and
// the fields given whose held bytes differ from the new ones; a short file
// gets the rest of the record.
ByteBuffer WithChangedFields(const FieldLog &fields, std::span<const std::uint8_t> held, const ByteBuffer &before,
                             const ByteBuffer &after, std::span<const std::size_t> given)
{
    std::vector<bool> written(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const bool isGiven = std::find(given.begin(), given.end(), i) != given.end();
        written[i] = !SameBytes(before, after, fields[i]) || (isGiven && !SameBytes(held, after, fields[i]));
    }
    ByteBuffer bytes(held.begin(), held.end());
    if (std::find(written.begin(), written.end(), true) == written.end())
        return bytes;
    if (bytes.size() < after.size())
        bytes.insert(bytes.end(), after.begin() + static_cast<std::ptrdiff_t>(bytes.size()), after.end());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto first = static_cast<std::ptrdiff_t>(fields[i].offset);
        if (written[i])
            std::copy(after.begin() + first, after.begin() + first + fields[i].width, bytes.begin() + first);
    }
    return bytes;
}

// Why the game could not hold a new record file at the path: its name, or
// the name of a folder made for it.
QString NewFileNameRefusal(const QString &path)
{
    if (QString refusal = GameFileNameRefusal(FileNameOf(path)); !refusal.isEmpty())
        return refusal;
    for (QString folder = FolderOf(path); TypeOfPath(folder) == EntryType::Missing; folder = FolderOf(folder)) {
        if (QString refusal = GameFolderNameRefusal(FileNameOf(folder)); !refusal.isEmpty())
            return refusal;
    }
    return {};
}

} // namespace

RecordChange ChangeRecord(const RecordKind &kind, std::optional<std::span<const std::uint8_t>> held,
                          const QJsonObject &fields, std::string_view recordName, std::span<const std::size_t> given)
{
    FieldsSet set = kind.SetFields(held, fields, recordName);
    if (!set.refusals.isEmpty())
        return {std::move(set.refusals), {}};
    RecordChange change{Refusals(kind, set.after, set.afterFields, recordName), {}};
    if (held) {
        for (const QString &refusal : Refusals(kind, set.before, set.beforeFields, recordName))
            change.refusals.removeAll(refusal);
    }
    if (!change.refusals.isEmpty())
        return change;
    change.bytes = held ? WithChangedFields(kind.layout(), *held, set.before, set.after, given) : std::move(set.after);
    return change;
}

RecordChange BuiltRecord(const RecordKind &kind, const QJsonObject &fields, std::string_view recordName)
{
    if (QStringList unknown = UnknownFields(fields, kind.layout()); !unknown.isEmpty())
        return {std::move(unknown), {}};
    return ChangeRecord(kind, std::nullopt, fields, recordName);
}

RecordEdit EditRecord(const RecordKind &kind, const QString &path, const std::vector<Cell> &cells, FileHead &head,
                      EditRule rule)
{
    RecordEdit edit;
    const RecordNameVerdict verdict = CheckRecordName(path, kind.fileType().nameLimit);
    std::optional<std::span<const std::uint8_t>> held;
    const EntryType type = TypeOfPath(path);
    if (type == EntryType::Missing) {
        edit.isNew = true;
    } else if (type != EntryType::File) {
        edit.refusals << QStringLiteral("file: not a regular file");
        return edit;
    } else if (!head.Read(path, kind.fileSize()) ||
               (head.fileSize() > static_cast<qint64>(kind.fileSize()) && head.fileSize() <= kLargestRecordFile &&
                !head.Read(path, static_cast<std::size_t>(head.fileSize())))) {
        edit.refusals << QStringLiteral("file: cannot read the file: ") + head.error();
        return edit;
    } else if (head.fileSize() > kLargestRecordFile) {
        edit.refusals << QStringLiteral("file: %1 bytes, far more than a record").arg(head.fileSize());
        return edit;
    } else {
        held = head.bytes();
    }
    if (edit.isNew) {
        const QString refusal = verdict.name ? NewFileNameRefusal(path) : verdict.refusal;
        if (!refusal.isEmpty()) {
            edit.refusals << QStringLiteral("file: ") + refusal;
            return edit;
        }
    }

    const FieldLog heldFields = held ? kind.Load(*held).fields : kind.layout();
    QJsonObject changes;
    std::vector<std::size_t> given;
    for (const Cell &cell : cells) {
        const FieldEntry &field = heldFields[cell.field];
        const auto value = cell.text == CellText(field) ? std::nullopt : ChangedValue(field, cell.text);
        if (value)
            PlaceChange(changes, heldFields, field, *value);
        if (value || rule == EditRule::WriteEveryValue)
            given.push_back(cell.field);
    }
    if (given.empty() && !edit.isNew)
        return edit;
    RecordChange change = ChangeRecord(kind, held, changes, verdict.name.value_or(RecordNameOfPath(path)), given);
    edit.refusals = change.refusals;
    if (!edit.refusals.isEmpty() ||
        (!edit.isNew && std::equal(held->begin(), held->end(), change.bytes.begin(), change.bytes.end())))
        return edit;
    for (const std::size_t field : given) {
        if (!SameBytes(held.value_or(std::span<const std::uint8_t>()), change.bytes, heldFields[field]))
            edit.changedFields << PathText(heldFields[field].path);
    }
    edit.bytes = std::move(change.bytes);
    return edit;
}
