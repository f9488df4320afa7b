#include "tools/commands.h"

#include "common/native_path.h"
#include "common/safe_save.h"
#include "mod/file_head.h"
#include "mod/folder_walk.h"
#include "mod/record_check.h"
#include "mod/record_kind.h"
#include "mod/record_writes.h"
#include "mod/utf8_text.h"
#include "tools/console.h"
#include "tools/record_sheets.h"
#include "tools/record_text.h"
#include "tools/table_cells.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QUtf8StringView>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>
#include <memory>

#include <fcntl.h>

using vellgard::FieldLog;

namespace {

// Written out whenever a table's rows reach this much.
constexpr std::size_t kFlushSize = 1 << 16;

// A save of a table or workbook (see StreamedSave) that reads the file
// there before alongside, to tell whether it held the same bytes.
class ComparedSave {
public:
    explicit ComparedSave(const QString &path) : filePath(path), save(path)
    {
        if (TypeOfPath(path) == EntryType::File) {
            const int descriptor = ::open(NativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            sameAsThere = descriptor >= 0 && there.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
        }
    }

    void append(QByteArrayView bytes)
    {
        save.append(bytes);
        sameAsThere = sameAsThere && there.read(bytes.size()) == bytes;
    }

    // Whether a file was there when this save began, holding what it does.
    bool holdsWhatWasThere() { return sameAsThere && there.read(1).isEmpty(); }

    WriteResult commit() { return save.commit(); }
    const QString &path() const { return filePath; }

private:
    QString filePath;
    StreamedSave save;
    QFile there;              // the file there before
    bool sameAsThere = false; // so far
};

// One kind's CSV file, saved as the editor saves a record: through a
// temporary file that replaces the old table only once every row is in, so
// that an export that fails midway leaves the last one whole.
class Table {
public:
    Table(const QString &path, const RecordKind &kind) : file(path)
    {
        rows = "file";
        AppendCsvHeader(rows, kind);
        rows += "\r\n";
    }

    void Add(const QString &relativePath, const FieldLog &fields)
    {
        std::string path;
        AppendUtf8(path, relativePath);
        AppendCsvTextCell(rows, path);
        AppendCsvFields(rows, fields);
        rows += "\r\n";
        ++count;
        if (rows.size() >= kFlushSize)
            Flush();
    }

    // The save with every row in it, to be compared and committed.
    ComparedSave &Finish()
    {
        Flush();
        return file;
    }

    int records() const { return count; }

private:
    void Flush()
    {
        file.append(QByteArrayView(rows.data(), static_cast<qsizetype>(rows.size())));
        rows.clear();
    }

