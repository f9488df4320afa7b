#include "tools/commands.h"

#include "common/native_path.h"
#include "mod/file_head.h"
#include "mod/record_change.h"
#include "mod/record_kind.h"
#include "mod/record_writes.h"
#include "mod/utf8_text.h"
#include "tools/console.h"
#include "tools/csv_reader.h"
#include "tools/table_cells.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vellgard;

namespace {

QStringList TextsOf(const std::vector<std::string> &cells)
{
    QStringList texts;
    for (const std::string &cell : cells)
        texts << QString::fromStdString(cell);
    return texts;
}

// The kind whose columns the header has; or, when none has them, why not,
// against the kind the table's name or its columns come nearest.
const RecordKind *KindOfHeader(const QString &csvPath, const QStringList &header, QString &problem)
{
    const RecordKind *nearest = nullptr;
    qsizetype nearestMatches = -1;
    for (const RecordKind *kind : RecordKinds()) {
        const QStringList columns = ColumnsOf(*kind);
        if (columns == header)
            return kind;
        qsizetype matches = 0;
        while (matches < columns.size() && matches < header.size() && columns[matches] == header[matches])
            ++matches;
        if (QFileInfo(csvPath).completeBaseName().compare(kind->tableName(), Qt::CaseInsensitive) == 0)
            matches = columns.size() + 1;
        if (matches > nearestMatches) {
            nearest = kind;
            nearestMatches = matches;
        }
    }
    const QStringList columns = ColumnsOf(*nearest);
    for (qsizetype i = 0; i < std::max(columns.size(), header.size()); ++i) {
        if (i >= header.size())
            problem = QStringLiteral("the %1 table's column %2 (%3) is missing")
                          .arg(nearest->name())
                          .arg(i + 1)
                          .arg(Quoted(columns[i]));
        else if (i >= columns.size())
            problem = QStringLiteral("column %1 (%2) is no column of the %3 table")
                          .arg(i + 1)
                          .arg(Quoted(header[i]), nearest->name());
        else if (columns[i] != header[i])
            problem = QStringLiteral("column %1 is %2 where the %3 table has %4")
                          .arg(i + 1)
                          .arg(Quoted(header[i]), nearest->name(), Quoted(columns[i]));
        else
            continue;
        return nullptr;
    }
    return nullptr;
}

// Why a row's file cannot name a record file of the kind inside the folder.
QString FileProblem(const QString &file, const RecordKind &kind)
{
    if (file.isEmpty())
        return QStringLiteral("no file named");
    if (file.startsWith(QLatin1Char('/')))
        return QStringLiteral("%1 is no path inside the folder").arg(Quoted(file));
    for (const QString &part : file.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return QStringLiteral("%1 is no path inside the folder").arg(Quoted(file));
    }
    if (KindOfPath(file) != &kind)
        return QStringLiteral("%1 is no %2 record file (.%3)")
            .arg(Quoted(file), kind.name(), kind.fileType().extension);
    return {};
}

// The table at the path, opened by the bytes of its name; -1, with errno
// set, when it cannot be read.
int OpenTable(const QString &csvPath)
{
    const int descriptor = ::open(NativePath(csvPath).constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0 || !S_ISDIR(status.st_mode))
        return descriptor;
    ::close(descriptor);
    errno = EISDIR;
    return -1;
}

// Reads every row of the tables once and checks it, as build checks a
// record; the records that change are written beside their places as their
// rows are read, to be put in place together.
class Importer {
public:
    enum class Mode {
        Compare, // says nothing: whether the tables would change the folder
        List,    // the dry run: lists what would be written
        Write,
    };

    Importer(const QString &folder, Mode mode)
        : writes(mode == Mode::Write ? RecordWrites::Staging::AsTaken : RecordWrites::Staging::None,
                 StagedSave::Folders::AreMade, folder),
          folder(folder), mode(mode)
    {
    }

    void ImportTable(const QString &csvPath);

    int refused = 0;
    RecordWrites writes;

private:
    void ImportRow(const QString &csvPath, int line, const RecordKind &kind, const std::vector<std::string> &row);
    void Refuse(const QString &csvPath, int line, const QString &why);

