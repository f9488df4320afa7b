#pragma once

#include "records/field_layout.h"
#include "tools/file_head.h"
#include "tools/table_cells.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

class RecordKind;

// A record file as import and set change it: cells of text, as a CSV holds
// them or as set is given them, each for one field of the kind's layout.
// A cell that says what the file holds already gives no new value, however
// it is written ("5.0" for 5, "TRUE" for true, a line break as LF where the
// record has CR LF, a list item in another case); the others are checked as
// build checks them. Only the bytes of the fields the cells give are
// written, as the rule says.

struct Cell {
    std::size_t field; // the field's place in the kind's layout
    QString text;
};

enum class EditRule {
    // Import: a cell that shows what export showed leaves its field's bytes
    // as they are, bytes no value stands for and all.
    KeepShownValues,
    // Set: every field given is written wherever the file's bytes differ
    // from the bytes its value gives.
    WriteEveryValue,
};

// The cells of a table's row (after its file cell) for the kind's record
// fields, in the order of its table's columns; a CSV table's text cells
// without the escape export gave them.
std::vector<Cell> CellsOfRow(const RecordKind &kind, const std::vector<std::string> &row, TextCells textCells);

struct RecordEdit {
    QStringList refusals;                      // "field: why"; nothing is to be written
    std::optional<vellgard::ByteBuffer> bytes; // the file's new bytes; nothing when it stays as it is
    bool isNew = false;
    QStringList changedFields;
};

RecordEdit EditRecord(const RecordKind &kind, const QString &path, const std::vector<Cell> &cells, FileHead &head,
                      EditRule rule);
