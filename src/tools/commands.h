#pragma once

#include <QStringList>

#include <optional>

// The toolkit's commands; each gives the process's exit status.

enum class ShowFormat { Listing, Json, Csv };

// Prints each file's record; a file that cannot be shown is reported on
// standard error and the others are still shown. 0 when every file was
// shown, 2 otherwise.
int ShowRecords(const QStringList &paths, ShowFormat format);

// Checks files and folders (walked recursively): one finding per line and a
// summary, or one JSON document. 0 when nothing was found, 1 when only
// warnings were, 2 on errors.
int CheckRecords(const QStringList &paths, bool json);

// Writes the record described by the JSON file to the output path. 0 when
// written, 2 when refused or not written.
int BuildRecord(const QString &jsonPath, const QString &outputPath);

// Writes one CSV table per kind of the records under the folder into the
// output folder; or one workbook, a sheet per kind, when asked or when the
// output ends in .ods (into the output folder as mod.ods when it does not).
// A table or workbook there that an import would change the folder with is
// kept, and nothing written, unless forced. 0 when every record file went
// in, 2 otherwise.
struct ExportOptions {
    bool workbook = false;
    bool force = false;
};
int ExportRecords(const QString &folder, const QString &output, ExportOptions options);

// Reads every row of the tables once (CSV files, and workbooks: .ods or
// .fods, every sheet a table) and checks it; when none is refused, writes
// the records that change (unless it is a dry run, which lists them). 0, or
// 2 when a row was refused or a file not written.
int ImportTables(const QStringList &tablePaths, const QString &folder, bool dryRun);

// Why importing the table (CSV or workbook) into the folder would change or
// refuse anything, said without the table's name; empty when it would change
// nothing.
QString ImportDifference(const QString &tablePath, const QString &folder);

// Sets fields of record files: the arguments are the files, then the
// assignments FIELD=VALUE. Nothing when the arguments are not of that shape;
// otherwise 0, or 2 when a file was refused or not written.
std::optional<int> SetFields(const QStringList &arguments);

// Prints the fields two records of one kind differ in. 0 when they are
// equal, 1 when not, 2 when they cannot be compared.
int DiffRecords(const QString &first, const QString &second);

// Prints the references between the records under the folder, both ways,
// or a Graphviz graph of them. 0, 1 when a link names a missing record, 2
// when a file could not be read.
int ListLinks(const QString &folder, bool dot);
