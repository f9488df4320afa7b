#pragma once

#include "common/record_file.h"
#include "records/field_io.h"
#include "records/field_layout.h"
#include "records/number_range.h"

#include <QString>

#include <concepts>
#include <optional>
#include <type_traits>

// One map site. A new record holds the values a new site starts with.
struct SiteRecord {
    vellgard::ByteText name;
    int power = 0; // a power code
    int value = 0;
    bool canBeRazed = true;
    bool operationalAnimation = true;
    bool razedAnimation = true;

    bool operator==(const SiteRecord &) const = default;
};

constexpr std::size_t kSiteFileSize = 46;
inline const RecordFileType kSiteFileType{
    QStringLiteral(QT_TRANSLATE_NOOP("RecordFileType", "Vellgard Site Files (*.SIT)|*.SIT")), QStringLiteral("SIT"), 8};

// The 46 bytes of a site file, field by field in file order: the one
// statement of the layout, walked by the encoder, the decoder, the page's
// view and the record toolkit.
template <typename Fields, typename Site>
    requires std::same_as<std::remove_const_t<Site>, SiteRecord>
void SiteLayout(Fields &fields, Site &site)
{
    fields.Text("name", site.name, 16);
    fields.RecordName(9);
    fields.Reserved(1);
    fields.Power("power", site.power);
    fields.Reserved(1);
    fields.Byte("value", site.value, {0, 255});
    fields.Reserved(13);
    fields.Flag("canBeRazed", site.canBeRazed);
    fields.Flag("operationalAnimation", site.operationalAnimation);
    fields.Flag("razedAnimation", site.razedAnimation);
    fields.Reserved(1);
}

// The site as the Site Editor page shows it once loaded, and so as the next
// save writes it.
SiteRecord SiteAsPageShows(SiteRecord site);

vellgard::ByteBuffer EncodeSite(const SiteRecord &site, std::string_view recordName);
vellgard::RecordLoad<SiteRecord> DecodeSite(std::span<const std::uint8_t> bytes);

// The site name file that goes with a site file: the record name with the
// extension ".TXT", in the site file's folder.
QString SiteNameFilePath(const QString &sitePath);
// Why a site file at the path cannot have its name file: one ending in
// .TXT would be replaced by it. Empty when it can.
QString SiteNameFileProblem(const QString &sitePath);

// Empty when the file cannot be opened. The site name file is never read.
std::optional<vellgard::RecordLoad<SiteRecord>> ReadSiteFile(const QString &path);
// Writes the site file with the record name of the path and the site name
// file holding exactly the name's bytes, both or neither: each is written
// beside its place first, and both are put in place once both are complete.
// A site file ending in .TXT is refused, as its own site name file would
// replace it.
WriteResult WriteSiteFile(const QString &path, const SiteRecord &site);
