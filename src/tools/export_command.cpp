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
#include "tools/record_text.h"
#include "tools/table_cells.h"

#include <QDir>
#include <QFile>
#include <QUtf8StringView>

#include <cerrno>
#include <map>
#include <memory>

#include <fcntl.h>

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
        // A table there already is read alongside, to tell whether it holds
        // what this one will.
        if (TypeOfPath(path) == EntryType::File) {
            const int descriptor = ::open(NativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            sameAsThere = descriptor >= 0 && there.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
        }
        rows = "file";
        AppendCsvHeader(rows, kind);
        rows += "\r\n";
    }

    // Whether a table was there when this one began, holding what it does.
    bool IsThereAlready()
    {
        Flush();
        return sameAsThere && there.read(1).isEmpty();
    }

    void Add(const QString &relativePath, const vellgard::FieldLog &fields)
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
        const QByteArrayView bytes(rows.data(), static_cast<qsizetype>(rows.size()));
        file.append(bytes);
        sameAsThere = sameAsThere && there.read(bytes.size()) == bytes;
        rows.clear();
    }

    QString tablePath;
    StreamedSave file;
    QFile there;              // the table there before
    bool sameAsThere = false; // so far
    std::string rows;
    int count = 0;
};

// Why the table there now may not be replaced: an import of it would
// change the folder (edits not yet imported) or refuse its rows. Empty when
// it may be; anything but a regular file is left to the save to refuse.
QString WhyKept(Table &table, const QString &folder)
{
    if (TypeOfPath(table.path()) != EntryType::File || table.IsThereAlready())
        return {};
    return ImportDifference(table.path(), folder);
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
                       .arg(PrintablePath(path))
                       .arg(finding->offset)
                       .arg(finding->field.isEmpty() ? QString() : finding->field + QStringLiteral(": "),
                            finding->message,
                            finding->stopsTheLoad
                                ? QStringLiteral(": its row holds the New values of that field and the later ones")
                                : QString()));
}

} // namespace

int ExportRecords(const QString &folder, const QString &outputFolder, bool force)
{
    if (!IsReadableFolder(folder))
        return 2;
    if (!MakeFolders(outputFolder)) {
        PrintPathError(outputFolder, QStringLiteral("cannot make the folder: ") + qt_error_string(errno));
        return 2;
    }
    std::map<const RecordKind *, std::unique_ptr<Table>> tables;
    FileHead head;
    int status = 0;
    const QString walked = QDir::cleanPath(folder);
    const QString prefix = walked + QLatin1Char('/');
    WalkFolder(walked, [&](const PathEntry &entry) {
        const QString relative = entry.path.startsWith(prefix) ? entry.path.mid(prefix.size()) : entry.path;
        const QString problem = entry.type == EntryType::File && !QUtf8StringView(NativePath(relative)).isValidUtf8()
                                    ? QStringLiteral("its name is no UTF-8, which a CSV cannot hold; rename it")
                                    : ReadWalkedRecord(entry, head);
        if (!problem.isEmpty()) {
            PrintPathError(entry.path, problem);
            status = 2;
            return;
        }
        if (const auto outside = entry.isLink ? TargetOutside(entry.path, walked) : std::nullopt)
            PrintPathError(entry.path, QStringLiteral("warning: read through a link that leads outside %1, to %2")
                                           .arg(PrintablePath(folder), PrintablePath(*outside)));
        const RecordKind *kind = KindOfPath(entry.path);
        auto &table = tables[kind];
        if (!table)
            table =
                std::make_unique<Table>(QDir(outputFolder).filePath(kind->tableName() + QStringLiteral(".csv")), *kind);
        const LoadedRecord record = kind->Load(head.bytes());
        WarnOfShortFile(entry.path, *kind, head.fileSize(), record.stoppedAt);
        table->Add(relative, record.fields);
    });
    int kept = 0;
    for (const auto &[kind, table] : tables) {
        if (const QString why = force ? QString() : WhyKept(*table, walked); !why.isEmpty()) {
            PrintPathError(table->path(), QStringLiteral("not replaced, as %1 (export --force replaces it)").arg(why));
            ++kept;
        }
    }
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
        if (const WriteResult save = table->second->Commit(); !save.written()) {
            PrintError(WriteFailure(save));
            status = 2;
        } else {
            PrintLine(QStringLiteral("%1: %2 %3")
                          .arg(PrintablePath(table->second->path()))
                          .arg(table->second->records())
                          .arg(table->second->records() == 1 ? QStringLiteral("record") : QStringLiteral("records")));
        }
    }
    return status;
}
