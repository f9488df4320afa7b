#include "tools/commands.h"

#include "tools/console.h"
#include "tools/field_values.h"
#include "tools/file_head.h"
#include "tools/folder_walk.h"
#include "tools/native_path.h"
#include "tools/record_kinds.h"
#include "tools/record_views.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

using namespace vellgard;

namespace {

// One file's record as show prints it.
struct ShownRecord {
    QString path;
    const RecordKind *kind;
    qint64 fileSize;
    std::optional<QString> recordName;
    LoadedRecord loaded; // its record name fields hold the names the file holds
};

std::optional<ShownRecord> LoadRecord(const QString &path, FileHead &head)
{
    const RecordKind *kind = KindOfPath(path);
    const EntryType type = TypeOfPath(path);
    if (type == EntryType::Folder || type == EntryType::UnreadableFolder) {
        PrintError(PrintablePath(path) + QStringLiteral(": is a folder; show takes record files"));
        return std::nullopt;
    }
    if (type == EntryType::SpecialFile) {
        PrintError(PrintablePath(path) + QStringLiteral(": not a regular file"));
        return std::nullopt;
    }
    if (!kind) {
        PrintError(PrintablePath(path) + QStringLiteral(": not a record file: its extension is none of ") +
                   KindExtensions());
        return std::nullopt;
    }
    if (!head.Read(path, kind->fileSize())) {
        PrintError(PrintablePath(path) + QStringLiteral(": cannot read the file: ") + head.error());
        return std::nullopt;
    }
    ShownRecord shown{path, kind, head.fileSize(), StoredRecordName(kind->layout(), head.bytes()),
                      kind->Load(head.bytes())};
    for (FieldEntry &field : shown.loaded.fields) {
        if (field.shape == FieldShape::RecordName)
            field.text = StoredText(field, head.bytes());
    }
    return shown;
}

QString StopNote(const ShownRecord &record)
{
    const FieldEntry *field = FieldAt(record.kind->layout(), *record.loaded.stoppedAt);
    return QStringLiteral("the load stops at offset %1 (%2), where the file ends: that field and the later ones "
                          "show their New values")
        .arg(*record.loaded.stoppedAt)
        .arg(field ? PathText(field->path) : QString());
}

void PrintListing(const ShownRecord &record)
{
    PrintLine(QStringLiteral("%1: %2 record, %3 bytes")
                  .arg(PrintablePath(record.path), record.kind->name())
                  .arg(record.fileSize));
    if (record.loaded.stoppedAt)
        PrintLine(QStringLiteral("  ") + StopNote(record));
    qsizetype nameWidth = 0;
    for (const FieldEntry &field : record.loaded.fields) {
        if (field.shape != FieldShape::Reserved)
            nameWidth = std::max(nameWidth, PathText(field.path).size());
    }
    for (const FieldEntry &field : record.loaded.fields) {
        if (field.shape == FieldShape::Reserved)
            continue;
        PrintLine(QStringLiteral("%1  %2  %3")
                      .arg(field.offset, 6)
                      .arg(PathText(field.path), -static_cast<int>(nameWidth))
                      .arg(ListingText(field)));
    }
}

QJsonObject RecordObject(const ShownRecord &record)
{
    QJsonObject object{{QStringLiteral("kind"), record.kind->name()},
                       {QStringLiteral("file"), UnicodePath(record.path)},
                       {QStringLiteral("fields"), FieldsObject(record.loaded.fields)}};
    if (record.recordName)
        object.insert(QStringLiteral("recordName"), *record.recordName);
    if (record.loaded.stoppedAt)
        object.insert(QStringLiteral("stoppedAt"), static_cast<qint64>(*record.loaded.stoppedAt));
    return object;
}

QString CsvCell(const QString &text)
{
    static const QString kNeedsQuotes = QStringLiteral(",\"\r\n");
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return kNeedsQuotes.contains(c); }))
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString CsvValue(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isDouble())
        return QString::number(value.toInteger());
    return CsvCell(value.toString());
}

// One row per file; every file is of the first one's kind.
void PrintCsv(const std::vector<ShownRecord> &records)
{
    const RecordKind &kind = *records.front().kind;
    QStringList header{QStringLiteral("file")};
    if (records.front().recordName)
        header << QStringLiteral("recordName");
    header << QStringLiteral("stoppedAt");
    for (const FieldEntry &field : kind.layout()) {
        if (IsRecordField(field))
            header << PathText(field.path);
    }
    PrintLine(header.join(QLatin1Char(',')));
    for (const ShownRecord &record : records) {
        QStringList row{CsvCell(UnicodePath(record.path))};
        if (record.recordName)
            row << CsvCell(*record.recordName);
        row << (record.loaded.stoppedAt ? QString::number(*record.loaded.stoppedAt) : QString());
        for (const FieldEntry &field : record.loaded.fields) {
            if (IsRecordField(field))
                row << CsvValue(ReadableValue(field));
        }
        PrintLine(row.join(QLatin1Char(',')));
    }
}

// The kinds among the records when there is more than one.
QStringList MixedKinds(const std::vector<ShownRecord> &records)
{
    QStringList kinds;
    for (const ShownRecord &record : records) {
        if (!kinds.contains(record.kind->name()))
            kinds << record.kind->name();
    }
    return kinds.size() > 1 ? kinds : QStringList();
}

} // namespace

int ShowRecords(const QStringList &paths, ShowFormat format)
{
    std::vector<ShownRecord> records;
    FileHead head;
    for (const QString &path : paths) {
        if (auto record = LoadRecord(path, head))
            records.push_back(std::move(*record));
    }
    const int status = records.size() == static_cast<std::size_t>(paths.size()) ? 0 : 2;
    switch (format) {
    case ShowFormat::Listing:
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (i > 0)
                PrintLine(QString());
            PrintListing(records[i]);
        }
        break;
    case ShowFormat::Json: {
        QJsonArray array;
        for (const ShownRecord &record : records)
            array.append(RecordObject(record));
        PrintText(QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented)));
        break;
    }
    case ShowFormat::Csv:
        if (const QStringList kinds = MixedKinds(records); !kinds.isEmpty()) {
            PrintError(QStringLiteral("--csv takes files of one kind, but these are of the kinds ") +
                       kinds.join(QStringLiteral(", ")));
            return 2;
        }
        if (!records.empty())
            PrintCsv(records);
        break;
    }
    return status;
}
