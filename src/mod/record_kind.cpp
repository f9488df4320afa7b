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

// A kind from its row of the table of record formats: the codec's decoder,
// the page's view of a record and the layout.
template <typename Format>
class RecordKindOf final : public RecordKind {
public:
    using Record = typename Format::Record;

    RecordKindOf(std::size_t index, const Format &format)
        : RecordKind(index, format, NewFields(format)), decode(format.decode), shown(format.asPageShows),
          layOut(format.layout)
    {
    }

    ReplayedSave ReplaySave(std::span<const std::uint8_t> bytes, std::string_view recordName) const override
    {
        const RecordLoad<Record> load = decode(bytes);
        ReplayedSave save{{}, load.stoppedAt, {}, {}, {}};
        LayoutWriter out(fileSize(), recordName, &save.notable, [](const FieldEntry &field) {
            return field.shape == FieldShape::Link || IsOutsideItsRange(field);
        });
        const Record onPage = shown(load.record);
        layOut(out, onPage);
        save.bytes = out.bytes();
        if (!std::equal(bytes.begin(), bytes.end(), save.bytes.begin())) {
            save.heldFields = FieldsOf(load.record, {});
            save.savedFields = FieldsOf(onPage, recordName);
        }
        return save;
    }

    LoadedRecord Load(std::span<const std::uint8_t> bytes) const override
    {
        const RecordLoad<Record> load = decode(bytes);
        return {FieldsOf(load.record, {}), load.stoppedAt};
    }

    FieldsSet SetFields(std::optional<std::span<const std::uint8_t>> held, const QJsonObject &fields,
                        std::string_view recordName) const override
    {
        FieldsSet set;
        const Record before = held ? decode(*held).record : Record{};
        Record record = before;
        JsonFieldReader reader(fields, set.refusals);
        layOut(reader, record);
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
    static FieldLog NewFields(const Format &format)
    {
        FieldLog fields;
        LayoutWriter out(format.size, {}, &fields);
        const Record record{};
        format.layout(out, record);
        return fields;
    }

    ByteBuffer Encode(const Record &record, std::string_view recordName) const
    {
        LayoutWriter out(fileSize(), recordName);
        layOut(out, record);
        return out.bytes();
    }

    FieldLog FieldsOf(const Record &record, std::string_view recordName) const
    {
        FieldLog fields;
        // Every record logs as many fields as the layout; entries are large.
        fields.reserve(layout().size());
        LayoutWriter out(fileSize(), recordName, &fields);
        layOut(out, record);
        return fields;
    }

    decltype(Format::decode) decode;
    decltype(Format::asPageShows) shown;
    decltype(Format::layout) layOut;
};

// One kind for each row, by its index in the table.
template <std::size_t... Index>
auto MadeKinds(std::index_sequence<Index...>)
{
    return std::tuple{RecordKindOf(Index, std::get<Index>(kRecordFormats))...};
}

} // namespace

const std::vector<const RecordKind *> &RecordKinds()
{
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
    const std::size_t index = KindIndexNamed(name.toStdString());
    return index < kRecordKindCount ? RecordKinds()[index] : nullptr;
}
