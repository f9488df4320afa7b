#include "tools/record_writes.h"

#include "tools/console.h"
#include "tools/native_path.h"
#include "tools/record_kinds.h"

namespace {

// A file there now by its identity; a new one by where it would be made.
QByteArray ClaimKey(const SavePlace &place)
{
    if (!place.existing)
        return "new " + place.resolvedPath;
    return "file " + QByteArray::number(quint64(place.existing->device)) + ':' +
           QByteArray::number(quint64(place.existing->inode));
}

} // namespace

RecordWrites::RecordWrites(StagedSave::Folders folders, const std::optional<QString> &inside) : save(folders)
{
    if (inside) {
        insidePath = RealPath(NativePath(*inside));
        insideName = *inside;
    }
}

bool RecordWrites::IsInside(const QByteArray &resolvedPath) const
{
    return !insidePath || LiesInside(resolvedPath, *insidePath);
}

bool RecordWrites::GivesTheSameBytes(const Claim &claim, const std::optional<QByteArrayView> &bytes) const
{
    if (!claim.savedFile || !bytes)
        return !claim.savedFile && !bytes;
    return save.bytesOf(*claim.savedFile) == *bytes;
}

QStringList RecordWrites::Take(const RecordKind &kind, const QString &path,
                               const std::optional<vellgard::ByteBuffer> &bytes, const QString &what,
                               const QString &row)
{
    const RecordFiles files = bytes ? kind.FilesOf(path, *bytes) : RecordFiles{{}, {{path, {}}}};
    if (!files.problem.isEmpty())
        return {PrintablePath(path) + QStringLiteral(": ") + files.problem};
    QStringList refusals;
    std::vector<FileContents> toSave;
    std::vector<QByteArray> keys;
    for (const FileContents &file : files.files) {
        const SavePlace place = save.placeOf(file.path);
        if (!place.problem.written()) {
            // A file left as it is was read: only a write needs its place.
            if (bytes)
                refusals << WriteFailure(place.problem);
            continue;
        }
        if (bytes && !IsInside(place.resolvedPath))
            refusals << QStringLiteral("%1 leads outside %2, to %3")
                            .arg(PrintablePath(file.path), PrintablePath(insideName),
                                 PrintablePath(PathFromNative(place.resolvedPath)));
        const QByteArray key = ClaimKey(place);
        const auto claim = claims.constFind(key);
        if (claim == claims.constEnd()) {
            toSave.push_back(file);
            keys.push_back(key);
        } else if (!GivesTheSameBytes(*claim, bytes ? std::optional(file.bytes) : std::nullopt)) {
            refusals << QStringLiteral("%1 leads to the same file as %2, which has a row on %3 already")
                            .arg(PrintablePath(file.path), PrintablePath(claim->path), claim->row);
        }
    }
    if (!refusals.isEmpty())
        return refusals;
    // A row whose every file an earlier row writes with the same bytes
    // changes nothing more.
    if (!bytes || toSave.empty()) {
        for (std::size_t file = 0; file < toSave.size(); ++file)
            claims.insert(keys[file], {toSave[file].path, row, std::nullopt});
        ++unchangedRows;
        return {};
    }
    const std::size_t firstFile = save.fileCount();
    if (const WriteResult added = save.add(toSave); !added.written())
        return {WriteFailure(added)};
    for (std::size_t file = 0; file < toSave.size(); ++file)
        claims.insert(keys[file], {toSave[file].path, row, firstFile + file});
    records.push_back({path, what, firstFile, toSave.size()});
    return {};
}

RecordWrites::Outcome RecordWrites::Write()
{
    WriteResult result = save.stage();
    const bool staged = result.written();
    if (staged)
        result = save.commit();
    if (!result.written())
        PrintError(WriteFailure(result));
    Outcome outcome;
    for (const Record &record : records) {
        QStringList placed;
        for (std::size_t file = record.firstFile; file < record.firstFile + record.fileCount; ++file) {
            if (save.isPlaced(file))
                placed << PrintablePath(save.pathOf(file));
        }
        if (placed.size() == static_cast<qsizetype>(record.fileCount)) {
            PrintLine(PrintablePath(record.path) + QStringLiteral(": ") + record.what);
            ++outcome.written;
            continue;
        }
        ++outcome.notWritten;
        // Once files are put in place, each that keeps its old bytes is named.
        if (staged)
            PrintError(PrintablePath(record.path) + QStringLiteral(": not written, it keeps its old record") +
                       (placed.isEmpty() ? QString() : QStringLiteral(" (written: %1)").arg(placed.join(u", "))));
    }
    return outcome;
}

QString WrittenLine(const RecordWrites::Outcome &outcome, int unchanged)
{
    if (outcome.notWritten == 0)
        return QStringLiteral("%1 written, %2 unchanged").arg(outcome.written).arg(unchanged);
    return QStringLiteral("%1 written, %2 not written, %3 unchanged")
        .arg(outcome.written)
        .arg(outcome.notWritten)
        .arg(unchanged);
}
