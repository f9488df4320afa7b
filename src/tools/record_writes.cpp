/*
 * Stages the files that a command's rows write into one StagedSave and puts them in place
 * together. Take checks every file a record writes, the record file and any name file, for a
 * usable place, for staying inside the optional folder and for a clash with an earlier row, then
 * stages the files. Write commits and reports a record as written only when all its files were
 * placed. Claims map each file to the row that took it, by device and inode when the file exists,
 * so two paths reaching one file are caught.
 */
#include "tools/record_writes.h"

#include "tools/console.h"
#include "tools/native_path.h"
#include "tools/record_kinds.h"

#include <QCryptographicHash>

namespace {

// A file there now by its identity; a new one by where it would be made.
QByteArray ClaimKey(const SavePlace &place)
{
    // A file not yet there has no identity, so its resolved path stands for it.
    if (!place.existing)
        return "new " + place.resolvedPath;
    return "file " + QByteArray::number(quint64(place.existing->device)) + ':' +
           QByteArray::number(quint64(place.existing->inode));
}

// The bytes a row gives a file, to tell whether two rows give it the same.
QByteArray DigestOf(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

} // namespace

RecordWrites::RecordWrites(Staging staging, StagedSave::Folders folders, const std::optional<QString> &inside)
    : save(folders, staging == Staging::AsTaken ? StagedSave::Writing::Staged : StagedSave::Writing::Never)
{
    if (inside) {
        // The folder is resolved once, so it can be compared with resolved paths; insideName keeps
        // it as given, for messages.
        insidePath = RealPath(NativePath(*inside));
        insideName = *inside;
    }
}

bool RecordWrites::IsInside(const QByteArray &resolvedPath) const
{
    // Without a folder, every path counts as inside.
    return !insidePath || LiesInside(resolvedPath, *insidePath);
}

void RecordWrites::GiveUp()
{
    save.giveUp();
}

QStringList RecordWrites::Take(const RecordKind &kind, const QString &path,
                               const std::optional<vellgard::ByteBuffer> &bytes, const QString &what,
                               const QString &row)
{
    // Without bytes the row leaves the file as it is, so only the record path is checked, as one
    // file with no bytes.
    const RecordFiles files = bytes ? kind.FilesOf(path, *bytes) : RecordFiles{{}, {{path, {}}}};
    if (!files.problem.isEmpty())
        return {PrintablePath(path) + QStringLiteral(": ") + files.problem};
    QStringList refusals;
    std::vector<FileContents> toSave;
    std::vector<std::pair<QByteArray, Claim>> newClaims;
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
        // A row that leaves the file alone has an empty digest, so it clashes with a row that
        // writes that file; two rows writing the same bytes do not clash.
        const QByteArray digest = bytes ? DigestOf(file.bytes) : QByteArray();
        const auto claim = claims.constFind(key);
        if (claim == claims.constEnd()) {
            toSave.push_back(file);
            newClaims.push_back({key, {file.path, row, digest}});
        } else if (claim->digest != digest) {
            refusals << QStringLiteral("%1 leads to the same file as %2, which has a row on %3 already")
                            .arg(PrintablePath(file.path), PrintablePath(claim->path), claim->row);
        }
    }
    if (refusals.isEmpty() && bytes && !toSave.empty()) {
        // Remembers where this record's files start among the staged ones, so Write can find them
        // as a range.
        const std::size_t firstFile = save.fileCount();
        if (const WriteResult added = save.add(toSave); !added.written())
            return {WriteFailure(added)};
        records.push_back({path, what, firstFile, toSave.size()});
    } else if (refusals.isEmpty()) {
        // Left as it is, or written by an earlier row with the same bytes.
        ++unchangedRows;
    }
    if (refusals.isEmpty()) {
        // Claims are kept only for an accepted row, so a refused row's files do not block later
        // rows.
        for (const auto &[key, claim] : newClaims)
            claims.insert(key, claim);
    }
    return refusals;
}

RecordWrites::Outcome RecordWrites::Write()
{
    const WriteResult result = save.commit();
    if (!result.written())
        PrintError(WriteFailure(result));
    Outcome outcome;
    for (const Record &record : records) {
        QStringList placed;
        bool partWritten = false;
        for (std::size_t file = record.firstFile; file < record.firstFile + record.fileCount; ++file) {
            if (save.isPlaced(file))
                placed << PrintablePath(save.pathOf(file));
            // A record may be part written only when the failed file is one of its own and that
            // file was written in place.
            partWritten = partWritten || (save.pathOf(file) == result.failedPath && save.writesInPlace(file));
        }
        // A record counts as written only when every one of its files was placed; a record file
        // placed without its name file still counts as not written.
        if (placed.size() == static_cast<qsizetype>(record.fileCount)) {
            PrintLine(PrintablePath(record.path) + QStringLiteral(": ") + record.what);
            ++outcome.written;
            continue;
        }
        ++outcome.notWritten;
        const QString state = partWritten ? QStringLiteral("it was written in place and may be part written")
                                          : QStringLiteral("it keeps its old record");
        PrintError(PrintablePath(record.path) + QStringLiteral(": not written, ") + state +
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
