#include "tools/commands.h"

#include "common/record_name_rule.h"
#include "mod/record_change.h"
#include "mod/record_writes.h"
#include "tools/console.h"
#include "tools/json_text.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace {

// The keys of a record object besides its fields, as show --json prints
// them; build takes the kind and leaves the others, which describe the file
// the record was shown from.
const QStringList kRecordKeys = {QStringLiteral("kind"), QStringLiteral("file"), QStringLiteral("recordName"),
                                 QStringLiteral("stoppedAt"), QStringLiteral("fields")};

// Far more than the largest record's JSON, a hero's of a few kilobytes.
constexpr qint64 kLargestJson = 1 << 20;

// What a JSON text holds that is no object or array: "null", "number"...;
// nothing when it is no JSON at all.
std::optional<QString> ScalarKind(const QByteArray &text)
{
    const QJsonArray wrapped = QJsonDocument::fromJson('[' + text + ']').array();
    if (wrapped.size() != 1)
        return std::nullopt;
    const QJsonValue value = wrapped.first();
    return value.isNull()     ? QStringLiteral("null")
           : value.isBool()   ? QStringLiteral("true or false")
           : value.isDouble() ? QStringLiteral("number")
                              : QStringLiteral("text");
}

// The record object of the JSON file: the object itself, or the one object
// of an array as show --json prints it. Refusals name the JSON file.
std::optional<QJsonObject> ReadRecordObject(const QString &jsonPath)
{
    QFile file(jsonPath);
    if (!file.open(QIODevice::ReadOnly)) {
        PrintPathError(jsonPath, QStringLiteral("cannot read the file: ") + file.errorString());
        return std::nullopt;
    }
    // A pipe tells no size: what it gives beyond the limit tells.
    if (file.size() > kLargestJson) {
        PrintPathError(jsonPath, QStringLiteral("%1 bytes, too large for one record").arg(file.size()));
        return std::nullopt;
    }
    const QByteArray text = file.read(kLargestJson + 1);
    if (text.size() > kLargestJson) {
        PrintPathError(jsonPath, QStringLiteral("more than %1 bytes, too large for one record").arg(kLargestJson));
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (document.isNull()) {
        if (const auto scalar = ScalarKind(text))
            PrintPathError(jsonPath, QStringLiteral("a JSON %1, not a record: expected an object, or an array "
                                                    "holding one")
                                         .arg(*scalar));
        else
            PrintPathError(jsonPath,
                           QStringLiteral("not JSON: %1 at offset %2").arg(error.errorString()).arg(error.offset));
        return std::nullopt;
    }
    if (const auto repeated = RepeatedKey(text)) {
        PrintPathError(jsonPath, QStringLiteral("%1: the key appears twice").arg(*repeated));
        return std::nullopt;
    }
    if (document.isObject())
        return document.object();
    const QJsonArray records = document.array();
    if (records.size() != 1 || !records.first().isObject()) {
        PrintPathError(jsonPath, QStringLiteral("expected one record, an object or an array holding one object"));
        return std::nullopt;
    }
    return records.first().toObject();
}

bool Refuse(const QString &jsonPath, const QStringList &refusals)
{
    for (const QString &refusal : refusals)
        PrintPathError(jsonPath, refusal);
    return refusals.isEmpty();
}

const RecordKind *KindOfRecord(const QString &jsonPath, const QJsonObject &record)
{
    QStringList refusals;
    for (auto key = record.begin(); key != record.end(); ++key) {
        if (!kRecordKeys.contains(key.key()))
            refusals << key.key() + QStringLiteral(": no such key of a record; its fields go in \"fields\"");
    }
    const RecordKind *kind = KindNamed(record.value(QStringLiteral("kind")).toString());
    if (!kind)
        refusals << QStringLiteral("kind: expected one of ") + RecordKindNames();
    if (!record.value(QStringLiteral("fields")).isUndefined() && !record.value(QStringLiteral("fields")).isObject())
        refusals << QStringLiteral("fields: expected an object");
    return Refuse(jsonPath, refusals) ? kind : nullptr;
}

// The output path must suit the kind: its extension and its record name.
bool AcceptsOutput(const QString &outputPath, const RecordKind &kind)
{
    const RecordFileType &type = kind.fileType();
    if (QFileInfo(outputPath).suffix().compare(type.extension, Qt::CaseInsensitive) != 0) {
        PrintPathError(outputPath, QStringLiteral("%1 record files end in .%2").arg(kind.name(), type.extension));
        return false;
    }
    const RecordNameVerdict verdict = CheckRecordName(outputPath, type.nameLimit);
    const QString refusal = verdict.name ? GameFileNameRefusal(QFileInfo(outputPath).fileName()) : verdict.refusal;
    if (!refusal.isEmpty())
        PrintPathError(outputPath, refusal);
    return refusal.isEmpty();
}

} // namespace

int BuildRecord(const QString &jsonPath, const QString &outputPath)
{
    const auto record = ReadRecordObject(jsonPath);
    if (!record)
        return 2;
    const RecordKind *kind = KindOfRecord(jsonPath, *record);
    if (!kind || !AcceptsOutput(outputPath, *kind))
        return 2;
    const RecordChange built =
        BuiltRecord(*kind, record->value(QStringLiteral("fields")).toObject(), RecordNameOfPath(outputPath));
    if (!Refuse(jsonPath, built.refusals))
        return 2;
    if (const WriteResult save = SaveRecordFiles(*kind, outputPath, built.bytes); !save.written()) {
        PrintError(WriteFailure(save));
        return 2;
    }
    return 0;
}
