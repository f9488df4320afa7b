#pragma once

#include "common/record_file.h"
#include "records/field_io.h"
#include "records/field_layout.h"
#include "records/number_range.h"
#include "records/record_codec.h"

#include <QString>

#include <optional>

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

// The site's file: the one statement of its 46 bytes, field by field in
// file order, walked by the codec (SiteCodec), the page's bindings and the
// record toolkit.
struct SiteFormat : vellgard::FormatOf<SiteRecord, kSiteFileSize> {
    template <typename Fields, vellgard::RecordOrConst<SiteRecord> Site>
    static constexpr void Layout(Fields &fields, Site &site)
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
};

// Encode stores the record name it is given.
using SiteCodec = vellgard::RecordCodec<SiteFormat>;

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
