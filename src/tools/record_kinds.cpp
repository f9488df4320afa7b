#include "tools/record_kinds.h"

#include "army/army_file.h"
#include "hero/hero_file.h"
#include "item/item_file.h"
#include "site/site_file.h"
#include "spell/spell_file.h"
#include "tools/field_changes.h"
#include "tools/field_values.h"
#include "tools/json_fields.h"

#include <utility>

using namespace vellgard;

RecordKind::RecordKind(QString name, const RecordFileType &fileType, std::size_t fileSize, NameFileRule nameFile)
    : kindName(std::move(name)), type(fileType), size(fileSize), nameFile(nameFile)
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
    return nameFile(recordPath);
}

namespace {

// A kind from its record type: the codec's decoder, the page's view of a
// record, the layout (a generic lambda calling the kind's layout template)
// and the kind's save.
template <typename Record, typename Layout, typename Write>
class RecordKindOf final : public RecordKind {
public:
    using Decode = RecordLoad<Record> (*)(std::span<const std::uint8_t>);
    using Shown = Record (*)(Record);

    RecordKindOf(QString name, const RecordFileType &fileType, std::size_t fileSize, Decode decode, Shown shown,
                 Layout layout, Write write, NameFileRule nameFile = nullptr)
        : RecordKind(std::move(name), fileType, fileSize, nameFile), decode(decode), shown(shown), layOut(layout),
          write(write)
    {
    }

    ReplayedSave ReplaySave(std::span<const std::uint8_t> bytes, std::string_view recordName) const override
    {
        RecordLoad<Record> load = decode(bytes);
        ReplayedSave save{{}, load.stoppedAt, {}};
        LayoutWriter out(fileSize(), recordName, &save.notable, [](const FieldEntry &field) {
            return field.shape == FieldShape::Link || IsOutsideItsRange(field);
        });
        const Record onPage = shown(std::move(load.record));
        layOut(out, onPage);
        save.bytes = out.bytes();
        return save;
    }

    LoadedRecord Load(std::span<const std::uint8_t> bytes) const override
    {
        const RecordLoad<Record> load = decode(bytes);
        return {FieldsOf(load.record, {}), load.stoppedAt};
    }

    FieldLog SavedFields(std::span<const std::uint8_t> bytes, std::string_view recordName) const override
    {
        return FieldsOf(shown(decode(bytes).record), recordName);
    }

    BuildOutcome Build(const QJsonObject &json, const QString &path) const override
    {
        BuildOutcome outcome{UnknownFields(json, layout()), {}};
        Record record;
        JsonFieldReader reader(json, outcome.refusals);
        layOut(reader, record);
        if (!outcome.refusals.isEmpty())
            return outcome;
        // What the editor would change on its next save is refused too: the
        // file written holds exactly the fields given.
        const ByteText recordName = RecordNameOfPath(path);
        const Record onPage = shown(record);
        const FieldLog given = FieldsOf(record, recordName);
        for (const FieldChange &change :
             ChangedFields(Encode(record, recordName), given, Encode(onPage, recordName), FieldsOf(onPage, recordName)))
            outcome.refusals << change.field + QStringLiteral(": ") + change.message;
        for (const FieldEntry &field : given) {
            if (const QString leftover = LeftoverLink(field); !leftover.isEmpty())
                outcome.refusals << PathText(field.path) + QStringLiteral(": ") + leftover;
        }
        if (outcome.refusals.isEmpty())
            outcome.save = write(path, record);
        return outcome;
    }

protected:
    FieldLog NewFields() const override { return FieldsOf(Record{}, {}); }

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
        LayoutWriter out(fileSize(), recordName, &fields);
        layOut(out, record);
        return fields;
    }

    Decode decode;
    Shown shown;
    Layout layOut;
    Write write;
};

} // namespace

const std::vector<const RecordKind *> &RecordKinds()
{
    static const RecordKindOf army(
        QStringLiteral("army"), kArmyFileType, kArmyFileSize, DecodeArmy, ArmyAsPageShows,
        [](auto &fields, auto &record) { ArmyLayout(fields, record); }, WriteArmyFile);
    static const RecordKindOf hero(
        QStringLiteral("hero"), kHeroFileType, kHeroFileSize, DecodeHero, HeroAsPageShows,
        [](auto &fields, auto &record) { HeroLayout(fields, record); }, WriteHeroFile);
    static const RecordKindOf spell(
        QStringLiteral("spell"), kSpellFileType, kSpellFileSize, DecodeSpell, SpellAsPageShows,
        [](auto &fields, auto &record) { SpellLayout(fields, record); }, WriteSpellFile);
    static const RecordKindOf item(
        QStringLiteral("item"), kItemFileType, kItemFileSize, DecodeItem, ItemAsPageShows,
        [](auto &fields, auto &record) { ItemLayout(fields, record); }, WriteItemFile);
    static const RecordKindOf site(
        QStringLiteral("site"), kSiteFileType, kSiteFileSize, DecodeSite, SiteAsPageShows,
        [](auto &fields, auto &record) { SiteLayout(fields, record); }, WriteSiteFile, SiteNameFilePath);
    static const std::vector<const RecordKind *> kinds{&army, &hero, &spell, &item, &site};
    return kinds;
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