    ComparedSave file;
    std::string rows;
    int count = 0;
};

// Whether the file there now is kept, as an import of it would change the
// folder (edits not yet imported) or refuse its rows; said when it is.
// Anything but a regular file is left to the save to refuse.
bool IsKept(ComparedSave &save, const QString &folder)
{
    if (TypeOfPath(save.path()) != EntryType::File || save.holdsWhatWasThere())
        return false;
    const QString why = ImportDifference(save.path(), folder);
    if (!why.isEmpty())
        PrintPathError(save.path(), QStringLiteral("not replaced, as %1 (export --force replaces it)").arg(why));
    return !why.isEmpty();
}

// A file shorter than its record goes into its table all the same, as the
// editor loads it; said as check says it, since its row holds New values
// where the file stops.
void WarnOfShortFile(const QString &path, const RecordKind &kind, qint64 fileSize, std::optional<std::size_t> stoppedAt)
{
    const auto finding = LengthFindingOf(kind, fileSize, stoppedAt);
    if (!finding || fileSize >= static_cast<qint64>(kind.fileSize()))
        return;
    PrintErrorLine(QStringLiteral("%1:%2: warning: %3%4%5")
                       .arg(PrintablePath(path), QString::number(finding->offset),
                            finding->field.isEmpty() ? QString() : finding->field + QStringLiteral(": "),
                            finding->message,
                            finding->stopsTheLoad
                                ? QStringLiteral(": its row holds the New values of that field and the later ones")
                                : QString()));
}

using RecordAdder = std::function<void(const RecordKind &, const QString &, const FieldLog &)>;

// Hands each record under the folder (cleaned) to add, with its path inside
// the folder; a file that cannot be read is reported, and so is a short file
// and a link that leads out of the folder. 0, or 2 when a file was not read.
int WalkRecords(const QString &folder, const RecordAdder &add)
{
    FileHead head;
    int status = 0;
    const QString prefix = folder + QLatin1Char('/');
    WalkFolder(folder, [&](const PathEntry &entry) {
        const QString relative = entry.path.startsWith(prefix) ? entry.path.mid(prefix.size()) : entry.path;
        const QString problem = entry.type == EntryType::File && HasStrayBytes(relative)
                                    ? QStringLiteral("its name is no UTF-8, which a table cannot hold; rename it")
                                    : ReadWalkedRecord(entry, head);
        if (!problem.isEmpty()) {
            PrintPathError(entry.path, problem);
            status = 2;
            return;
        }
        if (const auto outside = entry.isLink ? TargetOutside(entry.path, folder) : std::nullopt)
            PrintPathError(entry.path, QStringLiteral("warning: read through a link that leads outside %1, to %2")
                                           .arg(PrintablePath(folder), PrintablePath(*outside)));
        const RecordKind *kind = KindOfPath(entry.path);
        const LoadedRecord record = kind->Load(head.bytes());
        WarnOfShortFile(entry.path, *kind, head.fileSize(), record.stoppedAt);
        add(*kind, relative, record.fields);
    });
    return status;
}

bool MadeFolder(const QString &folder)
{
    if (MakeFolders(folder))
        return true;
    PrintPathError(folder, QStringLiteral("cannot make the folder: ") + qt_error_string(errno));
    return false;
}

int ExportTables(const QString &folder, const QString &outputFolder, bool force)
{
    if (!MadeFolder(outputFolder))
        return 2;
    std::map<const RecordKind *, std::unique_ptr<Table>> tables;
    int status = WalkRecords(folder, [&](const RecordKind &kind, const QString &relative, const FieldLog &fields) {
        auto &table = tables[&kind];
        if (!table)
            table =
                std::make_unique<Table>(QDir(outputFolder).filePath(kind.tableName() + QStringLiteral(".csv")), kind);
        table->Add(relative, fields);
    });
    const auto kept = std::count_if(tables.begin(), tables.end(), [&](const auto &table) {
        return !force && IsKept(table.second->Finish(), folder);
    });
    if (kept > 0) {
        PrintLine(QStringLiteral("%1 refused: nothing written").arg(kept));
        return 2;
    }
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
        ComparedSave &save = table->second->Finish();
        if (const WriteResult written = save.commit(); !written.written()) {
            PrintError(WriteFailure(written));
            status = 2;
        } else {
            PrintLine(PrintablePath(save.path()) + QStringLiteral(": ") +
                      Counted(table->second->records(), "record", "records"));
        }
    }
    return status;
}

// The archive is made in a temporary file, which libzip seeks in as it
// writes, then copied into the save.
WriteResult WriteWorkbook(WorkbookWriter &workbook, ComparedSave &save)
{
    QTemporaryFile archive;
    if (!archive.open())
        return {save.path(), QStringLiteral("cannot make a temporary file: ") + archive.errorString()};
    if (!workbook.Write(archive))
        return {save.path(), workbook.error()};
    archive.seek(0);
    for (QByteArray piece = archive.read(kFlushSize); !piece.isEmpty(); piece = archive.read(kFlushSize))
        save.append(piece);
    if (archive.error() != QFileDevice::NoError)
        return {save.path(), QStringLiteral("cannot read a temporary file: ") + archive.errorString()};
    return {};
}

int ExportWorkbook(const QString &folder, const QString &path, bool force)
{
    if (!MadeFolder(FolderOf(path)))
        return 2;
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
    ComparedSave save(path);
    WriteResult written = WriteWorkbook(workbook, save);
    if (written.written() && !force && IsKept(save, folder)) {
        PrintLine(QStringLiteral("1 refused: nothing written"));
        return 2;
    }
    if (written.written())
        written = save.commit();
    if (!written.written()) {
        PrintError(WriteFailure(written));
        return 2;
    }
    for (std::size_t sheet = 0; sheet < kinds.size(); ++sheet)
        PrintLine(
            QStringLiteral("%1:%2: %3")
                .arg(PrintablePath(path), kinds[sheet]->tableName(), Counted(records[sheet], "record", "records")));
    return status;
}

} // namespace

int ExportRecords(const QString &folder, const QString &output, ExportOptions options)
{
    if (!IsReadableFolder(folder))
        return 2;
    const QString walked = QDir::cleanPath(folder);
    if (IsWorkbookPath(output))
        return ExportWorkbook(walked, output, options.force);
    if (options.workbook)
        return ExportWorkbook(walked, QDir(output).filePath(kWorkbookName), options.force);
    return ExportTables(walked, output, options.force);
}
