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
// targets and the benchmarks need of it. The layout is a generic lambda
// calling the kind's layout template, so that any walk can take it.
template <typename RecordT, typename LayoutT>
struct RecordFormat {
    using Record = RecordT;

    std::string_view name;      // "army", as JSON and the toolkit name the kind
    std::string_view tableName; // "armies", as export names the kind's table
    const char *lastFileKey;    // "LastArmy", the editor's setting of the kind's last file
    const RecordFileType *fileType;
    std::size_t size;
    LayoutT layout;
    // The record name is the file's own name, which a kind may store.
    vellgard::ByteBuffer (*encode)(const Record &, std::string_view recordName);
    vellgard::RecordLoad<Record> (*decode)(std::span<const std::uint8_t>);
    Record (*asPageShows)(Record);
    std::optional<vellgard::RecordLoad<Record>> (*read)(const QString &path);
    WriteResult (*write)(const QString &path, const Record &);
    std::optional<RecordNameFile> nameFile = std::nullopt;
};

// A row's record type is its decoder's.
template <typename Layout, typename Encode, typename Record, typename... Rest>
RecordFormat(std::string_view, std::string_view, const char *, const RecordFileType *, std::size_t, Layout, Encode,
             vellgard::RecordLoad<Record> (*)(std::span<const std::uint8_t>), Rest...) -> RecordFormat<Record, Layout>;

// The kinds of record file, in the order of the editor's pages.
inline constexpr std::tuple kRecordFormats{
    RecordFormat{"army", "armies", "LastArmy", &kArmyFileType, kArmyFileSize,
                 [](auto &fields, auto &record) { ArmyLayout(fields, record); }, EncodeArmy, DecodeArmy,
                 ArmyAsPageShows, ReadArmyFile, WriteArmyFile},
    RecordFormat{"hero", "heroes", "LastHero", &kHeroFileType, kHeroFileSize,
                 [](auto &fields, auto &record) { HeroLayout(fields, record); }, EncodeHero, DecodeHero,
                 HeroAsPageShows, ReadHeroFile, WriteHeroFile},
    RecordFormat{"spell", "spells", "LastSpell", &kSpellFileType, kSpellFileSize,
                 [](auto &fields, auto &record) { SpellLayout(fields, record); },
                 [](const SpellRecord &spell, std::string_view) { return EncodeSpell(spell); }, DecodeSpell,
                 SpellAsPageShows, ReadSpellFile, WriteSpellFile},
    RecordFormat{"item", "items", "LastItem", &kItemFileType, kItemFileSize,
                 [](auto &fields, auto &record) { ItemLayout(fields, record); }, EncodeItem, DecodeItem,
                 ItemAsPageShows, ReadItemFile, WriteItemFile},
    RecordFormat{"site", "sites", "LastSite", &kSiteFileType, kSiteFileSize,
                 [](auto &fields, auto &record) { SiteLayout(fields, record); }, EncodeSite, DecodeSite,
                 SiteAsPageShows, ReadSiteFile, WriteSiteFile, RecordNameFile{SiteNameFilePath, SiteNameFileProblem}},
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
