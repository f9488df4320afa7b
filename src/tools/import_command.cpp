#include "tools/commands.h"

#include "tools/console.h"
#include "tools/csv_reader.h"
#include "tools/field_values.h"
#include "tools/file_head.h"
#include "tools/folder_walk.h"
#include "tools/native_path.h"
#include "tools/record_edits.h"
#include "tools/record_kinds.h"
#include "tools/record_sheets.h"
#include "tools/workbook_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>

using namespace vellgard;

namespace {

// The columns of a kind's table, as export writes them.
QStringList ColumnsOf(const RecordKind &kind)
{
    QStringList columns{QStringLiteral("file")};
    for (const FieldEntry &field : kind.layout()) {
        if (IsRecordField(field))
            columns << PathText(field.path);
    }
    return columns;
}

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

// Goes through every row of the tables and checks it; then, as asked, lists
// or writes the files that change.
class Importer {
public:
    enum class Mode { Check, List, Write };

    Importer(QString folder, Mode mode) : folder(std::move(folder)), mode(mode) {}

    void ImportTable(const QString &path);

    int refused = 0;
    int changed = 0;
    int unchanged = 0;
    int unwritten = 0;

private:
    // A CSV table is a file; a sheet is a table of a workbook, where a row
    // ends at its last cell that holds anything, and a sheet may be empty.
    enum class Shape { Csv, Sheet };

    void ImportWorkbook(const QString &path, QFile &file);
    template <typename Rows>
    bool ImportRows(const QString &table, const QString &tableName, Rows &rows, Shape shape);
    void ImportRow(const QString &table, int line, const RecordKind &kind, const std::vector<std::string> &row);
    void Refuse(const QString &table, int line, const QString &why);

    QString folder;
    Mode mode;
    QHash<QString, QString> rowOfFile; // where each file was named
    FileHead head;
};

void Importer::Refuse(const QString &table, int line, const QString &why)
{
    PrintErrorLine(QStringLiteral("%1:%2: error: %3").arg(table).arg(line).arg(why));
    ++refused;
}

void Importer::ImportTable(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Refuse(PrintablePath(path), 0, QStringLiteral("cannot read the file: ") + file.errorString());
        return;
    }
    if (IsWorkbook(path, file)) {
        ImportWorkbook(path, file);
        return;
    }
    CsvReader table(file);
    ImportRows(PrintablePath(path), QFileInfo(path).completeBaseName(), table, Shape::Csv);
}

void Importer::ImportWorkbook(const QString &path, QFile &file)
{
    // An archive is read by seeking in it: what a pipe gives goes to a
    // temporary file first.
    QTemporaryFile copy;
    QIODevice *device = &file;
    if (file.isSequential()) {
        if (const QString problem = CopyAll(file, copy); !problem.isEmpty()) {
            Refuse(PrintablePath(path), 0, problem);
            return;
        }
        device = &copy;
    }
    WorkbookReader workbook(*device);
    QString sheet;
    int sheets = 0;
    while (workbook.NextSheet(sheet)) {
        ++sheets;
        if (!ImportRows(PrintablePath(path + QLatin1Char(':') + sheet), sheet, workbook, Shape::Sheet))
            return;
    }
    if (!workbook.error().isEmpty())
        Refuse(PrintablePath(path), 0, workbook.error());
    else if (sheets == 0)
        Refuse(PrintablePath(path), 0, QStringLiteral("the workbook holds no sheet"));
}

// False when the rows stopped at an error, which is reported.
template <typename Rows>
bool Importer::ImportRows(const QString &table, const QString &tableName, Rows &rows, Shape shape)
{
    std::vector<std::string> row;
    int line = 1;
    if (!rows.Next(row, line)) {
        if (!rows.error().isEmpty())
            Refuse(table, line, rows.error());
        else if (shape == Shape::Csv)
            Refuse(table, line, QStringLiteral("no header: the file is empty"));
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
            ImportRow(table, line, *kind, row);
    }
    if (!rows.error().isEmpty()) {
        Refuse(table, line, rows.error());
        return false;
    }
    return true;
}

void Importer::ImportRow(const QString &table, int line, const RecordKind &kind, const std::vector<std::string> &row)
{
    const QString file = QString::fromStdString(row.front());
    if (const QString problem = FileProblem(file, kind); !problem.isEmpty()) {
        Refuse(table, line, QStringLiteral("file: ") + problem);
        return;
    }
    const QString path = folder + QLatin1Char('/') + file;
    const QString here = QStringLiteral("%1:%2").arg(table).arg(line);
    if (const auto named = rowOfFile.constFind(path); named != rowOfFile.constEnd() && *named != here) {
        Refuse(table, line, QStringLiteral("file: %1 has a row on %2 already").arg(Quoted(file), *named));
        return;
    }
    rowOfFile.insert(path, here);

    std::vector<Cell> cells;
    std::size_t column = 1;
    const vellgard::FieldLog &layout = kind.layout();
    for (std::size_t field = 0; field < layout.size(); ++field) {
        if (IsRecordField(layout[field]))
            cells.push_back({field, QString::fromStdString(row[column++])});
    }
    const RecordEdit edit = EditRecord(kind, path, cells, head);
    for (const QString &refusal : edit.refusals)
        Refuse(table, line, refusal);
    if (!edit.refusals.isEmpty())
        return;
    if (!edit.bytes) {
        ++unchanged;
        return;
    }
    ++changed;
    const QString what = edit.isNew ? QStringLiteral("a new file") : edit.changedFields.join(QStringLiteral(", "));
    if (mode == Mode::List)
        PrintLine(PrintablePath(path) + QStringLiteral(": ") + what);
    if (mode != Mode::Write)
        return;
    if (edit.isNew)
        QDir().mkpath(QFileInfo(path).path());
    if (const WriteResult save = kind.Save(path, *edit.bytes); !save.written()) {
        PrintError(WriteFailure(save));
        ++unwritten;
        return;
    }
    PrintLine(PrintablePath(path) + QStringLiteral(": ") + what);
}

} // namespace

int ImportTables(const QStringList &tablePaths, const QString &folder, bool dryRun)
{
    if (!IsReadableFolder(folder))
        return 2;
    const QString into = QDir::cleanPath(folder);
    // Every row is checked before any is written, so that a refusal anywhere
    // leaves the folder as it was.
    Importer check(into, dryRun ? Importer::Mode::List : Importer::Mode::Check);
    for (const QString &path : tablePaths)
        check.ImportTable(path);
    if (check.refused > 0) {
        PrintLine(QStringLiteral("%1 refused: nothing written").arg(check.refused));
        return 2;
    }
    if (dryRun) {
        PrintLine(QStringLiteral("%1 to write, %2 unchanged (dry run: nothing written)")
                      .arg(check.changed)
                      .arg(check.unchanged));
        return 0;
    }
    Importer import(into, check.changed > 0 ? Importer::Mode::Write : Importer::Mode::Check);
    if (check.changed > 0) {
        for (const QString &path : tablePaths)
            import.ImportTable(path);
    }
    PrintLine(QStringLiteral("%1 written, %2 unchanged")
                  .arg(import.changed - import.unwritten)
                  .arg(check.changed > 0 ? import.unchanged : check.unchanged));
    return import.refused > 0 || import.unwritten > 0 ? 2 : 0;
}
