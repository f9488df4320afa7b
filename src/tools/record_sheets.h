#pragma once

#include "records/field_layout.h"
#include "tools/workbook_writer.h"

#include <QIODevice>
#include <QString>

#include <vector>

class RecordKind;

// A folder's records as a workbook: a sheet per kind, named as its CSV
// table, with the table's columns (the file, then every field), each
// offering what its field may hold: a list's items, a power's names, true
// or false, a number's range.

// The name of the workbook export writes into an output folder.
extern const QString kWorkbookName;

// Whether the path names an OpenDocument spreadsheet (.ods, in any case).
bool IsWorkbookPath(const QString &path);
// Whether a table to import is a workbook: a path ending in .ods or .fods
// (one in a single XML file), or, whatever the name (a pipe's tells
// nothing), a file that starts as a ZIP archive or as XML.
bool IsWorkbook(const QString &path, QIODevice &device);

WorkbookSheet SheetOf(const RecordKind &kind);
// A record's row: its path inside the folder, then its fields' values.
std::vector<WorkbookCell> RowOf(const QString &relativePath, const vellgard::FieldLog &fields);
