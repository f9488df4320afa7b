#include "tools/record_kinds.h"

#include "army/army_file.h"
#include "hero/hero_file.h"
#include "item/item_file.h"
#include "site/site_file.h"
#include "spell/spell_file.h"
#include "tools/field_changes.h"
#include "tools/field_values.h"
#include "tools/file_head.h"
#include "tools/json_fields.h"
#include "tools/native_path.h"
#include "tools/record_views.h"

#include <algorithm>
#include <utility>

using namespace vellgard;

RecordKind::RecordKind(QString name, QString tableName, const RecordFileType &fileType, std::size_t fileSize,
                       std::optional<NameFile> nameFile)
    : kindName(std::move(name)), kindTableName(std::move(tableName)), type(fileType), size(fileSize),
      nameFile(nameFile)
{
}

const FieldLog &RecordKind::layout() const
{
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

WriteResult RecordKind::Save(const QString &path, std::span<const std::uint8_t> bytes) const
{
    const QByteArrayView record(reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    if (!nameFile)
        return WriteFileSafely(path, record);
    const FieldEntry &nameField = *FieldNamed(layout(), "name");
    const std::string_view name = StoredText(nameField, bytes);
    // A name file that holds the name already keeps its time.
    FileHead held;
    if (held.Read(nameFile->pathOf(path), static_cast<std::size_t>(nameField.width)) &&
        held.fileSize() == static_cast<qint64>(name.size()) && TextUpToZero(held.bytes()) == name)
        return WriteFileSafely(path, record);
    return nameFile->write(path, record, name);
}

BuildOutcome RecordKind::Build(const QJsonObject &fields, const QString &path) const
{
    BuildOutcome outcome{UnknownFields(fields, layout()), {}};
    if (!outcome.refusals.isEmpty())
        return outcome;
    RecordChange change = Change(std::nullopt, fields, RecordNameOfPath(path));
    outcome.refusals = change.refusals;
    if (outcome.refusals.isEmpty())
        outcome.save = Save(path, change.bytes);
    return outcome;
}

namespace {

// A kind from its record type: the codec's decoder, the page's view of a
// record and the layout (a generic lambda calling the kind's layout
// template).
template <typename Record, typename Layout>
class RecordKindOf final : public RecordKind {
public:
    using Decode = RecordLoad<Record> (*)(std::span<const std::uint8_t>);
    using Shown = Record (*)(Record);

    RecordKindOf(QString name, QString tableName, const RecordFileType &fileType, std::size_t fileSize,
                 Decode decode, Shown shown, Layout layout, std::optional<NameFile> nameFile = std::nullopt)
        : RecordKind(std::move(name), std::move(tableName), fileType, fileSize, nameFile), decode(decode),
          shown(shown), layOut(layout)
    {
    }

    ReplayedSave ReplaySave(std::span<const std::uint8_t> bytes, std::string_view recordName) const override
    {
        const RecordLoad<Record> load = decode(bytes);
        ReplayedSave save{{}, load.stoppedAt, {}, {}};
        LayoutWriter out(fileSize(), recordName, &save.notable, [](const FieldEntry &field) {
            return field.shape == FieldShape::Link || IsOutsideItsRange(field);
        });
        const Record onPage = shown(load.record);
        layOut(out, onPage);
        save.bytes = out.bytes();
        if (!std::equal(bytes.begin(), bytes.end(), save.bytes.begin()))
            save.changes = ChangedFields(bytes, FieldsOf(load.record, {}), save.bytes, FieldsOf(onPage, recordName));
        return save;
    }

    LoadedRecord Load(std::span<const std::uint8_t> bytes) const override
    {
        const RecordLoad<Record> load = decode(bytes);
        return {FieldsOf(load.record, {}), load.stoppedAt};
    }

    RecordChange Change(std::optional<std::span<const std::uint8_t>> held, const QJsonObject &fields,
                        std::string_view recordName) const override
    {
        RecordChange change;
        const Record before = held ? decode(*held).record : Record{};
        Record record = before;
        JsonFieldReader reader(fields, change.refusals);
        layOut(reader, record);
        if (!change.refusals.isEmpty())
            return change;
        change.refusals = Refusals(record, recordName);
        if (held) {
            for (const QString &refusal : Refusals(before, recordName))
                change.refusals.removeAll(refusal);
        }
        if (!change.refusals.isEmpty())
            return change;
        change.bytes = Encode(record, recordName);
        if (held)
            change.bytes = WithChangedFields(*held, Encode(before, recordName), std::move(change.bytes));
        return change;
    }

protected:
    FieldLog NewFields() const override
    {
        FieldLog fields;
        LayoutWriter out(fileSize(), {}, &fields);
        const Record record{};
        layOut(out, record);
        return fields;
    }

private:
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

    // What the editor's open and save of the record's bytes would change,
    // and link texts kept where the game ignores them.
    QStringList Refusals(const Record &record, std::string_view recordName) const
    {
        QStringList refusals;
        const ByteBuffer bytes = Encode(record, recordName);
        for (const FieldChange &change : ReplaySave(bytes, recordName).changes)
            refusals << change.field + QStringLiteral(": ") + change.message;
        for (const FieldEntry &field : FieldsOf(record, recordName)) {
            if (const QString leftover = LeftoverLink(field); !leftover.isEmpty())
                refusals << PathText(field.path) + QStringLiteral(": ") + leftover;
        }
        return refusals;
    }

    // The held bytes with the fields whose encoding changed written anew; a
    // short file gets the rest of the record.
    ByteBuffer WithChangedFields(std::span<const std::uint8_t> held, const ByteBuffer &before, ByteBuffer after) const
    {
        if (before == after)
            return ByteBuffer(held.begin(), held.end());
        ByteBuffer bytes(held.begin(), held.end());
        if (bytes.size() < after.size())
            bytes.insert(bytes.end(), after.begin() + static_cast<std::ptrdiff_t>(bytes.size()), after.end());
        for (const FieldEntry &field : layout()) {
            const auto first = static_cast<std::ptrdiff_t>(field.offset);
            const auto last = first + field.width;
            if (!std::equal(before.begin() + first, before.begin() + last, after.begin() + first))
                std::copy(after.begin() + first, after.begin() + last, bytes.begin() + first);
        }
        return bytes;
    }

    Decode decode;
    Shown shown;
    Layout layOut;
};

} // namespace

const std::vector<const RecordKind *> &RecordKinds()
{
    static const RecordKindOf army(QStringLiteral("army"), QStringLiteral("armies"), kArmyFileType, kArmyFileSize,
                                   DecodeArmy, ArmyAsPageShows,
                                   [](auto &fields, auto &record) { ArmyLayout(fields, record); });
    static const RecordKindOf hero(QStringLiteral("hero"), QStringLiteral("heroes"), kHeroFileType, kHeroFileSize,
                                   DecodeHero, HeroAsPageShows,
                                   [](auto &fields, auto &record) { HeroLayout(fields, record); });
    static const RecordKindOf spell(QStringLiteral("spell"), QStringLiteral("spells"), kSpellFileType,
                                    kSpellFileSize, DecodeSpell, SpellAsPageShows,
                                    [](auto &fields, auto &record) { SpellLayout(fields, record); });
    static const RecordKindOf item(QStringLiteral("item"), QStringLiteral("items"), kItemFileType, kItemFileSize,
                                   DecodeItem, ItemAsPageShows,
                                   [](auto &fields, auto &record) { ItemLayout(fields, record); });
    static const RecordKindOf site(QStringLiteral("site"), QStringLiteral("sites"), kSiteFileType, kSiteFileSize,
                                   DecodeSite, SiteAsPageShows,
                                   [](auto &fields, auto &record) { SiteLayout(fields, record); },
                                   RecordKind::NameFile{SiteNameFilePath, WriteSiteFiles});
    static const std::vector<const RecordKind *> kinds{&army, &hero, &spell, &item, &site};
    return kinds;
}

QString WriteFailure(const WriteResult &result)
{
    return PrintablePath(result.failedPath) + QStringLiteral(": cannot write the file: ") + result.reason;
}

const RecordKind *KindWithExtension(QStringView extension)
{
    for (const RecordKind *kind : RecordKinds()) {
        if (extension.compare(kind->fileType().extension, Qt::CaseInsensitive) == 0)
            return kind;
    }
    return nullptr;
}

const RecordKind *KindOfPath(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot < path.lastIndexOf(QLatin1Char('/')))
        return nullptr;
    return KindWithExtension(QStringView(path).mid(dot + 1));
}

const RecordKind *KindNamed(const QString &name)
{
    for (const RecordKind *kind : RecordKinds()) {
        if (kind->name() == name)
            return kind;
    }
    return nullptr;
}

QString KindNames()
{
    QStringList names;
    for (const RecordKind *kind : RecordKinds())
        names << kind->name();
    return names.join(QStringLiteral(", "));
}

QString KindExtensions()
{
    QStringList extensions;
    for (const RecordKind *kind : RecordKinds())
        extensions << QLatin1Char('.') + kind->fileType().extension;
    return extensions.join(QStringLiteral(", "));
}
