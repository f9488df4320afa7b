#include "site/site_file.h"

#include "common/ansi_text.h"
#include "records/powers.h"

#include <QDir>
#include <QFileInfo>

#include <array>

using namespace vellgard;

ByteBuffer EncodeSite(const SiteRecord &site, std::string_view recordName)
{
    LayoutWriter out(kSiteFileSize, recordName);
    SiteLayout(out, site);
    return out.bytes();
}

RecordLoad<SiteRecord> DecodeSite(std::span<const std::uint8_t> bytes)
{
    FieldLoader in(bytes);
    SiteRecord site;
    in.Text(0, 15, site.name);
    in.Byte(26, site.power);
    in.Byte(28, site.value);
    std::size_t offset = 42;
    for (bool *flag : {&site.canBeRazed, &site.operationalAnimation, &site.razedAnimation}) {
        int stored = *flag ? 1 : 0;
        in.Byte(offset++, stored);
        *flag = stored != 0;
    }
    return {site, in.stoppedAt()};
}

SiteRecord SiteAsPageShows(SiteRecord site)
{
    site.power = ShownPowerCode(site.power);
    site.value = SiteRange::value.clamp(site.value);
    return site;
}

QString SiteNameFilePath(const QString &sitePath)
{
    return QFileInfo(sitePath).dir().filePath(FromAnsi(RecordNameOfPath(sitePath)) + QStringLiteral(".TXT"));
}

std::optional<RecordLoad<SiteRecord>> ReadSiteFile(const QString &path)
{
    return ReadRecordFile(path, kSiteFileSize, DecodeSite);
}

WriteResult WriteSiteFile(const QString &path, const SiteRecord &site)
{
    const ByteBuffer record = EncodeSite(site, RecordNameOfPath(path));
    return WriteSiteFiles(path, BytesOf(record), site.name);
}

WriteResult WriteSiteFiles(const QString &path, QByteArrayView record, std::string_view name)
{
    const QString namePath = SiteNameFilePath(path);
    // Case-blind, as on the file systems the game runs on.
    if (QFileInfo(namePath).fileName().compare(QFileInfo(path).fileName(), Qt::CaseInsensitive) == 0)
        return {path, QStringLiteral("A site file ending in .TXT would be replaced by its own site name file")};
    const std::array<FileContents, 2> files = {{{path, record}, {namePath, QByteArrayView(name)}}};
    return WriteFilesSafely(files);
}
