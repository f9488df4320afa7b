#include "tools/commands.h"

#include "common/safe_save.h"
#include "tools/console.h"
#include "tools/field_values.h"
#include "tools/file_head.h"
#include "tools/folder_walk.h"
#include "tools/native_path.h"
#include "tools/record_kinds.h"
#include "tools/record_sheets.h"
#include "tools/record_text.h"
#include "tools/text_out.h"

#include <QDir>
#include <QTemporaryFile>
#include <QUtf8StringView>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

using vellgard::FieldLog;

namespace {

// Written out whenever a table's rows reach this much.
constexpr std::size_t kFlushSize = 1 << 16;

// One kind's CSV file, saved as the editor saves a record: through a
// temporary file that replaces the old table only once every row is in, so
// that an export that fails midway leaves the last one whole.
class Table {
public:
    Table(const QString &path, const RecordKind &kind) : tablePath(path), file(path)
    {
        rows = "file";
        AppendCsvHeader(rows, kind);
        rows += "\r\n";
    }

    void Add(const QString &relativePath, const FieldLog &fields)
    {
        std::string path;
        AppendUtf8(path, relativePath);
        AppendCsvCell(rows, path);
        AppendCsvFields(rows, fields);
        rows += "\r\n";
        ++count;
        if (rows.size() >= kFlushSize)
            Flush();
    }

    WriteResult Commit()
    {
        Flush();
        return file.commit();
    }

    int records() const { return count; }
    const QString &path() const { return tablePath; }

private:
    void Flush()
    {
        file.append(QByteArrayView(rows.data(), static_cast<qsizetype>(rows.size())));
        rows.clear();
    }

    QString tablePath;
    StreamedSave file;
    std::string rows;
    int count = 0;
};

// Hands each record under the folder to add, with its path inside the
// folder; a file that cannot be read is reported. 0, or 2 when one was not.
int WalkRecords(const QString &folder,
                const std::function<void(const RecordKind &, const QString &, const vellgard::FieldLog &)> &add)
{
    FileHead head;
    int status = 0;
    const QString prefix = QDir::cleanPath(folder) + QLatin1Char('/');
    WalkFolder(QDir::cleanPath(folder), [&](const PathEntry &entry) {
        const QString relative = entry.path.startsWith(prefix) ? entry.path.mid(prefix.size()) : entry.path;
        const QString problem = entry.type == EntryType::File && !QUtf8StringView(NativePath(relative)).isValidUtf8()
                                    ? QStringLiteral("its name is no UTF-8, which a table cannot hold; rename it")
                                    : ReadWalkedRecord(entry, head);
        if (!problem.isEmpty()) {
            PrintPathError(entry.path, problem);
            status = 2;
            return;
        }
        const RecordKind *kind = KindOfPath(entry.path);
        add(*kind, relative, kind->Load(head.bytes()).fields);
    });
    return status;
}

QString RecordCount(int records)
{
    return QStringLiteral("%1 %2").arg(records).arg(records == 1 ? QStringLiteral("record")
                                                                 : QStringLiteral("records"));
}

int ExportTables(const QString &folder, const QString &outputFolder)
{
    if (!QDir().mkpath(outputFolder)) {
        PrintPathError(outputFolder, QStringLiteral("cannot make the folder"));
        return 2;
    }
    std::map<const RecordKind *, std::unique_ptr<Table>> tables;
    int status = WalkRecords(folder, [&](const RecordKind &kind, const QString &relative, const FieldLog &fields) {
        auto &table = tables[&kind];
        if (!table)
            table =
                std::make_unique<Table>(QDir(outputFolder).filePath(kind.tableName() + QStringLiteral(".csv")), kind);
        table->Add(relative, fields);
    });
    for (const RecordKind *kind : RecordKinds()) {
        const auto table = tables.find(kind);
        if (table == tables.end()) {
            // An import of every table there would bring its records back.
            const QString stale = QDir(outputFolder).filePath(kind->tableName() + QStringLiteral(".csv"));
            if (TypeOfPath(stale) != EntryType::Missing)
                PrintPathError(stale, QStringLiteral("left from before: no %1 record is under %2 now")
                                          .arg(kind->name(), PrintablePath(folder)));
            continue;
        }
        if (const WriteResult save = table->second->Commit(); !save.written()) {
            PrintError(WriteFailure(save));
            status = 2;
        } else {
            PrintLine(PrintablePath(table->second->path()) + QStringLiteral(": ") +
                      RecordCount(table->second->records()));
        }
    }
    return status;
}

// The archive is made in a temporary file, which libzip writes back into
// as it goes, then copied into the save.
WriteResult SaveWorkbook(WorkbookWriter &workbook, const QString &path)
{
    QTemporaryFile archive;
    if (!archive.open())
        return {path, QStringLiteral("cannot make a temporary file: ") + archive.errorString()};
    if (!workbook.Write(archive))
        return {path, workbook.error()};
    StreamedSave save(path);
    archive.seek(0);
    for (QByteArray piece = archive.read(kFlushSize); !piece.isEmpty(); piece = archive.read(kFlushSize))
        save.append(piece);
    if (archive.error() != QFileDevice::NoError)
        return {path, QStringLiteral("cannot read a temporary file: ") + archive.errorString()};
    return save.commit();
}

int ExportWorkbook(const QString &folder, const QString &path)
{
    if (!QDir().mkpath(FolderOf(path))) {
        PrintPathError(FolderOf(path), QStringLiteral("cannot make the folder"));
        return 2;
    }
    const std::vector<const RecordKind *> &kinds = RecordKinds();
    std::vector<WorkbookSheet> sheets;
    for (const RecordKind *kind : kinds)
        sheets.push_back(SheetOf(*kind));
    WorkbookWriter workbook(sheets);
    std::vector<int> records(kinds.size());
    int status = WalkRecords(folder, [&](const RecordKind &kind, const QString &relative, const FieldLog &fields) {
        const auto sheet = static_cast<std::size_t>(std::find(kinds.begin(), kinds.end(), &kind) - kinds.begin());
        workbook.AddRow(sheet, RowOf(relative, fields));
        ++records[sheet];
    });
    if (const WriteResult save = SaveWorkbook(workbook, path); !save.written()) {
        PrintError(WriteFailure(save));
        return 2;
    }
    for (std::size_t sheet = 0; sheet < kinds.size(); ++sheet)
        PrintLine(QStringLiteral("%1:%2: %3")
                      .arg(PrintablePath(path), kinds[sheet]->tableName(), RecordCount(records[sheet])));
    return status;
}

} // namespace

int ExportRecords(const QString &folder, const QString &output, bool workbook)
{
    if (!IsReadableFolder(folder))
        return 2;
    if (IsWorkbookPath(output))
        return ExportWorkbook(folder, output);
    if (workbook)
        return ExportWorkbook(folder, QDir(output).filePath(kWorkbookName));
    return ExportTables(folder, output);
}
