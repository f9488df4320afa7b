#include "common/ansi_text.h"
#include "mod/field_changes.h"
#include "mod/field_values.h"
#include "mod/record_change.h"
#include "mod/record_check.h"
#include "mod/record_kind.h"
#include "record_checks.h"
#include "tools/csv_reader.h"
#include "tools/json_text.h"
#include "tools/record_text.h"
#include "tools/table_cells.h"

#include <QBuffer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

// What check passes comes back unchanged through the toolkit's other doors:
// show --json then build gives the bytes a save writes, and an export row taken back
// by import changes nothing. The first byte picks the kind, the rest are the
// record's bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const RecordKind &kind = *RecordKinds()[data[0] % RecordKinds().size()];
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    if (bytes.size() != kind.fileSize())
        return 0;
    const vellgard::ByteText recordName = ToAnsi(StoredRecordName(kind.layout(), bytes).value_or(QString()));
    // A record name comes from a file name: it holds no folder separator.
    if (recordName.find_first_of("/\\") != vellgard::ByteText::npos)
        return 0;
    const ReplayedSave save = kind.ReplaySave(bytes, recordName);
    const bool checkPasses =
        SaveChanges(bytes, save).empty() &&
        std::none_of(save.notable.begin(), save.notable.end(), [](const vellgard::FieldEntry &field) {
            return IsOutsideItsRange(field) || !LeftoverLink(field).isEmpty();
        });
    if (!checkPasses)
        return 0;
    const vellgard::FieldLog fields = kind.Load(bytes).fields;

    std::string json;
    JsonWriter writer(json);
    WriteJsonFields(writer, kind, fields);
    const RecordChange built =
        ChangeRecord(kind, std::nullopt, QJsonDocument::fromJson(QByteArray::fromStdString(json)).object(), recordName);
    fuzzing::Require(built.refusals.isEmpty(), "build takes what check passes");
    // Build names the record after its file, as a save does: a stored record
    // name that differs only in case, which check lets pass, comes back as
    // the save writes it.
    fuzzing::Require(built.bytes == save.bytes, "show --json then build gives the bytes a save writes");

    std::string row = "file";
    AppendCsvFields(row, fields);
    QByteArray rowBytes = QByteArray::fromStdString(row);
    QBuffer table(&rowBytes);
    table.open(QIODevice::ReadOnly);
    CsvReader reader(table, LongestCell(), MostColumns());
    std::vector<std::string> cellTexts;
    int line = 0;
    fuzzing::Require(reader.Next(cellTexts, line) && reader.error().isEmpty(), "an export row reads back");
    fuzzing::Require(static_cast<qsizetype>(cellTexts.size()) == ColumnsOf(kind).size(),
                     "an export row has a cell for every column");
    const std::vector<Cell> cells = CellsOfRow(kind, cellTexts, TextCells::Escaped);
    // Removed with what it holds when the run ends.
    static const QTemporaryDir scratch;
    const QString folder = scratch.path();
    const QString path = folder + QLatin1Char('/') + FromAnsi(recordName.empty() ? "SPELL" : recordName) +
                         QLatin1Char('.') + kind.fileType().extension;
    QFile file(path);
    fuzzing::Require(file.open(QIODevice::WriteOnly) &&
                         file.write(reinterpret_cast<const char *>(bytes.data()), static_cast<qint64>(bytes.size())) ==
                             static_cast<qint64>(bytes.size()),
                     "the record file is written");
    file.close();
    FileHead head;
    const RecordEdit edit = EditRecord(kind, path, cells, head, EditRule::KeepShownValues);
    fuzzing::Require(edit.refusals.isEmpty() && !edit.bytes, "an export row taken back changes nothing");
    QFile::remove(path);
    return 0;
}
