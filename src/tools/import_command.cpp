#include "tools/commands.h"

#include "common/native_path.h"
#include "mod/file_head.h"
#include "mod/record_change.h"
#include "mod/record_kind.h"
#include "mod/record_writes.h"
#include "mod/utf8_text.h"
#include "tools/console.h"
#include "tools/csv_reader.h"
#include "tools/record_sheets.h"
#include "tools/table_cells.h"
#include "tools/workbook_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>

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
// against the kind the table's name (a CSV file's, a sheet's) or its columns
// come nearest.
const RecordKind *KindOfHeader(const QString &tableName, const QStringList &header, QString &problem)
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
        if (tableName.compare(kind->tableName(), Qt::CaseInsensitive) == 0)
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

// Copies what is left of a device into a new temporary file, at most as
// much as a workbook may unpack to; why it cannot, or nothing.
QString CopyAll(QIODevice &from, QTemporaryFile &to)
{
    constexpr qint64 kPiece = 1 << 16;
    if (!to.open())
        return QStringLiteral("cannot make a temporary file: ") + to.errorString();
    for (QByteArray piece = from.read(kPiece); !piece.isEmpty(); piece = from.read(kPiece)) {
        if (to.size() + piece.size() > WorkbookReader::kLargestContent)
            return QStringLiteral("more than %1 bytes").arg(WorkbookReader::kLargestContent);
        if (to.write(piece) != piece.size())
            return QStringLiteral("cannot write a temporary file: ") + to.errorString();
    }
    if (!to.seek(0))
        return QStringLiteral("cannot read a temporary file: ") + to.errorString();
    return {};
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
int OpenTable(const QString &path)
{
    const int descriptor = ::open(NativePath(path).constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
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

    void ImportTable(const QString &path);

    int refused = 0;
    RecordWrites writes;

private:
    // A CSV table is a file, its text cells escaped; a sheet is a table of
    // a workbook, where a row ends at its last cell that holds anything, a
    // sheet may be empty, and a text is typed as text, with no escape.
    enum class Shape { Csv, Sheet };

    void ImportWorkbook(const QString &path, QFile &file);
    template <typename Rows>
    bool ImportRows(const QString &table, const QString &tableName, Rows &rows, Shape shape);
    void ImportRow(const QString &table, int line, const RecordKind &kind, const std::vector<std::string> &row,
                   Shape shape);
    void Refuse(const QString &table, int line, const QString &why);

    QString folder;
    Mode mode;
    QHash<QString, QString> rowOfFile; // where each file was named
    FileHead head;
};

// Once a row is refused, nothing will be written. The table is named as
// printed; its name is given with the other texts at once, as a name that
// holds "%1" would take the next one's place.
void Importer::Refuse(const QString &table, int line, const QString &why)
{
    if (mode != Mode::Compare)
        PrintErrorLine(QStringLiteral("%1:%2: error: %3").arg(table, QString::number(line), why));
    if (refused++ == 0)
        writes.GiveUp();
}

// Read once, so that a pipe, which gives its rows one time only, serves as
// well as a file.
void Importer::ImportTable(const QString &path)
{
    const int descriptor = OpenTable(path);
    if (descriptor < 0) {
        Refuse(PrintablePath(path), 0, QStringLiteral("cannot read the file: ") + qt_error_string(errno));
        return;
    }
    QFile file;
    file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    if (IsWorkbook(path, file)) {
        ImportWorkbook(path, file);
        return;
    }
    CsvReader table(file, LongestCell(), MostColumns());
    ImportRows(PrintablePath(path), QFileInfo(path).completeBaseName(), table, Shape::Csv);
}

void Importer::ImportWorkbook(const QString &path, QFile &file)
{
    // An archive is read by seeking in it: what a pipe gives goes to a
    // temporary file first, to be read from there.
    QTemporaryFile copy;
    QIODevice *device = &file;
    if (file.isSequential()) {
        if (const QString problem = CopyAll(file, copy); !problem.isEmpty()) {
            Refuse(PrintablePath(path), 0, problem);
            return;
        }
        device = &copy;
    }
    WorkbookReader workbook(*device, LongestCell(), MostColumns());
    QString sheet;
    QString table = PrintablePath(path);
    int sheets = 0;
    while (workbook.NextSheet(sheet)) {
        ++sheets;
        table = PrintablePath(path + QLatin1Char(':') + sheet);
        if (!ImportRows(table, sheet, workbook, Shape::Sheet))
            return;
    }
    if (!workbook.error().isEmpty())
        Refuse(workbook.errorLine() > 0 ? table : PrintablePath(path), workbook.errorLine(), workbook.error());
    else if (sheets == 0)
        Refuse(PrintablePath(path), 0, QStringLiteral("the workbook holds no sheet"));
}

// False when the rows stopped at an error, which is reported.
template <typename Rows>
bool Importer::ImportRows(const QString &table, const QString &tableName, Rows &rows, Shape shape)
{
    std::vector<std::string> row;
    int line = 0;
    if (!rows.Next(row, line)) {
        if (!rows.error().isEmpty())
            Refuse(table, rows.errorLine(), rows.error());
        else if (shape == Shape::Csv)
            Refuse(table, 1, QStringLiteral("no header: the file is empty"));
        return rows.error().isEmpty();
    }
    QString problem;
    const RecordKind *kind = KindOfHeader(tableName, TextsOf(row), problem);
    if (!kind) {
        Refuse(table, line, problem);
        return true;
    }
    const std::size_t columns = row.size();
    while (rows.Next(row, line)) {
        if (std::all_of(row.begin(), row.end(), [](const std::string &cell) { return cell.empty(); }))
            continue;
        if (shape == Shape::Sheet && row.size() < columns)
            row.resize(columns);
        if (row.size() != columns)
            Refuse(table, line, QStringLiteral("%1 cells where the header has %2").arg(row.size()).arg(columns));
        else
            ImportRow(table, line, *kind, row, shape);
    }
    if (!rows.error().isEmpty()) {
        Refuse(table, rows.errorLine(), rows.error());
        return false;
    }
    return true;
}

void Importer::ImportRow(const QString &table, int line, const RecordKind &kind, const std::vector<std::string> &row,
                         Shape shape)
{
    const TextCells textCells = shape == Shape::Csv ? TextCells::Escaped : TextCells::AsTheyAre;
    const QString file = QString::fromUtf8(TextOfCell(row.front(), textCells));
    if (const QString problem = FileProblem(file, kind); !problem.isEmpty()) {
        Refuse(table, line, QStringLiteral("file: ") + problem);
        return;
    }
    const QString path = folder + QLatin1Char('/') + file;
    const QString here = QStringLiteral("%1:%2").arg(table, QString::number(line));
    if (const auto named = rowOfFile.constFind(path); named != rowOfFile.constEnd() && *named != here) {
        Refuse(table, line, QStringLiteral("file: %1 has a row on %2 already").arg(Quoted(file), *named));
        return;
    }
    rowOfFile.insert(path, here);

    const RecordEdit edit = EditRecord(kind, path, CellsOfRow(kind, row, textCells), head, EditRule::KeepShownValues);
    for (const QString &refusal : edit.refusals)
        Refuse(table, line, refusal);
    if (!edit.refusals.isEmpty())
        return;
    const QString what = edit.isNew ? QStringLiteral("a new file") : edit.changedFields.join(QStringLiteral(", "));
    const int changedBefore = writes.changed();
    for (const QString &refusal : writes.Take(kind, path, edit.bytes, what, here))
        Refuse(table, line, QStringLiteral("file: ") + refusal);
    if (mode == Mode::List && writes.changed() > changedBefore)
        PrintLine(PrintablePath(path) + QStringLiteral(": ") + what);
}

} // namespace

int ImportTables(const QStringList &tablePaths, const QString &folder, bool dryRun)
{
    if (!IsReadableFolder(folder))
        return 2;
    // Every row is checked before any file is put in place, so that a refusal
    // anywhere leaves the folder as it was.
    Importer import(QDir::cleanPath(folder), dryRun ? Importer::Mode::List : Importer::Mode::Write);
    for (const QString &path : tablePaths)
        import.ImportTable(path);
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

QString ImportDifference(const QString &tablePath, const QString &folder)
{
    Importer compare(QDir::cleanPath(folder), Importer::Mode::Compare);
    compare.ImportTable(tablePath);
    if (compare.refused > 0)
        return QStringLiteral("an import would refuse what it holds");
    if (compare.writes.changed() > 0)
        return QStringLiteral("importing it would change %1")
            .arg(Counted(compare.writes.changed(), "record", "records"));
    return {};
}
