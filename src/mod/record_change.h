#pragma once

#include "mod/file_head.h"
#include "mod/record_kind.h"
#include "records/field_layout.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>
#include <vector>

// What changing a record's fields comes to: the fields refused, each as
// "field: why", or the bytes of the record file.
struct RecordChange {
    QStringList refusals;
    vellgard::ByteBuffer bytes;
};

// Sets the fields the JSON gives on the record the held bytes load as, or
// on a new record when there are none; the others keep their values.
// Refused, as build refuses, is a value of the wrong type, outside its
// range or beyond what its bytes hold, and whatever the editor's open and
// save of the result would change (unless the held record has it too: it
// is no fault of the change). The bytes are the held ones with only the
// changed fields written anew, and the fields given (by their places in the
// layout) wherever the held bytes differ from the bytes their values give.
RecordChange ChangeRecord(const RecordKind &kind, std::optional<std::span<const std::uint8_t>> held,
                          const QJsonObject &fields, std::string_view recordName,
                          std::span<const std::size_t> given = {});

// A new record from the fields of JSON as show --json prints them, as build
// makes it: a field left out keeps its New value; refused are fields the
// kind does not have and what ChangeRecord refuses.
RecordChange BuiltRecord(const RecordKind &kind, const QJsonObject &fields, std::string_view recordName);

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

struct RecordEdit {
    QStringList refusals;                      // "field: why"; nothing is to be written
    std::optional<vellgard::ByteBuffer> bytes; // the file's new bytes; nothing when it stays as it is
    bool isNew = false;
    QStringList changedFields;
};

RecordEdit EditRecord(const RecordKind &kind, const QString &path, const std::vector<Cell> &cells, FileHead &head,
                      EditRule rule);
