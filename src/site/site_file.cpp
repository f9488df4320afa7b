#include "site/site_file.h"

#include "common/ansi_text.h"
#include "records/layout_walks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <array>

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
        return {path, QCoreApplication::translate(
                          "SiteFile", "A site file ending in .TXT would be replaced by its own site name file")};
    const std::array<FileContents, 2> files = {{{path, record}, {namePath, QByteArrayView(name)}}};
    return WriteFilesSafely(files);
}
