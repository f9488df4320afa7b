#include "site/site_file.h"

#include "common/ansi_text.h"
#include "records/layout_walks.h"

#include <QDir>
#include <QFileInfo>

using namespace vellgard;

[[gnu::flatten]] ByteBuffer EncodeSite(const SiteRecord &site, std::string_view recordName)
{
    LayoutWriter out(kSiteFileSize, recordName);
    SiteLayout(out, site);
    return std::move(out).bytes();
}

[[gnu::flatten]] RecordLoad<SiteRecord> DecodeSite(std::span<const std::uint8_t> bytes)
{
    RecordLoad<SiteRecord> load;
    LayoutReader in(bytes);
    SiteLayout(in, load.record);
    load.stoppedAt = in.stoppedAt();
    return load;
}

SiteRecord SiteAsPageShows(SiteRecord site)
{
    PageView view;
    SiteLayout(view, site);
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

QString WriteSiteFile(const QString &path, const SiteRecord &site)
{
    if (!WriteRecordBytes(path, EncodeSite(site, RecordNameOfPath(path))))
        return path;
    const QString namePath = SiteNameFilePath(path);
    // A site file chosen as NAME.TXT would be replaced by its own name file.
    if (QFileInfo(namePath) == QFileInfo(path))
        return namePath;
    if (!WriteFileSafely(namePath, QByteArrayView(site.name.data(), static_cast<qsizetype>(site.name.size()))))
        return namePath;
    return {};
}