    QString folder;
    Mode mode;
    QHash<QString, QString> rowOfFile; // where each file was named
    FileHead head;
};

// Once a row is refused, nothing will be written.
void Importer::Refuse(const QString &csvPath, int line, const QString &why)
{
    if (mode != Mode::Compare)
        PrintErrorLine(QStringLiteral("%1:%2: error: %3").arg(PrintablePath(csvPath)).arg(line).arg(why));
    if (refused++ == 0)
        writes.GiveUp();
}

// Read once, so that a pipe, which gives its rows one time only, serves as
// well as a file.
void Importer::ImportTable(const QString &csvPath)
{
    const int descriptor = OpenTable(csvPath);
    if (descriptor < 0) {
        Refuse(csvPath, 0, QStringLiteral("cannot read the file: ") + qt_error_string(errno));
        return;
    }
    QFile file;
    file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    CsvReader table(file, LongestCell(), MostColumns());
    std::vector<std::string> row;
    int line = 0;
    if (!table.Next(row, line)) {
        if (table.error().isEmpty())
            Refuse(csvPath, 1, QStringLiteral("no header: the file is empty"));
        else
            Refuse(csvPath, table.errorLine(), table.error());
        return;
    }
    QString problem;
    const RecordKind *kind = KindOfHeader(csvPath, TextsOf(row), problem);
    if (!kind) {
        Refuse(csvPath, line, problem);
        return;
    }
    const std::size_t columns = row.size();
    while (table.Next(row, line)) {
        if (std::all_of(row.begin(), row.end(), [](const std::string &cell) { return cell.empty(); }))
            continue;
        if (row.size() != columns)
            Refuse(csvPath, line, QStringLiteral("%1 cells where the header has %2").arg(row.size()).arg(columns));
        else
            ImportRow(csvPath, line, *kind, row);
    }
    if (!table.error().isEmpty())
        Refuse(csvPath, table.errorLine(), table.error());
}

void Importer::ImportRow(const QString &csvPath, int line, const RecordKind &kind, const std::vector<std::string> &row)
{
    const QString file = QString::fromUtf8(UnescapedTextCell(row.front()));
    if (const QString problem = FileProblem(file, kind); !problem.isEmpty()) {
        Refuse(csvPath, line, QStringLiteral("file: ") + problem);
        return;
    }
    const QString path = folder + QLatin1Char('/') + file;
    const QString here = QStringLiteral("%1:%2").arg(PrintablePath(csvPath)).arg(line);
    if (const auto named = rowOfFile.constFind(path); named != rowOfFile.constEnd() && *named != here) {
        Refuse(csvPath, line, QStringLiteral("file: %1 has a row on %2 already").arg(Quoted(file), *named));
        return;
    }
    rowOfFile.insert(path, here);

    const RecordEdit edit = EditRecord(kind, path, CellsOfCsvRow(kind, row), head, EditRule::KeepShownValues);
    for (const QString &refusal : edit.refusals)
        Refuse(csvPath, line, refusal);
    if (!edit.refusals.isEmpty())
        return;
    const QString what = edit.isNew ? QStringLiteral("a new file") : edit.changedFields.join(QStringLiteral(", "));
    const int changedBefore = writes.changed();
    for (const QString &refusal : writes.Take(kind, path, edit.bytes, what, here))
        Refuse(csvPath, line, QStringLiteral("file: ") + refusal);
    if (mode == Mode::List && writes.changed() > changedBefore)
        PrintLine(PrintablePath(path) + QStringLiteral(": ") + what);
}

} // namespace

int ImportTables(const QStringList &csvPaths, const QString &folder, bool dryRun)
{
    if (!IsReadableFolder(folder))
        return 2;
    // Every row is checked before any file is put in place, so that a refusal
    // anywhere leaves the folder as it was.
    Importer import(QDir::cleanPath(folder), dryRun ? Importer::Mode::List : Importer::Mode::Write);
    for (const QString &csvPath : csvPaths)
        import.ImportTable(csvPath);
    if (import.refused > 0) {
        PrintLine(QStringLiteral("%1 refused: nothing written").arg(import.refused));
        return 2;
    }
    if (dryRun) {
        PrintLine(QStringLiteral("%1 to write, %2 unchanged (dry run: nothing written)")
                      .arg(import.writes.changed())
                      .arg(import.writes.unchanged()));
        return 0;
    }
    return PrintWrites(import.writes.Write(), import.writes.unchanged());
}

QString ImportDifference(const QString &csvPath, const QString &folder)
{
    Importer compare(QDir::cleanPath(folder), Importer::Mode::Compare);
    compare.ImportTable(csvPath);
    if (compare.refused > 0)
        return QStringLiteral("an import would refuse what it holds");
    if (compare.writes.changed() > 0)
        return QStringLiteral("importing it would change %1 %2")
            .arg(compare.writes.changed())
            .arg(compare.writes.changed() == 1 ? QStringLiteral("record") : QStringLiteral("records"));
    return {};
}
