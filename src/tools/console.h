#pragma once

#include "mod/record_writes.h"

#include <QString>

#include <string_view>

// Standard output and standard error in UTF-8, one line at a time.
void PrintLine(const QString &line);
// A line on standard error after the program's name.
void PrintError(const QString &line);
// "PATH: message" on standard error after the program's name, the path
// printable whatever bytes its name holds.
void PrintPathError(const QString &path, const QString &message);
// A line on standard error as it is, such as "file.csv:3: error: ...".
void PrintErrorLine(const QString &line);
// Writes the bytes to standard output as they are.
void PrintBytes(std::string_view bytes);

// Prints how a run's save went: on standard error why putting the files in
// place failed, then "PATH: what" for each record written and, on standard
// error, each one not written with what became of it; then the line
// "3 written, 5 unchanged", with the records not written when there are
// any. 0, or 2 when a record was not written.
int PrintWrites(const RecordWrites::Outcome &outcome, int unchanged);

// Whether the path names a folder that can be read; when not, says so on
// standard error.
bool IsReadableFolder(const QString &path);
