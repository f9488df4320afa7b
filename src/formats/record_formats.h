#pragma once

#include "army/army_file.h"
#include "hero/hero_file.h"
#include "item/item_file.h"
#include "site/site_file.h"
#include "spell/spell_file.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>

// A file a save writes beside the record file, holding exactly the record's
// "name" field.
struct RecordNameFile {
    QString (*pathOf)(const QString &recordPath);
    // Why a record file at the path cannot have its name file; empty when
    // it can. The record file and its name file are saved both or neither.
    QString (*problemWith)(const QString &recordPath);
};

// One kind of record file: everything the editor, the toolkit, the fuzz
// targets and the benchmarks need of it. Format, such as ArmyFormat, gives
// the kind's record, size and layout, and its codec is derived from them.
template <typename Format>
struct RecordFormat {
    using Record = typename Format::Record;
    using Codec = vellgard::RecordCodec<Format>;
    using Bytes = typename Codec::Bytes;
    static constexpr std::size_t size = Format::kSize;

    std::string_view name;      // "army", as JSON and the toolkit name the kind
    std::string_view tableName; // "armies", as export names the kind's table
    const char *caption;        // "Army", as the window names the kind (translated in context "RecordKind")
    const char *lastFileKey;    // "LastArmy", the editor's setting of the kind's last file
    const RecordFileType *fileType;
    std::optional<vellgard::RecordLoad<Record>> (*read)(const QString &path);
    WriteResult (*write)(const QString &path, const Record &);
    std::optional<RecordNameFile> nameFile = std::nullopt;

    // Walks the kind's layout with any Fields.
    template <typename Fields, typename AnyRecord>
    static void layout(Fields &fields, AnyRecord &record)
    {
        Format::Layout(fields, record);
    }
    // The record name is the file's own name, which a kind may store.
    static Bytes encode(const Record &record, std::string_view recordName) { return Codec::Encode(record, recordName); }
    static vellgard::RecordLoad<Record> decode(std::span<const std::uint8_t> bytes) { return Codec::Decode(bytes); }
    static Record asPageShows(Record record) { return Codec::AsPageShows(std::move(record)); }
};

// The kinds of record file, in the order of the editor's pages.
inline constexpr std::tuple kRecordFormats{
    RecordFormat<ArmyFormat>{"army", "armies", QT_TRANSLATE_NOOP("RecordKind", "Army"), "LastArmy", &kArmyFileType,
                             ReadArmyFile, WriteArmyFile},
    RecordFormat<HeroFormat>{"hero", "heroes", QT_TRANSLATE_NOOP("RecordKind", "Hero"), "LastHero", &kHeroFileType,
                             ReadHeroFile, WriteHeroFile},
    RecordFormat<SpellFormat>{"spell", "spells", QT_TRANSLATE_NOOP("RecordKind", "Spell"), "LastSpell", &kSpellFileType,
                              ReadSpellFile, WriteSpellFile},
    RecordFormat<ItemFormat>{"item", "items", QT_TRANSLATE_NOOP("RecordKind", "Item"), "LastItem", &kItemFileType,
                             ReadItemFile, WriteItemFile},
    RecordFormat<SiteFormat>{"site", "sites", QT_TRANSLATE_NOOP("RecordKind", "Site"), "LastSite", &kSiteFileType,
                             ReadSiteFile, WriteSiteFile, RecordNameFile{SiteNameFilePath, SiteNameFileProblem}},
};

constexpr std::size_t kRecordKindCount = std::tuple_size_v<decltype(kRecordFormats)>;

// Calls visit with each kind's row, in the table's order.
template <typename Visit>
constexpr void ForEachRecordFormat(Visit &&visit)
{
    std::apply([&visit](const auto &...format) { (visit(format), ...); }, kRecordFormats);
}

// The index of the kind whose row matches, or kRecordKindCount for none.
template <typename Matches>
constexpr std::size_t KindIndexWhere(Matches matches)
{
    std::size_t index = 0;
    std::size_t found = kRecordKindCount;
    ForEachRecordFormat([&](const auto &format) {
        if (matches(format))
            found = index;
        ++index;
    });
    return found;
}

// The index of the kind named "army", ..., or kRecordKindCount for none.
constexpr std::size_t KindIndexNamed(std::string_view name)
{
    return KindIndexWhere([name](const auto &format) { return format.name == name; });
}

template <typename Record>
constexpr std::size_t KindIndexOf()
{
    return KindIndexWhere(
        []<typename Format>(const Format &) { return std::is_same_v<typename Format::Record, Record>; });
}

// The index of the kind of a record type, as the editor's pages and last
// files are indexed.
template <typename Record>
    requires(KindIndexOf<Record>() < kRecordKindCount)
constexpr std::size_t kKindIndexOf = KindIndexOf<Record>();

// The index of the kind whose extension a file name or path ends in, or
// the extension itself, case ignored.
std::optional<std::size_t> KindIndexOfExtension(QStringView extension);
std::optional<std::size_t> KindIndexOfPath(QStringView path);

// "army, hero, spell, item, site" and ".ARM, .HER, .SPL, .ITM, .SIT", or with
// " or " or " and " before the last of them.
QString RecordKindNames(QStringView lastSeparator = u", ");
QString RecordExtensions(QStringView lastSeparator = u", ");
