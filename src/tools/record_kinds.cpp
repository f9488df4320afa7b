/*
 * Defines RecordKind's shared behaviour and RecordKindOf, which adapts one entry of kRecordFormats
 * through its decode, encode, asPageShows and layout. Fields are read by running the format's
 * layout with a LayoutWriter, which logs fields and bytes, or a JsonFieldReader, which fills a
 * record from JSON. Change decodes held bytes, applies the JSON, and refuses values the editor's
 * save would alter. With held bytes, it writes only the fields whose encoding changed, or that
 * were given and differ. RecordKinds makes one kind per format, once, in static storage, and the
 * lookup functions index into that list.
 */
#include "tools/record_kinds.h"

#include "tools/field_changes.h"
#include "tools/field_values.h"
#include "tools/file_head.h"
#include "tools/json_fields.h"
#include "tools/native_path.h"
#include "tools/record_views.h"

#include <algorithm>
#include <tuple>
#include <utility>

using namespace vellgard;

RecordKind::RecordKind(QString name, QString tableName, const RecordFileType &fileType, std::size_t fileSize,
                       std::optional<RecordNameFile> nameFile)
    : kindName(std::move(name)), kindTableName(std::move(tableName)), type(fileType), size(fileSize), nameFile(nameFile)
{
}

const FieldLog &RecordKind::layout() const
{
    // The field log of a default record is made on the first call and kept, so later calls return
    // the same object.
    if (!newFields)
        newFields = NewFields();
    return *newFields;
}

std::optional<QString> RecordKind::NameFileOf(const QString &recordPath) const
{
    if (!nameFile)
        return std::nullopt;
    return nameFile->pathOf(recordPath);
}

