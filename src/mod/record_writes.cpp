/*
 * Works out which files a record save writes and writes them. FilesOf pairs the record file with
 * its name file, and SaveRecordFiles writes both through WriteFilesSafely. RecordWrites gathers
 * many rows into one StagedSave. Take checks each file of a row against its save place, the inside
 * folder, and the claims earlier rows made on the same underlying file. It stages new files and
 * keeps state only when the row is taken. The expected order is Take for each row, then a single
 * Write, which commits once and reports, record by record, which files reached their place.
 */
#include "mod/record_writes.h"

#include "common/native_path.h"
#include "common/record_file.h"
#include "mod/field_values.h"
#include "mod/file_head.h"
#include "mod/record_kind.h"
#include "mod/utf8_text.h"

#include <QCryptographicHash>

namespace {

// A file there now by its identity; a new one by where it would be made.
QByteArray ClaimKey(const SavePlace &place)
{
    // Existing files are keyed by identity, so two paths to one file (for example a hard link)
    // clash. Files not yet there are keyed by resolved path.
    return place.existing ? "file " + KeyOf(*place.existing) : "new " + place.resolvedPath;
}

// The bytes a row gives a file, to tell whether two rows give it the same.
QByteArray DigestOf(QByteArrayView bytes)
{
    // Rows that leave a file as it is carry an empty digest, so two such rows agree, while one of
    // them and a writing row on the same file do not.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

} // namespace

RecordFiles FilesOf(const RecordKind &kind, const QString &path, std::span<const std::uint8_t> bytes)
{
    // The record file always comes first, with no problem set.
    RecordFiles files{{}, {{path, BytesOf(bytes)}}};
    const auto nameFile = kind.NameFileOf(path);
    if (!nameFile)
        return files;
    files.problem = kind.NameFileProblem(path);
    // Dereferenced without a check: every kind that has a name file needs a "name" field in its
    // layout.
    const vellgard::FieldEntry &nameField = *FieldNamed(kind.layout(), "name");
    const std::string_view name = StoredText(nameField, bytes);
    // A name file that holds the name already keeps its time.
    FileHead held;
    // Reads at most the name field's width. The name file is written unless the read succeeds, its
    // size equals the name's length, and its text up to the first zero equals the name. For
    // example, "Ogre" against a 5-byte file holding "Ogre\0" differs in size, so the file is
    // rewritten.
    if (!held.Read(*nameFile, static_cast<std::size_t>(nameField.width)) ||
        held.fileSize() != static_cast<qint64>(name.size()) || TextUpToZero(held.bytes()) != name)
        files.files.push_back({*nameFile, QByteArrayView(name)});
    return files;
}

WriteResult SaveRecordFiles(const RecordKind &kind, const QString &path, std::span<const std::uint8_t> bytes)
{
    const RecordFiles files = FilesOf(kind, path, bytes);
    // A name-file problem refuses the whole save before anything is written, and it is reported at
    // the record's path.
    if (!files.problem.isEmpty())
        return {path, files.problem};
    return WriteFilesSafely(files.files);
}

QString WriteFailure(const WriteResult &result)
{
    return PrintablePath(result.failedPath) + QStringLiteral(": cannot write the file: ") + result.reason;
}

RecordWrites::RecordWrites(Staging staging, StagedSave::Folders folders, const std::optional<QString> &inside)
    : save(folders, staging == Staging::AsTaken ? StagedSave::Writing::Staged : StagedSave::Writing::Never)
{
    if (inside) {
        insidePath = RealPath(NativePath(*inside));
        insideName = *inside;
    }
}

bool RecordWrites::IsInside(const QByteArray &resolvedPath) const
{
    // With no inside folder given, every path counts as inside.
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
    // A row with no bytes yields only the record path with empty contents; its name file is not
    // considered.
    const RecordFiles files = bytes ? FilesOf(kind, path, *bytes) : RecordFiles{{}, {{path, {}}}};
    if (!files.problem.isEmpty())
        return {PrintablePath(path) + QStringLiteral(": ") + files.problem};
    QStringList refusals;
    std::vector<FileContents> toSave;
    std::vector<std::pair<QByteArray, Claim>> newClaims;
    for (const FileContents &file : files.files) {
        const SavePlace place = save.placeOf(file.path);
        // A file with no valid place is refused only when the row writes. A row that leaves the
        // file as it is just skips the file.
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
    // All refusals are gathered first, and nothing is staged while any exist. firstFile is the
    // save's count before adding, which gives this record its range of files.
    if (refusals.isEmpty() && bytes && !toSave.empty()) {
        const std::size_t firstFile = save.fileCount();
        if (const WriteResult added = save.add(toSave); !added.written())
            return {WriteFailure(added)};
        records.push_back({path, what, firstFile, toSave.size()});
    } else if (refusals.isEmpty()) {
        // Left as it is, or written by an earlier row with the same bytes.
        ++unchangedRows;
    }
    // Claims are stored only for a taken row, so a refused row leaves nothing for later rows to
    // clash with. A failed add also returns before this point.
    if (refusals.isEmpty()) {
        for (const auto &[key, claim] : newClaims)
            claims.insert(key, claim);
    }
    return refusals;
}

RecordWrites::Outcome RecordWrites::Write()
{
    // A single commit places every staged file; each record's range of files is then checked
    // against it.
    Outcome outcome{save.commit(), {}};
    for (const Record &record : records) {
        WrittenRecord written{record.path, record.what, {}, false};
        for (std::size_t file = record.firstFile; file < record.firstFile + record.fileCount; ++file) {
            if (save.isPlaced(file))
                written.placed << save.pathOf(file);
            // Marked when one of its files is the path that failed and that file was written in
            // place.
            written.partWritten =
                written.partWritten || (save.pathOf(file) == outcome.result.failedPath && save.writesInPlace(file));
        }
        written.complete = written.placed.size() == static_cast<qsizetype>(record.fileCount);
        ++(written.complete ? outcome.written : outcome.notWritten);
        outcome.records.push_back(std::move(written));
    }
    return outcome;
}
