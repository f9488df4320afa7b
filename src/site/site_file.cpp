#include "site/site_file.h"

#include "common/ansi_text.h"
#include "records/record_codec_walks.h"

#include <QDir>
#include <QFileInfo>

#include <array>

using namespace vellgard;

QString SiteNameFilePath(const QString &sitePath)
{
    return QFileInfo(sitePath).dir().filePath(FromAnsi(RecordNameOfPath(sitePath)) + QStringLiteral(".TXT"));
}

std::optional<RecordLoad<SiteRecord>> ReadSiteFile(const QString &path)
{
    return ReadRecordFile(path, kSiteFileSize, SiteCodec::Decode);
}

WriteResult WriteSiteFile(const QString &path, const SiteRecord &site)
{
    return WriteSiteFiles(path, BytesOf(SiteCodec::Encode(site, RecordNameOfPath(path))), site.name);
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

// The codec compiles here, where its hooks are, so that it takes them in.
template struct vellgard::RecordCodec<SiteFormat>;
