#pragma once

#include "records/field_layout.h"

#include <QStringList>

class RecordKind;

// The cells of a kind's table, whatever holds the table (a CSV file, a
// workbook's sheet): its columns, and how long a cell and a row can be.

// "file", then each of the record's fields as show names it.
QStringList ColumnsOf(const RecordKind &kind);

// Whether a field's cells hold texts (names, descriptions, links), which a
// spreadsheet may take for something else; numbers, list items and flags
// are written as what they are.
bool IsTextColumn(const vellgard::FieldEntry &field);

// The longest cell, in bytes of UTF-8, that any column can hold: a path
// inside a folder, or a field's text written out. A reader stops at a
// longer one before it holds more of it.
std::size_t LongestCell();
// The most cells a row can have: the columns of the widest kind's table.
std::size_t MostColumns();
