/*
 * Prints record files for the show command. ShowRecords first rejects a CSV request whose paths
 * name more than one kind. It then picks a printer for the format and loads each path in turn
 * through one shared FileHead, handing each loaded record straight to the printer. A path that
 * fails prints its own error and sets the status to 2, but the remaining paths still print. Each
 * printer builds one record's text in its byte buffer and flushes it before the next. After the
 * last record, Finish closes whatever the format needs closed.
 */
#include "tools/commands.h"

#include "mod/field_values.h"
#include "mod/file_head.h"
#include "mod/folder_walk.h"
#include "mod/record_kind.h"
#include "mod/utf8_text.h"
#include "tools/console.h"
#include "tools/json_text.h"
#include "tools/native_path.h"
#include "tools/record_text.h"
#include "tools/table_cells.h"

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

// The checks run from cheapest to costliest: a folder or special file is refused before its
// extension is looked at, and the head is read only for a path that has a kind. Each refusal
// prints its reason and yields nullopt.
std::optional<ShownRecord> LoadRecord(const QString &path, FileHead &head)
{
    const RecordKind *kind = KindOfPath(path);
    const EntryType type = TypeOfPath(path);
    if (type == EntryType::Folder || type == EntryType::UnreadableFolder) {
        PrintPathError(path, QStringLiteral("is a folder; show takes record files"));
        return std::nullopt;
    }
    if (type == EntryType::SpecialFile) {
        PrintPathError(path, QStringLiteral("not a regular file"));
        return std::nullopt;
    }
    if (!kind) {
        PrintPathError(path, QStringLiteral("not a record file: its extension is none of ") + RecordExtensions());
        return std::nullopt;
    }
    // The same FileHead serves every path, so the record takes what it needs from head.bytes()
    // here, before the next path is read.
    if (!head.Read(path, kind->fileSize())) {
        PrintPathError(path, QStringLiteral("cannot read the file: ") + head.error());
        return std::nullopt;
    }
    return ShownRecord{path, kind, head.fileSize(), StoredRecordName(kind->layout(), head.bytes()),
                       kind->LoadAsHeld(head.bytes())};
}

QString StopNote(const ShownRecord &record)
{
    // Called only when stoppedAt holds an offset. When no field lies at that offset, the
    // parentheses stay empty.
    const FieldEntry *field = FieldAt(record.kind->layout(), *record.loaded.stoppedAt);
    return QStringLiteral("the load stops at offset %1 (%2), where the file ends: that field and the later ones "
                          "show their New values")
        .arg(*record.loaded.stoppedAt)
        .arg(field ? PathText(field->path) : QString());
}

// Prints each record as it is read, so that a folder of any size takes
// the memory of one record.
class Printer {
public:
    virtual ~Printer() = default;
    virtual void Print(const ShownRecord &record) = 0;
    virtual void Finish() {}

protected:
    void Flush()
    {
        PrintBytes(out);
        out.clear();
    }

    std::string out;
};

class ListingPrinter final : public Printer {
public:
    void Print(const ShownRecord &record) override
    {
        // The first record prints with no leading newline, and each later one is set apart by a
        // blank line.
        if (printed++ > 0)
            out += '\n';
        AppendUtf8(out, QStringLiteral("%1: %2 record, %3 bytes\n")
                            .arg(PrintablePath(record.path), record.kind->name())
                            .arg(record.fileSize));
        if (record.loaded.stoppedAt)
            AppendUtf8(out, QStringLiteral("  ") + StopNote(record) + QLatin1Char('\n'));
        AppendListing(out, *record.kind, record.loaded.fields);
        Flush();
    }

private:
    int printed = 0;
};

// One JSON array of the records, keys in the order QJsonDocument gives.
class JsonPrinter final : public Printer {
public:
    // The array opens here and closes only in Finish, so Finish must follow the last Print. With
    // no records, Finish still closes the empty array.
    JsonPrinter() { json.BeginArray(); }

    void Print(const ShownRecord &record) override
    {
        json.Entry();
        json.BeginObject();
        // Members go out in the order fields, file, kind, recordName, stoppedAt. recordName and
        // stoppedAt appear only when the record has them.
        json.Member("fields");
        WriteJsonFields(json, *record.kind, record.loaded.fields);
        json.Member("file");
        json.Text(record.path);
        json.Member("kind");
        json.Text(record.kind->name());
        if (record.recordName) {
            json.Member("recordName");
            json.Text(*record.recordName);
        }
        if (record.loaded.stoppedAt) {
            json.Member("stoppedAt");
            json.Number(static_cast<long long>(*record.loaded.stoppedAt));
        }
        json.End();
        Flush();
    }

    void Finish() override
    {
        json.End();
        Flush();
    }

private:
    JsonWriter json{out};
};

// One row per file; every file is of one kind.
class CsvPrinter final : public Printer {
public:
    void Print(const ShownRecord &record) override
    {
        // The header comes from the first record only: its kind fixes the field columns, which the
        // MixedKinds check in ShowRecords keeps the same for every row.
        if (printed++ == 0) {
            out += "file";
            if (record.recordName)
                out += ",recordName";
            out += ",stoppedAt";
            AppendCsvHeader(out, *record.kind);
            out += '\n';
        }
        std::string path;
        AppendUtf8(path, UnicodePath(record.path));
        AppendCsvTextCell(out, path);
        if (record.recordName) {
            out += ',';
            std::string name;
            AppendUtf8(name, *record.recordName);
            AppendCsvTextCell(out, name);
        }
        // The stoppedAt cell stays empty for a record that loaded to its end.
        out += ',';
        if (record.loaded.stoppedAt)
            AppendNumber(out, static_cast<long long>(*record.loaded.stoppedAt));
        AppendCsvFields(out, record.loaded.fields);
        out += '\n';
        Flush();
    }

private:
    int printed = 0;
};

// The kinds the paths name by their extensions, when there is more than one.
QStringList MixedKinds(const QStringList &paths)
{
    QStringList kinds;
    for (const QString &path : paths) {
        const RecordKind *kind = KindOfPath(path);
        if (kind && !kinds.contains(kind->name()))
            kinds << kind->name();
    }
    // Paths without a kind are left out. Paths of kinds A, B, B give [A, B], while one kind or
    // none gives an empty list.
    return kinds.size() > 1 ? kinds : QStringList();
}

std::unique_ptr<Printer> PrinterOf(ShowFormat format)
{
    switch (format) {
    case ShowFormat::Json: return std::make_unique<JsonPrinter>();
    case ShowFormat::Csv: return std::make_unique<CsvPrinter>();
    case ShowFormat::Listing: break;
    }
    // Listing is the fallback for any format the switch does not return from.
    return std::make_unique<ListingPrinter>();
}

} // namespace

int ShowRecords(const QStringList &paths, ShowFormat format)
{
    // The kind check runs before any output, so a mixed CSV request prints nothing but the error.
    if (format == ShowFormat::Csv) {
        if (const QStringList kinds = MixedKinds(paths); !kinds.isEmpty()) {
            PrintError(QStringLiteral("--csv takes files of one kind, but these are of the kinds ") +
                       kinds.join(QStringLiteral(", ")));
            return 2;
        }
    }
    const std::unique_ptr<Printer> printer = PrinterOf(format);
    FileHead head;
    int status = 0;
    for (const QString &path : paths) {
        if (const auto record = LoadRecord(path, head))
            printer->Print(*record);
        else
            status = 2;
    }
    // Finish runs even when every path failed, so JSON output is still a closed array.
    printer->Finish();
    return status;
}
