#include "common/record_file.h"
#include "mod/record_change.h"
#include "mod/record_kind.h"
#include "mod/record_writes.h"
#include "record_checks.h"

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

// The record toolkit's JSON reader: any text, as the fields of a record of
// every kind. A record it builds is one the editor shows unchanged: opening
// and saving it in the editor writes the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    // The shape build reads: a record with its fields.
    const QJsonObject fields = document.object().value(QStringLiteral("fields")).toObject();
    // Removed with what it holds when the run ends.
    static const QTemporaryDir scratch;
    const QString folder = scratch.path();
    for (const RecordKind *kind : RecordKinds()) {
        const QString path = folder + QStringLiteral("/BUILT.") + kind->fileType().extension;
        QFile::remove(path);
        const RecordChange built = BuiltRecord(*kind, fields, RecordNameOfPath(path));
        if (!built.refusals.isEmpty() || !SaveRecordFiles(*kind, path, built.bytes).written())
            continue;
        const auto bytes = ReadRecordBytes(path, kind->fileSize() + 1);
        fuzzing::Require(bytes && bytes->size() == kind->fileSize(), "a built record has the record's size");
        const ReplayedSave save = kind->ReplaySave(*bytes, RecordNameOfPath(path));
        fuzzing::Require(!save.stoppedAt, "a built record loads whole");
        fuzzing::Require(save.bytes == *bytes, "the editor saves a built record unchanged");
    }
    return 0;
}
