#include "site/site_file.h"

#include "common/ansi_text.h"
#include "records/record_codec_walks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>

using namespace vellgard;

// The characters of the record name, not its bytes: a name that is no UTF-8
// keeps its stray bytes (see NativePath), so that the name file is named by
// the site file's own bytes.
QString SiteNameFilePath(const QString &sitePath)
{
    const qsizetype nameStart =
        std::max(sitePath.lastIndexOf(QLatin1Char('/')), sitePath.lastIndexOf(QLatin1Char('\\'))) + 1;
    const QString recordName = sitePath.mid(nameStart).chopped(std::min<qsizetype>(4, sitePath.size() - nameStart));
    return QFileInfo(sitePath).dir().filePath(recordName + QStringLiteral(".TXT"));
}

QString SiteNameFileProblem(const QString &sitePath)
{
    // Case-blind, as on the file systems the game runs on.
    const QString nameFile = QFileInfo(SiteNameFilePath(sitePath)).fileName();
    if (nameFile.compare(QFileInfo(sitePath).fileName(), Qt::CaseInsensitive) != 0)
        return {};
    return QCoreApplication::translate("SiteFile",
                                       "A site file ending in .TXT would be replaced by its own site name file");
}

std::optional<RecordLoad<SiteRecord>> ReadSiteFile(const QString &path)
{
    return ReadRecordFile(path, kSiteFileSize, SiteCodec::Decode);
}

WriteResult WriteSiteFile(const QString &path, const SiteRecord &site)
{
    if (const QString problem = SiteNameFileProblem(path); !problem.isEmpty())
        return {path, problem};
    const auto record = SiteCodec::Encode(site, RecordNameOfPath(path));
    const std::array<FileContents, 2> files = {
        {{path, BytesOf(record)}, {SiteNameFilePath(path), QByteArrayView(site.name)}}};
    return WriteFilesSafely(files);
}

// The codec compiles here, where its hooks are, so that it takes them in.
template struct vellgard::RecordCodec<SiteFormat>;
