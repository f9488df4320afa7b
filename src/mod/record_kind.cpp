/*
 * Builds one RecordKind for each row of kRecordFormats and carries every command's work on a
 * record's bytes through that row's decode, encode, page view and layout. RecordKindOf is the
 * template that binds a row's Format to the virtual methods. MadeKinds instantiates it for every
 * index at once, and RecordKinds keeps the result in static storage, so all callers share the same
 * objects. Field logs come from running Format::layout through a LayoutWriter into a scratch
 * buffer, so logged fields follow the layout's order. The lookups map an extension, a path or a
 * name to a table index, and from there into that shared vector.
 */
#include "mod/record_kind.h"

#include "mod/field_values.h"
#include "mod/json_fields.h"

#include <algorithm>
#include <tuple>
#include <utility>

using namespace vellgard;

std::optional<QString> RecordKind::NameFileOf(const QString &recordPath) const
{
    if (!nameFile)
        return std::nullopt;
    return nameFile->pathOf(recordPath);
}

QString RecordKind::NameFileProblem(const QString &recordPath) const
{
    return nameFile ? nameFile->problemWith(recordPath) : QString();
}

// Load logs record-name fields as the layout writes them. Each one's text is then replaced by what
// StoredText reads at that field from the same bytes, so the result shows the names the bytes
// actually hold.
LoadedRecord RecordKind::LoadAsHeld(std::span<const std::uint8_t> bytes) const
{
    LoadedRecord loaded = Load(bytes);
    for (FieldEntry &field : loaded.fields) {
        if (field.shape == FieldShape::RecordName)
            field.text = StoredText(field, bytes);
    }
    return loaded;
}

namespace {

// A kind from its row of the table of record formats: its codec, the page's
// view of a record and the layout.
template <typename Format>
class RecordKindOf final : public RecordKind {
public:
    using Record = typename Format::Record;
    using Bytes = typename Format::Bytes;

    // Passes 0 rather than going through FieldsOf, because FieldsOf reads layout(), and the base's
    // layout is not yet set while this initializer runs. The default record logged with no record
    // name becomes the new-record layout.
    RecordKindOf(std::size_t index, const Format &format) : RecordKind(index, format, Logged(Record{}, {}, 0)) {}

    ReplayedSave ReplaySave(std::span<const std::uint8_t> bytes, std::string_view recordName) const override
    {
        const RecordLoad<Record> load = Format::decode(bytes);
        // Only stoppedAt comes from the load; the bytes and the field logs are filled in below.
        ReplayedSave save{{}, load.stoppedAt, {}, {}, {}};
        // The page's view, not the raw decoded record, is what gets encoded and laid out, so the
        // replay writes what the editor would save.
        const Record onPage = Format::asPageShows(load.record);
        save.bytes = Encode(onPage, recordName);
        Bytes logged{};
        // The filter keeps only links and out-of-range fields in notable. The bytes this writer
        // produces go into the scratch buffer and are not used.
        LayoutWriter out(logged, recordName, &save.notable, [](const FieldEntry &field) {
            return field.shape == FieldShape::Link || IsOutsideItsRange(field);
        });
        Format::layout(out, onPage);
        // The held and saved field logs are built only when the replay changes the bytes;
        // otherwise both stay empty.
        if (!std::equal(bytes.begin(), bytes.end(), save.bytes.begin())) {
            save.heldFields = FieldsOf(load.record, {});
            save.savedFields = FieldsOf(onPage, recordName);
        }
        return save;
    }

    LoadedRecord Load(std::span<const std::uint8_t> bytes) const override
    {
        const RecordLoad<Record> load = Format::decode(bytes);
        return {FieldsOf(load.record, {}), load.stoppedAt};
    }

    FieldsSet SetFields(std::optional<std::span<const std::uint8_t>> held, const QJsonObject &fields,
                        std::string_view recordName) const override
    {
        FieldsSet set;
        // With no held bytes, a default-constructed record is the starting point, and before and
        // beforeFields stay empty. The JSON reader walks the layout, so fields absent from the
        // JSON keep the starting values.
        const Record before = held ? Format::decode(*held).record : Record{};
        Record record = before;
        JsonFieldReader reader(fields, set.refusals);
        Format::layout(reader, record);
        // Any refusal returns before anything is encoded, leaving every byte buffer and field log
        // empty.
        if (!set.refusals.isEmpty())
            return set;
        if (held) {
            set.before = Encode(before, recordName);
            set.beforeFields = FieldsOf(before, recordName);
        }
        set.after = Encode(record, recordName);
        set.afterFields = FieldsOf(record, recordName);
        return set;
    }

private:
    static ByteBuffer Encode(const Record &record, std::string_view recordName)
    {
        const Bytes bytes = Format::encode(record, recordName);
        return ByteBuffer(bytes.begin(), bytes.end());
    }

    FieldLog FieldsOf(const Record &record, std::string_view recordName) const
    {
        // Every record logs as many fields as the layout; entries are large.
        return Logged(record, recordName, layout().size());
    }

    // The encoded bytes go into a throwaway buffer; only the field log the writer fills is
    // returned.
    static FieldLog Logged(const Record &record, std::string_view recordName, std::size_t fieldCount)
    {
        FieldLog fields;
        fields.reserve(fieldCount);
        Bytes bytes{};
        LayoutWriter out(bytes, recordName, &fields);
        Format::layout(out, record);
        return fields;
    }
};

// One kind for each row, by its index in the table.
template <std::size_t... Index>
auto MadeKinds(std::index_sequence<Index...>)
{
    // Expands into one RecordKindOf per index, each paired with the row at that same index, so a
    // kind's index() is its position in the table.
    return std::tuple{RecordKindOf(Index, std::get<Index>(kRecordFormats))...};
}

} // namespace

const std::vector<const RecordKind *> &RecordKinds()
{
    // Both statics are built once, on the first call. The vector points into the tuple, which is
    // why both must have static lifetime.
    static const auto made = MadeKinds(std::make_index_sequence<kRecordKindCount>());
    static const std::vector<const RecordKind *> kinds =
        std::apply([](const auto &...kind) { return std::vector<const RecordKind *>{&kind...}; }, made);
    return kinds;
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
    // Any index at or beyond kRecordKindCount means no kind has the name, so the result is
    // nullptr.
    const std::size_t index = KindIndexNamed(name.toStdString());
    return index < kRecordKindCount ? RecordKinds()[index] : nullptr;
}