RecordFiles RecordKind::FilesOf(const QString &path, std::span<const std::uint8_t> bytes) const
{
    const QByteArrayView record(reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    // The record file always comes first; a name file, when needed, is added after it.
    RecordFiles files{{}, {{path, record}}};
    if (!nameFile)
        return files;
    files.problem = nameFile->problemWith(path);
    // Kinds with a name file are taken to have a field named "name" in their layout.
    const FieldEntry &nameField = *FieldNamed(layout(), "name");
    const std::string_view name = StoredText(nameField, bytes);
    // A name file that holds the name already keeps its time.
    FileHead held;
    // The name file is rewritten when it cannot be read up to the name field's width, its size
    // differs from the name's, or its text up to a zero byte differs. A 5-byte file holding
    // "Orrin" for the name "Orrin" is left alone.
    if (!held.Read(nameFile->pathOf(path), static_cast<std::size_t>(nameField.width)) ||
        held.fileSize() != static_cast<qint64>(name.size()) || TextUpToZero(held.bytes()) != name)
        files.files.push_back({nameFile->pathOf(path), QByteArrayView(name)});
    return files;
}

WriteResult RecordKind::Save(const QString &path, std::span<const std::uint8_t> bytes) const
{
    const RecordFiles files = FilesOf(path, bytes);
    // A name file problem stops the save before any file is written; otherwise all files go to
    // WriteFilesSafely together.
    if (!files.problem.isEmpty())
        return {path, files.problem};
    return WriteFilesSafely(files.files);
}

BuildOutcome RecordKind::Build(const QJsonObject &fields, const QString &path) const
{
    // Unknown field names are refused before any record is made.
    BuildOutcome outcome{UnknownFields(fields, layout()), {}};
    if (!outcome.refusals.isEmpty())
        return outcome;
    // No held bytes, so the record starts from defaults, named as RecordNameOfPath gives it for
    // the path.
    RecordChange change = Change(std::nullopt, fields, RecordNameOfPath(path));
    outcome.refusals = change.refusals;
    if (outcome.refusals.isEmpty())
        outcome.save = Save(path, change.bytes);
    return outcome;
}

namespace {

// A kind from its row of the table of record formats: its codec, the page's
// view of a record and the layout.
template <typename Format>
class RecordKindOf final : public RecordKind {
public:
    using Record = typename Format::Record;

    explicit RecordKindOf(const Format &format)
        : RecordKind(QString::fromLatin1(format.name), QString::fromLatin1(format.tableName), *format.fileType,
                     format.size, format.nameFile),
          format(format)
    {
    }

    // Replays the editor's open and save: decode, adjust to what the page shows, then encode again
    // with the record name. A LayoutWriter over scratch bytes logs into notable the link fields
    // and the fields outside their range. Changed fields are worked out only when the new bytes
    // differ, comparing the decoded record's fields with the page view's.
    ReplayedSave ReplaySave(std::span<const std::uint8_t> bytes, std::string_view recordName) const override
    {
        const RecordLoad<Record> load = format.decode(bytes);
        ReplayedSave save{{}, load.stoppedAt, {}, {}};
        const Record onPage = format.asPageShows(load.record);
        save.bytes = Encode(onPage, recordName);
        typename Format::Bytes logged{};
        LayoutWriter out(logged, recordName, &save.notable, [](const FieldEntry &field) {
            return field.shape == FieldShape::Link || IsOutsideItsRange(field);
        });
        format.layout(out, onPage);
        if (!std::equal(bytes.begin(), bytes.end(), save.bytes.begin()))
            save.changes = ChangedFields(bytes, FieldsOf(load.record, {}), save.bytes, FieldsOf(onPage, recordName));
        return save;
    }

    LoadedRecord Load(std::span<const std::uint8_t> bytes) const override
    {
        const RecordLoad<Record> load = format.decode(bytes);
        return {FieldsOf(load.record, {}), load.stoppedAt};
    }

    RecordChange Change(std::optional<std::span<const std::uint8_t>> held, const QJsonObject &fields,
                        std::string_view recordName, std::span<const std::size_t> given) const override
    {
        RecordChange change;
        const Record before = held ? format.decode(*held).record : Record{};
        Record record = before;
        JsonFieldReader reader(fields, change.refusals);
        format.layout(reader, record);
        // Fields the JSON could not set stop the change before any save check.
        if (!change.refusals.isEmpty())
            return change;
        change.refusals = Refusals(record, recordName);
        if (held) {
            // Refusals the held record already has are dropped, so only problems the new values
            // bring stop the edit.
            for (const QString &refusal : Refusals(before, recordName))
                change.refusals.removeAll(refusal);
        }
        if (!change.refusals.isEmpty())
            return change;
        change.bytes = Encode(record, recordName);
        // With held bytes, bytes outside the written fields stay as they were held.
        if (held)
            change.bytes = WithChangedFields(*held, Encode(before, recordName), std::move(change.bytes), given);
        return change;
    }

protected:
    FieldLog NewFields() const override
    {
        // Read off a default record with no name.
        FieldLog fields;
        typename Format::Bytes bytes{};
        LayoutWriter out(bytes, {}, &fields);
        const Record record{};
        format.layout(out, record);
        return fields;
    }

private:
    ByteBuffer Encode(const Record &record, std::string_view recordName) const
    {
        const typename Format::Bytes bytes = format.encode(record, recordName);
        return ByteBuffer(bytes.begin(), bytes.end());
    }

    FieldLog FieldsOf(const Record &record, std::string_view recordName) const
    {
        FieldLog fields;
        // Every record logs as many fields as the layout; entries are large.
        fields.reserve(layout().size());
        typename Format::Bytes bytes{};
        LayoutWriter out(bytes, recordName, &fields);
        format.layout(out, record);
        return fields;
    }

    // What the editor's open and save of the record's bytes would change,
    // and link texts kept where the game ignores them.
    QStringList Refusals(const Record &record, std::string_view recordName) const
    {
        QStringList refusals;
        const ByteBuffer bytes = Encode(record, recordName);
        // Each field the replayed save would change becomes one refusal.
        for (const FieldChange &change : ReplaySave(bytes, recordName).changes)
            refusals << change.field + QStringLiteral(": ") + change.message;
        for (const FieldEntry &field : FieldsOf(record, recordName)) {
            if (const QString leftover = LeftoverLink(field); !leftover.isEmpty())
                refusals << PathText(field.path) + QStringLiteral(": ") + leftover;
        }
        return refusals;
    }

    // The held bytes with the fields whose encoding changed written anew,
    // and the fields given whose held bytes differ from the new ones; a
    // short file gets the rest of the record.
    ByteBuffer WithChangedFields(std::span<const std::uint8_t> held, const ByteBuffer &before, ByteBuffer after,
                                 std::span<const std::size_t> given) const
    {
        const FieldLog &fields = layout();
        std::vector<bool> written(fields.size());
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const auto first = static_cast<std::ptrdiff_t>(fields[i].offset);
            const auto last = first + fields[i].width;
            const bool isGiven = std::find(given.begin(), given.end(), i) != given.end();
            // A field is written if its encoding differs between before and after. It is also
            // written if it was given and the held file is too short for it or holds other bytes
            // there. For example, a given field at offset 8 and width 4 in a 10-byte held file is
            // written.
            written[i] = !std::equal(before.begin() + first, before.begin() + last, after.begin() + first) ||
                         (isGiven && (held.size() < static_cast<std::size_t>(last) ||
                                      !std::equal(held.begin() + first, held.begin() + last, after.begin() + first)));
        }
        ByteBuffer bytes(held.begin(), held.end());
        // With nothing to write, the held bytes return as they are, even a short file.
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

    // Refers to the entry of kRecordFormats this kind was made from, passed in by reference
    // through std::apply.
    const Format &format;
};

} // namespace

const std::vector<const RecordKind *> &RecordKinds()
{
    // One RecordKindOf per format, built on the first call and kept in a static tuple. The pointer
    // vector follows kRecordFormats' order, and the lookups below index it directly.
    static const auto made =
        std::apply([](const auto &...format) { return std::tuple{RecordKindOf(format)...}; }, kRecordFormats);
    static const std::vector<const RecordKind *> kinds =
        std::apply([](const auto &...kind) { return std::vector<const RecordKind *>{&kind...}; }, made);
    return kinds;
}

QString WriteFailure(const WriteResult &result)
{
    return PrintablePath(result.failedPath) + QStringLiteral(": cannot write the file: ") + result.reason;
}

const RecordKind *KindWithExtension(QStringView extension)
{
    const auto index = KindIndexOfExtension(extension);
    return index ? RecordKinds()[*index] : nullptr;
}

const RecordKind *KindOfPath(const QString &path)
{
    const auto index = KindIndexOfPath(path);
    return index ? RecordKinds()[*index] : nullptr;
}

const RecordKind *KindNamed(const QString &name)
{
    const std::size_t index = KindIndexNamed(name.toStdString());
    // A name the index function does not find gives kRecordKindCount or more, and so nullptr.
    return index < kRecordKindCount ? RecordKinds()[index] : nullptr;
}
