#pragma once

#include "records/field_io.h"

#include <QString>

#include <optional>

// The record name a save to the path stores, or why the path is refused: a
// name longer than the kind's limit, or a character the code page cannot
// store. The refusal is the message the user sees.
struct RecordNameVerdict {
    std::optional<vellgard::ByteText> name;
    QString refusal;
};

RecordNameVerdict CheckRecordName(const QString &path, int nameLimit);
// The same for the record a picked file names: the kind's extension comes
// off only where the file name ends in it.
RecordNameVerdict CheckLinkedRecordName(const QString &path, const QString &extension, int nameLimit);

// Why the game's file system cannot hold a record file of the name (its
// last part, without the folder): "the game cannot use this file name: it
// begins with a space"...; empty
// when it can, or when the editor's rule refuses the name already (a
// character outside the code page). The editor's Save As keeps its own
// rule; the toolkit refuses such names for the files it makes.
QString GameFileNameRefusal(const QString &fileName);
// The same for a folder the toolkit makes for a new record: "the game
// cannot use this folder name: ...".
QString GameFolderNameRefusal(const QString &folderName);
